// End to end on a JACK server: the program edit window against the simulated synthesizer.
// What the synthesizer sends shows on the panel, what is turned on the panel arrives byte
// for byte, and neither side echoes the other; a window's commands and the knobs of its panel
// reach its own voice, and a combo chosen leaves the voices' programs unreceived until asked for.
#include "combos/combo_banks_panel.h"
#include "flowpanel/flow_fixture.h"
#include "flowpanel/flow_panel.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_test_support.h"
#include "midi/private_jack_server.h"
#include "midi/sim_synth.h"
#include "progedit/program_menu_bar.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window.h"
#include "sequencer/sequencer_window.h"
#include "sequencer/step_row.h"
#include "support/ui/screenshot.h"
#include "sysex/dump_requests.h"
#include "sysex/edit_buffer.h"

namespace {

const auto* privateServer = ::testing::AddGlobalTestEnvironment(new PrivateJackServer);

// The name of slot A001 asked for, as every program received outside a bulk receive is followed.
const Bytes kNameRequest = FromHex("F0 01 20 01 10 00 00 F7");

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
        ASSERT_TRUE(ServerAnswered());
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
        ASSERT_TRUE(SynthPortsConnected());
        win = new PRGS;
        ModPop::PrgWin[0] = win;
        ModPop::SoundShow(0, true, "", "");
    }
    void TearDown() override
    {
        MidiTest::TearDown();
        delete SeqF::existing();
        for (auto& window : ModPop::PrgWin) {
            delete window;
            window = nullptr;
        }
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

    // The four-voice model in combo mode, with the windows of voices 1-3 beside the first.
    void FourVoices()
    {
        Q_Declar::ROVOVEZ_TYPE = 11;
        Q_Declar::CUR_MODE = 1;
        for (int v = 1; v < 4; ++v) {
            ModPop::PrgWin[v] = new PRGS;
            ModPop::PrgWin[v]->cc_x = v;
        }
    }
    static bool Activate(PRGS* window)
    {
        ModPop::SoundShow(window->cc_x, true, "", "");
        window->activateWindow();
        return WaitFor([window] { return window->isActiveWindow(); });
    }
    static Bytes EditState(int voice)
    {
        Bytes b;
        for (int n = 0; n < 128; ++n) b += ByteOf(Q_Declar::PRG_PAR[voice][n]);
        for (int s = 0; s < 64; ++s) b += ByteOf(Q_Declar::SEQ_PAR[voice][s]);
        return b;
    }
    // The voice's edit buffer holds the program as the editor takes one from the synthesizer.
    bool VoiceHolds(int voice, const Bytes& program)
    {
        const Bytes data = SimSynth::WithinLimits(program);
        return WaitFor([&] { return EditBuffer::Of(voice).Held() && EditState(voice) == data; }, kPatienceMs);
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

// Voice 2's window stays in front while the synthesizer selects voice 4: what its Receive, Copy
// and Paste do reaches voice 2, in the editor and on the synthesizer.
TEST_F(ProgramWindowOnJack, AWindowsCommandsReachItsVoiceWhileTheSynthesizerSelectsAnother)
{
    FourVoices();
    PRGS* second = ModPop::PrgWin[1];
    ASSERT_TRUE(Activate(second));
    synth->ClearReceived();
    second->PRKBar->ButC_Click(3);  // Receive
    ASSERT_TRUE(VoiceHolds(1, synth->EditBuffer()));
    ASSERT_TRUE(SynthHeard(kNameRequest));  // the last the receive sends
    const Bytes voice2 = EditState(1);
    const Bytes voice4 = EditState(3);

    const Bytes selectVoice4 = FromHex("F0 01 20 01 51 03 F7");
    synth->Say(selectVoice4);
    ASSERT_TRUE(WaitFor([] { return Q_Declar::CUR_CHANNEL == 3; }));
    second->PRKBar->ButC_Click(1);  // Copy
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 1);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Data, voice2);
    // Copy names its voice: the voice the synthesizer selected stays the current one.
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 3);

    // Paste still goes to voice 2, which it selects on the synthesizer.
    synth->ClearReceived();
    second->Bar->Item("EditPaste")->trigger();
    const Bytes dump = SimSynth::EditBufferDump(voice2);
    ASSERT_TRUE(SynthHeard(dump));
    const std::vector<Bytes> heard = synth->Received();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], FromHex("F0 01 20 01 51 01 F7")) << "voice 2 selected before its program";
    EXPECT_EQ(heard[1], dump);
    EXPECT_EQ(EditState(1), voice2);
    EXPECT_TRUE(EditState(3) == voice4) << "voice 4 changed";
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 1);
}

// Voice 2's window stays in front while the synthesizer selects voice 4: a knob turned on its
// panel changes voice 2, in the editor and on the synthesizer, and leaves voice 4 alone.
TEST_F(ProgramWindowOnJack, AKnobTurnedInAWindowReachesItsVoiceWhileTheSynthesizerSelectsAnother)
{
    FourVoices();
    PRGS* second = ModPop::PrgWin[1];
    ASSERT_TRUE(Activate(second));
    second->PRKBar->ButC_Click(3);  // Receive
    ASSERT_TRUE(VoiceHolds(1, synth->EditBuffer()));
    ASSERT_TRUE(SynthHeard(kNameRequest));
    const Bytes voice4 = EditState(3);

    synth->Say(FromHex("F0 01 20 01 51 03 F7"));
    ASSERT_TRUE(WaitFor([] { return Q_Declar::CUR_CHANNEL == 3; }));
    ASSERT_EQ(synth->SelectedVoice(), 3);
    synth->ClearReceived();
    const int n = 60, start = second->PRKC->Value[n];
    const int target = start < 90 ? start + 7 : start - 7;
    const QPoint knob = FlowTest::Centre(*second->PRKC, n);
    FlowTest::Press(second->PRKC, knob);
    FlowTest::DragTo(second->PRKC, knob - QPoint(0, target - start));
    FlowTest::Release(second->PRKC, knob - QPoint(0, target - start));
    ASSERT_TRUE(SynthHeard(FromHex(FlowTest::ParameterChange(n, target))));
    EXPECT_EQ(synth->VoiceParameter(1, n), target);
    EXPECT_EQ(synth->VoiceParameter(3, n), -1) << "voice 4 changed on the synthesizer";
    EXPECT_EQ(synth->SelectedVoice(), 1);
    EXPECT_EQ(Q_Declar::PRG_PAR[1][n], target);
    EXPECT_TRUE(EditState(3) == voice4) << "voice 4 changed in the editor";
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 1);
}

// A combo chosen gives every voice the program the combo names, which the editor has not
// received: the Sequencer and the program edit window say so instead of showing what the voice
// held before, and show the synthesizer's program again once it is asked for.
TEST_F(ProgramWindowOnJack, AComboChosenLeavesTheVoicesUnreceivedUntilTheyAreAskedFor)
{
    FourVoices();
    CRXCon banks;
    PRGS* second = ModPop::PrgWin[1];
    ASSERT_TRUE(Activate(second));
    SeqF* sequencer = SeqF::get();
    sequencer->show();
    EXPECT_TRUE(sequencer->NotReceived->isVisible());  // nothing received since start-up
    second->PRKBar->ButC_Click(3);                     // Receive
    ASSERT_TRUE(VoiceHolds(1, synth->EditBuffer()));
    ASSERT_TRUE(SynthHeard(kNameRequest));
    ASSERT_TRUE(WaitFor([&] { return !sequencer->NotReceived->isVisible(); }));

    synth->ClearReceived();
    banks.CmbGrd_CellClick(0, 5, false);  // combo A006
    ASSERT_TRUE(SynthHeard(FromHex("F0 01 20 01 21 00 05 F7")));
    ASSERT_TRUE(WaitFor([&] { return sequencer->NotReceived->isVisible() && second->NotReceived->isVisible(); }));
    EXPECT_FALSE(EditBuffer::Of(1).Held());
    Screenshot::Take(sequencer, "sequencer_after_combo_chosen");

    // Receive asks for voice 2's program; before that the editor asked for nothing but the combo.
    second->PRKBar->ButC_Click(3);
    ASSERT_TRUE(VoiceHolds(1, synth->EditBuffer()));
    std::vector<std::string> heard;
    for (const Bytes& m : synth->Received()) heard.push_back(Hex(m));
    ASSERT_GE(heard.size(), 5u);
    heard.resize(5);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"F0 01 20 01 09 11 00 00 F7", "F0 01 20 01 09 10 05 00 F7",
                                        "F0 01 20 01 21 00 05 F7", "F0 01 20 01 51 01 F7", "F0 01 20 01 06 F7"}));
    ASSERT_TRUE(WaitFor([&] { return !sequencer->NotReceived->isVisible() && !second->NotReceived->isVisible(); }));
    const Bytes steps = SimSynth::WithinLimits(synth->EditBuffer()).substr(128);
    for (int s : {0, 9, 30, 63}) EXPECT_EQ(sequencer->SeqC[s / 16]->Shown(s % 16), U8(steps, s)) << s;
}

}  // namespace
