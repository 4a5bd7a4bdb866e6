// ScreenPace: a lone change is drawn at the end of the event that made it; a run of changes is
// drawn once an interval, the latest of them; the windows told of one event draw in one frame; a
// change that waits is never lost, and Flush draws it at once.
#include "controls/screen_pace.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>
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

// Lets the frames of an interval and more pass.
void LetAFramePass()
{
    QElapsedTimer t;
    t.start();
    WaitUntil([&] { return t.elapsed() > 2 * ScreenPace::kInterval.count(); });
}

TEST(ScreenPaceTest, ALoneChangeIsDrawnAtTheEndOfItsEventNotInsideTheCall)
{
    LetAFramePass();
    Paced p;
    p.Set(7);
    EXPECT_TRUE(p.drawn.empty());  // later changes of the same event join it
    p.Set(8);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.drawn, std::vector<int>{8});
    EXPECT_FALSE(p.pace.Waiting());
}

TEST(ScreenPaceTest, ARunOfChangesIsDrawnOnceAnIntervalAndEndsOnTheLatest)
{
    Paced p;
    QElapsedTimer run;
    run.start();
    int v = 0;
    while (run.elapsed() < 3 * ScreenPace::kInterval.count()) {
        p.Set(++v);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(WaitUntil([&] { return !p.pace.Waiting(); }));
    ASSERT_FALSE(p.drawn.empty());
    EXPECT_EQ(p.drawn.back(), v);
    // At most one drawing an interval (and one at the start): far fewer than the changes.
    EXPECT_LE(p.drawn.size(), 5u);
    EXPECT_GT(v, 50);
}

// Changes that keep coming less than an interval apart (a bank's messages) are drawn with the
// changes' own events: no frame of the run waits for a timer of its own but the last.
TEST(ScreenPaceTest, ARunOfSpacedChangesIsDrawnWithItsOwnEventsNotByATimer)
{
    LetAFramePass();
    Paced p;
    const int waitedOut = ScreenPace::FramesWaitedOut();
    QTimer next;
    next.setInterval(ScreenPace::kInterval / 4);
    int v = 0;
    QObject::connect(&next, &QTimer::timeout, [&] {
        if (++v == 24) next.stop();
        p.Set(v);
    });
    next.start();
    ASSERT_TRUE(WaitUntil([&] { return v == 24 && !p.pace.Waiting(); }));
    EXPECT_EQ(p.drawn.back(), 24);
    EXPECT_GE(p.drawn.size(), 4u);  // six intervals' worth of changes
    EXPECT_LE(ScreenPace::FramesWaitedOut() - waitedOut, 1);
}

TEST(ScreenPaceTest, WindowsToldOfOneEventDrawInTheSameFrame)
{
    Paced a, b;
    std::vector<char> order;
    ScreenPace first{&a.owner, [&] { order.push_back('a'); }};
    ScreenPace second{&b.owner, [&] { order.push_back('b'); }};
    // A frame was just drawn: the next comes an interval later, for both at once.
    LetAFramePass();
    a.Set(1);
    QCoreApplication::processEvents();
    ASSERT_EQ(a.drawn.size(), 1u);
    first.Changed();
    QTimer::singleShot(ScreenPace::kInterval / 3, [&] { second.Changed(); });
    ASSERT_TRUE(WaitUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));
    EXPECT_FALSE(first.Waiting());
    EXPECT_FALSE(second.Waiting());
}

TEST(ScreenPaceTest, APaceThatGoesWhileItWaitsOrWhileAFrameRunsIsNeverDrawn)
{
    LetAFramePass();
    Paced kept;
    auto gone = std::make_unique<Paced>();
    auto goneInFrame = std::make_unique<Paced>();
    // Drawn first in the frame, it ends the last one of it (a window closed by a drawing).
    ScreenPace closer{&kept.owner, [&] { goneInFrame.reset(); }};
    closer.Changed();
    gone->Set(1);
    goneInFrame->Set(1);
    kept.Set(1);
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_FALSE(goneInFrame);
    EXPECT_EQ(kept.drawn, std::vector<int>{1});
}

TEST(ScreenPaceTest, FlushDrawsAWaitingChangeAtOnceAndOnlyOnce)
{
    Paced p;
    p.Set(7);
    EXPECT_TRUE(p.pace.Waiting());
    p.pace.Flush();
    EXPECT_EQ(p.drawn, std::vector<int>{7});
    EXPECT_FALSE(p.pace.Waiting());
    p.pace.Flush();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.drawn, std::vector<int>{7});
    // A change after the drawing is drawn in a frame of its own.
    p.Set(8);
    ASSERT_TRUE(WaitUntil([&] { return p.drawn.size() == 2; }));
    EXPECT_EQ(p.drawn.back(), 8);
    EXPECT_FALSE(p.pace.Waiting());
}

}  // namespace
