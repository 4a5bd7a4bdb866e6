// End to end on a JACK server of the test's own: with the server gone or no longer answering, a
// wave Send is refused with the reason the status line gives, and the drawing keeps its mark.
#include "files/unsaved_work.h"
#include "midi/ui/link_fixture.h"
#include "support/edit_buffer_testing.h"
#include "sysex/edit_buffer.h"
#include "wave_window_fixture.h"

namespace {

using WaveTest::XOf;

enum class Cause { ServerGone, ServerNotAnswering };

class WaveLinkTest : public LinkTest, public ::testing::WithParamInterface<Cause>
{
protected:
    void TearDown() override
    {
        delete RefusalBox::Shown();
        delete WavTab::existing();
        LinkTest::TearDown();
    }
};

TEST_P(WaveLinkTest, ASendTheServerCannotCarryIsRefusedAndKeepsItsMark)
{
    for (int n = 0; n < 128; ++n) Q_Declar::RVZ_WAV[n] = WaveTest::Shape(n);
    RUV_Wave_Module::LittleWavesAll();
    Q_Declar::PRG_PAR[0][10] = 100;  // oscillator 3 plays RAM-05
    EditBufferTesting::Hold(0);
    WavTab::Show(10);
    WavTab* w = WavTab::existing();
    ControlTest::Press(w->WaveC, XOf(0), 30);
    ControlTest::Drag(w->WaveC, XOf(127), 150);
    ControlTest::Release(w->WaveC, XOf(127), 150);
    ASSERT_EQ(w->UserW->text(), "RAM-05 (not sent)");

    std::string why;
    if (GetParam() == Cause::ServerGone) {
        KillServer();
        why = "The JACK server has gone away";
    } else {
        // Messages held up on the stopped server tell the editor that it does not answer.
        PauseServer();
        const Bytes dump = SimSynth::ProgramDump(0, 1, Bytes(192, '\x11'));
        for (int i = 0; i < 90; ++i) Midi_Module::Send_sysex(true, dump);
        ASSERT_TRUE(WaitFor([] { return MidiLink::ServerLost(); }, 30000));
        why = "The JACK server does not answer";
    }
    ASSERT_EQ(Midi_Module::SynthPortClosed(), why);
    WaveTest::ExpectRam05SendRefused(w, why);
}

INSTANTIATE_TEST_SUITE_P(Causes, WaveLinkTest, ::testing::Values(Cause::ServerGone, Cause::ServerNotAnswering),
                         [](const ::testing::TestParamInfo<Cause>& info) {
                             return info.param == Cause::ServerGone ? "ServerGone" : "ServerNotAnswering";
                         });

}  // namespace
