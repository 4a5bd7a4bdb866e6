// The Sequencer Edit window: notes from the synthesizer's port and keys of its piano enter
// steps one after the other, with the octave setting, the current step, wrap and what is ignored.
#include <QPushButton>
#include <QSpinBox>

#include "keyboard/grand_piano.h"
#include "midi/input_parser.h"
#include "sequencer_fixture.h"

namespace {

using namespace ControlTest;
using EditWindowTest = SequencerTest::Base;

TEST_F(EditWindowTest, NotesFromTheSynthesizerEnterStepsAndMoveOn)
{
    SeqEdit* e = SeqEdit::get();
    EXPECT_FALSE(ZZZZZ::SeqEdit_Win);
    e->ShowOn(1);
    EXPECT_TRUE(ZZZZZ::SeqEdit_Win);
    EXPECT_EQ(e->windowTitle(), "Sequencer Edit");
    EXPECT_EQ(e->Octave(), -2);
    e->SelectStep(14);
    for (const char* note : {"90 30 40", "90 31 00", "91 4B 10", "90 17 40", "80 30 40", "9F 19 7F"})
        Midi_Rovovez_Module::SysexFilter(FromHex(note));
    // 30h = 48 -> (48 - 24) x 2 = 48; velocity 0 is a release; 4Bh = 75 -> 102, 17h = 23 -> -2:
    // both outside 0-100, ignored; a Note Off enters nothing; 19h = 25 -> 2 at the last step, then the
    // first is current.
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 08 1E 00 03 F7", "F0 01 20 01 08 1F 02 00 F7"}));
    EXPECT_EQ(e->CurrentStep(), 0);
    EXPECT_EQ(e->StepButtons[14]->text(), "15\n" + QString::fromStdString(Q_Declar::KeyListSeq(48)));
    EXPECT_TRUE(e->StepButtons[0]->isChecked());

    // Another octave setting reaches other notes.
    sent.clear();
    e->OctaveSet->setValue(-5);
    Midi_Rovovez_Module::SysexFilter(FromHex("90 3C 40"));  // 60 -> 0
    e->OctaveSet->setValue(0);
    Midi_Rovovez_Module::SysexFilter(FromHex("90 32 40"));  // 50 -> 100
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 08 10 00 00 F7", "F0 01 20 01 08 11 04 06 F7"}));

    // Hidden, it takes no notes.
    e->hide();
    EXPECT_FALSE(ZZZZZ::SeqEdit_Win);
    sent.clear();
    Midi_Rovovez_Module::SysexFilter(FromHex("90 32 40"));
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(EditWindowTest, PianoKeysEnterTheirNoteAndTheCurrentStepShowsOnThePiano)
{
    SeqEdit* e = SeqEdit::get();
    e->ShowOn(0);
    EXPECT_EQ(e->GrandP->geometry(), QRect(57, 250, 754, 92));
    // Step 1 holds 0: key 0 is shown down.
    EXPECT_TRUE(e->GrandP->IsPressed(0));
    const int key = 7;  // G: white key 4 of the first octave
    const int x = GrandPiano_Class::KeyLeft(key) + 4;
    Press(e->GrandP, x, 85);
    Release(e->GrandP, x, 85);
    QCoreApplication::processEvents();
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][0], 2 * key);
    EXPECT_EQ(e->CurrentStep(), 1);
    // Step 2 holds 7 (step x 7): key 3 shows, the key played does not stay down.
    EXPECT_TRUE(e->GrandP->IsPressed(3));
    EXPECT_FALSE(e->GrandP->IsPressed(key));

    // A click on a step button makes it current and shows its note.
    Q_Declar::SEQ_PAR[0][9] = 40;
    e->StepButtons[9]->click();
    EXPECT_EQ(e->CurrentStep(), 9);
    EXPECT_TRUE(e->GrandP->IsPressed(20));
    EXPECT_FALSE(e->GrandP->IsPressed(3));
}

}  // namespace
