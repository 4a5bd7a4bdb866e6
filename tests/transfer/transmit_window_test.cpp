// Transmit window: the sets an all-data transmit goes through on each model, what the status and
// the bank lists show for each element, stopping, and the delay slider.
#include <QPointer>

#include "combos/combo_banks_panel.h"
#include "core/slot_label.h"
#include "files/plain_message.h"
#include "midi/backends/midi_osx_backend.h"
#include "midi/backends/midi_pc_backend.h"
#include "midi/midi_backends.h"
#include "midi/midi_send.h"
#include "midi/output_queue.h"
#include "midi/recording_back_end.h"
#include "midi/ui/midi_setup_window.h"
#include "sysex/bank_queue.h"
#include "transfer/transfer_openers.h"
#include "transfer_fixture.h"

namespace {

class TransmitTest : public TransferTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        for (int w = 96; w < 128; ++w) Q_Declar::RVZ_WAV[w] = SysexTest::Pattern(256, w);
        for (int b = 0; b < 3; ++b)
            for (int n = 0; n < 128; ++n) {
                auto combo = std::make_shared<Rovovez_Combis>();
                combo->SetData(SysexTest::Pattern(64, b * 128 + n) + "COMBO           ");
                Q_Declar::RVZ_COMB[b][n] = combo;
            }
    }
    // Opens the window for the code and presses Start; with no period the whole chain of sets
    // runs within the press.
    M_TRN* Transmit(int code)
    {
        TransferWindows::OpenTransmit(code);
        M_TRN* w = M_TRN::existing();
        w->PaceByWire = false;
        w->Period = 0;
        w->StartCom->click();
        return w;
    }
    // What is transmitted reaches the synthesizer: the set is reported from its receipts.
    DeliveringBackEnd synthesizer;
    static Bytes Image(const std::function<void()>& format)
    {
        format();
        return RUV_Format::QueueImage();
    }
    Bytes Sent() const
    {
        Bytes all;
        for (const Bytes& m : sent.messages) all += m;
        return all;
    }
};

TEST_F(TransmitTest, AllDataSendsTheProgramBanksThenOnTheFourVoiceModelTheCombosButNeverTheWaves)
{
    const Bytes programs = Image([] {
        for (int b = 0; b < 4; ++b) RUV_Format::Format_Program_Bank(b, b == 0);
    });
    const Bytes combos = Image([] {
        for (int b = 0; b < 3; ++b) RUV_Format::Format_Combo_Bank(b, b == 0);
    });
    auto noWaveDump = [this] {
        for (const Bytes& m : sent.messages)
            if (U8(m, 4) == 0x0A) return false;
        return true;
    };

    // The mono model ends after the program banks with their end text, the window left open.
    M_TRN* mono = Transmit(ReceiveType::AllData);
    EXPECT_TRUE(Sent() == programs);
    EXPECT_EQ(sent.messages.size(), 512u * 2);  // a program goes as its dump and its name
    EXPECT_TRUE(noWaveDump());
    ASSERT_EQ(M_TRN::existing(), mono);
    EXPECT_EQ(mono->Stat->text(), "Program Banks A - B - C - D Sent!");
    EXPECT_EQ(mono->PBar->value(), 0);
    EXPECT_TRUE(mono->StartCom->isEnabled());
    EXPECT_FALSE(Q_Declar::Receive_ON);

    TransferTest::DropWindows();
    sent.clear();
    Model(11, 1);
    M_TRN* poly = Transmit(ReceiveType::AllData);
    EXPECT_TRUE(Sent() == programs + combos);
    EXPECT_TRUE(noWaveDump());
    ASSERT_EQ(M_TRN::existing(), poly);
    EXPECT_EQ(Q_Declar::Receive_TYPE, ReceiveType::AllComboBanks);
    EXPECT_EQ(poly->Stat->text(), "Combo Banks A - B - C  Sent!");
    EXPECT_EQ(poly->PBar->value(), 0);
    EXPECT_TRUE(poly->StartCom->isEnabled());
    // Ended: dumps that arrive now are ordinary answers again.
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_EQ(QMQ::get()->CRGX->CmbGrd[2]->Cell(127, 1), "COMBO           ");
}

TEST_F(TransmitTest, TheOpenerRefusesASetWithAnIncompleteRecordAndChangesNothing)
{
    std::vector<std::string> told;
    PlainBox::SetRecorder([&](const std::string& text) { told.push_back(text); });
    const auto programs = Q_Declar::RVZ_PROG;
    const auto combos = Q_Declar::RVZ_COMB;
    const auto waves = Q_Declar::RVZ_WAV;
    auto emptyProgram = [](int bank, int n) { Q_Declar::RVZ_PROG[bank][n] = std::make_shared<Rovovez_Program>(); };
    auto emptyCombo = [](int bank, int n) { Q_Declar::RVZ_COMB[bank][n] = std::make_shared<Rovovez_Combis>(); };
    const struct {
        int model, code;
        std::function<void()> spoil;  // one record of the set left empty
        const char* refusal;
    } cases[] = {
        {10, ReceiveType::ProgramBankA + 2, [&] { emptyProgram(2, 64); }, "Program Bank not complete!"},
        {10, ReceiveType::AllProgramBanks, [&] { emptyProgram(3, 127); }, "Program Bank not complete!"},
        {10, ReceiveType::AllData, [&] { emptyProgram(0, 0); }, "Program Bank not complete!"},
        // All data of the four-voice model sends the combo banks too.
        {11, ReceiveType::AllData, [&] { emptyCombo(2, 5); }, "Combo Bank not complete!"},
        {11, ReceiveType::ComboBankA + 1, [&] { emptyCombo(1, 127); }, "Combo Bank not complete!"},
        {11, ReceiveType::AllComboBanks, [] { Q_Declar::RVZ_COMB[0][9] = nullptr; }, "Combo Bank not complete!"},
        {10, ReceiveType::UserWaves, [] { Q_Declar::RVZ_WAV[111].clear(); }, "Wave Bank not complete!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", code " << c.code);
        Q_Declar::RVZ_PROG = programs;
        Q_Declar::RVZ_COMB = combos;
        Q_Declar::RVZ_WAV = waves;
        Model(c.model, 1);
        c.spoil();
        told.clear();
        RUV_Format::Format_Program_Bank(1, true);
        const std::vector<Bytes> before = *Q_Declar::Q_BANK_Q;
        EXPECT_FALSE(TransferWindows::OpenTransmit(c.code));
        EXPECT_EQ(told, std::vector<std::string>{c.refusal});
        EXPECT_EQ(Q_Declar::Receive_TYPE, 0);
        EXPECT_EQ(*Q_Declar::Q_BANK_Q, before);
        EXPECT_EQ(M_TRN::existing(), nullptr);
        EXPECT_TRUE(sent.messages.empty());
    }
    // On the mono model all data leaves the combo banks alone, so their state does not matter.
    Q_Declar::RVZ_PROG = programs;
    Q_Declar::RVZ_WAV = waves;
    Model(10, 1);
    Q_Declar::RVZ_COMB[0][0] = nullptr;
    told.clear();
    EXPECT_TRUE(TransferWindows::OpenTransmit(ReceiveType::AllData));
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(Q_Declar::Q_BANK_Q->size(), 512u);
    EXPECT_TRUE(M_TRN::existing() && M_TRN::existing()->isVisible());
    PlainBox::SetRecorder(nullptr);
}

TEST_F(TransmitTest, StartWithoutAConnectedPortTellsTheUserOffersMidiSetupAndSendsNothing)
{
    // A MIDI system without the synthesizer's ports.
    qputenv("RV_MIDI_API", "none");
    MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_FALSE(Midi_Module::SynthPortClosed().empty());

    TransferWindows::OpenReceive(ReceiveType::ProgramBankA + 3);
    M_REC* receive = M_REC::existing();
    receive->StartCom->click();
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_FALSE(receive->TimerREC->isActive());
    EXPECT_EQ(receive->Stat->text(), "Nothing sent: No MIDI output port to the synthesizer is connected");
    ASSERT_TRUE(receive->PortNotice());
    EXPECT_EQ(receive->PortNotice()->text(),
              "No MIDI output port to the synthesizer is connected: nothing was sent.\n"
              "Connect the synthesizer (MIDI Setup), then press Start.");
    receive->close();

    TransferWindows::OpenTransmit(ReceiveType::AllProgramBanks);
    M_TRN* transmit = M_TRN::existing();
    transmit->Period = 0;
    transmit->StartCom->click();
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_FALSE(transmit->Sending());
    EXPECT_TRUE(transmit->StartCom->isEnabled());
    EXPECT_EQ(transmit->PBar->value(), 0);
    EXPECT_TRUE(sent.messages.empty());
    ASSERT_TRUE(transmit->PortNotice());
    // The notice's MIDI Setup button brings the MIDI Setup window.
    QAbstractButton* setup = nullptr;
    for (QAbstractButton* b : transmit->PortNotice()->buttons())
        if (b->text() == "MIDI Setup") setup = b;
    ASSERT_TRUE(setup);
    setup->click();
    EXPECT_TRUE(WaitUntil([] { return MIDI_IO::existing() && MIDI_IO::existing()->isVisible(); }));

    delete MIDI_IO::existing();
    Midi_OSX_Module::KillMidi_OSX();
    MidiBackEnds::Use(Midi_PC_Module::BackEnd());
}

TEST_F(TransmitTest, StatusAndListsFollowWhatEachElementCarries)
{
    // A queue of some programs addressed to bank C (as a phantom bank's non-empty slots are).
    std::array<std::shared_ptr<Rovovez_Program>, 128> phantom{};
    for (int n : {4, 9, 100}) {
        Bytes name = "PHANTOM " + std::to_string(n);
        name.resize(16, ' ');
        phantom[n] = SysexTest::MakeProgram(n, name);
    }
    RUV_Format::Format_Program_List(phantom, 2, true);
    Q_Declar::Receive_TYPE = ReceiveType::ProgramBankA + 2;
    M_TRN* w = M_TRN::get();
    w->PaceByWire = false;
    w->Period = 1;
    std::vector<std::string> statuses;
    auto* list = QMQ::get()->PRGX->PrgGrd[2];
    const std::string rowFive = list->Cell(5, 1);
    // The status as each message leaves, and as the loop sees it between them.
    auto note = [&] {
        const std::string s = w->Stat->text().toStdString();
        if (statuses.empty() || statuses.back() != s) statuses.push_back(s);
    };
    const int tap = MidiTap::AddListener([&](const Bytes&, bool) { note(); });
    w->StartCom->click();
    const bool ended = WaitUntil([&] {
        note();
        return !Q_Declar::Receive_ON;
    });
    MidiTap::RemoveListener(tap);
    ASSERT_TRUE(ended);
    const std::vector<std::string> expected = {"Check Midi Communication", "Transmiting Program: C005 PHANTOM 4       ",
                                               "Transmiting Program: C010 PHANTOM 9       ",
                                               "Transmiting Program: C101 PHANTOM 100     ", "Program Bank C Sent!"};
    EXPECT_EQ(statuses, expected);
    EXPECT_EQ(list->Cell(4, 1), "PHANTOM 4       ");
    EXPECT_EQ(list->Cell(100, 1), "PHANTOM 100     ");
    EXPECT_EQ(list->Cell(5, 1), rowFive);  // rows of slots not sent keep their names
    EXPECT_EQ(sent.messages.size(), 6u);
}

TEST_F(TransmitTest, ClearingTheBusyFlagStopsAfterTheCurrentElementAndStartBeginsAgain)
{
    TransferWindows::OpenTransmit(ReceiveType::ProgramBankA);
    M_TRN* w = M_TRN::existing();
    w->PaceByWire = false;
    w->Period = 2;
    w->StartCom->click();
    EXPECT_FALSE(w->StartCom->isEnabled());
    ASSERT_TRUE(WaitUntil([&] { return w->TRNINcR > 5; }));
    Q_Declar::Receive_ON = false;
    ASSERT_TRUE(WaitUntil([&] { return !w->Sending(); }));
    const int stoppedAt = w->TRNINcR;
    const std::size_t sentThen = sent.messages.size();
    EXPECT_EQ(sentThen, static_cast<std::size_t>(2 * (stoppedAt - 1)));
    EXPECT_TRUE(w->StartCom->isEnabled());
    // The stop says how far the set came: each program before it went whole, the next not at all.
    EXPECT_EQ(w->Stat->text().toStdString(), "Stopped: " + std::to_string(stoppedAt - 1) + " of 128 programs sent; " +
                                                 BankLists::SlotLabel(0, stoppedAt - 1) + " not sent");
    EXPECT_TRUE(OutputQueue::get().WaitUntilIdle(200));
    EXPECT_EQ(sent.messages.size(), sentThen);

    sent.clear();
    w->Period = 0;
    w->StartCom->click();
    ASSERT_TRUE(WaitUntil([&] { return !w->Sending(); }));
    EXPECT_EQ(sent.messages.size(), 256u);
    EXPECT_EQ(Hex(sent.messages[0].substr(0, 7)), "F0 01 20 01 02 00 00");
    EXPECT_EQ(w->Stat->text(), "Program Bank A Sent!");
}

// Paced by the cable: after a program's dump the name follows its exact wire time (228 bytes,
// 72.96 ms), and after the name the next program follows the name's (24 bytes, 7.68 ms) and the
// period; each counted from when its message was handed over, so that none is cut short whenever
// the main thread got round to a message. Each message's due time is read as it goes out.
TEST_F(TransmitTest, AnElementsPausesAreItsExactWireTimeAndThePeriodNeverCutShort)
{
    using namespace std::chrono_literals;
    using Clock = OutputQueue::Clock;
    TransferWindows::OpenTransmit(ReceiveType::ProgramBankA);
    M_TRN* w = M_TRN::existing();
    w->PaceByWire = true;
    w->Period = 11;
    // Told before the message is handed over: when it was due, and a moment no later than its handover.
    std::vector<Clock::time_point> due, handed;
    const int tap = MidiTap::AddListener([&](const Bytes&, bool) {
        due.push_back(OutputQueue::get().Due());
        handed.push_back(Clock::now());
    });
    w->StartCom->click();
    const bool threeSent = WaitUntil([&] { return handed.size() >= 3; }, 5000);
    MidiTap::RemoveListener(tap);
    Q_Declar::Receive_ON = false;
    ASSERT_TRUE(threeSent);
    ASSERT_EQ(sent.messages[0].size(), 228u);
    ASSERT_EQ(sent.messages[1].size(), 24u);
    // The cable carries the dump from its handover, then the name from the dump's end or the
    // name's handover, whichever is later; then it rests for the period.
    const auto dumpEnd = handed[0] + 72960us;
    EXPECT_GE(due[1], dumpEnd);
    EXPECT_GE(handed[1], due[1]);
    EXPECT_GE(due[2], std::max(dumpEnd, handed[1]) + 7680us + 11ms);
    EXPECT_GE(handed[2], due[2]);
}

TEST_F(TransmitTest, TheSliderKeepsTheDelayOfTheCodeAndSetsThePeriod)
{
    const struct {
        int code;
        int* delay;
        const char* caption;
    } cases[] = {{1, &Q_Declar::TimeIntTP, "Transmit Program Banks"},
                 {6, &Q_Declar::TimeIntTW, "Transmit User WaveShapes"},
                 {8, &Q_Declar::TimeIntTE, "Transmit All Data"},
                 {11, &Q_Declar::TimeIntTC, "Transmit Combos"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        TransferTest::DropWindows();
        *c.delay = 0;  // raised to 1 by the activation
        Q_Declar::Receive_TYPE = c.code;
        M_TRN* w = M_TRN::get();
        w->Event_Activate();
        EXPECT_EQ(w->SType->text(), c.caption);
        EXPECT_EQ(*c.delay, 1);
        EXPECT_EQ(w->Period, 11);  // also when the slider did not move
        w->HScroll1->setValue(100);
        EXPECT_EQ(*c.delay, 100);
        EXPECT_EQ(w->SSPanel1->text(), "1000 mS");
        EXPECT_EQ(w->Period, 1001);
        w->HScroll1->setValue(0);
        EXPECT_EQ(w->SSPanel1->text(), "0 mS");
        EXPECT_EQ(w->Period, 1);
    }
}

}  // namespace
