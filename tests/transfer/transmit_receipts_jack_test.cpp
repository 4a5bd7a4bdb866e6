// End to end on JACK, with a server of the test's own: a transmit reports sent only what its
// receipts say left the editor's port (the server stopped while the last name waits there, or
// killed mid-set), and paces each message from when the one before it actually left.
#include <QApplication>
#include <QMessageBox>
#include <optional>

#include "core/slot_label.h"
#include "midi/ui/link_fixture.h"
#include "sysex/bank_queue.h"
#include "sysex/transfer_state.h"

namespace {

class TransmitReceiptsTest : public LinkTest
{
protected:
    // Opens the transmit of a program bank; the editor's bank then holds its programs under the
    // name "BEFORE", which only a program reported sent takes back (the queue holds their names).
    QPointer<M_TRN> Open(int bank)
    {
        TransferWindows::OpenTransmit(ReceiveType::ProgramBankA + bank);
        for (int n = 0; n < 128; ++n) {
            Bytes name = Q_Declar::RVZ_PROG[bank][n]->Name;
            name.resize(16, ' ');
            queuedNames.push_back(name);
            auto before = std::make_shared<Rovovez_Program>(*Q_Declar::RVZ_PROG[bank][n]);
            before->Name = kBefore;
            Q_Declar::RVZ_PROG[bank][n] = before;
        }
        QPointer<M_TRN> w = M_TRN::existing();
        WaitFor([&w] { return w && w->isActiveWindow(); }, 500);
        w->Period = 11;
        w->PaceByWire = false;
        return w;
    }
    static bool IsName(const Bytes& m, int bank, int n)
    {
        return m.size() == 24 && U8(m, 4) == 0x11 && U8(m, 5) == bank && U8(m, 6) == n;
    }
    static bool IsDump(const Bytes& m, int bank, int n)
    {
        return m.size() == 228 && U8(m, 4) == 0x02 && U8(m, 5) == bank && U8(m, 6) == n;
    }
    std::size_t NamesHeard(int bank)
    {
        std::size_t heard = 0;
        for (const Bytes& m : synth->Received()) heard += m.size() == 24 && U8(m, 4) == 0x11 && U8(m, 5) == bank;
        return heard;
    }
    // The slots of the bank reported sent: their names taken back from the queue.
    int ReportedSent(int bank)
    {
        int sent = 0;
        for (int n = 0; n < 128; ++n)
            sent += Q_Declar::RVZ_PROG[bank][n]->Name == queuedNames[static_cast<std::size_t>(n)];
        return sent;
    }
    static inline const Bytes kBefore = "BEFORE          ";
    std::vector<Bytes> queuedNames;
};

// The server stops answering just as bank B's last name is handed to the editor's port: the
// synthesizer never hears it. The editor takes the server for stopped, takes the name back, and
// says so: the bank is not "Sent!", B128 is not taken for sent, and the notice names its name as
// what did not go.
TEST_F(TransmitReceiptsTest, AServerStoppedWhileTheLastNameWaitsInThePortLeavesTheBankNotSent)
{
    const QPointer<M_TRN> w = Open(1);
    bool paused = false;
    const int tap = MidiTap::AddListener([&](const Bytes& m, bool) {
        if (paused || !IsName(m, 1, 127)) return;
        paused = true;
        PauseServer();  // returns once nothing handed over from now on can leave
    });
    w->StartCom->click();
    // Until it says why it stopped, or (wrongly) that the bank was sent.
    const bool stopped = WaitFor([&] { return !w || w->PortNotice() || w->Stat->text().endsWith("Sent!"); }, 120000);
    MidiTap::RemoveListener(tap);
    ASSERT_TRUE(w);
    ASSERT_TRUE(paused) << w->Stat->text().toStdString() << " heard " << NamesHeard(1) << " sending " << w->Sending();
    ASSERT_TRUE(stopped);
    ASSERT_TRUE(w->PortNotice()) << w->Stat->text().toStdString();
    EXPECT_EQ(w->Stat->text().toStdString(), "Stopped: The JACK server does not answer");
    const std::string text = w->PortNotice()->text().toStdString();
    EXPECT_NE(text.find("127 of 128 programs sent; B128's name not sent"), std::string::npos) << text;
    EXPECT_NE(text.find("Left incomplete: Program Bank B."), std::string::npos) << text;
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][127]->Name, kBefore);
    EXPECT_EQ(ReportedSent(1), 127);
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_TRUE(w->StartCom->isEnabled());
    for (const Bytes& m : synth->Received()) EXPECT_FALSE(IsName(m, 1, 127)) << "the synthesizer heard B128's name";
    w->PortNotice()->close();
    w->close();
}

// The server is killed mid-set (stopped first, so that whatever its last cycle carried has
// reached the synthesizer): the transmit counts sent exactly the programs the synthesizer heard
// whole, never one handed to the port after that, and the notice says so.
TEST_F(TransmitReceiptsTest, AServerKilledMidSetCountsSentWhatTheSynthesizerHeard)
{
    const QPointer<M_TRN> w = Open(0);
    w->StartCom->click();
    ASSERT_TRUE(WaitFor([&] { return NamesHeard(0) >= 20; }, 60000));
    ASSERT_TRUE(server_->Pause());
    ASSERT_TRUE(WaitFor([this] { return clientThreads_.Asleep(); }, 20000));
    const std::size_t heard = NamesHeard(0);
    ASSERT_LT(heard, 128u);
    // What is handed over meanwhile waits in the port, and never leaves.
    Pause(100);
    server_->Kill();
    synth.reset();
    ASSERT_TRUE(WaitFor([&] { return w && w->PortNotice(); }, 60000));
    ASSERT_TRUE(JackMidi::Settle(20000));
    const std::string text = w->PortNotice()->text().toStdString();
    const std::string next = BankLists::SlotLabel(0, static_cast<int>(heard));
    EXPECT_NE(text.find(std::to_string(heard) + " of 128 programs sent; " + next), std::string::npos)
        << text << " (heard " << heard << ")";
    EXPECT_EQ(ReportedSent(0), static_cast<int>(heard));
    EXPECT_NE(w->Stat->text().toStdString(), "Program Bank A Sent!");
    EXPECT_FALSE(Q_Declar::Receive_ON);
    w->PortNotice()->close();
    w->close();
}

// Paced by the cable: each name follows its dump, and each dump the name before it and the
// period, no sooner than the cable carries the message before, by the synthesizer's own cycles.
// A dump held in the editor's port (the server stopped a while as it was handed over, longer than
// it takes on the cable) moves its name on: the name follows it from when it left, not from when
// it was handed over. So the name is handed over only once the synthesizer has heard the dump
// (the moment before its handover that the synthesizer's cycles give comes after the dump's
// arrival), and by the dump's wire time after it.
TEST_F(TransmitReceiptsTest, EachMessageFollowsTheOneBeforeByItsWireTimeFromWhenThatOneLeft)
{
    using namespace std::chrono_literals;
    const QPointer<M_TRN> w = Open(0);
    w->PaceByWire = true;
    constexpr int kHeld = 4;  // the dump of A005 is held in the port
    bool held = false;
    const int tap = MidiTap::AddListener([&](const Bytes& m, bool) {
        if (held || !IsDump(m, 0, kHeld)) return;
        held = true;
        ASSERT_TRUE(server_->Pause());
        ASSERT_TRUE(WaitWithoutEvents([this] { return clientThreads_.Asleep(); }, 20000));
        // Longer than the dump takes on the cable (73 ms) and than the name after it.
        QTimer::singleShot(200, [this] { server_->Resume(); });
    });
    w->StartCom->click();
    const bool through = WaitFor([&] { return NamesHeard(0) >= kHeld + 3; }, 60000);
    MidiTap::RemoveListener(tap);
    w->close();
    ASSERT_TRUE(held);
    ASSERT_TRUE(through);
    const std::vector<Bytes> heard = synth->Received();
    const auto at = [&](const std::function<bool(const Bytes&)>& is) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < heard.size(); ++i)
            if (is(heard[i])) return i;
        return std::nullopt;
    };
    const auto wire = [](std::size_t bytes) { return TransferState::WireTime(bytes); };
    for (int n = 0; n < kHeld + 3; ++n) {
        SCOPED_TRACE("A" + std::to_string(n + 1));
        const auto dump = at([n](const Bytes& m) { return IsDump(m, 0, n); });
        const auto name = at([n](const Bytes& m) { return IsName(m, 0, n); });
        ASSERT_TRUE(dump && name);
        EXPECT_GE(synth->GapAtMost(*dump, *name), wire(228));
        if (n == kHeld) {
            EXPECT_LT(synth->GapAtMost(*name, *dump).count(), 0) << "the name left before its dump";
        }
        if (n == 0) continue;
        const auto before = at([n](const Bytes& m) { return IsName(m, 0, n - 1); });
        ASSERT_TRUE(before);
        EXPECT_GE(synth->GapAtMost(*before, *dump), wire(24) + 11ms);
    }
}

}  // namespace
