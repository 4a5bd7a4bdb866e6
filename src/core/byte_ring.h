// ByteRing: a fixed ring of bytes between one writer thread and one reader thread, ordered by its own acquire/release
// atomics.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Neither side allocates, locks or waits, so a real-time thread may be either. The writer puts
// bytes past the write position and then publishes them (a release store of the position): the
// reader, which takes the position with an acquire load, sees every byte published before it,
// on any processor. Likewise the reader lets bytes go with a release store of the read position,
// after which the writer may reuse their room. A record put in several pieces and published once
// is seen whole or not at all.
template <std::size_t Capacity>
class ByteRing
{
    static_assert(Capacity > 0 && (Capacity & (Capacity - 1)) == 0, "a power of two");

public:
    static constexpr std::size_t kCapacity = Capacity;

    // Writer: the room left for bytes not yet published.
    std::size_t Room() const
    {
        return Capacity - (head_.load(std::memory_order_relaxed) - tail_.load(std::memory_order_acquire));
    }
    // Writer: copies length bytes to `offset` past the write position (seen once published).
    void Put(std::size_t offset, const void* data, std::size_t length)
    {
        Copy(head_.load(std::memory_order_relaxed) + offset, static_cast<const unsigned char*>(data), length);
    }
    // Writer: the next n bytes put become the reader's.
    void Publish(std::size_t n) { head_.store(head_.load(std::memory_order_relaxed) + n, std::memory_order_release); }
    // Writer: where the bytes put next stand (the bytes published so far).
    std::size_t WritePosition() const { return head_.load(std::memory_order_relaxed); }
    // Writer: the bytes the reader has let go so far; a record that stood before this is gone.
    std::size_t Released() const { return tail_.load(std::memory_order_acquire); }

    // Reader: the bytes published and not yet let go.
    std::size_t Readable() const
    {
        return head_.load(std::memory_order_acquire) - tail_.load(std::memory_order_relaxed);
    }
    // Reader: copies length bytes from `offset` past the read position (within Readable()).
    void Get(std::size_t offset, void* to, std::size_t length) const
    {
        const std::size_t start = (tail_.load(std::memory_order_relaxed) + offset) % Capacity;
        const std::size_t first = std::min(length, Capacity - start);
        auto* out = static_cast<unsigned char*>(to);
        std::memcpy(out, buffer_ + start, first);
        std::memcpy(out + first, buffer_, length - first);
    }
    // Reader: lets the next n bytes go; the writer may reuse their room.
    void Release(std::size_t n) { tail_.store(tail_.load(std::memory_order_relaxed) + n, std::memory_order_release); }
    // Reader: where the readable bytes start.
    std::size_t ReadPosition() const { return tail_.load(std::memory_order_relaxed); }

    // Either side: the four bytes at that position (a multiple of 4) as one atomic word, for the
    // field of a record that both sides change while it is published (a mark). Put and Get must
    // leave those bytes out then; the writer puts them plainly only before it publishes the
    // record, and may reach them only until it puts bytes there anew.
    std::atomic_ref<std::uint32_t> Word(std::size_t position)
    {
        static_assert(Capacity % sizeof(std::uint32_t) == 0, "no word across the end");
        return std::atomic_ref<std::uint32_t>(*reinterpret_cast<std::uint32_t*>(buffer_ + position % Capacity));
    }

private:
    void Copy(std::size_t at, const unsigned char* data, std::size_t length)
    {
        const std::size_t start = at % Capacity, first = std::min(length, Capacity - start);
        std::memcpy(buffer_ + start, data, first);
        std::memcpy(buffer_, data + first, length - first);
    }

    alignas(std::atomic_ref<std::uint32_t>::required_alignment) unsigned char buffer_[Capacity];
    // Totals since the ring was made (each side writes its own; they never wrap in practice).
    alignas(64) std::atomic<std::size_t> head_{0};  // bytes published (writer)
    alignas(64) std::atomic<std::size_t> tail_{0};  // bytes let go (reader)
};
