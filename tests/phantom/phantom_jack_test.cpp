// End to end on JACK: "Dump Bank to Bank C" of a phantom bank, its queue sent as the Transmit
// window's "Start" sends it, reaches the simulated synthesizer as exactly the program and name
// messages of the slots that hold programs, addressed to bank C; a selection the synthesizer moves
// meanwhile changes none of that, nor where a program dropped on the grid goes.
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <set>

#include "core/bank_manager_state.h"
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
        ASSERT_TRUE(WaitUntilConnected(*synth));
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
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
        EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= heard; }));
    }
    std::vector<Bytes> expected;
    for (const auto& [slot, name] : held) {
        expected.push_back(RUV_SysexMessage::ProgramDumpMessage(2, slot, RUV_Zip::PackData(Data(slot))));
        expected.push_back(FromHex("F0 01 20 01 11 02") + Bytes(1, static_cast<char>(slot)) + name + FromHex("F7"));
    }
    EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= expected.size(); }));
    Pause(300);  // nothing further arrives
    EXPECT_EQ(synth->Received(), expected);
    EXPECT_EQ(Q_Declar::Receive_TYPE, 3);
}

Bytes NameMessage(int bank, int slot, const Bytes& name)
{
    return FromHex("F0 01 20 01 11") + Bytes{static_cast<char>(bank), static_cast<char>(slot)} + name + FromHex("F7");
}

// The synthesizer moves the editor's selection (bank select and program change) after "Dump Bank
// to Bank C" was queued, again while it goes out, and before a program is dropped on the grid:
// the programs still reach bank C of the synthesizer and of the editor, and the drop lands in
// the phantom slot the user chose; nothing goes to, or changes in, the banks the synthesizer chose.
TEST_F(PhantomJackTest, ASelectionTheSynthesizerMovesMidWayChangesWhereNothingLands)
{
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p) {
            auto program = std::make_shared<Rovovez_Program>();
            program->SetData(synth->Program(b, p));
            program->Name = "SYNTH PROGRAM   ";
            Q_Declar::RVZ_PROG[b][p] = program;
        }
    const auto before = Q_Declar::RVZ_PROG;
    PhanSnd* w = PhanSnd::get();
    const std::set<int> held = {0, 3, 5, 9, 17, 40, 64, 100, 126, 127};
    for (int slot : held) {
        Rovovez_Program p;
        p.SetData(Data(slot));
        p.Name = "PHANTOM " + std::to_string(1000 + slot) + "    ";
        ASSERT_TRUE(Phantom_Module::PutProgram(0, slot, p));
    }
    auto moveTo = [this](int bank, int program) {
        synth->Say(MakeBytes({0xB0, 32, bank}));
        synth->Say(MakeBytes({0xC0, program}));
        return WaitFor([=] { return Q_Declar::Cur_SBn == bank && Q_Declar::Cur_SPr == program; });
    };

    synth->ClearReceived();
    w->_MidiDumpBanktoBank_Action(2);
    ASSERT_TRUE(moveTo(1, 5)) << "the synthesizer selects B006 before Start";
    M_TRN* transmit = M_TRN::existing();
    ASSERT_NE(transmit, nullptr);
    transmit->PaceByWire = false;
    transmit->Period = 11;
    transmit->StartCom->click();
    ASSERT_TRUE(WaitFor([&] { return !synth->Received().empty(); }));
    ASSERT_TRUE(moveTo(3, 9)) << "and D010 while the bank goes out";
    ASSERT_TRUE(WaitFor([] { return !Q_Declar::Receive_ON; }, 30000));

    std::vector<Bytes> expected;
    for (int slot : held) {
        expected.push_back(RUV_SysexMessage::ProgramDumpMessage(2, slot, RUV_Zip::PackData(Data(slot))));
        expected.push_back(NameMessage(2, slot, Phantom_Module::PHANP[0][slot]->Name));
    }
    EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= expected.size(); }));
    Pause(300);  // nothing further arrives
    EXPECT_EQ(synth->Received(), expected);
    // The editor's bank C holds what the synthesizer's holds now; every other slot is as it was.
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p) {
            SCOPED_TRACE(testing::Message() << "bank " << b << " slot " << p);
            const auto& slot = Q_Declar::RVZ_PROG[b][p];
            if (b == 2 && held.count(p)) {
                ASSERT_TRUE(slot);
                EXPECT_EQ(slot->Data, Data(p));
                EXPECT_EQ(slot->Name, Phantom_Module::PHANP[0][p]->Name);
            } else {
                ASSERT_EQ(slot, before[b][p]);
                ASSERT_EQ(slot->Data, synth->Program(b, p));
            }
        }

    // A program dropped on the grid after the synthesizer chose A001 goes into the phantom slot
    // the user chose, and nowhere else.
    ASSERT_TRUE(moveTo(0, 0));
    synth->ClearReceived();
    Phantom_Module::PhantomProg = 50;
    New_Declarations::drag_prg_count = 0;
    Rovovez_Program kid;
    kid.SetData(Data(77));
    kid.Name = "OFFSPRING       ";
    ASSERT_TRUE(New_Declarations::DragProgram(kid));
    std::unique_ptr<QMimeData> item(New_Declarations::NewDragItem(New_Declarations::kTheKid));
    const QPoint at = w->LPrGrid->visualRect(w->LPrGrid->model()->index(2, 1)).center();
    QDragEnterEvent enter(at, Qt::CopyAction, item.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->LPrGrid->viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, item.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->LPrGrid->viewport(), &drop);
    ASSERT_TRUE(drop.isAccepted());
    EXPECT_EQ(Phantom_Module::PHANP[0][50]->Data, Data(77));
    EXPECT_EQ(w->LPrGrid->Cell(50, 1), "OFFSPRING       ");
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0], before[0][0]);
    Pause(300);
    EXPECT_TRUE(synth->Received().empty()) << "a drop on the phantom grid sends nothing";
}

}  // namespace
