// The Sequencer Functions and Sequencer Edit windows on a voice whose edit buffer holds no
// program: its steps are not known, so they show none, change none and send nothing.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "midi/input_parser.h"
#include "sequencer_fixture.h"
#include "support/edit_buffer_testing.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_module.h"
#include "sysex/edit_buffer.h"
#include "sysex/sequencer_functions.h"

namespace {

using VoiceNotReceivedTest = SequencerTest::Base;

// Functions over zeros that were never the synthesizer's steps would send made-up values: the
// window says why none runs, its buttons wait, and once the voice holds a program they work.
TEST_F(VoiceNotReceivedTest, SequencerFunctionsRunOnlyOnAVoiceThatHoldsAProgram)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::CUR_MODE = 1;
    SysexTest::HoldVoices({true, false, true, true});
    RUV_Combo_Module::SetCurrentVoice(1);
    SeqFun* f = SeqFun::get();
    f->ShowOn(0);
    EXPECT_TRUE(f->NotReceived->isVisible());
    EXPECT_EQ(f->NotReceived->text().toStdString(),
              "No program received for Instrument 2: its sequences are not known, so no function runs on them.");
    for (QPushButton* b : {f->ShiftLeft, f->ShiftRight, f->Reverse, f->Invert, f->Randomise, f->Fill})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    Screenshot::Take(f, "sequencer_functions_not_received");
    SeqFunctions::Run(SeqFunctions::Function::Fill, 9);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(SeqFunctions::CanUndo());

    // The voice comes to hold a program: the window follows at once.
    EditBufferTesting::Hold(1);
    EXPECT_FALSE(f->NotReceived->isVisible());
    EXPECT_TRUE(f->Fill->isEnabled());
    f->FillValue->setValue(9);
    f->Fill->click();
    EXPECT_FALSE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::SEQ_PAR[1][0], 9);

    // A voice made current that holds none: the notice again.
    RUV_Combo_Module::SetCurrentVoice(0);
    EXPECT_FALSE(f->NotReceived->isVisible());
    EditBuffer::Of(0).Release();
    EXPECT_TRUE(f->NotReceived->isVisible());
}

// The step entry shows no values of a voice that holds no program and enters no note into it.
TEST_F(VoiceNotReceivedTest, SequencerEditEntersNothingIntoAVoiceThatHoldsNoProgram)
{
    SysexTest::HoldVoices({false, true, true, true});
    SeqEdit* e = SeqEdit::get();
    e->ShowOn(0);
    EXPECT_TRUE(e->NotReceived->isVisible());
    EXPECT_EQ(e->NotReceived->text().toStdString(),
              "No program received yet: its steps are not known, and no note is entered into them.");
    EXPECT_EQ(e->StepButtons[3]->text(), "4\n");
    EXPECT_FALSE(e->StepButtons[3]->isEnabled());
    Screenshot::Take(e, "sequencer_edit_not_received");
    Midi_Rovovez_Module::SysexFilter(FromHex("90 30 40"));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(e->CurrentStep(), 0);
    EXPECT_FALSE(EditBuffer::Of(0).Held());

    EditBufferTesting::Hold(0);
    EXPECT_FALSE(e->NotReceived->isVisible());
    EXPECT_EQ(e->StepButtons[3]->text(), "4\n" + QString::fromStdString(Q_Declar::KeyListSeq(Q_Declar::SEQ_PAR[0][3])));
    Midi_Rovovez_Module::SysexFilter(FromHex("90 30 40"));
    EXPECT_EQ(SentHex(), std::vector<std::string>{"F0 01 20 01 08 00 00 03 F7"});
    EXPECT_EQ(e->CurrentStep(), 1);
}

}  // namespace
