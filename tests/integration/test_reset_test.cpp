// The tests' reset destroys the windows a test left, and their displays go with them.
#include "core/test_reset.h"

#include <gtest/gtest.h>

#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "progedit/program_window.h"
#include "sequencer/sequencer_window.h"
#include "sysex/program_display.h"
#include "sysex/status_line.h"
#include "transfer/global_settings_window.h"

namespace {

TEST(WindowResetTest, ResetAllDestroysWindowsAndTheyStopListening)
{
    QMQ::get();
    SeqF::get();
    Glb::get();
    ModPop::PrgWin[1] = new PRGS;
    TestReset::ResetAll();
    EXPECT_EQ(QMQ::existing(), nullptr);
    EXPECT_EQ(SeqF::existing(), nullptr);
    EXPECT_EQ(Glb::existing(), nullptr);
    EXPECT_EQ(ModPop::PrgWin[1], nullptr);
    // Display calls now reach no window (a destroyed one would crash here).
    StatusLine::Set("after");
    Q_Declar::Win_PrgM[1] = 1;
    ProgramDisplay::ProgramWindowDispSound(1);
    ProgramDisplay::SequencerShowStep(3);
    // A window made afterwards starts from the fresh state.
    EXPECT_EQ(QMQ::get()->StatA->text(), "after");
}

// The two tests below run in this order: the second sees no window of the first.
TEST(WindowResetTest, ATestThatLeavesWindowsOpen)
{
    QMQ::get()->show();
    ModPop::PrgWin[0] = new PRGS;
}

TEST(WindowResetTest, TheNextTestFindsNoWindow)
{
    EXPECT_EQ(QMQ::existing(), nullptr);
    EXPECT_EQ(ModPop::PrgWin[0], nullptr);
}

}  // namespace
