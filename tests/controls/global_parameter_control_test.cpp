// ParameterCLass: limits from the tables, SetValue without events, stepping,
// dragging, the wheel and keys, and where the thumb is drawn.
#include "controls/global_parameter_control.h"

#include <gtest/gtest.h>

#include "control_test_support.h"
#include "controls/control_drawing.h"
#include "core/global_state.h"
#include "files/startup_files.h"
#include "params/global_value_texts.h"

using namespace ControlTest;

namespace {
class GlobalParameterControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetEditor();
        Q_Declar::SM_max[0] = 127;
        Q_Declar::SM_max[2] = 100;
        Q_Declar::SM_min[4] = 20;
        Q_Declar::SM_max[4] = 250;
        Q_Declar::SM_max[1] = 3;
    }
    void TearDown() override { ControlDraw::ForceDarkMode(std::nullopt); }

    // A horizontal slider whose travel is exactly one pixel per unit (0..127).
    std::unique_ptr<ParameterCLass> Horizontal(int index = 0)
    {
        auto c = std::make_unique<ParameterCLass>();
        c->Index = index;
        c->CntType = ParameterCLass::HSliderLook;
        c->ValueLabWidth = 36;
        c->resize(36 + 127 + 26, 18);
        c->Min = 55;  // the layout's limits are replaced at open
        c->Max = 66;
        c->Open();
        return c;
    }
    std::unique_ptr<ParameterCLass> Vertical()
    {
        auto c = std::make_unique<ParameterCLass>();
        c->Index = 2;
        c->CntType = ParameterCLass::VSliderLook;
        c->ValueLabWidth = 36;
        c->resize(39, 179);
        c->Open();
        return c;
    }
    SkinFixture skin;
};
}  // namespace

TEST_F(GlobalParameterControl, OpenTakesTheTableLimitsAndStartsAtTheMinimum)
{
    auto c = Horizontal(4);
    EXPECT_EQ(c->Min, 20);
    EXPECT_EQ(c->Max, 250);
    EXPECT_EQ(c->Value, 20);
    EXPECT_EQ(c->mValue, -99);
    EXPECT_EQ(c->SliderZone, 153);
    EXPECT_EQ(c->Range, static_cast<float>(230.0 / 127.0));
}

// Until the window gives it a value, the control shows none: the minimum it starts from is not
// the synthesizer's. The user's first step starts from that minimum all the same.
TEST_F(GlobalParameterControl, NoThumbAndNoValueTextUntilAValueIsShown)
{
    auto thumbPixels = [](const QImage& img, QRgb thumb) {
        int count = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) count += At(img, x, y) == thumb;
        return count;
    };
    auto& tempo = RUV_Main::MAIN_DESC[4];
    auto& volume = RUV_Main::MAIN_DESC[2];
    const auto savedTempo = tempo, savedVolume = volume;
    tempo[60] = "60 BPM";
    tempo[21] = "21 BPM";
    volume[60] = "60";
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        auto c = vertical ? Vertical() : Horizontal(4);
        const QRgb thumb = vertical ? Colour::SlidVX : Colour::SlidHX;
        EXPECT_EQ(c->ValueLabel, "");
        EXPECT_EQ(thumbPixels(Render(c.get()), thumb), 0);

        c->SetValue(60);
        EXPECT_EQ(c->ValueLabel, vertical ? "60" : "60 BPM");
        EXPECT_GT(thumbPixels(Render(c.get()), thumb), 0);
    }

    auto c = Horizontal(4);
    EventLog changed;
    Record(changed, c.get(), &ParameterCLass::ValueChanged, "changed");
    Key(c.get(), Qt::Key_Right);
    EXPECT_EQ(changed, EventLog{"changed 4"});
    EXPECT_EQ(c->Value, 21);
    EXPECT_EQ(c->ValueLabel, "21 BPM");
    EXPECT_GT(thumbPixels(Render(c.get()), Colour::SlidHX), 0);
    tempo = savedTempo;
    volume = savedVolume;
}

TEST_F(GlobalParameterControl, GroundFollowsTheAppearanceAtOpen)
{
    ControlDraw::ForceDarkMode(false);
    auto light = Horizontal();
    EXPECT_EQ(At(Render(light.get()), 35, 5), 0xFFC0C0C0u);
    ControlDraw::ForceDarkMode(true);
    auto dark = Horizontal();
    EXPECT_EQ(At(Render(dark.get()), 35, 5), 0xFF124865u);
    light->SetValue(3);  // the appearance is not looked at again
    EXPECT_EQ(At(Render(light.get()), 35, 5), 0xFFC0C0C0u);
}

TEST_F(GlobalParameterControl, SetValueDrawsTheThumbAndRaisesNothing)
{
    auto c = Horizontal();
    EventLog changed;
    Record(changed, c.get(), &ParameterCLass::ValueChanged, "changed");
    c->SetValue(50);
    EXPECT_EQ(c->mValue, 50);
    QImage img = Render(c.get());
    EXPECT_EQ(At(img, 36 + 3 + 50, 5), Colour::SlidHX);
    EXPECT_EQ(At(img, 36 + 3 + 49, 5), Colour::SlidHL);
    EXPECT_EQ(At(img, 36 + 3 + 50 + 20, 5), Colour::SlidHL);
    EXPECT_EQ(At(img, 5, 8), 0xFF000000u) << "value box";

    c->SetValue(0);
    img = Render(c.get());
    EXPECT_EQ(At(img, 36 + 3 + 50, 5), Colour::SlidHL) << "the old thumb is gone";
    EXPECT_EQ(At(img, 36 + 3, 5), Colour::SlidHX);

    c->SetValue(-5);
    EXPECT_EQ(c->Value, -5);
    EXPECT_EQ(c->mValue, 0);
    EXPECT_TRUE(changed.empty());
}

TEST_F(GlobalParameterControl, KeysStepAndReportBeforeRepainting)
{
    auto c = Horizontal();
    c->SetValue(10);
    std::vector<std::pair<int64_t, int64_t>> seen;  // (Value, mValue) inside the handler
    QObject::connect(c.get(), &ParameterCLass::ValueChanged, [&](int index) {
        EXPECT_EQ(index, 0);
        seen.emplace_back(c->Value, c->mValue);
    });
    Key(c.get(), Qt::Key_Right);
    Key(c.get(), Qt::Key_Down);
    Key(c.get(), Qt::Key_Left);
    Key(c.get(), Qt::Key_Up);
    EXPECT_EQ(seen, (std::vector<std::pair<int64_t, int64_t>>{{11, 10}, {12, 11}, {11, 12}, {10, 11}}));
    EXPECT_EQ(c->mValue, 10);
}

TEST_F(GlobalParameterControl, StepsBeyondTheLimitsAreDropped)
{
    auto c = Horizontal();
    c->SetValue(127);
    EventLog changed;
    Record(changed, c.get(), &ParameterCLass::ValueChanged, "changed");
    Key(c.get(), Qt::Key_Right);
    Press(c.get(), 180, 5);  // right of the thumb
    EXPECT_EQ(c->Value, 127);
    c->SetValue(0);
    Key(c.get(), Qt::Key_Left);
    EXPECT_EQ(c->Value, 0);
    EXPECT_TRUE(changed.empty());
}

TEST_F(GlobalParameterControl, PressBesideTheThumbStepsAndOnItDrags)
{
    auto c = Horizontal();
    c->SetValue(50);  // thumb from x 89 to 109
    EventLog changed;
    Record(changed, c.get(), &ParameterCLass::ValueChanged, "changed");
    Click(c.get(), 88, 5, 88, 5);
    EXPECT_EQ(c->Value, 49);
    Click(c.get(), 160, 5, 160, 5);
    EXPECT_EQ(c->Value, 50);
    Press(c.get(), 20, 5);  // on the value box: nothing
    Drag(c.get(), 120, 5);
    Release(c.get(), 120, 5);
    EXPECT_EQ(c->Value, 50);
    EXPECT_EQ(changed.size(), 2u);

    // On the thumb: the drag holds it 10 pixels from its left edge.
    std::vector<int64_t> mValues;
    QObject::connect(c.get(), &ParameterCLass::ValueChanged, [&] { mValues.push_back(c->mValue); });
    Press(c.get(), 95, 5);
    Drag(c.get(), 36 + 13 + 70, 5);
    Drag(c.get(), 36 + 13 + 70, 9);  // same value: no event
    Drag(c.get(), 2000, 5);
    Drag(c.get(), -50, 5);
    Release(c.get(), -50, 5);
    EXPECT_EQ(mValues, (std::vector<int64_t>{70, 127, 0})) << "after a drag the event follows the repaint";
}

TEST_F(GlobalParameterControl, WheelFollowsThePreferenceAndSomeIndexesIgnoreIt)
{
    auto c = Horizontal();
    c->SetValue(10);
    EXPECT_FALSE(Wheel(c.get(), -120));  // scrolling down
    EXPECT_EQ(c->Value, 11);
    Wheel(c.get(), 480);  // one step whatever the size
    EXPECT_EQ(c->Value, 10);
    Pref_Module::Pref_Control[0] = -1;
    Wheel(c.get(), 120);  // scrolling up increases
    EXPECT_EQ(c->Value, 11);

    auto ignoring = Horizontal(1);
    EventLog changed;
    Record(changed, ignoring.get(), &ParameterCLass::ValueChanged, "changed");
    Wheel(ignoring.get(), 120);
    Wheel(ignoring.get(), -120);
    EXPECT_TRUE(changed.empty());
}

TEST_F(GlobalParameterControl, VerticalSliderHasItsMaximumOnTop)
{
    auto c = Vertical();
    // Travel 179 - 34 = 145; scale 100 / (145 - 20 - 6).
    EXPECT_EQ(c->SliderZone, 145);
    EXPECT_EQ(c->Range, static_cast<float>(100.0 / 119.0));
    c->SetValue(50);
    Key(c.get(), Qt::Key_Up);
    EXPECT_EQ(c->Value, 49);
    Key(c.get(), Qt::Key_Down);
    EXPECT_EQ(c->Value, 50);

    const int thumbTop = static_cast<int>((100 - 50) / c->Range + 3);
    QImage img = Render(c.get());
    EXPECT_EQ(At(img, 39 / 2 - 9 + 5, thumbTop + 1), Colour::SlidVX);
    EXPECT_EQ(At(img, 39 / 2 - 9 + 5, thumbTop - 2), Colour::SlidVT);

    Click(c.get(), 20, thumbTop - 3, 20, thumbTop - 3);  // above the thumb: up
    EXPECT_EQ(c->Value, 51);
    c->SetValue(0);
    Press(c.get(), 20, 140);
    Drag(c.get(), 20, -40);
    EXPECT_EQ(c->Value, 100);
    Drag(c.get(), 20, 400);
    EXPECT_EQ(c->Value, 0);
}

TEST_F(GlobalParameterControl, CaptionOnlyLookRaisesShowMenuBelowItsCaption)
{
    ParameterCLass c;
    c.Index = 0;
    c.CntType = ParameterCLass::CaptionOnly;
    c.CaptionHeight = 16;
    c.resize(80, 40);
    c.Open();
    EventLog menu, changed;
    Record(menu, &c, &ParameterCLass::ShowMenu, "menu");
    Record(changed, &c, &ParameterCLass::ValueChanged, "changed");
    Press(&c, 10, 10);
    EXPECT_TRUE(menu.empty());
    Press(&c, 10, 20);
    EXPECT_EQ(menu, EventLog{"menu 0"});
    Key(&c, Qt::Key_Right);
    EXPECT_TRUE(changed.empty());
    Wheel(&c, -120);
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_EQ(c.Value, 1);
    EXPECT_EQ(c.mValue, -99) << "the wheel repaints nothing on this look";
}

TEST_F(GlobalParameterControl, ValueBoxShowsTheLabelOrTheNumber)
{
    auto& row = RUV_Main::MAIN_DESC[4];
    const auto saved = row;
    row[120] = "120 BPM";
    auto c = Horizontal(4);
    c->SetValue(120);
    EXPECT_EQ(c->ValueLabel, "120 BPM");
    c->SetValue(251);  // beyond the table
    EXPECT_EQ(c->ValueLabel, "251");
    c->SetValue(5);  // in the table's columns, below the parameter's range
    EXPECT_EQ(c->ValueLabel, "5");
    row = saved;

    // An index beyond the tables keeps the layout's limits and shows numbers.
    ParameterCLass odd;
    odd.Index = 60;
    odd.CntType = ParameterCLass::HSliderLook;
    odd.ValueLabWidth = 36;
    odd.Min = 0;
    odd.Max = 9;
    odd.resize(200, 18);
    odd.Open();
    odd.SetValue(7);
    EXPECT_EQ(odd.Max, 9);
    EXPECT_EQ(odd.ValueLabel, "7");
}
