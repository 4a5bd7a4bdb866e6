// End to end on a JACK server: the program edit window against the simulated synthesizer.
// What the synthesizer sends shows on the panel, what is turned on the panel arrives byte
// for byte, and neither side echoes the other.
#include "flowpanel/flow_fixture.h"
#include "flowpanel/flow_panel.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_test_support.h"
#include "midi/private_jack_server.h"
#include "midi/sim_synth.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window.h"
#include "sysex/dump_requests.h"

namespace {

const auto* privateServer = ::testing::AddGlobalTestEnvironment(new PrivateJackServer);

class ProgramWindowOnJack : public MidiTest
{
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        if (!SimSynth::JackAvailable()) GTEST_SKIP() << "no JACK server reachable (start one: jackd -d dummy)";
        FlowTest::BuildStartupTables();
        qputenv("RV_MIDI_API", "jack");
        Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
        Q_Declar::ROVOVEZ_TYPE = 10;
        Pref_Module::Pref_Control[0] = 1;
        Pref_Module::Pref_Control[1] = 1;  // knobs follow vertical drags
        synth = std::make_unique<SimSynth>();
        ASSERT_TRUE(synth->ok());
        TestEnv::WriteFile(MidiSettingsFile::Path(), "0\n0\n0\n:SimSynth:synth-out\n\n:SimSynthIn:synth-in\n");
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
        ASSERT_TRUE(SynthPortsConnected());
        win = new PRGS;
        ModPop::PrgWin[0] = win;
        ModPop::SoundShow(0, true, "", "");
    }
    void TearDown() override
    {
        MidiTest::TearDown();
        delete win;
        ModPop::PrgWin[0] = nullptr;
        synth.reset();
        qputenv("RV_MIDI_API", "none");
    }
    bool SynthHeard(const Bytes& m)
    {
        return WaitFor([&] { return synth->Heard(m); });
    }
    // The panel shows the 128 program bytes of a program from the synthesizer, each within its
    // parameter's limits.
    bool PanelShows(const Bytes& program)
    {
        const Bytes data = SimSynth::WithinLimits(program);
        return WaitFor(
            [&] {
                for (int n = 0; n < 128; ++n)
                    if (win->PRKC->WidthX[n] != 0 && win->PRKC->Value[n] != U8(data, n)) return false;
                return true;
            },
            kPatienceMs);
    }

    std::unique_ptr<SimSynth> synth;
    PRGS* win = nullptr;
};

TEST_F(ProgramWindowOnJack, DumpsShowOnThePanelAndAKnobArrivesByteForByte)
{
    // "Receive": the synthesizer's edit buffer comes back and is drawn, named after the
    // slot the editor has selected.
    win->PRKBar->ButC_Click(3);
    ASSERT_TRUE(SynthHeard(FromHex("F0 01 20 01 06 F7")));
    ASSERT_TRUE(PanelShows(synth->EditBuffer()));
    EXPECT_TRUE(WaitFor([&] { return win->PRKBar->CurSndT->Caption().rfind("SIM A0", 0) == 0; }));
    EXPECT_EQ(win->PRKBar->CurSndN->text(), "A001  ");
    EXPECT_EQ(win->PRKC->Slider[1][2].isNull(), false);

    // A program dump asked for: the same road, and the slot it came from.
    RUV_Midi_Module::Dump_Reqest(5, 1, 7);
    ASSERT_TRUE(PanelShows(synth->Program(1, 7)));
    EXPECT_TRUE(WaitFor([&] { return win->PRKBar->CurSndN->text() == "B008  "; }));
    Pause(100);

    // A knob turned on the panel: its change, and nothing else, reaches the synthesizer.
    synth->ClearReceived();
    const int n = 60, start = win->PRKC->Value[n];
    const int target = start < 90 ? start + 7 : start - 7;
    const QPoint knob = FlowTest::Centre(*win->PRKC, n);
    FlowTest::Press(win->PRKC, knob);
    FlowTest::DragTo(win->PRKC, knob - QPoint(0, target - start));
    FlowTest::Release(win->PRKC, knob - QPoint(0, target - start));
    const Bytes change = FromHex(FlowTest::ParameterChange(n, target));
    ASSERT_TRUE(SynthHeard(change));
    Pause(200);
    EXPECT_EQ(synth->Received(), std::vector<Bytes>{change});
    EXPECT_EQ(Q_Declar::PRG_PAR[0][n], target);
}

TEST_F(ProgramWindowOnJack, TheSynthesizersOwnChangesShowWithoutComingBack)
{
    Pause(100);
    synth->ClearReceived();
    SentLog sent;
    synth->Say(FromHex(FlowTest::ParameterChange(61, 20)));
    synth->Say(FromHex(FlowTest::ParameterChange(19, 55)));  // an envelope stage
    ASSERT_TRUE(WaitFor([&] { return win->PRKC->Value[61] == 20 && win->PRKC->Value[19] == 55; }));
    EXPECT_EQ(win->PRKC->EnvC[1]->ValueX[2], 55);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][61], 20);
    Pause(200);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_TRUE(synth->Received().empty());
}

}  // namespace
