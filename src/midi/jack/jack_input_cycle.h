// JackMidi::InputCycle: what an input's process callback does with the events of one cycle, apart from libjack.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace JackMidi {

// The events are taken from the buffer the writer filled, which is its own: a writer running
// late, or ahead of a reader that runs late (a server that does not wait for its clients, on a
// busy machine), may be filling it anew while they are read. So every event is first copied
// aside, and handed on only once the buffer is found unchanged afterwards. A cycle that changed
// under the copy, or whose events cannot be read whole, is given up: its events are lost, and
// counted. The process callback runs it; it neither allocates nor locks.
class InputCycle
{
public:
    struct Event {
        const unsigned char* data = nullptr;
        std::size_t size = 0;
    };

    // Before the client runs: room for the bytes and the number of events of one cycle.
    void Reserve(std::size_t bytes, std::size_t events)
    {
        staging_.resize(bytes);
        spans_.resize(events);
    }

    // Hands each message of the cycle to sink(data, length), active sensing left out; returns how
    // many were lost. Buffer: std::uint32_t Count() and bool Get(index, Event&) (false: no such
    // event). An event outside [first, end) is not the buffer's own (end null: not known).
    template <class Buffer, class Sink>
    std::size_t Take(const Buffer& buffer, const unsigned char* first, const unsigned char* end, Sink&& sink)
    {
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
            spans_[taken++] = {event.data, used, event.size};
            used += event.size;
        }
        // Unchanged: the same events at the same places with the same bytes.
        if (buffer.Count() != count) return count;
        for (std::size_t i = 0; i < taken; ++i) {
            const Span& span = spans_[i];
            Event event;
            if (!buffer.Get(static_cast<std::uint32_t>(i), event) || event.data != span.at || event.size != span.size ||
                std::memcmp(event.data, staging_.data() + span.offset, span.size) != 0)
                return count;
        }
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
    };
    std::vector<unsigned char> staging_;
    std::vector<Span> spans_;
};

}  // namespace JackMidi
