// Receive window: messages from the synthesizer lost on the way in while a receive runs, as the
// transport counts them, against a scripted synthesizer. (Messages that could not leave are
// counted only where a MIDI back end runs: the end-to-end tests on JACK.)
#include <algorithm>

#include "core/message_box.h"
#include "midi/midi_link.h"
#include "transfer/transfer_openers.h"
#include "transfer_fixture.h"

namespace {

using SysexTest::FakeSynth;

class ReceiveLossTest : public TransferTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The watchdog's questions are counted and left open.
        previous_ = ZZZZZ::InstallOpenBox([this](QObject*, const std::string&, ZZZZZ::Answered) { ++questions; });
    }
    void TearDown() override
    {
        ZZZZZ::InstallOpenBox(previous_);
        WindowTest::TearDown();
    }
    M_REC* Start(int code)
    {
        TransferWindows::OpenReceive(code);
        M_REC* w = M_REC::existing();
        w->Event_Activate();
        w->Period = 0;
        // Only a loss may ask again here: the watchdog waits longer than any test.
        w->TimerREC->setInterval(600000);
        w->StartCom->click();
        return w;
    }
    static bool IsReply(const Bytes& m, int command, int bank, int number)
    {
        return U8(m, 4) == command && U8(m, 5) == bank && U8(m, 6) == number;
    }

    int questions = 0;

private:
    ZZZZZ::OpenBoxHandler previous_;
};

TEST_F(ReceiveLossTest, AReplyLostOnTheWayInIsAskedForAgainAtOnceWithoutAQuestion)
{
    FakeSynth synth;
    int lost = 0;
    synth.alter = [&](const Bytes& reply) {
        // The name of B004 arrives but is lost before the editor takes it; the transport counts it.
        if (lost == 0 && IsReply(reply, 0x11, 1, 3)) {
            ++lost;
            ++MidiLink::LostInputCounter();
            return Bytes();
        }
        return reply;
    };
    Start(ReceiveType::ProgramBankA + 1);
    ASSERT_TRUE(synth.Pump([] { return !Q_Declar::Receive_ON; }));
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(questions, 0);
    // That one request twice, every other once.
    EXPECT_EQ(std::count(synth.received.begin(), synth.received.end(), FromHex("F0 01 20 01 10 01 03 F7")), 2);
    EXPECT_EQ(synth.received.size(), 2u * 128u + 1u);
    for (int p = 0; p < 128; ++p) {
        ASSERT_EQ(Q_Declar::RVZ_PROG[1][p]->Data, synth.programs[1][p]) << p;
        ASSERT_EQ(Q_Declar::RVZ_PROG[1][p]->Name, synth.names[1][p]) << p;
    }
}

// The user answered the watchdog's question with Cancel: the receive stays where it stopped,
// whatever is lost afterwards.
TEST_F(ReceiveLossTest, AReceiveLeftWhereItStoppedIsNotResumedByALaterLoss)
{
    FakeSynth synth;
    bool dropped = false;
    synth.alter = [&](const Bytes& reply) {
        if (dropped || !IsReply(reply, 0x02, 0, 4)) return reply;
        dropped = true;
        return Bytes();
    };
    M_REC* w = Start(ReceiveType::ProgramBankA);
    ASSERT_TRUE(synth.Pump([&] { return dropped; }));
    ZZZZZ::InstallOpenBox([](QObject*, const std::string&, ZZZZZ::Answered answered) { answered(0); });
    w->TimerREC_Action();
    ASSERT_FALSE(w->Asking());
    const std::size_t requests = synth.received.size();
    ++MidiLink::LostInputCounter();
    w->CheckLosses();
    EXPECT_EQ(synth.received.size(), requests);
    EXPECT_TRUE(Q_Declar::Receive_ON);
    EXPECT_FALSE(w->TimerREC->isActive());
}

}  // namespace
