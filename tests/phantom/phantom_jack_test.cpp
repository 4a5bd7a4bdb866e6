// End to end on JACK: "Dump Bank to Bank C" of a phantom bank, its queue sent as the Transmit
// window's "Start" sends it, reaches the simulated synthesizer as exactly the program and name
// messages of the slots that hold programs, addressed to bank C.
#include <QApplication>

#include "core/phantom_banks.h"
#include "midi/jack_fixture.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_test_support.h"
#include "midi/private_jack_server.h"
#include "midi/sim_synth.h"
#include "phantom/phantom_window.h"
#include "sysex/packing.h"
#include "sysex/sysex_messages.h"
#include "transfer/transmit_window.h"

namespace {

const auto* privateServer = ::testing::AddGlobalTestEnvironment(new PrivateJackServer);

class PhantomJackTest : public MidiTest
{
protected:
    void SetUp() override
    {
        delete PhanSnd::existing();
        MidiTest::SetUp();
        RV_SKIP_OR_FAIL_WITHOUT_JACK(SimSynth::JackAvailable());
        qputenv("RV_MIDI_API", "jack");
        Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
        Q_Declar::ROVOVEZ_TYPE = 10;
        Phantom_Module::ClearAll();
        synth = std::make_unique<SimSynth>();
        ASSERT_TRUE(synth->ok());
        TestEnv::WriteFile(MidiSettingsFile::Path(), "0\n0\n0\n:SimSynth:synth-out\n\n:SimSynthIn:synth-in\n");
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
        ASSERT_TRUE(WaitUntilConnected(*synth));
    }
    void TearDown() override
    {
        delete PhanSnd::existing();
        delete M_TRN::existing();
        Phantom_Module::ClearAll();
        MidiTest::TearDown();
        synth.reset();
        qputenv("RV_MIDI_API", "none");
    }
    std::unique_ptr<SimSynth> synth;
};

Bytes Data(int seed)
{
    Bytes data(192, '\0');
    for (int i = 0; i < 192; ++i) data[i] = static_cast<char>((i * 3 + seed) & 0x7F);
    return data;
}

TEST_F(PhantomJackTest, DumpBankToSendsExactlyTheSlotsThatHoldProgramsWithTheirNames)
{
    PhanSnd* w = PhanSnd::get();
    const std::pair<int, const char*> held[] = {
        {0, "First Pad       "}, {17, "Bass Line       "}, {127, "Last One        "}};
    for (const auto& [slot, name] : held) {
        Rovovez_Program p;
        p.SetData(Data(slot));
        p.Name = name;
        ASSERT_TRUE(Phantom_Module::PutProgram(0, slot, p));
    }
    synth->ClearReceived();
    w->_MidiDumpBanktoBank_Action(2);
    ASSERT_TRUE(Q_Declar::Q_BANK_Q);
    // "Start" in the Transmit window: one queued element (program and name message) after the
    // other, the next once the synthesizer has taken the one before.
    std::size_t heard = 0;
    for (const Bytes& element : *Q_Declar::Q_BANK_Q) {
        for (std::size_t at = 0; at < element.size();) {
            const std::size_t end = element.find('\xF7', at);
            ASSERT_NE(end, Bytes::npos);
            Midi_Module::Send_sysex(true, element.substr(at, end + 1 - at));
            at = end + 1;
        }
        heard += 2;
        EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= heard; }, 8000));
    }
    std::vector<Bytes> expected;
    for (const auto& [slot, name] : held) {
        expected.push_back(RUV_SysexMessage::ProgramDumpMessage(2, slot, RUV_Zip::PackData(Data(slot))));
        expected.push_back(FromHex("F0 01 20 01 11 02") + Bytes(1, static_cast<char>(slot)) + name + FromHex("F7"));
    }
    EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= expected.size(); }, 8000));
    Pause(300);  // nothing further arrives
    EXPECT_EQ(synth->Received(), expected);
    EXPECT_EQ(Q_Declar::Receive_TYPE, 3);
}

}  // namespace
