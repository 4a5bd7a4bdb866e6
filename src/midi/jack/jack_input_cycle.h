// JackMidi::InputCycle: what an input's process callback does with the events of one cycle, apart from libjack.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace JackMidi {

// The events are taken from the buffer the writer filled, which is its own: a writer running
// late, or ahead of a reader that runs late (a server that does not wait for its clients, on a
// busy machine), may be filling it anew while they are read. So every event is first copied
// aside, and handed on only once the buffer is found unchanged afterwards. A cycle that changed
// under the copy, or whose events cannot be read whole, is given up: its events are lost, and
// counted.
//
// A writer that has not run its cycle yet (late on a busy machine, or one whose port is going) has
// not cleared its buffer either: it still holds the events of the writer's cycle before, which
// were read then. A cycle whose events are those of the input's cycle before, the same bytes at
// the same places and frames, among them a SysEx message, is that buffer read again: nothing of it
// is handed on. No synthesizer says one SysEx message twice at the same frame of two cycles in a
// row; a shorter message (a clock tick) may well come so, and is never held back for it.
//
// The process callback runs it; it neither allocates nor locks.
class InputCycle
{
public:
    struct Event {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
        std::uint32_t frame = 0;
    };
    // What an input's cycle handed on, for the input's next cycle to compare with: one for each
    // input, the process thread's own. Zero: nothing to compare with.
    struct Last {
        std::uint64_t print = 0;
    };

    // Before the client runs: room for the bytes and the number of events of one cycle.
    void Reserve(std::size_t bytes, std::size_t events)
    {
        staging_.resize(bytes);
        spans_.resize(events);
    }

    // Hands each message of the cycle to sink(data, length), active sensing left out; returns how
    // many were lost. Buffer: std::uint32_t Count() and bool Get(index, Event&) (false: no such
    // event). An event outside [first, end) is not the buffer's own (end null: not known). `last`
    // is the input's own: what its cycle before handed on, and then what this one did.
    template <class Buffer, class Sink>
    std::size_t Take(const Buffer& buffer, const unsigned char* first, const unsigned char* end, Sink&& sink,
                     Last& last)
    {
        const std::uint64_t before = std::exchange(last.print, 0);
        const std::uint32_t count = buffer.Count();
        if (count == 0) return 0;  // most cycles: nothing to copy or compare
        std::size_t used = 0, taken = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            Event event;
            if (taken == spans_.size() || !buffer.Get(i, event) || !event.data || event.size == 0 ||
                event.size > staging_.size() - used ||
                (end &&
                 (event.data < first || event.data > end || event.size > static_cast<std::size_t>(end - event.data))))
                return count;
            std::memcpy(staging_.data() + used, event.data, event.size);
            spans_[taken++] = {event.data, used, event.size, event.frame};
            used += event.size;
        }
        // Unchanged: the same events at the same places with the same bytes.
        if (buffer.Count() != count) return count;
        for (std::size_t i = 0; i < taken; ++i) {
            const Span& span = spans_[i];
            Event event;
            if (!buffer.Get(static_cast<std::uint32_t>(i), event) || event.data != span.at || event.size != span.size ||
                event.frame != span.frame || std::memcmp(event.data, staging_.data() + span.offset, span.size) != 0)
                return count;
        }
        last.print = Print(first, taken);
        if (last.print == before && HoldsSysex(taken)) return 0;  // the cycle before's, read again
        for (std::size_t i = 0; i < taken; ++i) {
            const unsigned char* data = staging_.data() + spans_[i].offset;
            if (data[0] == 0xFE) continue;  // active sensing
            sink(data, spans_[i].size);
        }
        return 0;
    }

private:
    struct Span {
        const unsigned char* at;
        std::size_t offset, size;
        std::uint32_t frame;
    };

    // The staged events as one number (FNV-1a over where each lies in the buffer, its frame, its
    // length and its bytes); never zero.
    std::uint64_t Print(const unsigned char* first, std::size_t taken) const
    {
        std::uint64_t h = 0xcbf29ce484222325ull;
        auto mix = [&h](std::uint64_t value, int bytes) {
            for (int b = 0; b < bytes; ++b) h = (h ^ ((value >> (8 * b)) & 0xFF)) * 0x100000001b3ull;
        };
        mix(taken, 4);
        for (std::size_t i = 0; i < taken; ++i) {
            const Span& span = spans_[i];
            mix(static_cast<std::uint64_t>(span.at - first), 8);
            mix(span.frame, 4);
            mix(span.size, 4);
            for (std::size_t k = 0; k < span.size; ++k) mix(staging_[span.offset + k], 1);
        }
        return h | 1;
    }

    bool HoldsSysex(std::size_t taken) const
    {
        for (std::size_t i = 0; i < taken; ++i)
            if (staging_[spans_[i].offset] == 0xF0) return true;
        return false;
    }

    std::vector<unsigned char> staging_;
    std::vector<Span> spans_;
};

}  // namespace JackMidi
