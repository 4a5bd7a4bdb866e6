// Receipts: one fate per message, told once; the output queue waits for a message's receipt before
// the pause after it; what is dropped or cannot be handed over is lost at once.
#include "midi/receipts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "midi/backends/midi_pc_backend.h"
#include "midi/midi_backends.h"
#include "midi/midi_platform.h"
#include "midi/midi_send.h"
#include "midi/output_queue.h"
#include "support/test_env.h"

namespace {

using Clock = Receipts::Clock;
using Receipts::Fate;

Fate FateOf(Receipts::Ticket ticket)
{
    const auto receipt = Receipts::Of(ticket);
    return receipt ? receipt->fate : Fate::Waiting;
}

// The first word on a ticket is its fate: a message taken back stays lost whatever its port says
// later, one that left stays left. Whoever waits for it is told once, at once when it is settled
// already.
TEST(ReceiptsTest, TheFirstWordOnATicketIsItsFateAndTheWaitingAreToldOnce)
{
    const auto at = Clock::now();
    const Receipts::Ticket left = Receipts::Issue(), lost = Receipts::Issue(), waiting = Receipts::Issue();
    EXPECT_EQ(FateOf(left), Fate::Waiting);
    std::vector<Fate> told;
    Receipts::WhenSettled(left, [&](const Receipts::Receipt& r) { told.push_back(r.fate); });
    EXPECT_EQ(Receipts::Awaited(), 1u);
    const std::uint64_t lostBefore = Receipts::LostCount();
    Receipts::Left(left, at);
    Receipts::Lost(left);
    Receipts::Lost(lost);
    Receipts::Left(lost, at);
    EXPECT_EQ(told, std::vector<Fate>{Fate::Left});
    EXPECT_EQ(Receipts::Of(left)->at, at);
    EXPECT_EQ(FateOf(lost), Fate::Lost);
    EXPECT_EQ(Receipts::LostCount() - lostBefore, 1u);
    EXPECT_EQ(Receipts::Awaited(), 0u);
    Receipts::WhenSettled(lost, [&](const Receipts::Receipt& r) { told.push_back(r.fate); });
    EXPECT_EQ(told, (std::vector<Fate>{Fate::Left, Fate::Lost}));
    EXPECT_EQ(FateOf(waiting), Fate::Waiting);
    // Nothing names ticket 0: whoever waits for it hears of no message that left.
    Receipts::WhenSettled(0, [&](const Receipts::Receipt& r) { told.push_back(r.fate); });
    EXPECT_EQ(told.back(), Fate::Lost);
}

// A port that hands a message over and tells its fate later, as a JACK port does from its cycle.
class HoldingPort : public OutputPort
{
public:
    void Send(const Bytes& message, Clock::time_point, Receipts::Ticket ticket) override
    {
        handed.push_back(message);
        handedAt.push_back(Clock::now());
        tickets.push_back(ticket);
    }
    void Write(const Bytes& message) override { Send(message, {}, 0); }
    void Close() override {}
    std::vector<Bytes> handed;
    std::vector<Clock::time_point> handedAt;
    std::vector<Receipts::Ticket> tickets;
};

class ReceiptQueueTest : public ::testing::Test
{
protected:
    void TearDown() override { queue.Clear(); }
    OutputQueue& queue = OutputQueue::get();
};

// The pause after a message runs from when it left, as its receipt says, not from its handover:
// the queue waits for the receipt. A message that left late (its port held it) is followed no
// sooner than its wire time and rest after it left; one lost took no time on the cable, and what
// follows it waits for nothing.
TEST_F(ReceiptQueueTest, ThePauseAfterAMessageRunsFromItsReceiptAndTheQueueWaitsForIt)
{
    using namespace std::chrono_literals;
    auto port = std::make_shared<HoldingPort>();
    const Receipts::Ticket dump = Receipts::Issue(), name = Receipts::Issue(), next = Receipts::Issue();
    queue.Transfer({{0,
                     [&] {
                         queue.Write(port, "dump", dump);
                         queue.PauseAfterWire(dump, 30ms, 0us);
                     }},
                    {0,
                     [&] {
                         queue.Write(port, "name", name);
                         queue.PauseAfterWire(name, 5ms, 10ms);
                     }},
                    {0, [&] { queue.Write(port, "next", next); }}});
    ASSERT_EQ(port->handed, std::vector<Bytes>{"dump"});
    EXPECT_EQ(port->tickets, std::vector<Receipts::Ticket>{dump});
    // However long the port holds it, nothing follows it before its receipt.
    EXPECT_FALSE(WaitUntil([&] { return port->handed.size() > 1; }, 100));
    EXPECT_FALSE(queue.Idle());
    // It left a moment ago, late: the name follows 30 ms after that, not after the handover.
    const auto left = Clock::now() - 10ms;
    Receipts::Left(dump, left);
    EXPECT_EQ(queue.Due(), left + 30ms);
    ASSERT_TRUE(WaitUntil([&] { return port->handed.size() == 2; }));
    EXPECT_GE(port->handedAt[1], left + 30ms);
    // The name never went: the next message waits for nothing after it, and goes as it is told.
    Receipts::Lost(name);
    EXPECT_EQ(port->handed, (std::vector<Bytes>{"dump", "name", "next"}));
}

// What never reaches a port is lost at once: a message dropped from the queue (a cancelled
// transfer's, a cleared queue's), one handed to an output that is closed, one for a back end with
// no port to the synthesizer.
TEST_F(ReceiptQueueTest, WhatIsDroppedOrCannotBeHandedOverIsLostAtOnce)
{
    using namespace std::chrono_literals;
    auto port = std::make_shared<HoldingPort>();
    const Receipts::Ticket queued = Receipts::Issue(), cancelled = Receipts::Issue();
    // Queued behind a pause, then the queue is emptied.
    queue.Pause(10000);
    queue.Write(port, "queued", queued);
    queue.Clear();
    EXPECT_EQ(FateOf(queued), Fate::Lost);
    // A step that runs ahead leaves its message waiting in the queue for a port that keeps no
    // time, and its transfer is cancelled then.
    int transfer = 0;
    transfer = queue.Transfer({{static_cast<int>(OutputQueue::kAhead.count()) + 5,
                                [&] {
                                    queue.Write(port, "ahead", cancelled);
                                    queue.Cancel(transfer);
                                },
                                Clock::now(), true}});
    ASSERT_TRUE(WaitUntil([&] { return FateOf(cancelled) != Fate::Waiting; }));
    EXPECT_EQ(FateOf(cancelled), Fate::Lost);
    EXPECT_TRUE(port->handed.empty());

    MidiPlatform::Output closed("test", RtMidi::RTMIDI_DUMMY);
    const Receipts::Ticket toClosed = Receipts::Issue();
    closed.Send("message", toClosed);
    EXPECT_EQ(FateOf(toClosed), Fate::Lost);

    // The back end in use has no port to the synthesizer (it does not run).
    MidiBackEnds::Use(Midi_PC_Module::BackEnd());
    EXPECT_EQ(FateOf(Midi_Module::Send_sysex(true, "\xF0\x01\xF7")), Fate::Lost);
}

}  // namespace
