// An output port's ring: messages whole and in order across the ring's end, and the mark that takes
// a message back, which either wins before the process callback takes the message or says that it
// left, also with both sides running at once.
#include "midi/jack/jack_out_ring.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/test_env.h"

namespace {

using JackMidi::OutRing;

// The process callback's side, as it is done in each cycle: the first message, passed over when
// taken back, else claimed and copied out.
struct Reader {
    explicit Reader(OutRing& r) : ring(r) {}
    OutRing& ring;
    std::vector<std::string> left;
    std::size_t passedOver = 0;

    // One message out of the ring, if there is one; false when there is none.
    bool TakeOne()
    {
        OutRing::Next next;
        if (!ring.Peek(next)) return false;
        if (next.takenBack || !ring.Claim()) {
            ++passedOver;
        } else {
            std::string bytes(next.length, '\0');
            ring.Copy(next, reinterpret_cast<unsigned char*>(bytes.data()));
            left.push_back(bytes);
        }
        ring.Drop(next);
        return true;
    }
    void TakeAll()
    {
        while (TakeOne()) {
        }
    }
};

OutRing::Ticket Put(OutRing& ring, const std::string& message, std::int64_t dueUs = 0)
{
    return ring.Put(reinterpret_cast<const unsigned char*>(message.data()), static_cast<std::uint32_t>(message.size()),
                    dueUs);
}

class OutRingTest : public ::testing::Test
{
protected:
    std::unique_ptr<OutRing> ring = std::make_unique<OutRing>();
    Reader reader{*ring};
};

TEST_F(OutRingTest, AMessageTakenBackBeforeTheCycleReachesItNeverLeavesAndThoseAroundItDo)
{
    const auto a = Put(*ring, "request a", 100), b = Put(*ring, "request b", 200), c = Put(*ring, "edit");
    ASSERT_TRUE(a && b && c);
    OutRing::Next next;
    ASSERT_TRUE(ring->Peek(next));
    EXPECT_EQ(next.length, 9u);
    EXPECT_EQ(next.dueUs, 100);
    EXPECT_TRUE(ring->Holds(b));
    EXPECT_TRUE(ring->TakeBack(b));
    EXPECT_TRUE(ring->Holds(b));  // until the cycle passes over it
    reader.TakeAll();
    EXPECT_EQ(reader.left, (std::vector<std::string>{"request a", "edit"}));
    EXPECT_EQ(reader.passedOver, 1u);
    for (const auto t : {a, b, c}) EXPECT_FALSE(ring->Holds(t));
}

// Claimed first, the message is in the port's buffer: taking it back fails and says it left, as
// it does once the ring let it go, and once its room holds another message (which it leaves be).
TEST_F(OutRingTest, TakingBackAMessageTheCycleClaimedOrLetGoSaysItLeftAndChangesNothing)
{
    // Messages of 40 bytes take 64 in the ring (the header's 24 with them): after a round of them
    // the next one stands where the first one stood.
    const std::string filler(40, 'x');
    const auto claimed = Put(*ring, filler);
    OutRing::Next next;
    ASSERT_TRUE(ring->Peek(next));
    ASSERT_TRUE(ring->Claim());
    EXPECT_TRUE(ring->Holds(claimed));
    EXPECT_FALSE(ring->TakeBack(claimed));
    ring->Drop(next);
    EXPECT_FALSE(ring->Holds(claimed));
    EXPECT_FALSE(ring->TakeBack(claimed));

    for (std::size_t put = 1; put < OutRing::kBytes / 64; ++put) {
        ASSERT_TRUE(Put(*ring, filler));
        reader.TakeAll();
    }
    const auto now = Put(*ring, "now");
    ASSERT_EQ(now - 1, OutRing::kBytes);  // in the first one's place
    EXPECT_FALSE(ring->TakeBack(claimed));
    EXPECT_FALSE(ring->TakeBack(0));
    reader.left.clear();
    reader.TakeAll();
    EXPECT_EQ(reader.left, std::vector<std::string>{"now"});
    EXPECT_FALSE(ring->Holds(now));
}

// Records of every length, their headers and bytes across the ring's end again and again, come
// out whole with their times; a full ring takes nothing more until room is made.
TEST_F(OutRingTest, MessagesComeOutWholeAcrossTheRingsEndAndAFullRingRefuses)
{
    std::size_t next = 0;
    for (int round = 0; round < 4000; ++round) {
        const std::string message(static_cast<std::size_t>(1 + round % 301), static_cast<char>('a' + round % 26));
        ASSERT_TRUE(Put(*ring, message, round + 1));
        OutRing::Next head;
        ASSERT_TRUE(ring->Peek(head));
        EXPECT_EQ(head.dueUs, round + 1);
        reader.TakeOne();
        ASSERT_EQ(reader.left.size(), ++next);
        ASSERT_EQ(reader.left.back(), message) << round;
    }
    // Filled up: what it took comes out whole, and it takes more once there is room.
    std::vector<std::string> accepted;
    for (int n = 0;; ++n) {
        const std::string message = std::to_string(n) + std::string(static_cast<std::size_t>(n % 200), 'f');
        if (!Put(*ring, message)) break;
        accepted.push_back(message);
    }
    ASSERT_GT(accepted.size(), 0u);
    reader.left.clear();
    reader.TakeOne();
    EXPECT_TRUE(Put(*ring, "after"));
    reader.TakeAll();
    accepted.push_back("after");
    EXPECT_EQ(reader.left, accepted);
}

// The main thread takes messages back while the process callback takes them out, both at full
// speed: each message either left or was taken back, never both and never neither, and TakeBack
// says which.
TEST_F(OutRingTest, EachMessageEitherLeavesOrIsTakenBackWhateverTheTwoSidesDoAtOnce)
{
    constexpr int kMessages = 200000;
    std::atomic<bool> done{false};
    std::vector<int> left;
    left.reserve(kMessages);
    std::size_t passedOver = 0;
    std::thread process([&] {
        OutRing::Next next;
        for (;;) {
            if (!ring->Peek(next)) {
                if (done.load()) return;
                std::this_thread::yield();
                continue;
            }
            if (next.takenBack || !ring->Claim()) {
                ++passedOver;
            } else {
                int n = 0;
                ring->Copy(next, reinterpret_cast<unsigned char*>(&n));
                left.push_back(n);
            }
            ring->Drop(next);
        }
    });
    std::vector<bool> takenBack(kMessages, false);
    std::vector<OutRing::Ticket> tickets;
    std::size_t firstHeld = 0;
    for (int n = 0; n < kMessages; ++n) {
        OutRing::Ticket t;
        while (!(t = ring->Put(reinterpret_cast<const unsigned char*>(&n), sizeof n, 0))) std::this_thread::yield();
        tickets.push_back(t);
        // Every third message taken back at once; now and then, whatever is still held.
        if (n % 3 == 0) takenBack[n] = ring->TakeBack(t);
        if (n % 101 == 0) {
            for (std::size_t i = firstHeld; i < tickets.size(); ++i)
                if (!takenBack[i] && ring->Holds(tickets[i]) && i % 2) takenBack[i] = ring->TakeBack(tickets[i]);
            firstHeld = tickets.size();
        }
    }
    done = true;
    process.join();

    std::size_t expectedLeft = 0;
    for (int n = 0; n < kMessages; ++n) expectedLeft += takenBack[n] ? 0 : 1;
    ASSERT_EQ(left.size(), expectedLeft);
    EXPECT_EQ(passedOver, kMessages - expectedLeft);
    // In order, and exactly those not taken back.
    std::size_t i = 0;
    for (int n = 0; n < kMessages; ++n) {
        if (takenBack[n]) continue;
        ASSERT_EQ(left[i], n);
        ++i;
    }
    EXPECT_GT(passedOver, 0u);
}

}  // namespace
