// The Sequencer Functions window: the range chosen, each button's function sent step by step,
// Undo only while there is something to put back, and Undo forgotten when the window closes.
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include "sequencer_fixture.h"
#include "sysex/combo_module.h"
#include "sysex/sequencer_functions.h"

namespace {

using FunctionsWindowTest = SequencerTest::Base;

TEST_F(FunctionsWindowTest, ButtonsRunOverTheChosenRangeAndUndoFollows)
{
    SeqFun* f = SeqFun::get();
    f->ShowOn(1);
    EXPECT_EQ(f->windowTitle(), "Sequencer Functions");
    EXPECT_EQ(Q_Declar::SeqFunSeq, 1);
    EXPECT_EQ(Q_Declar::SeqFunFrom, 0);
    EXPECT_EQ(Q_Declar::SeqFunTo, 15);
    EXPECT_FALSE(f->Undo->isEnabled());

    f->From->setValue(2);  // shown 1-16: steps 1-3 of sequence 2
    f->To->setValue(4);
    f->Invert->click();
    EXPECT_EQ(Q_Declar::SeqFunFrom, 1);
    EXPECT_EQ(Q_Declar::SeqFunTo, 3);
    // Steps 17-19 held 18, 25, 32 (step x 7 mod 101).
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 08 11 02 05 F7", "F0 01 20 01 08 12 0B 04 F7",
                                                   "F0 01 20 01 08 13 04 04 F7"}));
    EXPECT_TRUE(f->Undo->isEnabled());

    sent.clear();
    f->FillValue->setValue(9);
    f->Fill->click();
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][17], 9);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][20], 39);  // outside the range
    f->Undo->click();                         // back to before the fill, not before the invert
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][17], 100 - 18);
    EXPECT_FALSE(f->Undo->isEnabled());
    EXPECT_EQ(sent.messages.size(), 6u);

    f->Reverse->click();
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][17], 100 - 32);
    f->close();
    EXPECT_FALSE(SeqFunctions::CanUndo());
    EXPECT_EQ(SeqFun::existing(), f);
}

TEST_F(FunctionsWindowTest, UndoNamesAndReachesTheVoiceItCameFromAfterAVoiceChange)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::CUR_MODE = 1;
    Q_Declar::SEQ_PAR[1] = Q_Declar::SEQ_PAR[0];
    RUV_Combo_Module::Change_CHANNEL(1);
    SeqFun* f = SeqFun::get();
    f->ShowOn(0);
    f->To->setValue(2);
    f->FillValue->setValue(9);
    f->Fill->click();
    EXPECT_EQ(f->Undo->text(), "Undo Instrument 2");

    RUV_Combo_Module::Change_CHANNEL(3);  // another row of the combo editor
    EXPECT_TRUE(f->Undo->isEnabled());
    EXPECT_EQ(f->Undo->text(), "Undo Instrument 2");
    sent.clear();
    f->Undo->click();
    // Steps 1 and 2 held 0 and 7 (step x 7 mod 101).
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 51 01 F7", "F0 01 20 01 08 00 00 00 F7",
                                                   "F0 01 20 01 51 01 F7", "F0 01 20 01 08 01 07 00 F7"}));
    EXPECT_EQ(Q_Declar::SEQ_PAR[1][1], 7);
    EXPECT_EQ(Q_Declar::SEQ_PAR[3][1], 0);
    EXPECT_EQ(f->Undo->text(), "Undo");
    EXPECT_FALSE(f->Undo->isEnabled());

    // A mode change hides the window with the Sequencer window, and its Undo is gone.
    f->Fill->click();
    RUV_Combo_Module::Change_MODE(0);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(SeqFunctions::CanUndo());
}

TEST_F(FunctionsWindowTest, ShiftsMoveMarkersAndRandomiseKeepsThemWithinLimits)
{
    for (int s = 0; s < 16; ++s) Q_Declar::SEQ_PAR[0][s] = s;
    Q_Declar::SEQ_PAR[0][0] = 102;
    Q_Declar::SEQ_PAR[0][5] = 101;
    SeqFun* f = SeqFun::get();
    f->ShowOn(0);
    f->ShiftLeft->click();
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][15], 102);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][4], 101);
    f->ShiftRight->click();
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][0], 102);
    SeqFunctions::Seed(3);
    f->Randomise->click();
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][0], 102);
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][5], 101);
    for (int s = 1; s < 16; ++s)
        if (s != 5) {
            EXPECT_LE(Q_Declar::SEQ_PAR[0][s], 100);
        }
}

}  // namespace
