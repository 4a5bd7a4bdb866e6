// LED check boxes: the flip on press, SetValue without events, the captioned layout.
#include "controls/led_check_boxes.h"

#include <gtest/gtest.h>

#include "control_test_support.h"
#include "controls/control_drawing.h"

using namespace ControlTest;

namespace {
class LedCheckBoxes : public ::testing::Test
{
protected:
    void SetUp() override { ResetEditor(); }
    void TearDown() override { ControlDraw::ForceDarkMode(std::nullopt); }
    SkinFixture skin;
};
}  // namespace

TEST_F(LedCheckBoxes, PressFlipsAtOnceAndTheReleaseDoesNothing)
{
    LedCheckClass led;
    led.Index = 4;
    led.resize(136, 13);
    std::vector<bool> seen;
    QObject::connect(&led, &LedCheckClass::Clicked, [&](int index) {
        EXPECT_EQ(index, 4);
        seen.push_back(led.Value);
    });
    Press(&led, 100, 5);  // beside the LED counts too
    EXPECT_EQ(At(Render(&led), 3, 3), Colour::Led1);
    Release(&led, 100, 5);
    DoubleClick(&led, 3, 3);  // the second press of a double click
    Release(&led, 3, 3);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(At(Render(&led), 3, 3), Colour::Led0);
    EXPECT_EQ(qAlpha(At(Render(&led), 20, 3)), 0);

    led.SetValue(true);
    led.SetValue(true);
    led.SetValue(false);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(LedCheckBoxes, CaptionedLedOpensPlacesAndFillsByAppearance)
{
    ControlDraw::ForceDarkMode(false);
    LedCheckClassLb led;
    led.resize(116, 16);
    QObject::connect(&led, &LedCheckClassLb::OpenMe, [&] {
        led.Caption = "Auto Audition";
        led.tSize = 10;
    });
    EventLog log;
    Record(log, &led, &LedCheckClassLb::Clicked, "clicked");
    QImage img = Render(&led);
    EXPECT_EQ(led.Caption, "Auto Audition");
    EXPECT_EQ(At(img, 3, 1), 0xFF282828u);
    EXPECT_EQ(At(img, 3, 2), Colour::Led0) << "LED at y (16 - 12) / 2";
    EXPECT_EQ(At(img, 3, 13), Colour::Led0);
    EXPECT_EQ(At(img, 18, 8), 0xFF282828u) << "text starts at x 24";
    Press(&led, 50, 8);
    EXPECT_EQ(At(Render(&led), 3, 2), Colour::Led1);
    EXPECT_EQ(log, EventLog{"clicked -1"});

    ControlDraw::ForceDarkMode(true);
    img = Render(&led);
    EXPECT_EQ(qAlpha(At(img, 3, 1)), 0) << "no background in dark mode";

    ControlDraw::ForceDarkMode(false);
    LedCheckClassLb bare;
    bare.resize(40, 16);
    img = Render(&bare);
    EXPECT_EQ(At(img, 3, 0), Colour::Led0);
    EXPECT_EQ(At(img, 30, 14), 0xFF282828u);

    // An LED whose top row is marked: 10 pixels high, the control clips that row.
    QImage marked = Solid(12, 12, Colour::Led0);
    for (int x = 0; x < 12; ++x) marked.setPixel(x, 0, 0xFFFF00FF);
    skin.Put("LED_Ch0.bmp", marked);
    LedCheckClassLb low;
    low.resize(100, 10);
    low.Caption = "x";
    img = Render(&low);
    EXPECT_EQ(At(img, 3, 0), Colour::Led0) << "the LED starts one row above the control";
}
