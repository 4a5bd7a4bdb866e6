// End to end on JACK: a combo parameter edited on the combo editor reaches the simulated
// synthesizer as exactly its message, a combo chosen on the synthesizer (program change in
// combo mode) moves the editor's selection, which then selects and requests it, and a voice's
// program sent from the program-banks panel lands in that voice's edit buffer.
#include <QApplication>

#include "combo_fixture.h"
#include "mainwin/program_banks_panel.h"
#include "midi/jack_fixture.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_test_support.h"
#include "midi/private_jack_server.h"
#include "midi/sim_synth.h"
#include "sysex/combo_module.h"
#include "sysex/dump_requests.h"

namespace {

const auto* privateServer = ::testing::AddGlobalTestEnvironment(new PrivateJackServer);

class ComboJackTest : public MidiTest
{
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        RV_SKIP_OR_FAIL_WITHOUT_JACK(SimSynth::JackAvailable());
        qputenv("RV_MIDI_API", "jack");
        BuildParamTables();
        Q_Declar::ROVOVEZ_TYPE = 11;
        Q_Declar::QHEAD = HexBytes("F0012001");
        for (int b = 0; b < 4; ++b)
            for (int r = 0; r < 128; ++r) {
                Q_Declar::RVZ_COMB[b][r] = std::make_shared<Rovovez_Combis>();
                Q_Declar::RVZ_PROG[b][r] = std::make_shared<Rovovez_Program>();
            }
        banks = std::make_unique<CRXCon>();
        editor = std::make_unique<CEditCon>();
        synth = std::make_unique<SimSynth>();
        ASSERT_TRUE(synth->ok());
        TestEnv::WriteFile(MidiSettingsFile::Path(), "0\n0\n0\n:SimSynth:synth-out\n\n:SimSynthIn:synth-in\n");
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_TRUE(WaitUntilConnected(*synth));
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
    }
    void TearDown() override
    {
        editor.reset();
        banks.reset();
        MidiTest::TearDown();
        synth.reset();
        qputenv("RV_MIDI_API", "none");
    }
    std::unique_ptr<CRXCon> banks;
    std::unique_ptr<CEditCon> editor;
    std::unique_ptr<SimSynth> synth;
};

TEST_F(ComboJackTest, AnEditedComboParameterReachesTheSynthesizerAsItsMessage)
{
    editor->CBGrid_Click(2, 11);  // "Vol" of voice 3
    synth->ClearReceived();
    editor->qSv_Change(2, 90);
    const Bytes expected = HexBytes("F0 01 20 01 2A 2B 0A 05 F7");
    EXPECT_TRUE(WaitFor([&] { return !synth->Received().empty(); }));
    Pause(300);
    EXPECT_EQ(synth->Received(), std::vector<Bytes>{expected});
}

TEST_F(ComboJackTest, AComboChosenOnTheSynthesizerMovesTheSelectionWhichThenRequestsIt)
{
    Q_Declar::CUR_MODE = 1;
    Q_Declar::Cur_CBn = 1;
    synth->ClearReceived();
    synth->Say(HexBytes("C0 2A"));  // program change 42 on the synthesizer's panel
    EXPECT_TRUE(WaitFor([&] { return banks->CmbGrd[1]->ListIndex() == 42; }));
    EXPECT_EQ(Q_Declar::Cur_CPr, 42);
    EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= 3; }));
    Pause(300);
    EXPECT_EQ(synth->Received(),
              (std::vector<Bytes>{HexBytes("F0 01 20 01 09 11 01 00 F7"), HexBytes("F0 01 20 01 09 10 0A 02 F7"),
                                  HexBytes("F0 01 20 01 21 01 2A F7")}));
}

// A combo gives voice 1 the program A015 and voice 2 D111. A click on voice 2's row of the combo
// editor makes it the voice edited, telling the synthesizer nothing; EDIT PROGRAM then sends
// voice 2's program (the slot the panel follows, D111). It goes behind the selection of voice 2,
// so that the synthesizer's voice 2 takes it and voice 1 keeps its own: asked back, each voice's
// edit buffer holds what it should.
TEST_F(ComboJackTest, EditProgramOfAVoiceChosenInTheComboEditorGoesToThatVoicesEditBuffer)
{
    Q_Declar::CUR_MODE = 1;
    for (const auto& [bank, number] : {std::pair{0, 14}, std::pair{3, 110}})
        Q_Declar::RVZ_PROG[bank][number]->SetData(synth->Program(bank, number));
    PRXCon programs;
    Bytes combo = SimSynth::Combo(0, 4);
    combo[0 * 16 + 1] = 14;  // voice 1: A015
    combo[0 * 16 + 2] = 0;
    combo[1 * 16 + 1] = 110;  // voice 2: D111
    combo[1 * 16 + 2] = 3;
    synth->Say(SimSynth::ComboDump(0, 4, combo));
    ASSERT_TRUE(WaitFor([] { return Q_Declar::CMB_PAR[1][1] == 110 && Q_Declar::CMB_PAR[1][2] == 3; }));
    const Bytes before = synth->VoiceEditBuffer(0);

    synth->ClearReceived();
    editor->CBGrid_Click(1, 1);
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 1);
    EXPECT_EQ(std::make_pair(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr), std::make_pair(3, 110));
    programs.PRBEDITPC_Click();
    const Bytes dump = SimSynth::EditBufferDump(synth->Program(3, 110));
    ASSERT_TRUE(WaitFor([&] { return synth->Heard(dump); }));
    const std::vector<Bytes> heard = synth->Received();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], HexBytes("F0 01 20 01 51 01 F7")) << "voice 2 selected before its program";
    EXPECT_EQ(heard[1], dump);

    // Each voice's edit buffer asked back, as the program edit windows' Receive asks.
    const auto askBack = [&](int voice) {
        RUV_Combo_Module::Change_CHANNEL(voice);
        Q_Declar::PRG_PAR[voice].fill(-1);
        RUV_Midi_Module::Dump_Reqest(DumpRequest::EditBuffer, 0, 0);
        return WaitFor([voice] { return Q_Declar::PRG_PAR[voice][0] != -1; });
    };
    const auto program = [](int voice) {
        Bytes b;
        for (int n = 0; n < 128; ++n) b += ByteOf(Q_Declar::PRG_PAR[voice][n]);
        return b;
    };
    ASSERT_TRUE(askBack(0));
    EXPECT_EQ(program(0), SimSynth::WithinLimits(before).substr(0, 128)) << "voice 1 took another voice's program";
    ASSERT_TRUE(askBack(1));
    EXPECT_EQ(program(1), SimSynth::WithinLimits(synth->Program(3, 110)).substr(0, 128));
}

}  // namespace
