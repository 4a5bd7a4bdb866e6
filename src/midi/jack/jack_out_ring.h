// JackMidi::OutRing: the messages waiting to leave one output port, each with its time and a mark that takes it back.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "core/byte_ring.h"

namespace JackMidi {

// Between the main thread, which hands messages over (and may take one back), and the process
// callback, which takes them out in order into the port's buffer; neither side allocates, locks
// or waits. Each message stands in the ring as a record: its length, its mark, the time it is
// due and its receipt ticket (0: none), then its bytes; every record starts at a multiple of 8.
//
// The mark is the one word of a record both sides change. A message is handed over Waiting; the
// process callback makes it Taken as it puts it into the port's buffer, the main thread makes it
// Void as it takes it back, each only from Waiting, in one atomic step: whichever comes first
// decides. So either the message left before it was taken back, and TakeBack says so, or it
// never leaves: the process callback passes over it.
class OutRing
{
public:
    static constexpr std::size_t kBytes = std::size_t{1} << 18;
    // Names a message handed over: where its record stands in the ring, plus one (0 names none).
    using Ticket = std::uint64_t;

    // Main thread.

    // Hands a message over, due at dueUs (microseconds of the steady clock; 0 and less: at once),
    // with the ticket its receipt is to name (0: none wanted); 0 when the ring has no room for it.
    Ticket Put(const unsigned char* data, std::uint32_t length, std::int64_t dueUs, std::uint64_t receipt = 0)
    {
        const std::size_t record = RecordBytes(length);
        if (ring_.Room() < record) return 0;
        const std::size_t at = ring_.WritePosition();
        const std::uint32_t mark = kWaiting;
        ring_.Put(0, &length, sizeof length);
        ring_.Put(kMarkAt, &mark, sizeof mark);
        ring_.Put(kDueAt, &dueUs, sizeof dueUs);
        ring_.Put(kReceiptAt, &receipt, sizeof receipt);
        ring_.Put(kHeaderBytes, data, length);
        ring_.Publish(record);
        return static_cast<Ticket>(at) + 1;
    }
    // Takes the message back: true when it never leaves; false when it has left, or leaves in the
    // cycle running now.
    bool TakeBack(Ticket ticket)
    {
        if (!Holds(ticket)) return false;
        // Its bytes stay until this thread puts new ones there, even should the process callback
        // let the record go meanwhile (then it was taken, and the mark says so).
        std::uint32_t expected = kWaiting;
        return Mark(static_cast<std::size_t>(ticket - 1))
            .compare_exchange_strong(expected, kVoid, std::memory_order_acq_rel);
    }
    // Whether the ring still holds the message: the process callback has not let it go (it may be
    // taking it now).
    bool Holds(Ticket ticket) const { return ticket != 0 && ring_.Released() <= static_cast<std::size_t>(ticket - 1); }

    // Process callback.

    struct Next {
        std::uint32_t length = 0;
        std::int64_t dueUs = 0;
        std::uint64_t receipt = 0;
        bool takenBack = false;
    };
    // The first message held; false when there is none.
    bool Peek(Next& next)
    {
        // A record is published whole: a header there tells that all of it is.
        if (ring_.Readable() < kHeaderBytes) return false;
        ring_.Get(0, &next.length, sizeof next.length);
        ring_.Get(kDueAt, &next.dueUs, sizeof next.dueUs);
        ring_.Get(kReceiptAt, &next.receipt, sizeof next.receipt);
        next.takenBack = Mark(ring_.ReadPosition()).load(std::memory_order_acquire) == kVoid;
        return true;
    }
    // Marks the first message taken, as it goes into the port's buffer; false when it was taken
    // back (pass over it).
    bool Claim()
    {
        std::uint32_t expected = kWaiting;
        return Mark(ring_.ReadPosition()).compare_exchange_strong(expected, kTaken, std::memory_order_acq_rel);
    }
    // Copies the first message's bytes.
    void Copy(const Next& next, unsigned char* to) const { ring_.Get(kHeaderBytes, to, next.length); }
    // Lets the first message go: its room is the main thread's again.
    void Drop(const Next& next) { ring_.Release(RecordBytes(next.length)); }

private:
    enum : std::uint32_t { kWaiting = 0, kTaken = 1, kVoid = 2 };
    static constexpr std::size_t kMarkAt = 4, kDueAt = 8, kReceiptAt = 16, kHeaderBytes = 24;
    static constexpr std::size_t RecordBytes(std::size_t length)
    {
        return (kHeaderBytes + length + 7) & ~std::size_t{7};
    }
    std::atomic_ref<std::uint32_t> Mark(std::size_t record) { return ring_.Word(record + kMarkAt); }

    ByteRing<kBytes> ring_;
};

// The receipts of one output, from the process callback to the main thread: a message's receipt
// ticket and when it went on the wire (microseconds of the steady clock), or that it never will
// (kLost). Neither side allocates, locks or waits.
class ReceiptRing
{
public:
    static constexpr std::int64_t kLost = -1;
    static constexpr std::size_t kCount = 2048;  // receipts it holds at most

    // Process callback.
    bool HasRoom() const { return ring_.Room() >= kRecord; }
    // More than half full: the main thread is to take them in soon.
    bool Filling() const { return ring_.Room() < kBytes / 2; }
    void Push(std::uint64_t receipt, std::int64_t atUs)
    {
        ring_.Put(0, &receipt, sizeof receipt);
        ring_.Put(sizeof receipt, &atUs, sizeof atUs);
        ring_.Publish(kRecord);
    }

    // Main thread: whether a receipt is there to take.
    bool Any() const { return ring_.Readable() >= kRecord; }
    // Main thread: the next receipt; false when there is none.
    bool Pop(std::uint64_t& receipt, std::int64_t& atUs)
    {
        if (ring_.Readable() < kRecord) return false;
        ring_.Get(0, &receipt, sizeof receipt);
        ring_.Get(sizeof receipt, &atUs, sizeof atUs);
        ring_.Release(kRecord);
        return true;
    }

private:
    static constexpr std::size_t kRecord = 16, kBytes = kCount * kRecord;
    ByteRing<kBytes> ring_;
};

}  // namespace JackMidi
