// Which timed messages an output lets go in a cycle, and where in the cycle they go.
#include "midi/jack/jack_cycle_span.h"

#include <gtest/gtest.h>

using JackMidi::CycleSpan;

namespace {

constexpr std::int64_t kNow = 10'000'000;
constexpr std::int64_t kPeriod = 333;  // 16 frames at 48 kHz
constexpr std::uint32_t kFrames = 16;

struct Case {
    const char* what;
    std::int64_t beganBeforeNow;  // where the server puts the cycle's beginning, before the callback
    std::int64_t dueBeforeNow;    // the message's due time, before the callback (negative: after)
    bool leaves;
    std::uint32_t frame;  // where it goes, when it leaves
};

}  // namespace

TEST(CycleSpanTest, AMessageLeavesOnceDueAsTheCallbackRunsAtTheFrameItsTimeHad)
{
    const Case cases[] = {
        {"due at the start of the period before", 100, 100 + kPeriod, true, 0},
        {"due half way through the period before", 100, 100 + kPeriod / 2, true, 8},
        {"due as the cycle began", 100, 100, true, kFrames - 1},
        {"due after the cycle began, before the callback", 100, 50, true, kFrames - 1},
        {"due as the callback runs", 100, 0, true, kFrames - 1},
        {"due just after the callback", 100, -1, false, 0},
        // The server's estimate lagging far behind (a dummy driver that cannot keep its period):
        // what is due still leaves now, and nothing early does.
        {"estimate 6 ms behind, due just before", 6000, 1, true, kFrames - 1},
        {"estimate 6 ms behind, due a period before", 6000, kPeriod, true, kFrames - 1},
        {"estimate 6 ms behind, due two periods before", 6000, 2 * kPeriod, true, 0},
        {"estimate 6 ms behind, due just after", 6000, -1, false, 0},
        // An estimate ahead of the callback never lets a message go early.
        {"estimate ahead, due just after the callback", -200, -1, false, 0},
        {"estimate ahead, due as the callback runs", -200, 0, true, kFrames - 1},
    };
    for (const Case& c : cases) {
        const CycleSpan span = CycleSpan::At(kNow, kNow - c.beganBeforeNow, kPeriod);
        const std::int64_t due = kNow - c.dueBeforeNow;
        EXPECT_EQ(span.Due(due), c.leaves) << c.what;
        if (c.leaves) {
            EXPECT_EQ(span.FrameOf(due, kFrames), c.frame) << c.what;
        }
    }
}

TEST(CycleSpanTest, MessagesDueInThePeriodBeforeKeepTheirOrderAndSpacing)
{
    const CycleSpan span = CycleSpan::At(kNow, kNow - 40, kPeriod);
    const std::int64_t periodBefore = kNow - 40 - kPeriod;
    std::uint32_t last = 0;
    for (std::int64_t quarter = 0; quarter < 4; ++quarter) {
        const std::uint32_t frame = span.FrameOf(periodBefore + quarter * kPeriod / 4 + 1, kFrames);
        EXPECT_EQ(frame, static_cast<std::uint32_t>(quarter * kFrames / 4)) << quarter;
        EXPECT_GE(frame, last);
        last = frame;
    }
}
