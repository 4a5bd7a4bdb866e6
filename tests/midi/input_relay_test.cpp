// The input relay between the platform's input thread and the main thread: the message ring,
// delivery in arrival order on the event loop, and the start-up hold.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <memory>
#include <thread>

#include "midi/input_arrival.h"
#include "midi/midi_platform.h"
#include "midi_test_support.h"
#include "support/test_env.h"

namespace {

using MidiPlatform::Input;
using MidiPlatform::MessageRing;

bool Push(MessageRing& ring, const Bytes& m)
{
    return ring.Push(reinterpret_cast<const unsigned char*>(m.data()), m.size());
}

void Receive(Input& input, const Bytes& m)
{
    input.Receive(reinterpret_cast<const unsigned char*>(m.data()), m.size());
}

std::vector<Bytes> PopAll(MessageRing& ring)
{
    std::vector<Bytes> out;
    Bytes m;
    while (ring.Pop(m)) out.push_back(m);
    return out;
}

TEST(MessageRingTest, KeepsOrderAcrossTheWrapAndWakesOncePerRun)
{
    auto ring = std::make_unique<MessageRing>();
    // Messages of odd lengths, so that lengths and bodies cross the end of the buffer.
    std::size_t seed = 0;
    for (int round = 0; round < 40; ++round) {
        std::vector<Bytes> sent;
        ring->Rearm();
        for (int k = 0; k < 50; ++k) {
            Bytes m(1 + (seed++ * 37) % 301, '\0');
            for (std::size_t i = 0; i < m.size(); ++i) m[i] = static_cast<char>((seed + i) & 0x7F);
            const bool wake = Push(*ring, m);
            EXPECT_EQ(wake, k == 0) << "round " << round << " message " << k;
            sent.push_back(m);
        }
        ASSERT_EQ(PopAll(*ring), sent) << "round " << round;
    }
    EXPECT_EQ(ring->TakeDropped(), 0u);
}

TEST(MessageRingTest, AMessageThatDoesNotFitIsCountedAndTheRestKept)
{
    auto ring = std::make_unique<MessageRing>();
    const Bytes big(MessageRing::kCapacity, '\x01');
    const Bytes small = FromHex("F0 01 20 01 12 F7");
    EXPECT_TRUE(Push(*ring, small));
    EXPECT_FALSE(Push(*ring, big));  // dropped; the reader is already due to wake
    EXPECT_FALSE(Push(*ring, small));
    EXPECT_EQ(PopAll(*ring), (std::vector<Bytes>{small, small}));
    EXPECT_EQ(ring->TakeDropped(), 1u);
    EXPECT_EQ(ring->TakeDropped(), 0u);
    // Filled up to the last byte, then nothing more fits until the reader takes some.
    ring->Rearm();
    const Bytes half(MessageRing::kCapacity / 2 - MessageRing::kHeaderBytes, '\x02');
    EXPECT_TRUE(Push(*ring, half));
    Push(*ring, half);
    Push(*ring, FromHex("F8"));
    EXPECT_EQ(ring->TakeDropped(), 1u);
    EXPECT_EQ(PopAll(*ring).size(), 2u);
}

TEST(MessageRingTest, AWriterThreadAndTheReaderKeepOrderAndAccountForEveryMessage)
{
    auto ring = std::make_unique<MessageRing>();
    constexpr int kMessages = 200000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < kMessages; ++i) {
            const unsigned char m[4] = {0xF0, static_cast<unsigned char>(i & 0x7F),
                                        static_cast<unsigned char>((i >> 7) & 0x7F),
                                        static_cast<unsigned char>((i >> 14) & 0x7F)};
            ring->Push(m, sizeof m);
        }
        done = true;
    });
    int taken = 0, last = -1;
    std::size_t dropped = 0;
    Bytes m;
    for (;;) {
        const bool finished = done;
        if (ring->Pop(m)) {
            ASSERT_EQ(m.size(), 4u);
            const int n = U8(m, 1) | (U8(m, 2) << 7) | (U8(m, 3) << 14);
            ASSERT_GT(n, last);  // never out of order, never twice
            last = n;
            ++taken;
        } else if (finished) {
            break;
        }
    }
    writer.join();
    dropped += ring->TakeDropped();
    EXPECT_GT(taken, 0);
    EXPECT_EQ(taken + dropped, static_cast<std::size_t>(kMessages));
}

class InputRelayTest : public ::testing::Test
{
protected:
    std::unique_ptr<Input> MakeInput(const std::string& tag)
    {
        return std::make_unique<Input>("Relay Test", RtMidi::RTMIDI_DUMMY,
                                       [this, tag](const Bytes& m) { handled.push_back(tag + " " + Hex(m)); });
    }
    void TearDown() override
    {
        if (MidiPlatform::InputHeld()) MidiPlatform::ReleaseInput();
    }
    std::vector<std::string> handled;
};

// The handler learns when its message arrived on the input's thread, not when the main thread
// took it: directly, and after the start-up hold.
TEST_F(InputRelayTest, TheHandlerSeesWhenItsMessageArrivedOnTheInputsThread)
{
    using Clock = InputArrival::Clock;
    std::vector<Clock::time_point> seen;
    Input input("Relay Test", RtMidi::RTMIDI_DUMMY, [&](const Bytes&) { seen.push_back(InputArrival::Current()); });
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held);
        seen.clear();
        if (held) MidiPlatform::HoldInput();
        std::vector<std::pair<Clock::time_point, Clock::time_point>> around;
        std::thread port([&] {
            for (int i = 0; i < 3; ++i) {
                const auto before = Clock::now();
                Receive(input, MakeBytes({0xB0, 7, i}));
                around.push_back({before, Clock::now()});
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        port.join();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the main thread is late
        const auto late = Clock::now();
        QCoreApplication::processEvents();  // the wake-up the input's thread left
        if (held) MidiPlatform::ReleaseInput();
        ASSERT_EQ(seen.size(), 3u);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_GE(seen[i], around[i].first) << i;
            EXPECT_LE(seen[i], around[i].second) << i;
        }
        EXPECT_LT(around.back().second, late);
    }
    // Outside a handler it is now.
    const auto before = Clock::now();
    EXPECT_GE(InputArrival::Current(), before);
}

TEST_F(InputRelayTest, MessagesFromAnotherThreadReachTheHandlerOnTheEventLoopInOrder)
{
    auto input = MakeInput("in");
    std::thread port([&] {
        for (int i = 0; i < 300; ++i) Receive(*input, MakeBytes({0xB0, 7, i & 0x7F}));
    });
    port.join();
    EXPECT_TRUE(handled.empty());  // never on the sending thread, never inside the send
    ASSERT_TRUE(WaitFor([&] { return handled.size() == 300; }));
    for (int i = 0; i < 300; ++i) EXPECT_EQ(handled[i], "in " + Hex(MakeBytes({0xB0, 7, i & 0x7F})));
}

TEST_F(InputRelayTest, StartUpHoldKeepsEverythingUntilReleasedThenHandsItOnInOrder)
{
    auto synth = MakeInput("synth");
    auto keyboard = MakeInput("kbd");
    auto closed = MakeInput("closed");
    MidiPlatform::HoldInput();
    Receive(*synth, FromHex("F0 01 20 01 11 00 00 F7"));
    Receive(*keyboard, FromHex("90 3C 64"));
    Receive(*closed, FromHex("F8"));
    Pause(50);
    Receive(*synth, FromHex("F0 01 20 01 12 F7"));
    Pause(50);
    EXPECT_TRUE(handled.empty());
    EXPECT_TRUE(MidiPlatform::InputHeld());

    closed.reset();  // what a port closed meanwhile received goes with it
    EXPECT_EQ(MidiPlatform::ReleaseInput(), 0u);
    EXPECT_FALSE(MidiPlatform::InputHeld());
    EXPECT_EQ(handled,
              (std::vector<std::string>{"synth F0 01 20 01 11 00 00 F7", "kbd 90 3C 64", "synth F0 01 20 01 12 F7"}));
    // After the release every message goes straight on.
    Receive(*keyboard, FromHex("80 3C 00"));
    ASSERT_TRUE(WaitFor([&] { return handled.size() == 4; }));
    EXPECT_EQ(handled.back(), "kbd 80 3C 00");
}

TEST_F(InputRelayTest, AFullHoldDropsTheRestAndSaysHowMany)
{
    auto synth = MakeInput("synth");
    MidiPlatform::HoldInput();
    // Sent in batches the ring can carry, each taken into the hold before the next.
    const std::size_t total = MidiPlatform::kMaxHeldMessages + 25;
    for (std::size_t i = 0; i < total; ++i) {
        Receive(*synth, FromHex("F8"));
        if (i % 1000 == 999) Pause(5);
    }
    Pause(20);
    EXPECT_TRUE(handled.empty());
    EXPECT_EQ(MidiPlatform::ReleaseInput(), 25u);
    EXPECT_EQ(handled.size(), MidiPlatform::kMaxHeldMessages);
}

}  // namespace
