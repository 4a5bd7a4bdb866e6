// The canvas event model: presses not taken, wheel direction, keys, and what
// goes on to the parent.
#include "controls/canvas_control.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "control_test_support.h"

using namespace ControlTest;

namespace {
class Probe : public CanvasControl
{
public:
    using CanvasControl::CanvasControl;
    bool take = true;
    bool handleWheel = false;
    bool handleKey = false;
    std::vector<std::string> log;

protected:
    void Event_Open() override { log.push_back("open"); }
    bool Event_MouseDown(int x, int y) override
    {
        log.push_back(std::string(IsContextualClick() ? "context " : "down ") + std::to_string(x) + "," +
                      std::to_string(y));
        return take;
    }
    void Event_MouseDrag(int x, int y) override
    {
        log.push_back("drag " + std::to_string(x) + "," + std::to_string(y));
    }
    void Event_MouseUp(int x, int y) override { log.push_back("up " + std::to_string(x) + "," + std::to_string(y)); }
    bool Event_MouseWheel(int, int, int, int dy) override
    {
        log.push_back("wheel " + std::to_string(dy));
        return handleWheel;
    }
    bool Event_KeyDown(int key) override
    {
        log.push_back("key " + std::to_string(key));
        return handleKey;
    }
};

class Parent : public QWidget
{
public:
    int wheels = 0, keys = 0;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        ++wheels;
        e->accept();
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        ++keys;
        e->accept();
    }
};

using Log = std::vector<std::string>;
}  // namespace

TEST(CanvasControl, PressNotTakenGetsNoDragOrRelease)
{
    Probe p;
    p.resize(50, 50);
    p.take = false;
    Press(&p, 3, 4);
    Drag(&p, 10, 10);
    Release(&p, 10, 10);
    EXPECT_EQ(p.log, (Log{"open", "down 3,4"}));

    p.log.clear();
    p.take = true;
    Press(&p, 5, 6);
    Drag(&p, 7, 8);
    Release(&p, 70, 80);
    Drag(&p, 9, 9);  // after the release nothing is dragged
    EXPECT_EQ(p.log, (Log{"down 5,6", "drag 7,8", "up 70,80"}));
}

TEST(CanvasControl, DoubleClickIsASecondPressAndRightButtonIsContextual)
{
    Probe p;
    p.resize(50, 50);
    p.take = false;
    Press(&p, 1, 1);
    Release(&p, 1, 1);
    DoubleClick(&p, 1, 1);
    Release(&p, 1, 1);
    Press(&p, 2, 2, Qt::RightButton);
    Press(&p, 2, 2, Qt::MiddleButton);
    EXPECT_EQ(p.log, (Log{"open", "down 1,1", "down 1,1", "context 2,2"}));
}

TEST(CanvasControl, WheelCountsDownAsPositiveAndUnhandledGoesToParent)
{
    Parent parent;
    auto* p = new Probe(&parent);
    p->resize(20, 20);
    Wheel(p, 120);  // away from the user: "up"
    Wheel(p, -360);
    EXPECT_EQ(p->log, (Log{"open", "wheel -120", "wheel 360"}));
    EXPECT_EQ(parent.wheels, 2);

    p->handleWheel = true;
    Wheel(p, 120);
    EXPECT_EQ(parent.wheels, 2);
}

TEST(CanvasControl, KeyCodesAndUnhandledKeysGoToParent)
{
    Parent parent;
    auto* p = new Probe(&parent);
    Key(p, Qt::Key_Left);
    Key(p, Qt::Key_Right);
    Key(p, Qt::Key_Up);
    Key(p, Qt::Key_Down);
    Key(p, Qt::Key_A, "a");
    Key(p, Qt::Key_Shift);
    EXPECT_EQ(p->log, (Log{"open", "key 28", "key 29", "key 30", "key 31", "key 97", "key 0"}));
    EXPECT_EQ(parent.keys, 6);
    p->handleKey = true;
    Key(p, Qt::Key_Left);
    EXPECT_EQ(parent.keys, 6);
}

TEST(CanvasControl, OpensOnceBeforeTheFirstPaint)
{
    Probe p;
    p.resize(10, 10);
    Render(&p);
    p.show();
    p.Open();
    EXPECT_EQ(p.log, (Log{"open"}));
}
