// The value picker of sequencer steps: opened on a step it selects the step's value and sends
// nothing; every value picked is sent at once.
#include "flowpanel/value_picker.h"

#include "flowpanel/flow_fixture.h"
#include "sysex/combo_module.h"
#include "sysex/dispatcher.h"

namespace {

class ValuePickerTest : public FlowTest::Base
{
protected:
    void TearDown() override
    {
        if (ComboWin* w = ComboWin::existing()) w->hide();
        Base::TearDown();
    }
};

std::string StepChange(int step, int v)
{
    char text[64];
    std::snprintf(text, sizeof text, "F0 01 20 01 08 %02X %02X %02X F7", step, v & 0x0F, v >> 4);
    return text;
}

TEST_F(ValuePickerTest, OpensOnTheStepsValueAndSendsEachPick)
{
    Q_Declar::SEQ_PAR[0][20] = 57;
    ComboWin* picker = ComboWin::get();
    picker->ShowMe("S", 20, 500, 300);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->pos(), QPoint(400, 300));  // its right edge at the point
    EXPECT_EQ(picker->CombB->count(), 101);
    EXPECT_EQ(picker->CombB->itemText(100), "100");
    EXPECT_EQ(picker->CombB->currentIndex(), 57);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(Q_Declar::GONOT);

    picker->CombB->setCurrentIndex(0);
    picker->CombB->setCurrentIndex(99);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][20], 99);
    EXPECT_EQ(Sent(), (std::vector<std::string>{StepChange(20, 0), StepChange(20, 99)}));
    EXPECT_TRUE(picker->isVisible());  // a pick does not close it
}

TEST_F(ValuePickerTest, MarkedStepsOpenWithoutARowAndTypedTextIsReadForItsNumber)
{
    Q_Declar::SEQ_PAR[0][3] = 101;
    Q_Declar::SEQ_PAR[0][40] = 102;
    ComboWin* picker = ComboWin::get();
    picker->ShowMe("S", 40, 300, 300);
    EXPECT_EQ(picker->CombB->currentIndex(), -1);
    picker->ShowMe("S", 3, 200, 100);  // a second step refills and moves it
    EXPECT_EQ(picker->PIndex, 3);
    EXPECT_EQ(picker->CombB->currentIndex(), -1);
    EXPECT_EQ(picker->pos(), QPoint(100, 100));
    EXPECT_TRUE(sent.messages.empty());

    picker->CombB->setCurrentIndex(12);  // replaces the reset mark
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][3], 12);
    sent.clear();
    const struct {
        const char* text;
        int sent;  // -1: nothing
    } typed[] = {{"45.9", 45}, {"abc", 0}, {"150", -1}, {"-3", -1}};
    for (const auto& t : typed) {
        sent.clear();
        picker->CombB->setEditText(t.text);
        EXPECT_EQ(Sent(), t.sent < 0 ? std::vector<std::string>{} : std::vector<std::string>{StepChange(3, t.sent)})
            << t.text;
    }
    // A kind the picker does not know sends nothing.
    sent.clear();
    picker->ShowMe("X", 3, 10, 10);
    picker->CombB->setEditText("7");
    EXPECT_TRUE(sent.messages.empty());
}

// The picker stays open while the synthesizer selects another voice: what is picked then still
// goes to the step of the voice it was opened on, in the editor and on the synthesizer, and the
// voice the synthesizer selected stays the current one.
TEST_F(ValuePickerTest, APickGoesToTheVoiceItWasOpenedOnAfterTheSynthesizerSelectedAnother)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::CUR_MODE = 1;
    for (int v = 0; v < 4; ++v) FlowTest::FillVoice(v, v + 1);
    RUV_Combo_Module::SetCurrentVoice(1);
    Q_Declar::SEQ_PAR[1][20] = 57;
    ComboWin* picker = ComboWin::get();
    picker->ShowMe("S", 20, 500, 300);
    ASSERT_EQ(picker->CombB->currentIndex(), 57);

    RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 51 03 F7"));
    ASSERT_EQ(Q_Declar::CUR_CHANNEL, 3);
    const auto before = Q_Declar::SEQ_PAR;
    sent.clear();
    picker->CombB->setCurrentIndex(30);
    EXPECT_EQ(Q_Declar::SEQ_PAR[1][20], 30);
    for (int v : {0, 2, 3}) EXPECT_TRUE(Q_Declar::SEQ_PAR[v] == before[v]) << "voice " << v << " changed";
    EXPECT_EQ(Sent(), (std::vector<std::string>{"F0 01 20 01 51 01 F7", StepChange(20, 30)}));
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 3);
}

}  // namespace
