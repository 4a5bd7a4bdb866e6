// One input cycle of a JACK port: messages handed on whole, and a cycle that cannot be read whole
// given up and counted, on a port buffer of the test's own.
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

    void Add(const Bytes& message)
    {
        std::size_t at = 0;
        for (const auto& e : events) at = static_cast<std::size_t>(e.data - block.data()) + e.size;
        std::memcpy(block.data() + at, message.data(), message.size());
        events.push_back({block.data() + at, message.size()});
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
    Taken taken;
    taken.lost = cycle.Take(buffer, buffer.block.data(), end ? end : buffer.End(),
                            [&](const unsigned char* data, std::size_t length) {
                                taken.messages.emplace_back(reinterpret_cast<const char*>(data), length);
                            });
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
    std::vector<Bytes> messages;
    auto sink = [&](const unsigned char* data, std::size_t length) {
        messages.emplace_back(reinterpret_cast<const char*>(data), length);
    };
    FakeBuffer empty;
    EXPECT_EQ(cycle.Take(empty, empty.block.data(), empty.End(), sink), 0u);
    // A cycle given up leaves nothing behind for the next one.
    FakeBuffer big;
    for (int i = 0; i < 10; ++i) big.Add(kDump);  // 110 bytes: more than the room beside
    EXPECT_EQ(cycle.Take(big, big.block.data(), big.End(), sink), 10u);
    FakeBuffer small;
    small.Add(kNote);
    EXPECT_EQ(cycle.Take(small, small.block.data(), small.End(), sink), 0u);
    EXPECT_EQ(messages, std::vector<Bytes>{kNote});
}

}  // namespace
