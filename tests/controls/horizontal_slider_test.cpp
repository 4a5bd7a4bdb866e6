// HSlider: the worked example of the drag, the drag memory, stepping and drawing.
#include "controls/horizontal_slider.h"

#include <gtest/gtest.h>

#include "control_test_support.h"
#include "files/startup_files.h"

using namespace ControlTest;

namespace {
class HorizontalSlider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetEditor();
        slider.Index = 1;
        slider.resize(184, 20);
        slider.setMin(0);
        slider.setMax(4);
        slider.setValue(0);
        Record(log, &slider, &HSlider::Change, "change");
    }
    SkinFixture skin;
    HSlider slider;
    EventLog log;
};
}  // namespace

TEST_F(HorizontalSlider, DragFollowsTheWorkedExample)
{
    EXPECT_EQ(slider.Range(), static_cast<float>(4.0 / 138.0));
    Press(&slider, 30, 5);
    Drag(&slider, 22, 5);  // 0: the drag memory starts at 0, so nothing
    Drag(&slider, 57, 5);
    Drag(&slider, 60, 9);  // same value
    Drag(&slider, 56, 5);  // back to 0
    Drag(&slider, 160, 5);
    Drag(&slider, 200, 5);  // a raw 5, clamped to 4: already there
    Release(&slider, 200, 5);
    EXPECT_EQ(log, (EventLog{"change 1 1", "change 1 0", "change 1 4"}));
    EXPECT_EQ(slider.Value(), 4);
}

TEST_F(HorizontalSlider, HandlerRunsBeforeTheValueIsStored)
{
    std::vector<int64_t> before;
    QObject::connect(&slider, &HSlider::Change, [&](int, int) { before.push_back(slider.Value()); });
    Press(&slider, 30, 5);
    Drag(&slider, 57, 5);
    EXPECT_EQ(before, std::vector<int64_t>{0});
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(HorizontalSlider, DragMemoryOutlivesTheWindowsValue)
{
    Press(&slider, 30, 5);
    Drag(&slider, 22 + 104, 5);  // 3
    Release(&slider, 22 + 104, 5);
    slider.setValue(1);
    Press(&slider, 30, 5);
    Drag(&slider, 22 + 104, 5);  // 3 again: nothing, the thumb stays at 1
    EXPECT_EQ(log, EventLog{"change 1 3"});
    EXPECT_EQ(slider.Value(), 1);
}

TEST_F(HorizontalSlider, SettingClampsAndRaisesNothing)
{
    slider.setValue(9);
    EXPECT_EQ(slider.Value(), 4);
    slider.SetValue(-2);
    EXPECT_EQ(slider.Value(), 0);
    slider.setMin(2);  // not clamped again until the next value
    EXPECT_EQ(slider.Value(), 0);
    EXPECT_TRUE(log.empty());
}

TEST_F(HorizontalSlider, KeysWheelAndContextualClickStepByOne)
{
    slider.setValue(4);
    Key(&slider, Qt::Key_Right);
    Wheel(&slider, -120);  // down increases: beyond the maximum
    Key(&slider, Qt::Key_Left);
    Key(&slider, Qt::Key_Down);
    Pref_Module::Pref_Control[0] = -1;
    Wheel(&slider, -120);  // now down decreases
    EXPECT_EQ(log, (EventLog{"change 1 3", "change 1 4", "change 1 3"}));

    // Grip point of the thumb at value 3: 3 / Range + 1 + 22 = 126.5 -> 126.
    log.clear();
    Press(&slider, 125, 5, Qt::RightButton);
    Press(&slider, 126, 5, Qt::RightButton);
    Press(&slider, 180, 5, Qt::RightButton);
    EXPECT_EQ(log, (EventLog{"change 1 2", "change 1 3", "change 1 4"}));
    EXPECT_EQ(slider.nValue(), 0);
    Drag(&slider, 22, 5);  // a contextual click starts no drag
    EXPECT_EQ(slider.Value(), 4);
}

TEST_F(HorizontalSlider, DrawsCapsTilesAndTheThumbAtItsValue)
{
    slider.setValue(4);
    QImage img = Render(&slider);
    EXPECT_EQ(At(img, 2, 5), Colour::HkL);
    EXPECT_EQ(At(img, 30, 5), Colour::HkC);
    EXPECT_EQ(At(img, 183, 5), Colour::HkR);
    // The thumb: left edge at 4 / Range + 1 = 139.
    EXPECT_EQ(At(img, 138, 5), Colour::HkC);
    EXPECT_EQ(At(img, 140, 5), Colour::HkX);
    EXPECT_EQ(qAlpha(At(img, 30, 19)), 0) << "the drawing is 18 rows high";
    slider.setValue(0);
    img = Render(&slider);
    EXPECT_EQ(At(img, 2, 5), Colour::HkX);
    EXPECT_EQ(At(img, 140, 5), Colour::HkC);
}
