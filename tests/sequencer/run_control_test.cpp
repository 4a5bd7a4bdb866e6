// The sequencer's run/stop control: the messages it sends.
#include "sequencer/sequencer_run_control.h"
#include "sysex/sequencer_steps.h"
#include "sysex/sysex_fixture.h"

namespace {

using RunControlTest = SysexTest::SysexTestBase;

TEST_F(RunControlTest, SequencerStartAndStopDifferOnlyInTheRealTimeByte)
{
    SeqOnOFFClass control;
    control.SEQ_COM_START();
    EXPECT_TRUE(RUV_Midi_Module::Seq_State);
    control.SEQ_COM_STOP();
    EXPECT_FALSE(RUV_Midi_Module::Seq_State);
    ASSERT_EQ(sent.messages.size(), 4u);
    EXPECT_EQ(Hex(sent.messages[0]), "F0 01 20 01 12 F7");
    EXPECT_EQ(Hex(sent.messages[1]), "FA");
    EXPECT_EQ(Hex(sent.messages[2]), "F0 01 20 01 12 F7");
    EXPECT_EQ(Hex(sent.messages[3]), "FC");
}

}  // namespace
