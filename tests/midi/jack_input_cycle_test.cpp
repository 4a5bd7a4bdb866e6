// One input cycle of a JACK port: messages handed on whole, a cycle that cannot be read whole
// given up and counted, and a buffer its writer left as it was read once only, on a port buffer of
// the test's own.
#include "midi/jack/jack_input_cycle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/test_env.h"

namespace {

using JackMidi::InputCycle;

// A port buffer: the events' bytes side by side in one block, as libjack keeps them. `meddle`
// runs once, after the given number of reads of an event: the writer filling the buffer anew.
struct FakeBuffer {
    std::vector<unsigned char> block = std::vector<unsigned char>(4096);
    std::vector<InputCycle::Event> events;
    mutable int reads = 0;
    int meddleAfter = -1;
    std::function<void(FakeBuffer&)> meddle;

    void Add(const Bytes& message, std::uint32_t frame = 0)
    {
        std::size_t at = 0;
        for (const auto& e : events) at = static_cast<std::size_t>(e.data - block.data()) + e.size;
        std::memcpy(block.data() + at, message.data(), message.size());
        events.push_back({block.data() + at, message.size(), frame});
    }
    std::uint32_t Count() const
    {
        Touch();
        return static_cast<std::uint32_t>(events.size());
    }
    bool Get(std::uint32_t i, InputCycle::Event& event) const
    {
        Touch();
        if (i >= events.size()) return false;
        event = events[i];
        return true;
    }
    const unsigned char* End() const { return block.data() + block.size(); }

private:
    void Touch() const
    {
        if (reads++ == meddleAfter && meddle) meddle(const_cast<FakeBuffer&>(*this));
    }
};

struct Taken {
    std::vector<Bytes> messages;
    std::size_t lost = 0;
};

Taken TakeCycle(const FakeBuffer& buffer, std::size_t stagingBytes = 1024, std::size_t events = 64,
                const unsigned char* end = nullptr)
{
    InputCycle cycle;
    cycle.Reserve(stagingBytes, events);
    InputCycle::Last last;
    Taken taken;
    taken.lost = cycle.Take(
        buffer, buffer.block.data(), end ? end : buffer.End(),
        [&](const unsigned char* data, std::size_t length) {
            taken.messages.emplace_back(reinterpret_cast<const char*>(data), length);
        },
        last);
    return taken;
}

const Bytes kDump = FromHex("F0 01 20 01 02 00 05 01 02 03 F7");
const Bytes kNote = FromHex("90 3C 64");
const Bytes kSensing = FromHex("FE");

TEST(JackInputCycleTest, AnUnchangedBufferIsHandedOnWholeAndInOrderWithoutActiveSensing)
{
    FakeBuffer buffer;
    for (const Bytes& m : {kDump, kSensing, kNote, FromHex("F8")}) buffer.Add(m);
    const Taken taken = TakeCycle(buffer);
    EXPECT_EQ(taken.lost, 0u);
    EXPECT_EQ(taken.messages, (std::vector<Bytes>{kDump, kNote, FromHex("F8")}));
}

// Whatever goes wrong, nothing of the cycle is handed on and every one of its events is counted.
TEST(JackInputCycleTest, ACycleThatCannotBeReadWholeIsGivenUpAndCounted)
{
    const struct {
        const char* what;
        int meddleAfter;  // reads before the writer comes in (-1: never)
        std::function<void(FakeBuffer&)> meddle;
        std::size_t stagingBytes = 1024;
        std::size_t events = 64;
        std::ptrdiff_t endAt = -1;  // where the port's buffer ends in the block (-1: the block's end)
    } cases[] = {
        {"an event comes in while the cycle is copied", 2, [](FakeBuffer& b) { b.Add(kNote); }},
        {"an event's bytes are written anew after they were copied", 4,
         [](FakeBuffer& b) { const_cast<unsigned char&>(b.events[1].data[1]) = 0x40; }},
        {"an event moves", 4, [](FakeBuffer& b) { b.events[0].data += 1; }},
        {"an event cannot be read", 1, [](FakeBuffer& b) { b.events.resize(1); }},
        {"the events take more bytes than the room beside", -1, {}, 12},
        {"more events than the room beside", -1, {}, 1024, 2},
        {"an event reaches beyond the port's buffer", -1, {}, 1024, 64, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeBuffer buffer;
        for (const Bytes& m : {kDump, kNote, kNote}) buffer.Add(m);
        buffer.meddleAfter = c.meddleAfter;
        buffer.meddle = c.meddle;
        const unsigned char* end = c.endAt < 0 ? nullptr : buffer.block.data() + c.endAt;
        const Taken taken = TakeCycle(buffer, c.stagingBytes, c.events, end);
        EXPECT_TRUE(taken.messages.empty());
        EXPECT_EQ(taken.lost, 3u);
    }
}

TEST(JackInputCycleTest, AnEmptyCycleLosesNothingAndTheNextCycleStartsAfresh)
{
    InputCycle cycle;
    cycle.Reserve(64, 8);
    InputCycle::Last last;
    std::vector<Bytes> messages;
    auto sink = [&](const unsigned char* data, std::size_t length) {
        messages.emplace_back(reinterpret_cast<const char*>(data), length);
    };
    FakeBuffer empty;
    EXPECT_EQ(cycle.Take(empty, empty.block.data(), empty.End(), sink, last), 0u);
    // A cycle given up leaves nothing behind for the next one.
    FakeBuffer big;
    for (int i = 0; i < 10; ++i) big.Add(kDump);  // 110 bytes: more than the room beside
    EXPECT_EQ(cycle.Take(big, big.block.data(), big.End(), sink, last), 10u);
    FakeBuffer small;
    small.Add(kNote);
    EXPECT_EQ(cycle.Take(small, small.block.data(), small.End(), sink, last), 0u);
    EXPECT_EQ(messages, std::vector<Bytes>{kNote});
}

// An input's cycles in a row, each reading the writer's buffer as it is then.
struct Cycles {
    InputCycle cycle;
    InputCycle::Last last;
    Cycles() { cycle.Reserve(1024, 64); }
    std::vector<Bytes> Take(const FakeBuffer& buffer)
    {
        std::vector<Bytes> messages;
        EXPECT_EQ(cycle.Take(
                      buffer, buffer.block.data(), buffer.End(),
                      [&](const unsigned char* data, std::size_t length) {
                          messages.emplace_back(reinterpret_cast<const char*>(data), length);
                      },
                      last),
                  0u);
        return messages;
    }
};

// A writer that has not run its cycle (late, or its port going) left its buffer as the input read
// it the cycle before: read again and again, its dump is handed on once. Once the writer cleared
// its buffer, the same dump is a message of its own again.
TEST(JackInputCycleTest, ABufferItsWriterLeftAsItWasIsHandedOnOnce)
{
    Cycles input;
    FakeBuffer written;
    written.Add(kDump, 17);
    written.Add(kNote, 40);
    const std::vector<Bytes> both{kDump, kNote};
    EXPECT_EQ(input.Take(written), both);
    EXPECT_TRUE(input.Take(written).empty());
    EXPECT_TRUE(input.Take(written).empty());
    EXPECT_TRUE(input.Take(FakeBuffer()).empty());  // the writer ran, with nothing to say
    EXPECT_EQ(input.Take(written), both);
    // Each input compares with its own cycle before.
    InputCycle::Last other;
    std::size_t handed = 0;
    input.cycle.Take(
        written, written.block.data(), written.End(), [&](const unsigned char*, std::size_t) { ++handed; }, other);
    EXPECT_EQ(handed, 2u);
}

// Cycles that only look like the one before are handed on whole, each time.
TEST(JackInputCycleTest, ACycleLikeTheOneBeforeButNotItIsHandedOn)
{
    const Bytes otherDump = FromHex("F0 01 20 01 02 00 06 01 02 03 F7");
    const struct {
        const char* what;
        std::vector<std::pair<Bytes, std::uint32_t>> first, second;  // messages at their frames
    } cases[] = {
        {"the same dump at another frame", {{kDump, 17}}, {{kDump, 18}}},
        {"another dump at the same frame", {{kDump, 17}}, {{otherDump, 17}}},
        {"the same dump after another message", {{kDump, 0}}, {{kNote, 0}, {kDump, 0}}},
        {"the same dump with a message more", {{kDump, 0}}, {{kDump, 0}, {kNote, 9}}},
        {"a clock tick at the same frame (no SysEx)", {{FromHex("F8"), 5}}, {{FromHex("F8"), 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Cycles input;
        for (const auto* messages : {&c.first, &c.second}) {
            FakeBuffer buffer;
            std::vector<Bytes> expected;
            for (const auto& [message, frame] : *messages) {
                buffer.Add(message, frame);
                expected.push_back(message);
            }
            EXPECT_EQ(input.Take(buffer), expected);
        }
    }
}

}  // namespace
