// ScreenPace: a run of changes is drawn once an interval, the latest of them; a change that waits
// is never lost, and Flush draws it at once.
#include "controls/screen_pace.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <vector>

#include "support/test_env.h"

namespace {

// A value that changes, and what of it was drawn.
struct Paced {
    int value = 0;
    std::vector<int> drawn;
    QObject owner;
    ScreenPace pace{&owner, [this] { drawn.push_back(value); }};
    void Set(int v)
    {
        value = v;
        pace.Changed();
    }
};

TEST(ScreenPaceTest, ARunOfChangesIsDrawnOnceAfterTheIntervalAsTheLatest)
{
    Paced p;
    for (int v = 1; v <= 100; ++v) {
        p.Set(v);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(WaitUntil([&] { return !p.pace.Waiting(); }));
    ASSERT_FALSE(p.drawn.empty());
    EXPECT_EQ(p.drawn.back(), 100);
    // One drawing for each interval the run took, at most: far fewer than the changes.
    EXPECT_LT(p.drawn.size(), 25u);
    // Nothing waits any more: nothing else is drawn.
    const std::size_t drawings = p.drawn.size();
    p.pace.Flush();
    EXPECT_EQ(p.drawn.size(), drawings);
}

TEST(ScreenPaceTest, FlushDrawsAWaitingChangeAtOnceAndOnlyOnce)
{
    Paced p;
    p.Set(7);
    EXPECT_TRUE(p.drawn.empty());  // not at once: later changes of the interval join it
    EXPECT_TRUE(p.pace.Waiting());
    p.pace.Flush();
    EXPECT_EQ(p.drawn, std::vector<int>{7});
    EXPECT_FALSE(p.pace.Waiting());
    // A change after the drawing begins a new interval.
    p.Set(8);
    ASSERT_TRUE(WaitUntil([&] { return p.drawn.size() == 2; }));
    EXPECT_EQ(p.drawn.back(), 8);
    EXPECT_FALSE(p.pace.Waiting());
}

}  // namespace
