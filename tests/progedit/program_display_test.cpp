// Putting programs into the program edit windows: shown with or without a redraw, shown
// stored programs, sends with and without showing, hiding at a mode change, and the
// single-voice model.
#include <QApplication>

#include "core/single_instance.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window_fixture.h"
#include "progedit/slot_commands.h"
#include "progedit/window_menus.h"
#include "support/edit_buffer_testing.h"
#include "sysex/combo_module.h"
#include "sysex/dispatcher.h"
#include "sysex/program_functions.h"

namespace {

using ProgramTest::Program;

class ProgramDisplayTest : public ProgramTest::Base
{
};

TEST_F(ProgramDisplayTest, SoundShowWithoutRedrawNamesAndShowsTheWindowOnly)
{
    FlowTest::FillVoice(0, 3);
    EditBufferTesting::Hold(0);
    win->Disp_Sound();
    const auto shownBefore = win->PRKC->Value;
    FlowTest::FillVoice(0, 6);
    ASSERT_TRUE(ModPop::SoundShow(0, false, "", "Lead"));
    EXPECT_EQ(win->PRKBar->CurSndT->Caption(), "Lead");
    EXPECT_EQ(Q_Declar::SoundName[0], "Lead");
    EXPECT_EQ(win->PRKC->Value, shownBefore);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->PRKBar->CurSndN->text(), "A:000");
    EXPECT_EQ(Q_Declar::Win_PrgM[0], 1);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(win->PRKC->EnvC[k]->CC_X, 0);
    ASSERT_TRUE(ModPop::SoundShow(0, true, "", "Lead"));
    EXPECT_EQ(win->PRKC->Value[40], Q_Declar::PRG_PAR[0][40]);
    // The mono model has no window for another voice.
    EXPECT_FALSE(ModPop::SoundShow(2, true, "", "X"));
    EXPECT_EQ(Q_Declar::Win_PrgM[2], 0);
}

TEST_F(ProgramDisplayTest, AStoredProgramIsShownOnlyWhereAWindowWasShownBefore)
{
    const auto stored = Program(5, "STORED");
    Program_Functions::Program_Display(stored.get());
    EXPECT_EQ(Q_Declar::PRG_PAR[0][10], U8(stored->Data, 10));
    EXPECT_EQ(Q_Declar::SoundName[0], "STORED          ");
    EXPECT_FALSE(win->isVisible());
    EXPECT_TRUE(sent.messages.empty());

    // Shown once, then hidden: the next program brings it back, redrawn.
    ModPop::SoundShow(0, true, "", "X");
    win->hide();
    const auto next = Program(9, "NEXT");
    Program_Functions::Program_Display(next.get());
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->PRKC->Value[10], U8(next->Data, 10));
    EXPECT_EQ(win->PRKBar->CurSndT->Caption(), "NEXT            ");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ProgramDisplayTest, EditDisplaySendsAndShowsOnlyWhenAsked)
{
    const auto morphed = Program(11, "MORPH");
    Program_Functions::Program_Edit_Display(*morphed, false);
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.messages[0].size(), 226u);
    EXPECT_FALSE(win->isVisible());
    sent.clear();
    Q_Declar::Cur_SBn = 1;
    Q_Declar::Cur_SPr = 2;
    Q_Declar::RVZ_PROG[1][2] = Program(12, "BANK B 3");
    ModPop::ProgramListMenu(ModPop::ProgramCommand::EditCurrent, 0, 0);
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(sent.messages[0].size(), 226u);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->PRKC->Value[3], U8(Q_Declar::RVZ_PROG[1][2]->Data, 3));
    // An empty slot sends nothing.
    sent.clear();
    Q_Declar::RVZ_PROG[1][2] = std::make_shared<Rovovez_Program>();
    ModPop::ProgramListMenu(ModPop::ProgramCommand::EditCurrent, 0, 0);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ProgramDisplayTest, AStoredProgramSelectedInAnotherWindowLeavesThatWindowInFront)
{
    ModPop::SoundShow(0, true, "", "X");
    // The window the user works in (the bank manager, say), in front.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    for (int i = 0; i < 50 && !other.isActiveWindow(); ++i) QApplication::processEvents();
    ASSERT_TRUE(other.isActiveWindow());

    const auto chosen = Program(7, "CHOSEN");
    Program_Functions::Program_Display(chosen.get());
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    EXPECT_TRUE(other.isActiveWindow());
    EXPECT_EQ(win->PRKC->Value[10], U8(chosen->Data, 10));
    EXPECT_EQ(win->PRKBar->CurSndT->Caption(), "CHOSEN          ");
    // Hidden, it comes back (asking the window system not to activate it, which the
    // offscreen platform of the tests does all the same).
    win->hide();
    Program_Functions::Program_Display(Program(8, "AGAIN").get());
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(win->PRKBar->CurSndT->Caption(), "AGAIN           ");
}

TEST_F(ProgramDisplayTest, PastingTheEditBufferUsesTheFirstCopyOnly)
{
    Q_Declar::COPY_PROG_COUNT = 0;
    Q_Declar::RVZ_PROG[0][0] = Program(1, "FIRST");
    Q_Declar::RVZ_PROG[0][1] = Program(2, "SECOND");
    ModPop::ProgramListMenu(ModPop::ProgramCommand::CopyBankProgram, 0, 0);
    ModPop::ProgramListMenu(ModPop::ProgramCommand::CopyBankProgram, 0, 1);
    ModPop::ProgramListMenu(ModPop::ProgramCommand::PasteIntoEditWindow, 0, 0);
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::SoundName[0], "FIRST           ");
    EXPECT_EQ(Q_Declar::PRG_PAR[0][0], U8(Q_Declar::RVZ_PROG[0][0]->Data, 0));
    EXPECT_EQ(win->PRKC->Value[0], Q_Declar::PRG_PAR[0][0]);
    // With nothing copied, nothing is sent and the window is redrawn unchanged.
    Q_Declar::PROGRAMCOPY = {};
    sent.clear();
    win->PasteMe();
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ProgramDisplayTest, ChangingModeHidesTheOpenWindows)
{
    MakeWindows(11);
    ModPop::SoundShow(0, true, "", "A");
    ModPop::SoundShow(3, true, "", "D");
    Q_Declar::GONOT = true;
    RUV_Combo_Module::Change_MODE(1);
    Q_Declar::GONOT = false;
    EXPECT_FALSE(ModPop::PrgWin[0]->isVisible());
    EXPECT_FALSE(ModPop::PrgWin[3]->isVisible());
    EXPECT_EQ(Q_Declar::Win_PrgM[0], 1);
    EXPECT_EQ(Q_Declar::Win_PrgM[3], 1);
    // Program_Display brings the current voice's window back.
    Program_Functions::Program_Display(Program(4, "BACK").get());
    EXPECT_TRUE(ModPop::PrgWin[0]->isVisible());
}

TEST_F(ProgramDisplayTest, TheMonoModelNeverLeavesItsOneWindow)
{
    RUV_Midi_Module::Attach();
    RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 51 02 F7"));
    RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 31 F7"));
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 0);
    EXPECT_EQ(Q_Declar::CUR_MODE, 0);
    // Everything the window's commands address exists.
    win->PRKBar->ButC_Click(2);
    win->PRKBar->ButC_Click(0);
    EXPECT_TRUE(win->isVisible());
}

}  // namespace
