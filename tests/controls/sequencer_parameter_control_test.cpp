// Parameter_SEQ: the tempo knob, the menu boxes and the other faces; values shown
// only through SetValue, user changes only reported.
#include "controls/sequencer_parameter_control.h"

#include <gtest/gtest.h>

#include <memory>

#include "control_test_support.h"
#include "core/global_state.h"
#include "files/startup_files.h"
#include "params/short_names.h"

using namespace ControlTest;

namespace {
class SequencerParameterControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetEditor();
        FillKnobFrames();
        for (int p : {56, 57, 58, 59}) Q_Declar::SP_Max[static_cast<std::size_t>(p)] = 76;
        Q_Declar::SP_Min[66] = 30;
        Q_Declar::SP_Max[66] = 250;
        Q_Declar::SP_Max[67] = 12;
        Q_Declar::SP_Max[20] = 127;
        for (int v = 0; v <= 256; ++v) {
            Q_Declar::SndParDes[56][static_cast<std::size_t>(v)] = "D" + std::to_string(v);
            Q_Declar::SndParDes[66][static_cast<std::size_t>(v)] = std::to_string(v);
        }
    }

    std::unique_ptr<Parameter_SEQ> Make(int index, int type, int w, int h, int labelWidth, int layoutMin = 0)
    {
        auto c = std::make_unique<Parameter_SEQ>();
        c->Index = index;
        c->CntType = type;
        c->ValueLabWidth = labelWidth;
        c->Min = layoutMin;
        c->Max = 127;
        c->resize(w, h);
        c->Open();
        return c;
    }
    std::unique_ptr<Parameter_SEQ> Tempo() { return Make(66, Parameter_SEQ::KnobType, 86, 64, 50, 30); }

    SkinFixture skin;
};
}  // namespace

TEST_F(SequencerParameterControl, OpenTakesTableLimitsButKeepsTheLayoutMinimumAsValue)
{
    const std::string savedName = RUV_Labels_Module::SndNLab[66];
    RUV_Labels_Module::SndNLab[66] = "Program Tempo";
    auto tempo = Make(66, Parameter_SEQ::KnobType, 86, 64, 50, 5);
    RUV_Labels_Module::SndNLab[66] = savedName;
    EXPECT_EQ(tempo->Caption, "Program Tempo");
    EXPECT_EQ(tempo->Min, 30);
    EXPECT_EQ(tempo->Max, 250);
    EXPECT_EQ(tempo->Value, 5);
    EXPECT_EQ(tempo->mValue, -99);
    EXPECT_EQ(tempo->Range, 220.0f);
    EXPECT_EQ(tempo->Offset, 18);
    EXPECT_EQ(tempo->KnLeft, 18);
    auto divide = Make(67, Parameter_SEQ::MenuBox, 107, 32, 100);
    EXPECT_EQ(divide->Max, 12);
    EXPECT_EQ(divide->Offset, 3);
    // Only the ground is drawn until the first value.
    EXPECT_EQ(At(Render(tempo.get()), 43, 20), 0xFF1E376Du);
}

TEST_F(SequencerParameterControl, TempoKnobShowsTheFrameOfItsValue)
{
    auto c = Tempo();
    struct Case {
        int value, frame;
    } cases[] = {{30, 0}, {100, 17}, {140, 27}, {250, 55}};
    for (const auto& k : cases) {
        c->SetValue(k.value);
        EXPECT_EQ(FrameOfColour(At(Render(c.get()), 18 + 2, 2)), k.frame) << "value " << k.value;
        EXPECT_EQ(c->KnobIndex, k.frame);
        EXPECT_EQ(c->ValueLabel, std::to_string(k.value));
    }
}

TEST_F(SequencerParameterControl, CircularDragFromTheWorkedExample)
{
    struct Case {
        int x, y;
        const char* raised;
    } cases[] = {
        {10, 43, "changed 66 71"},   // straight left of the centre
        {43, 5, nullptr},            // straight above: 140, already shown
        {80, 43, "changed 66 208"},  // straight right
        {42, 60, "changed 66 30"},   // just left of straight down
        {44, 60, "changed 66 250"},  // just right of it
        {43, 43, nullptr},           // the exact centre says nothing
    };
    for (const auto& k : cases) {
        auto c = Tempo();
        c->SetValue(140);
        EventLog log;
        Record(log, c.get(), &Parameter_SEQ::ValueChanged, "changed");
        Press(c.get(), 43, 20);
        Drag(c.get(), k.x, k.y);
        Release(c.get(), k.x, k.y);
        EXPECT_EQ(log, k.raised ? EventLog{k.raised} : EventLog{}) << k.x << "," << k.y;
        EXPECT_EQ(c->mValue, 140) << "the control waits for the window to show the value";
    }
}

TEST_F(SequencerParameterControl, CircularDragDoesNotJumpAcrossTheGap)
{
    auto c = Tempo();
    EventLog log;
    Record(log, c.get(), &Parameter_SEQ::ValueChanged, "changed");
    c->SetValue(250);
    Press(c.get(), 43, 20);
    Drag(c.get(), 10, 43);  // 71: below the middle
    Drag(c.get(), 43, 43);  // the centre
    Release(c.get(), 43, 43);
    c->SetValue(30);
    Press(c.get(), 43, 20);
    Drag(c.get(), 80, 43);  // 208: above the middle
    Drag(c.get(), 10, 43);  // 71 is fine from the minimum
    EXPECT_EQ(log, EventLog{"changed 66 71"});
}

TEST_F(SequencerParameterControl, LinearKnobDragRemembersTheLastValueRaised)
{
    Pref_Module::Pref_Control[1] = 1;
    auto c = Tempo();
    EventLog log;
    Record(log, c.get(), &Parameter_SEQ::ValueChanged, "changed");
    QObject::connect(c.get(), &Parameter_SEQ::ValueChanged, [&](int, int v) { c->SetValue(v); });
    c->SetValue(100);
    Press(c.get(), 43, 50);
    Drag(c.get(), 43, 40);  // 10 pixels up
    Drag(c.get(), 60, 40);
    Release(c.get(), 60, 40);
    c->SetValue(100);
    Press(c.get(), 43, 50);
    Drag(c.get(), 43, 40);  // 110 again: already raised by the last drag
    Drag(c.get(), 43, -500);
    Drag(c.get(), 43, 2000);
    Release(c.get(), 43, 2000);
    EXPECT_EQ(log, (EventLog{"changed 66 110", "changed 66 250", "changed 66 30"}));

    Pref_Module::Pref_Control[1] = 2;  // neither circular nor linear: no drag
    Press(c.get(), 43, 50);
    Drag(c.get(), 43, 10);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SequencerParameterControl, MenuBoxPressShowsTheMenuAndTheWheelSteps)
{
    auto c = Make(56, Parameter_SEQ::MenuBox, 97, 18, 97);
    c->SetValue(75);
    EventLog log;
    Record(log, c.get(), &Parameter_SEQ::ValueChanged, "changed");
    Record(log, c.get(), &Parameter_SEQ::ShowMenu, "menu");
    Press(c.get(), 50, 9);
    Release(c.get(), 50, 9);
    Key(c.get(), Qt::Key_Right);
    Wheel(c.get(), -120);  // down: 76, the maximum
    c->Value = 76;
    c->SetValue(76);
    Wheel(c.get(), -120);  // beyond the maximum: dropped
    Wheel(c.get(), 120);
    EXPECT_EQ(log, (EventLog{"menu 56", "changed 56 76", "changed 56 75"}));

    const QImage img = Render(c.get());
    EXPECT_EQ(At(img, 0, 0), 0xFF221E1Fu);
    EXPECT_EQ(At(img, 40, 0), 0xFF4F4648u);
    EXPECT_EQ(At(img, 40, 17), 0xFF9B8E92u);
    EXPECT_EQ(At(img, 96, 8), 0xFF9B8E92u);
    EXPECT_EQ(At(img, 97 - 14 + 1, 6), Colour::SmallArr);
    EXPECT_EQ(At(img, 70, 15), 0xFF000000u);
    EXPECT_EQ(c->ValueLabel, "D76");
}

TEST_F(SequencerParameterControl, SetValueShowsWithoutEventsAndRepeatsNothing)
{
    auto c = Make(56, Parameter_SEQ::MenuBox, 97, 18, 97);
    EventLog log;
    Record(log, c.get(), &Parameter_SEQ::ValueChanged, "changed");
    c->SetValue(3);
    Q_Declar::SndParDes[56][3] = "changed text";
    c->SetValue(3);
    EXPECT_EQ(c->ValueLabel, "D3") << "the value already shown is not drawn again";
    c->SetValue(-1);
    EXPECT_EQ(c->Value, -1);
    EXPECT_EQ(c->mValue, 3);
    // A value beyond the label table shows its number.
    c->SetValue(300);
    EXPECT_EQ(c->ValueLabel, "300");
    EXPECT_TRUE(log.empty());
}

TEST_F(SequencerParameterControl, ArrowKeysStepOnlyTheSteppingFaces)
{
    const EventLog none, steps{"changed 20 0", "changed 20 2", "changed 20 0", "changed 20 2"},
        switches{"changed 20 0", "changed 20 0"};  // a switch has no value 2
    struct Case {
        int type;
        const EventLog& expected;
    } cases[] = {{Parameter_SEQ::MenuBox, none},      {Parameter_SEQ::LedSwitch, switches},
                 {Parameter_SEQ::HSliderType, steps}, {Parameter_SEQ::KnobType, steps},
                 {Parameter_SEQ::VSliderType, steps}, {Parameter_SEQ::GradientBox, none},
                 {Parameter_SEQ::DisplayLabel, none}, {Parameter_SEQ::LedSwitchCentred, switches}};
    for (const auto& k : cases) {
        auto c = Make(20, k.type, 200, 120, 40);
        c->SetValue(1);
        EventLog log;
        Record(log, c.get(), &Parameter_SEQ::ValueChanged, "changed");
        for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            Key(c.get(), key);
            c->Value = 1;  // as shown: each key steps from the value on screen
        }
        EXPECT_EQ(log, k.expected) << "type " << k.type;
    }
}

TEST_F(SequencerParameterControl, WheelPreferenceAndIgnoringIndexes)
{
    auto c = Make(20, Parameter_SEQ::HSliderType, 200, 40, 40);
    c->SetValue(10);
    Pref_Module::Pref_Control[0] = -1;
    EventLog log;
    Record(log, c.get(), &Parameter_SEQ::ValueChanged, "changed");
    Wheel(c.get(), 120);   // up increases with this preference
    Wheel(c.get(), -120);  // Value is 11 now (not shown): down asks for 10 = shown, nothing
    EXPECT_EQ(log, EventLog{"changed 20 11"});
    for (int index : {1, 17, 33, 101}) {
        auto ignoring = Make(index, Parameter_SEQ::HSliderType, 200, 40, 40);
        ignoring->SetValue(0);
        EventLog none;
        Record(none, ignoring.get(), &Parameter_SEQ::ValueChanged, "changed");
        Wheel(ignoring.get(), 120);
        Wheel(ignoring.get(), -120);
        EXPECT_TRUE(none.empty()) << "index " << index;
    }
    auto label = Make(20, Parameter_SEQ::DisplayLabel, 80, 18, 80);
    label->SetValue(5);
    EventLog none;
    Record(none, label.get(), &Parameter_SEQ::ValueChanged, "changed");
    Wheel(label.get(), 120);
    EXPECT_EQ(label->Value, 6);
    EXPECT_EQ(label->mValue, 5);
    EXPECT_TRUE(none.empty());
}

TEST_F(SequencerParameterControl, HorizontalSliderDragEndsExactlyAtTheLimits)
{
    // Travel 200 - 40 = 160; scale 127 / (160 - 20 - 6).
    auto c = Make(20, Parameter_SEQ::HSliderType, 200, 40, 40);
    c->SetValue(0);
    EventLog log;
    Record(log, c.get(), &Parameter_SEQ::ValueChanged, "changed");
    Click(c.get(), 190, 20, 190, 20);  // right of the thumb: one step up
    Press(c.get(), 40 + 3 + 5, 20);    // on the thumb
    Drag(c.get(), 1000, 20);
    Drag(c.get(), -10, 20);
    EXPECT_EQ(log, (EventLog{"changed 20 1", "changed 20 127"})) << "0 is shown, so the drag back raises nothing";
    c->SetValue(64);
    const QImage img = Render(c.get());
    const int thumb = static_cast<int>(64 / c->Range + 3);
    EXPECT_EQ(At(img, 40 + thumb + 1, 20), Colour::SlidHX);
    EXPECT_EQ(At(img, 40 + thumb - 2, 20), Colour::SlidHL);
}

TEST_F(SequencerParameterControl, LedSwitchTogglesThroughTheWindow)
{
    auto c = Make(20, Parameter_SEQ::LedSwitch, 40, 20, 0);
    EXPECT_EQ(c->Max, 1);
    c->SetValue(0);
    EventLog log;
    Record(log, c.get(), &Parameter_SEQ::ValueChanged, "changed");
    Press(c.get(), 20, 5);  // beside the LED
    Press(c.get(), 5, 5);
    c->SetValue(1);
    Press(c.get(), 5, 5);
    EXPECT_EQ(log, (EventLog{"changed 20 1", "changed 20 0"}));
    EXPECT_EQ(At(Render(c.get()), 3, 3), Colour::LedOn);

    auto centred = Make(20, Parameter_SEQ::LedSwitchCentred, 40, 20, 0);
    centred->SetValue(0);
    EXPECT_EQ(At(Render(centred.get()), 13 + 2, 3), Colour::LedOff);
    EXPECT_EQ(At(Render(centred.get()), 5, 3), 0xFF1E376Du);
}

TEST_F(SequencerParameterControl, GradientBoxDragDrawsItsOwnValue)
{
    auto c = Make(56, Parameter_SEQ::GradientBox, 60, 18, 60);
    c->SetValue(10);
    std::vector<std::string> shownInHandler;
    QObject::connect(c.get(), &Parameter_SEQ::ValueChanged, [&](int, int v) {
        shownInHandler.push_back(c->ValueLabel);
        c->SetValue(v);  // the window's answer draws nothing: the value is already marked shown
    });
    Press(c.get(), 20, 9);
    Drag(c.get(), 27, 9);
    Drag(c.get(), 500, 9);
    EXPECT_EQ(shownInHandler, (std::vector<std::string>{"D10", "D17"}));
    EXPECT_EQ(c->ValueLabel, "D76");
    EXPECT_EQ(c->mValue, 76);

    const QImage img = Render(c.get());
    EXPECT_EQ(At(img, 0, 0), 0xFF1E376Du) << "the bevel's corners are transparent";
    EXPECT_EQ(At(img, 30, 0), 0xFF463E40u);
    EXPECT_EQ(At(img, 2, 10), 0xFF232323u) << "row 10 at level 35";
    EXPECT_EQ(At(img, 2, 16), 0xFF0E0E0Eu) << "row 16 at level 14";
    EXPECT_EQ(At(img, 30, 17), 0xFF76676Bu);
}

TEST_F(SequencerParameterControl, VerticalSliderTrackStartsUnderTheCaptionRow)
{
    // Travel 179 - 34 = 145; scale 127 / (145 - 20 - 6); the track starts at y 16.
    auto c = Make(20, Parameter_SEQ::VSliderType, 40, 179, 36);
    EXPECT_EQ(c->SliderZone, 145);
    c->SetValue(60);
    const int left = 40 / 2 - 9;
    const int thumbTop = 16 + static_cast<int>((127 - 60) / c->Range + 3);  // 81
    const QImage img = Render(c.get());
    EXPECT_EQ(At(img, left + 5, 15), 0xFF1E376Du);
    EXPECT_EQ(At(img, left + 5, 16), Colour::SlidVT);
    EXPECT_EQ(At(img, left + 16, thumbTop + 6), Colour::SlidVX);
    EXPECT_EQ(At(img, left + 17, thumbTop + 6), Colour::SlidVT) << "the thumb is drawn 17 pixels wide";

    EventLog log;
    Record(log, c.get(), &Parameter_SEQ::ValueChanged, "changed");
    Click(c.get(), 20, thumbTop - 3, 20, thumbTop - 3);  // above the thumb: up
    c->SetValue(60);
    Click(c.get(), 20, thumbTop + 20 + 9, 20, thumbTop + 20 + 9);  // below it: down
    c->SetValue(60);
    Press(c.get(), 20, thumbTop + 5);  // on the thumb
    Drag(c.get(), 20, 16 + 13);        // grip at the top of the travel
    Drag(c.get(), 20, 1000);
    Release(c.get(), 20, 1000);
    EXPECT_EQ(log, (EventLog{"changed 20 61", "changed 20 59", "changed 20 127", "changed 20 0"}));
}
