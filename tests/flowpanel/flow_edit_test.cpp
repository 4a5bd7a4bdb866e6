// Editing on the flow panel: every kind of gesture gives exactly the parameter changes it
// should, in the edit buffer and on the wire, with the status line of each change.
#include "flowpanel/flow_fixture.h"
#include "support/ui/modal_answer.h"

namespace {

using FlowTest::Centre;
using FlowTest::ChooseInMenu;
using FlowTest::ParameterChange;

class FlowEditTest : public FlowTest::Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        panel = std::make_unique<Paramflow>();
        QObject::connect(panel.get(), &Paramflow::Status, [this](const QString& t) { statuses.push_back(t); });
    }
    void TearDown() override
    {
        EXPECT_EQ(ModalAnswer::Pending(), 0);
        panel.reset();
        Base::TearDown();
    }
    // Puts a value into the edit buffer and onto the panel, as a loaded program does.
    void Load(int n, int v)
    {
        Q_Declar::PRG_PAR[0][n] = v;
        panel->set_AllValues(0);
    }
    // A panel point at an offset from a slot's top-left corner (design pixels at scale 1).
    QPoint At(int slot, int dx, int dy) const { return QPoint(panel->LeftX[slot] + dx, panel->TopX[slot] + dy); }

    std::unique_ptr<Paramflow> panel;
};

TEST_F(FlowEditTest, CircularKnobDragFollowsThePointerAndNeverJumpsAcrossTheEnds)
{
    const int n = 60;  // "Noise Volume", 0-100
    Load(n, 40);
    FlowTest::Press(panel.get(), At(n, 25, 25));
    const struct {
        QPoint pointer;  // relative to the knob's corner; the centre is (25, 25)
        int value;       // what the knob then holds
        bool sent;
    } steps[] = {
        {{25, 0}, 50, true},    // straight up: 145 of 290 degrees
        {{25, 1}, 50, false},   // the same value again
        {{50, 25}, 81, true},   // straight right
        {{26, 50}, 100, true},  // just right of straight down: the end
        {{0, 25}, 100, false},  // straight left gives 18, below the middle: the knob stays at its end
        {{25, 0}, 50, true},    // the middle itself is not below the middle
        {{25, 25}, 50, false},  // the exact centre points nowhere
        {{24, 50}, 0, true},    // just left of straight down: the other end
        {{50, 25}, 0, false},   // 81 is above the middle: the knob stays at 0
        {{40, 2}, 0, false},    // so is 61
        {{25, 0}, 50, true},
    };
    for (const auto& s : steps) {
        sent.clear();
        FlowTest::DragTo(panel.get(), At(n, s.pointer.x(), s.pointer.y()));
        EXPECT_EQ(Q_Declar::PRG_PAR[0][n], s.value) << s.pointer.x() << "," << s.pointer.y();
        EXPECT_EQ(panel->Value[n], s.value);
        EXPECT_EQ(Sent(), s.sent ? std::vector<std::string>{ParameterChange(n, s.value)} : std::vector<std::string>{})
            << s.pointer.x() << "," << s.pointer.y();
    }
    FlowTest::Release(panel.get(), At(n, 25, 0));
    ASSERT_EQ(statuses.size(), 6u);  // one line per value sent
    EXPECT_EQ(statuses.back(), "Noise Volume:  50");
}

TEST_F(FlowEditTest, VerticalKnobDragSendsEachNewValueOnceInEveryGesture)
{
    Pref_Module::Pref_Control[1] = 1;
    const int n = 3;  // "OSC1 Level", 0-100
    Load(n, 60);
    const QPoint start = At(n, 20, 30);
    FlowTest::Press(panel.get(), start);
    FlowTest::DragTo(panel.get(), start - QPoint(0, 10));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][n], 70);
    FlowTest::DragTo(panel.get(), start - QPoint(3, 10));  // sideways: the same value
    FlowTest::DragTo(panel.get(), start - QPoint(0, 9));
    FlowTest::DragTo(panel.get(), start - QPoint(0, 10));
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{ParameterChange(n, 70), ParameterChange(n, 69), ParameterChange(n, 70)}));
    sent.clear();
    FlowTest::DragTo(panel.get(), start - QPoint(0, 45));  // beyond the maximum
    FlowTest::DragTo(panel.get(), start - QPoint(0, 60));
    EXPECT_EQ(Sent(), std::vector<std::string>{ParameterChange(n, 100)});
    EXPECT_EQ(statuses.back(), "OSC1 Level:  100");
    FlowTest::Release(panel.get(), start - QPoint(0, 60));

    // The synthesizer moves the value back; the next gesture to 100 sends it again, and a
    // gesture that does not change the value sends nothing.
    panel->SetValue(n, 90);
    Q_Declar::PRG_PAR[0][n] = 90;
    sent.clear();
    FlowTest::Press(panel.get(), start);
    FlowTest::DragTo(panel.get(), start);
    EXPECT_TRUE(sent.messages.empty());
    FlowTest::DragTo(panel.get(), start - QPoint(0, 10));
    EXPECT_EQ(Sent(), std::vector<std::string>{ParameterChange(n, 100)});
    FlowTest::Release(panel.get(), start);
}

TEST_F(FlowEditTest, SidewaysFieldsStepPerPixelOrPerFourPixels)
{
    Load(10, 50);
    Load(55, 36);
    FlowTest::Press(panel.get(), At(10, 20, 9));
    FlowTest::DragTo(panel.get(), At(10, 25, 9));
    FlowTest::DragTo(panel.get(), At(10, 25, 14));  // up and down do nothing
    FlowTest::Release(panel.get(), At(10, 25, 14));
    EXPECT_EQ(Sent(), std::vector<std::string>{ParameterChange(10, 55)});
    EXPECT_EQ(Q_Declar::PRG_PAR[0][10], 55);
    EXPECT_EQ(statuses.back(), QString::fromStdString("OSC3 Shape:  " + Q_Declar::SndParDes[10][55]));

    sent.clear();
    FlowTest::Press(panel.get(), At(55, 10, 9));
    FlowTest::DragTo(panel.get(), At(55, 13, 9));
    EXPECT_TRUE(sent.messages.empty());
    FlowTest::DragTo(panel.get(), At(55, 14, 9));
    FlowTest::DragTo(panel.get(), At(55, 2, 9));  // two steps back, below the start
    FlowTest::Release(panel.get(), At(55, 2, 9));
    EXPECT_EQ(Sent(), (std::vector<std::string>{ParameterChange(55, 37), ParameterChange(55, 34)}));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][55], 34);
}

TEST_F(FlowEditTest, SwitchesToggleAndNameTheStateSet)
{
    Load(65, 0);
    Load(80, 0);
    const struct {
        int slot;
        int after;
        const char* status;
    } presses[] = {
        {65, 1, "Sync:  ON"}, {65, 0, "Sync:  OFF"}, {80, 1, "Pole Select:  4 P"}, {80, 0, "Pole Select:  2 P"}};
    for (const auto& p : presses) {
        sent.clear();
        FlowTest::Press(panel.get(), At(p.slot, 5, 5));
        FlowTest::Release(panel.get(), At(p.slot, 5, 5));
        EXPECT_EQ(Q_Declar::PRG_PAR[0][p.slot], p.after) << p.status;
        EXPECT_EQ(Sent(), std::vector<std::string>{ParameterChange(p.slot, p.after)}) << p.status;
        EXPECT_EQ(statuses.back(), p.status);
    }
}

TEST_F(FlowEditTest, WheelStepsTheSlotUnderThePointerWithinItsLimits)
{
    Load(3, 100);  // at its maximum
    Load(17, 50);
    Load(65, 1);
    FlowTest::MoveTo(panel.get(), Centre(*panel, 3));
    FlowTest::Wheel(panel.get(), Centre(*panel, 3), true);  // up one step: beyond the maximum
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(statuses.empty());
    FlowTest::Wheel(panel.get(), Centre(*panel, 3), false);
    EXPECT_EQ(Sent(), std::vector<std::string>{ParameterChange(3, 99)});
    EXPECT_EQ(statuses.back(), "OSC1 Level:  99");

    Pref_Module::Pref_Control[0] = -1;  // scrolling up increases
    sent.clear();
    FlowTest::Wheel(panel.get(), Centre(*panel, 3), false);
    EXPECT_EQ(Sent(), std::vector<std::string>{ParameterChange(3, 100)});

    // Over a switch at 1 the step up is refused; over the filter amount the wheel does nothing.
    sent.clear();
    Pref_Module::Pref_Control[0] = 1;
    FlowTest::MoveTo(panel.get(), Centre(*panel, 65));
    FlowTest::Wheel(panel.get(), Centre(*panel, 65), true);
    FlowTest::MoveTo(panel.get(), Centre(*panel, 17));
    FlowTest::Wheel(panel.get(), Centre(*panel, 17), true);
    FlowTest::Wheel(panel.get(), Centre(*panel, 17), false);
    EXPECT_TRUE(sent.messages.empty());
    // ... but the arrow keys step it.
    EXPECT_TRUE(panel->Key__Down(CanvasControl::KeyUp));
    EXPECT_TRUE(panel->Key__Down(CanvasControl::KeyRight));
    EXPECT_TRUE(panel->Key__Down(CanvasControl::KeyLeft));
    EXPECT_TRUE(panel->Key__Down(CanvasControl::KeyDown));
    EXPECT_TRUE(panel->Key__Down(CanvasControl::KeyDown));
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{ParameterChange(17, 51), ParameterChange(17, 52), ParameterChange(17, 51),
                                        ParameterChange(17, 50), ParameterChange(17, 49)}));
    EXPECT_EQ(statuses.back(), "Amount:  -50");
}

TEST_F(FlowEditTest, KeysOverNothingOrOverAnEnvelopeAreNotTaken)
{
    EXPECT_FALSE(panel->Key__Down(CanvasControl::KeyUp));  // the pointer has not been over the panel
    FlowTest::MoveTo(panel.get(), {3, 660});
    EXPECT_FALSE(panel->Key__Down(CanvasControl::KeyUp));
    FlowTest::MoveTo(panel.get(), At(203, 100, 40));
    EXPECT_FALSE(panel->Key__Down(CanvasControl::KeyUp));
    FlowTest::MoveTo(panel.get(), Centre(*panel, 5));
    EXPECT_FALSE(panel->Key__Down('a'));
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(FlowEditTest, EnvelopeHandlesDragAtFullSizeOnly)
{
    for (int p = 18; p <= 21; ++p) Q_Declar::PRG_PAR[0][p] = 20 + p;
    panel->set_AllValues(0);
    EnvFlowClass& graph = *panel->EnvC[1];
    graph.SetEnvSnd(18);
    // The attack's end point, in panel pixels.
    const QPoint handle = At(201, int(graph.XX[1]), int(graph.YY[1]));
    const int attack = Q_Declar::PRG_PAR[0][18];

    panel->ScaleDown(823);
    const QPoint half(int(handle.x() * panel->ScaleD), int(handle.y() * panel->ScaleD));
    FlowTest::Press(panel.get(), half);
    FlowTest::DragTo(panel.get(), half + QPoint(5, 0));
    FlowTest::Release(panel.get(), half + QPoint(5, 0));
    EXPECT_TRUE(sent.messages.empty());

    panel->ScaleDown(1647);
    FlowTest::Press(panel.get(), handle);
    FlowTest::DragTo(panel.get(), handle + QPoint(10, 0));
    FlowTest::Release(panel.get(), handle + QPoint(10, 0));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][18], attack + 10);
    EXPECT_EQ(Sent(), std::vector<std::string>{ParameterChange(18, attack + 10)});
    EXPECT_FALSE(graph.Down);  // the release let go of the handle
}

TEST_F(FlowEditTest, ValueMenusSetAndSendTheChosenValue)
{
    Load(62, 0);
    QStringList shown;
    ChooseInMenu({"RIGHT"}, &shown);
    FlowTest::Press(panel.get(), At(62, 10, 9));
    EXPECT_EQ(shown, (QStringList{"STEREO", "LEFT", "RIGHT", "SPLIT"}));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][62], 2);
    EXPECT_EQ(Sent(), std::vector<std::string>{ParameterChange(62, 2)});
    EXPECT_TRUE(statuses.empty());  // the menus raise no status

    // The value already set is sent again; a dismissed menu sends nothing.
    sent.clear();
    ChooseInMenu({"RIGHT"});
    FlowTest::Press(panel.get(), At(62, 10, 9));
    ChooseInMenu({});
    FlowTest::Press(panel.get(), At(62, 10, 9));
    EXPECT_EQ(Sent(), std::vector<std::string>{ParameterChange(62, 2)});
}

TEST_F(FlowEditTest, SourceAndDestinationMenusSetModulationRouting)
{
    QStringList sources;
    ChooseInMenu({"LFO 1"}, &sources);
    FlowTest::Press(panel.get(), At(85, 10, 9));
    ASSERT_EQ(sources.size(), 25);
    EXPECT_EQ(sources.front(), "- - - - -");
    EXPECT_EQ(sources.back(), "OSC 4");
    EXPECT_EQ(sources.filter("MIDI-PITCH BEND").size(), 1);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][85], 5);

    const struct {
        int slot;
        std::vector<QString> path;
        int value;
    } choices[] = {
        {43, {"RING MOD", "OSC 4->3"}, 18},
        {43, {"FREQUENCY MOD", "OSC 4->3"}, 16},
        {127, {"FEEDBACK", "FREQUENCY"}, 26},
        {98, {"FILTER", "FREQUENCY"}, 20},
        {56, {"SEQUENCER", "MIDI FOOT CONTROLLER"}, 75},
        {49, {"- - - - -"}, 0},
        {119, {"DISTORTION"}, 68},
    };
    for (const auto& c : choices) {
        sent.clear();
        QStringList top;
        ChooseInMenu(c.path, &top);
        FlowTest::Press(panel.get(), At(c.slot, 10, 9));
        EXPECT_EQ(Q_Declar::PRG_PAR[0][c.slot], c.value) << c.slot;
        EXPECT_EQ(Sent(), std::vector<std::string>{ParameterChange(c.slot, c.value)}) << c.slot;
        EXPECT_EQ(top.size(), c.slot == 56 ? 18 : 17) << c.slot;
    }
}

TEST_F(FlowEditTest, APressOnTheSequencerRowsOpensTheSequencerWithoutSending)
{
    FlowTest::Press(panel.get(), {300, 600});
    FlowTest::Release(panel.get(), {300, 600});
    EXPECT_EQ(Q_Declar::Win_SeqF, 1);
    EXPECT_FALSE(Q_Declar::GONOT);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
