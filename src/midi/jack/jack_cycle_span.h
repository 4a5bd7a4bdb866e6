// JackMidi::CycleSpan: which of an output's timed messages leave in a cycle, and at which frame.
#pragma once
#include <algorithm>
#include <cstdint>

namespace JackMidi {

// All times are microseconds of the steady clock, which the main thread's due times count in.
// Every port connected to an output (a client later in the server's graph, or the driver's own
// port) takes the cycle's buffer after the output's callback began, so a message due by then
// leaves in this cycle: it is never early, and late by about one period at most. It goes at the
// frame its time has in the period before the cycle began, so messages keep their spacing; one
// due after the cycle began goes at the last frame.
//
// Where the cycle began is the server's estimate. A server that cannot keep its period (the
// dummy driver on a busy machine, a small period without real-time scheduling) lets it lag by
// many periods, so it is taken as no further back than one period before the callback, nor after
// it; it only places messages inside the cycle, and never holds one back.
struct CycleSpan {
    std::int64_t untilUs = 0;   // messages due up to here leave now
    std::int64_t fromUs = 0;    // the moment frame 0 stands for
    std::int64_t lengthUs = 0;  // how long the cycle's frames stand for

    // nowUs: as the callback runs; beganUs: where the server puts the cycle's beginning;
    // lengthUs: its period.
    static CycleSpan At(std::int64_t nowUs, std::int64_t beganUs, std::int64_t lengthUs)
    {
        const std::int64_t began = std::clamp(beganUs, nowUs - std::max<std::int64_t>(lengthUs, 0), nowUs);
        return {nowUs, began - lengthUs, lengthUs};
    }
    bool Due(std::int64_t dueUs) const { return dueUs <= untilUs; }
    // The frame of a message due now, of a cycle of the given frames.
    std::uint32_t FrameOf(std::int64_t dueUs, std::uint32_t frames) const
    {
        if (frames == 0 || dueUs <= fromUs || lengthUs <= 0) return 0;
        const std::int64_t frame = (dueUs - fromUs) * frames / lengthUs;
        return static_cast<std::uint32_t>(std::min<std::int64_t>(frame, frames - 1));
    }
    // The moment a frame of a cycle of the given frames stands for (FrameOf's inverse, to the
    // frame's start).
    std::int64_t TimeOf(std::uint32_t frame, std::uint32_t frames) const
    {
        if (frames == 0 || lengthUs <= 0) return fromUs;
        return fromUs + static_cast<std::int64_t>(frame) * lengthUs / frames;
    }
};

}  // namespace JackMidi
