// The tests' reset: every module with state that is part of the run joins it, and the test main
// runs it before each test.
#include "core/test_reset.h"

#include <gtest/gtest.h>

#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/file_dispatcher.h"
#include "midi/input_parser.h"
#include "midi/midi_send.h"
#include "midi/midi_setup_reach.h"
#include "midi/midi_state.h"
#include "midi/output_queue.h"
#include "sysex/parameter_queue.h"
#include "sysex/program_display.h"
#include "sysex/status_line.h"

namespace {

// Leaves something behind in the state of each layer of the core.
void Dirty()
{
    Q_Declar::Cur_SBn = 3;
    Q_Declar::RVZ_WAV[100] = "wave";
    Phantom_Module::PhantomBank = 7;
    Dude_Lib_Module::LIB_SIZE[4] = 0;
    Dude_Lib_Module::Cur_Cat = 9;
    QSnapShots::AddSnapShot(Rovovez_Program());
    Midi_Module::VF_SysexOn = true;
    Midi_Rovovez_Module::SysexFilter(MakeBytes({0xF0, 0x01, 0x20}));  // a message under assembly
    Midi_Rovovez_Module::RECEIVEMIDI(MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x01, 0x05, 0x04, 0x01, 0xF7}));
    MidiSetupReach::SetStatus("Not Connected");
    StatusLine::Set("SYSEX SIZE: 3");
    ProgramDisplay::ShowSelection(2, 9);
    Files_Module::FILEMANData = "image";
    Midi_Module::PauseBeforeNext(10000);
}

void ExpectClean()
{
    EXPECT_EQ(Q_Declar::Cur_SBn, 0);
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], "");
    EXPECT_EQ(Phantom_Module::PhantomBank, 0);
    EXPECT_EQ(Dude_Lib_Module::Cur_Cat, 0);
    EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
    EXPECT_FALSE(Midi_Module::VF_SysexOn);
    EXPECT_TRUE(Midi_Rovovez_Module::midimex().empty());
    EXPECT_FALSE(Midi_Rovovez_Module::PRMC && Midi_Rovovez_Module::PRMC->Count > 0);
    EXPECT_FALSE(Midi_Rovovez_Module::Par_ON);
    EXPECT_EQ(MidiSetupReach::Status(), "");
    EXPECT_EQ(StatusLine::Text(), "");
    EXPECT_EQ(Files_Module::FILEMANData, "");
    EXPECT_TRUE(OutputQueue::get().Idle());  // the long pause is gone with the queue's content
}

TEST(TestResetTest, ResetAllEmptiesTheStateOfEveryLayer)
{
    Dirty();
    EXPECT_FALSE(OutputQueue::get().Idle());
    TestReset::ResetAll();
    ExpectClean();
}

// The two tests below run in this order: the second sees nothing of the first.
TEST(TestResetTest, ATestThatLeavesStateBehind)
{
    Dirty();
}

TEST(TestResetTest, TheNextTestStartsFromAFreshEditor)
{
    ExpectClean();
}

}  // namespace
