// End to end on a JACK server: the main window against the simulated synthesizer. A program is
// selected, edited and written; the synthesizer's own program change and bank select move the
// selection.
#include "flowpanel/flow_panel.h"
#include "mainwin/main_window_fixture.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_test_support.h"
#include "midi/private_jack_server.h"
#include "midi/sim_synth.h"
#include "sysex/packing.h"
#include "sysex/status_line.h"

namespace {

const auto* privateServer = ::testing::AddGlobalTestEnvironment(new PrivateJackServer);

class MainWindowOnJack : public MainTest::Base
{
protected:
    void SetUp() override
    {
        MainTest::Base::SetUp();
        RV_SKIP_OR_FAIL_WITHOUT_JACK(SimSynth::JackAvailable());
        Midi_OSX_Module::KillMidi_OSX();
        Midi_Module::ResetState();
        Midi_Rovovez_Module::ResetParser();
        MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
        Midi_Rovovez_Module::PRMC = std::make_shared<ColClass>();
        RUV_Midi_Module::Attach();
        qputenv("RV_MIDI_API", "jack");
        Pref_Module::Pref_Control[1] = 1;  // knobs follow vertical drags
        synth = std::make_unique<SimSynth>();
        ASSERT_TRUE(synth->ok());
        TestEnv::WriteFile(MidiSettingsFile::Path(), "0\n0\n0\n:SimSynth:synth-out\n\n:SimSynthIn:synth-in\n");
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_TRUE(ServerAnswered());
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
        ASSERT_TRUE(SynthPortsConnected());
        Open();
        Pause(100);
        synth->ClearReceived();
    }
    void TearDown() override
    {
        Midi_OSX_Module::KillMidi_OSX();
        synth.reset();
        qputenv("RV_MIDI_API", "none");
        MainTest::Base::TearDown();
    }
    bool SynthHeard(const std::string& hex)
    {
        return WaitFor([&] { return synth->Heard(FromHex(hex)); });
    }
    bool EditBufferHolds(const Bytes& program)
    {
        const Bytes data = SimSynth::WithinLimits(program);
        return WaitFor(
            [&] {
                Rovovez_Program buffer;
                buffer.Collect_PRG(Q_Declar::CUR_CHANNEL);
                return buffer.Data.substr(0, 128) == data.substr(0, 128);
            },
            kPatienceMs);
    }

    std::unique_ptr<SimSynth> synth;
};

TEST_F(MainWindowOnJack, ASelectedProgramIsEditedAndWrittenToAnotherSlot)
{
    // Select B005: the synthesizer is told, asked, and its program and name come back.
    Click(1, 4);
    ASSERT_TRUE(SynthHeard("F0 01 20 01 05 01 04 F7"));
    EXPECT_TRUE(synth->Heard(FromHex("F0 01 20 01 09 01 01 00 F7")));
    EXPECT_TRUE(synth->Heard(FromHex("F0 01 20 01 09 00 04 00 F7")));
    ASSERT_TRUE(EditBufferHolds(synth->Program(1, 4)));
    ASSERT_TRUE(WaitFor([&] { return w->PRGX->CurSndN->text() == "B005  "; }));
    EXPECT_TRUE(WaitFor([&] { return w->PRGX->PrgGrd[1]->Cell(4, 1).rfind("SIM B4", 0) == 0; }));
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][4]->Data, synth->Program(1, 4));

    // EDIT PROGRAM: the program goes to the synthesizer's edit buffer and its window opens.
    synth->ClearReceived();
    w->PRGX->PRBEDITPC_Click();
    ASSERT_TRUE(WaitFor([&] { return !synth->Received().empty(); }));
    EXPECT_EQ(synth->Received()[0], SimSynth::EditBufferDump(synth->Program(1, 4)));
    ASSERT_TRUE(win->isVisible());

    // A knob turned on its panel reaches the synthesizer.
    const int n = 60, start = win->PRKC->Value[n];
    const int target = start < 90 ? start + 7 : start - 7;
    const QPoint knob = FlowTest::Centre(*win->PRKC, n);
    FlowTest::Press(win->PRKC, knob);
    FlowTest::DragTo(win->PRKC, knob - QPoint(0, target - start));
    FlowTest::Release(win->PRKC, knob - QPoint(0, target - start));
    ASSERT_TRUE(SynthHeard(FlowTest::ParameterChange(n, target)));

    // Copied from the edit buffer and written into D010 from the main window's Edit menu: the
    // synthesizer gets the edited program and its name for that slot.
    ModPop::ProgramListMenu(ModPop::ProgramCommand::CopyEditBuffer, 0, 0);
    {
        Q_Declar::EchoGuard guard;  // the slot is only marked, as the bank manager does
        w->PRGX->SelectPrg(3, 9);
    }
    Rovovez_Program edited;
    edited.Collect_PRG(Q_Declar::CUR_CHANNEL);
    synth->ClearReceived();
    Choose("meuPasteP");
    ASSERT_TRUE(WaitFor([&] { return synth->Received().size() >= 2; }));
    const std::vector<Bytes> heard = synth->Received();
    EXPECT_EQ(heard[0], SimSynth::ProgramDump(3, 9, edited.Data));
    EXPECT_EQ(heard[1].substr(0, 7), FromHex("F0 01 20 01 11 03 09"));
    EXPECT_EQ(U8(edited.Data, n), target);
    // The slot takes it once the receipts of both messages are in.
    EXPECT_TRUE(WaitFor([&] { return Q_Declar::RVZ_PROG[3][9]->Data == edited.Data; }));
}

TEST_F(MainWindowOnJack, TheSynthesizersProgramChangeAndBankSelectMoveTheSelection)
{
    synth->Say(MakeBytes({0xB0, 32, 2}));
    synth->Say(MakeBytes({0xC0, 9}));
    ASSERT_TRUE(WaitFor([&] { return w->PRGX->PrgGrd[2]->ListIndex() == 9; }));
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);
    EXPECT_EQ(Q_Declar::Cur_SPr, 9);
    for (int b : {0, 1, 3}) EXPECT_EQ(w->PRGX->PrgGrd[b]->ListIndex(), -1);
    // The program selected is asked for, and arrives in the edit buffer under its slot.
    ASSERT_TRUE(SynthHeard("F0 01 20 01 05 02 09 F7"));
    ASSERT_TRUE(EditBufferHolds(synth->Program(2, 9)));
    EXPECT_TRUE(WaitFor([&] { return w->PRGX->CurSndN->text() == "C010  "; }));
}

TEST_F(MainWindowOnJack, ActivationAsksWhoIsThereAndTheAnswerShowsOnTheStatusLine)
{
    w->Event_Activate();
    ASSERT_TRUE(SynthHeard("F0 7E 7F 06 01 F7"));
    EXPECT_TRUE(WaitFor([&] { return w->StatA->text() == "ON-LINE ROVOVEZ"; }));
}

}  // namespace
