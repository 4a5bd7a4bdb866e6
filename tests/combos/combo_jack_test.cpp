// End to end on JACK: a combo parameter edited on the combo editor reaches the simulated
// synthesizer as exactly its message, and a combo chosen on the synthesizer (program change in
// combo mode) moves the editor's selection, which then selects and requests it.
#include <QApplication>

#include "combo_fixture.h"
#include "midi/jack_fixture.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_test_support.h"
#include "midi/private_jack_server.h"
#include "midi/sim_synth.h"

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

}  // namespace
