// WindowFront: every window opens inside the available area of its screen, however it is shown,
// at the place its code gave it where that fits, moved back only as far as needed otherwise.
#include "controls/window_front.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <optional>

#include "support/test_env.h"
#include "support/ui/screen_area.h"

namespace {

// A window of the given inside size; fixed unless resizable; at `at` (its frame's top-left
// corner, as move() takes it) unless at is null.
std::unique_ptr<QWidget> Window(QSize size, std::optional<QPoint> at, bool resizable = false,
                                Qt::WindowFlags flags = Qt::Window)
{
    auto w = std::make_unique<QWidget>(nullptr, flags);
    if (resizable) {
        w->setMinimumSize(200, 150);
        w->resize(size);
    } else {
        w->setFixedSize(size);
    }
    if (at) w->move(*at);
    return w;
}

// The frame once the platform has taken the geometry given.
QRect FrameOf(QWidget* w)
{
    QApplication::processEvents();
    return w->frameGeometry();
}

bool Inside(const QRect& frame)
{
    return ScreenArea::Available().contains(frame);
}

}  // namespace

TEST(WindowFront, AWindowThatFitsStaysWhereItsCodePutIt)
{
    const QRect area = ScreenArea::Available();
    const QPoint at = area.topLeft() + QPoint(100, 80);
    auto w = Window({400, 300}, at);
    w->show();
    EXPECT_EQ(FrameOf(w.get()).topLeft(), at);
    EXPECT_EQ(w->size(), QSize(400, 300));
}

TEST(WindowFront, AWindowPastAnEdgeMovesBackOnlyAsFarAsNeeded)
{
    const QRect area = ScreenArea::Available();
    const struct {
        const char* what;
        QPoint at;         // the frame's top-left corner as the code puts it
        QPoint frameEnds;  // where its right and bottom edges must end (-1: where they were)
    } cases[] = {
        {"below the bottom edge", {area.left() + 50, area.bottom() - 100}, {-1, area.bottom()}},
        {"past the right edge", {area.right() - 120, area.top() + 40}, {area.right(), -1}},
        {"past both", {area.right() - 10, area.bottom() - 10}, {area.right(), area.bottom()}},
    };
    for (const auto& c : cases) {
        auto w = Window({500, 360}, c.at);
        w->show();
        const QRect frame = FrameOf(w.get());
        EXPECT_TRUE(Inside(frame)) << c.what << ": " << ScreenArea::Text(frame) << " in " << ScreenArea::Text(area);
        EXPECT_EQ(w->size(), QSize(500, 360)) << c.what;
        EXPECT_EQ(frame.right(), c.frameEnds.x() < 0 ? c.at.x() + frame.width() - 1 : c.frameEnds.x()) << c.what;
        EXPECT_EQ(frame.bottom(), c.frameEnds.y() < 0 ? c.at.y() + frame.height() - 1 : c.frameEnds.y()) << c.what;
    }
    // Above and left of the area: down and right into it.
    auto w = Window({500, 360}, area.topLeft() - QPoint(300, 200));
    w->show();
    EXPECT_EQ(FrameOf(w.get()).topLeft(), area.topLeft());
}

TEST(WindowFront, AWindowLargerThanTheScreenShowsItsTopLeftAndShrinksWhereItMay)
{
    const QRect area = ScreenArea::Available();
    const QSize huge = area.size() + QSize(300, 200);
    // Fixed: its size stays, its title bar and the start of its menus are in view.
    auto fixed = Window(huge, area.center());
    fixed->show();
    QRect frame = FrameOf(fixed.get());
    EXPECT_EQ(frame.topLeft(), area.topLeft());
    EXPECT_EQ(fixed->size(), huge);

    // Resizable: sized down to the area, frame and all.
    auto resizable = Window(huge, area.center(), true);
    resizable->show();
    frame = FrameOf(resizable.get());
    EXPECT_EQ(frame, area) << ScreenArea::Text(frame);

    // ...but never below its minimum.
    auto least = Window(huge, area.center(), true);
    least->setMinimumSize(area.width() + 100, 100);
    least->show();
    frame = FrameOf(least.get());
    EXPECT_EQ(frame.topLeft(), area.topLeft());
    EXPECT_EQ(least->width(), area.width() + 100);
    EXPECT_EQ(frame.bottom(), area.bottom());
}

TEST(WindowFront, AWindowNobodyPlacedIsCentredOverItsOwnerOrOnTheScreen)
{
    const QRect area = ScreenArea::Available();
    auto alone = Window({400, 300}, std::nullopt);
    alone->show();
    QRect frame = FrameOf(alone.get());
    EXPECT_LE((frame.center() - area.center()).manhattanLength(), 2) << ScreenArea::Text(frame);

    // Over a window of the editor near the screen's bottom: centred on it as far as the
    // screen allows.
    auto owner = Window({600, 400}, QPoint(area.left() + 300, area.bottom() - 420));
    owner->show();
    const QRect ownerFrame = FrameOf(owner.get());
    auto tall = std::make_unique<QWidget>(owner.get(), Qt::Window);
    tall->setFixedSize(300, 500);
    tall->show();
    frame = FrameOf(tall.get());
    EXPECT_TRUE(Inside(frame)) << ScreenArea::Text(frame);
    EXPECT_EQ(frame.bottom(), area.bottom());
    EXPECT_LE(std::abs(frame.center().x() - ownerFrame.center().x()), 2);
    tall.reset();
}

TEST(WindowFront, EveryWayOfShowingPlacesTheWindow)
{
    const QRect area = ScreenArea::Available();
    const QPoint below = area.bottomLeft() + QPoint(20, -50);

    auto front = Window({300, 200}, below);
    WindowFront::Show(front.get());
    EXPECT_TRUE(Inside(FrameOf(front.get())));

    auto frameless = Window({300, 200}, below, false, Qt::Tool | Qt::FramelessWindowHint);
    frameless->show();
    EXPECT_EQ(FrameOf(frameless.get()).bottom(), area.bottom());

    QDialog dialog;
    dialog.setFixedSize(320, 240);
    dialog.move(below);
    dialog.open();
    EXPECT_TRUE(Inside(FrameOf(&dialog))) << ScreenArea::Text(dialog.frameGeometry());
    dialog.close();

    // A shown window its opener moved off the screen comes back when it is brought to the front.
    front->move(area.bottomRight() - QPoint(10, 10));
    WindowFront::Show(front.get());
    EXPECT_TRUE(Inside(FrameOf(front.get())));
}
