// The identity request: one for every ask made together, paced, never during a transfer, and repeated on time.
#include "midi/identity_request.h"

#include <QElapsedTimer>
#include <algorithm>

#include "midi/output_queue.h"
#include "midi_test_support.h"

namespace {

const Bytes kRequest = FromHex("F0 7E 7F 06 01 F7");

// When each identity request was handed to the send interface, from the test's start.
class RequestTimes
{
public:
    RequestTimes() : tap_(MidiTap::AddListener([this](const Bytes& m, bool) { Heard(m); })) { clock_.start(); }
    ~RequestTimes() { MidiTap::RemoveListener(tap_); }
    RequestTimes(const RequestTimes&) = delete;
    RequestTimes& operator=(const RequestTimes&) = delete;
    std::vector<qint64> at;

private:
    void Heard(const Bytes& m)
    {
        if (m == kRequest) at.push_back(clock_.elapsed());
    }
    QElapsedTimer clock_;
    int tap_;
};

// Every ask so far has been served: nothing waits to leave.
bool AllServed()
{
    return WaitFor([] { return !IdentityRequest::Waiting(); });
}

using IdentityRequestTest = MidiTest;

TEST_F(IdentityRequestTest, AsksMadeTogetherSendOneRequestAndSoonAfterOneMoreOnceItsTimeHasCome)
{
    RequestTimes requests;
    // A window shown, its two ports chosen, the link watch finding them: one question.
    Midi_Module::POLL();
    Midi_Module::POLL();
    IdentityRequest::Ask();
    Midi_Module::POLL();
    ASSERT_TRUE(AllServed());
    ASSERT_EQ(requests.at.size(), 1u);
    EXPECT_EQ(IdentityRequest::HandedOver(), 1u);

    // Asked again at once (another port chosen): the asks wait for the spacing, and are one.
    Midi_Module::POLL();
    IdentityRequest::Ask();
    ASSERT_TRUE(AllServed());
    ASSERT_EQ(requests.at.size(), 2u);
    EXPECT_GE(requests.at[1] - requests.at[0], IdentityRequest::kSpacingMs);
}

TEST_F(IdentityRequestTest, NoRequestLeavesWhileATransferRunsAndOneDoesOnceItIsOver)
{
    RequestTimes requests;
    Q_Declar::Receive_ON = true;
    Midi_Module::POLL();
    // The ask has been looked at (it would have left by now) and waits.
    QCoreApplication::processEvents();
    EXPECT_TRUE(IdentityRequest::Waiting());
    EXPECT_TRUE(requests.at.empty());
    // The watch's repeat does not even ask meanwhile.
    IdentityRequest::Cancel();
    IdentityRequest::AskAgainIfDue();
    EXPECT_FALSE(IdentityRequest::Waiting());

    Midi_Module::POLL();
    QCoreApplication::processEvents();
    Q_Declar::Receive_ON = false;
    ASSERT_TRUE(AllServed());
    EXPECT_EQ(requests.at.size(), 1u);
}

// The synthesizer says who it is (answering a request that left before) while another ask waits
// to leave: the answer serves it, and nothing more is asked.
TEST_F(IdentityRequestTest, AnAnswerThatComesWhileAnAskWaitsServesIt)
{
    RequestTimes requests;
    Midi_Module::POLL();
    ASSERT_TRUE(IdentityRequest::Waiting());
    Midi_Rovovez_Module::SysexFilter(FromHex("F0 7E 00 06 02 01 20 00 00 00 31 02 10 00 F7"));
    EXPECT_FALSE(IdentityRequest::Waiting());
    // Once the request would have left (the asks of a turn leave as the event loop runs again).
    QCoreApplication::processEvents();
    ASSERT_TRUE(WaitFor([] { return OutputQueue::get().Idle(); }));
    EXPECT_TRUE(requests.at.empty());
    EXPECT_EQ(IdentityRequest::HandedOver(), 0u);
}

TEST_F(IdentityRequestTest, TheRepeatAsksOnlyOnceItsTimeHasPassedSinceTheLastRequest)
{
    RequestTimes requests;
    IdentityRequest::SetRepeatMsForTests(1500);
    // Nothing asked yet: the repeat asks at once.
    IdentityRequest::AskAgainIfDue();
    ASSERT_TRUE(AllServed());
    ASSERT_EQ(requests.at.size(), 1u);

    IdentityRequest::AskAgainIfDue();
    EXPECT_FALSE(IdentityRequest::Waiting());
    ASSERT_TRUE(WaitFor([] { return IdentityRequest::SinceLastMs() >= IdentityRequest::RepeatMs(); }, 20000));
    IdentityRequest::AskAgainIfDue();
    ASSERT_TRUE(AllServed());
    ASSERT_EQ(requests.at.size(), 2u);
    EXPECT_GE(requests.at[1] - requests.at[0], 1500);
}

}  // namespace
