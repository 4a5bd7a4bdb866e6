// The paced output queue: order, pauses, transfers with progress and cancel, ports closed after
// their last message, and callers that never wait.
#include "midi/output_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "support/test_env.h"

namespace {

using Clock = OutputQueue::Clock;

// What reached the ports, in one log across ports: (port name, message, when).
struct Wire {
    struct Entry {
        std::string port;
        Bytes message;
        Clock::time_point at;
    };
    std::vector<Entry> entries;
    std::vector<std::string> Order() const
    {
        std::vector<std::string> order;
        for (const auto& e : entries) order.push_back(e.port + ":" + e.message);
        return order;
    }
    double GapMs(std::size_t i) const { return Ms(entries[i].at - entries[i - 1].at); }
    static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
};

class RecordingPort : public OutputPort
{
public:
    RecordingPort(Wire& wire, std::string name) : wire_(wire), name_(std::move(name)) {}
    void Write(const Bytes& message) override { wire_.entries.push_back({name_, message, Clock::now()}); }
    void Close() override
    {
        closed = true;
        closedAt = Clock::now();
    }
    bool closed = false;
    Clock::time_point closedAt{};

private:
    Wire& wire_;
    std::string name_;
};

// A port that takes messages ahead of their time, as a JACK port does: each is logged with the
// time it is to leave, and held until the test lets it leave (Leave); until then it can be taken
// back. Messages are named by their number, from 1 on, as handed over.
class TimeKeepingPort : public RecordingPort
{
public:
    using RecordingPort::RecordingPort;
    enum class Fate { Held, Left, TakenBack };
    bool KeepsTime() const override { return true; }
    void Write(const Bytes& message) override
    {
        RecordingPort::Write(message);
        fates.push_back(Fate::Held);
    }
    void WriteAt(const Bytes& message, Clock::time_point at) override
    {
        Write(message);
        due.push_back(at);
    }
    std::uint64_t LastHanded() const override { return fates.size(); }
    bool Holds(std::uint64_t n) const override { return fates.at(n - 1) == Fate::Held; }
    bool TakeBack(std::uint64_t n) override
    {
        if (fates.at(n - 1) != Fate::Held) return false;
        fates[n - 1] = Fate::TakenBack;
        return true;
    }
    void Leave(std::uint64_t n) { fates.at(n - 1) = Fate::Left; }
    bool CopiesForOthers() const override { return forOthers; }
    bool forOthers = false;
    std::vector<Clock::time_point> due;  // of each message written ahead
    std::vector<Fate> fates;             // of each message handed over
};

class OutputQueueTest : public ::testing::Test
{
protected:
    void TearDown() override { queue.Clear(); }
    std::shared_ptr<RecordingPort> Port(const std::string& name) { return std::make_shared<RecordingPort>(wire, name); }
    bool Drained(int ms = 3000) { return queue.WaitUntilIdle(ms); }

    OutputQueue& queue = OutputQueue::get();
    Wire wire;
};

// Some of what the queue does shows only where the test itself got past a point before a pause
// it set had ended, and a machine busy elsewhere holds this thread that long now and then (never
// round after round). A round sets `inTime` when it was, having checked what holds at any speed;
// it runs again until one was, up to kRounds times. A queue that makes its caller wait out a
// pause is never in time.
template <class Round>
void UntilARoundIsInTime(Round round)
{
    constexpr int kRounds = 50;
    for (int i = 0; i < kRounds; ++i) {
        bool inTime = false;
        round(inTime);
        if (inTime || ::testing::Test::HasFatalFailure()) return;
    }
    ADD_FAILURE() << "no round of " << kRounds << " got past the start of its pause before the pause ended";
}

TEST_F(OutputQueueTest, AnIdleQueueWritesAtOnceInOrderAcrossPorts)
{
    auto synth = Port("synth"), thru = Port("thru");
    queue.Write(synth, "a");
    queue.Write(thru, "b");
    queue.Write(synth, "c");
    EXPECT_EQ(wire.Order(), (std::vector<std::string>{"synth:a", "thru:b", "synth:c"}));
    EXPECT_TRUE(queue.Idle());
    queue.Write(synth, "");  // nothing to send
    queue.Write(nullptr, "d");
    EXPECT_EQ(wire.entries.size(), 3u);
}

TEST_F(OutputQueueTest, APauseHoldsEveryLaterMessageAndTheCallerNeverWaits)
{
    using namespace std::chrono_literals;
    auto synth = Port("synth"), thru = Port("thru");
    const std::vector<int> pauses = {0, 100, 5, 0, 25};
    UntilARoundIsInTime([&](bool& inTime) {
        wire.entries.clear();
        for (std::size_t i = 0; i < pauses.size(); ++i) {
            queue.Pause(pauses[i]);
            queue.Write(i % 2 ? thru : synth, std::string(1, static_cast<char>('a' + i)));
        }
        const std::vector<std::string> handed = wire.Order();
        const bool idle = queue.Idle();
        // The first leaves at once; the 100 ms pause after it begins as it has left.
        ASSERT_FALSE(handed.empty());
        EXPECT_EQ(handed[0], "synth:a");
        inTime = Clock::now() < wire.entries[0].at + 100ms;
        if (inTime) {
            // The calls returned with the rest waiting behind the pause: none of them waited it out.
            EXPECT_EQ(handed, std::vector<std::string>{"synth:a"});
            EXPECT_FALSE(idle);
        }
        ASSERT_TRUE(Drained());
        EXPECT_EQ(wire.Order(), (std::vector<std::string>{"synth:a", "thru:b", "synth:c", "thru:d", "synth:e"}));
        // Never early; how late is the event loop's own delay (measured by the pacing benchmark).
        for (std::size_t i = 1; i < pauses.size(); ++i) EXPECT_GE(wire.GapMs(i), pauses[i]) << i;
    });
}

// The timer counts whole milliseconds: it is set to fire no later than the pause ends (the rest
// is waited out to the microsecond), never rounded up past it; a pause of 10.4 ms is 10.4 ms.
TEST_F(OutputQueueTest, APauseIsTimedFromTheClockNeverRoundedUpToAWholeMillisecond)
{
    using std::chrono::microseconds;
    auto synth = Port("synth");
    for (const microseconds pause : {microseconds(11000), microseconds(10400), microseconds(10600), microseconds(5000),
                                     microseconds(700), microseconds(1000)}) {
        SCOPED_TRACE(pause.count());
        UntilARoundIsInTime([&](bool& inTime) {
            wire.entries.clear();
            queue.Write(synth, "a");
            const auto before = Clock::now();
            queue.Pause(pause);
            queue.Write(synth, "b");
            const std::size_t handed = wire.entries.size();
            const auto wakes = queue.WakesAt();
            const auto after = Clock::now();
            // The pause runs from the moment the queue reached it (within the call), to the
            // microsecond, whenever this thread got on.
            const auto due = queue.Due();
            EXPECT_GE(due, before + pause);
            EXPECT_LE(due, after + pause);
            // Handed in before the pause ended, the second waits, and the queue wakes for it no
            // later than the pause ends.
            inTime = after < due;
            if (inTime) {
                EXPECT_EQ(handed, 1u);
                EXPECT_LE(wakes, due);
            }
            ASSERT_TRUE(Drained());
            ASSERT_EQ(wire.Order(), (std::vector<std::string>{"synth:a", "synth:b"}));
            EXPECT_GE(wire.entries[1].at, due);
        });
    }
}

// A step that answers a reply waits its pause from the reply's arrival: the part of the pause
// already gone by when the queue reaches the step is not waited again.
TEST_F(OutputQueueTest, AStepPausesFromTheMomentItIsGivenNotFromWhenTheQueueReachesIt)
{
    using namespace std::chrono_literals;
    auto synth = Port("synth");
    UntilARoundIsInTime([&](bool& inTime) {
        wire.entries.clear();
        // 200 ms of the pause gone by.
        const auto replied = Clock::now() - 200ms;
        queue.Transfer({{300, [&] { queue.Write(synth, "request"); }, replied}});
        const std::size_t handed = wire.entries.size();
        const auto wakes = queue.WakesAt();
        inTime = Clock::now() < replied + 300ms;
        EXPECT_EQ(queue.Due(), replied + 300ms);
        if (inTime) {
            EXPECT_EQ(handed, 0u);
            EXPECT_LE(wakes, queue.Due());
        }
        // Reached after its whole pause has gone by: it leaves at once.
        queue.Transfer({{11, [&] { queue.Write(synth, "late"); }, Clock::now() - 20ms}});
        ASSERT_TRUE(Drained());
        ASSERT_EQ(wire.Order(), (std::vector<std::string>{"synth:request", "synth:late"}));
        EXPECT_GE(wire.entries[0].at, replied + 300ms);
    });
}

// Paced by a cable: a step that hands its dump over late (the main thread stalled before it, longer
// than the dump takes on the cable) never has the name follow sooner than the dump's wire time
// after it left (its receipt: here, as the port's call returned), though no rest is asked for
// between them. That lateness moves what follows once: the name, handed over when due, is
// followed by its own wire time and rest after it left, nothing more.
TEST_F(OutputQueueTest, AMessageHandedOverLateIsFollowedNoSoonerThanItsWireTimeAfterItLeft)
{
    using namespace std::chrono_literals;
    auto synth = Port("synth");
    const Receipts::Ticket dump = Receipts::Issue(), name = Receipts::Issue();
    Clock::time_point dumpHanded, nameDue, nextDue;
    const auto before = Clock::now();
    queue.Transfer({{0,
                     [&] {
                         std::this_thread::sleep_for(30ms);  // the stall
                         queue.Write(synth, "dump", dump);
                         dumpHanded = synth->lastWrite;
                         queue.PauseAfterWire(dump, 20ms, 0us);
                     }},
                    {0,
                     [&] {
                         nameDue = queue.Due();
                         queue.Write(synth, "name", name);
                         queue.PauseAfterWire(name, 5ms, 10ms);
                     }},
                    {0, [&] {
                         nextDue = queue.Due();
                         queue.Write(synth, "next");
                     }}});
    ASSERT_TRUE(Drained());
    ASSERT_EQ(wire.Order(), (std::vector<std::string>{"synth:dump", "synth:name", "synth:next"}));
    ASSERT_GE(dumpHanded, before + 30ms);
    // Counted from when it left, not from when the step was due (30 ms before).
    EXPECT_EQ(nameDue, Receipts::Of(dump)->at + 20ms);
    EXPECT_GE(wire.entries[1].at, nameDue);
    EXPECT_EQ(nextDue, Receipts::Of(name)->at + 15ms);
    EXPECT_GE(wire.entries[2].at, nextDue);
}

// What a late handover left idle on the cable stays: the idle time asked for after a message is
// counted from the cable's end of it, never cut short to catch up with the schedule.
TEST_F(OutputQueueTest, TheIdleTimeAfterAMessageOnTheCableIsNeverCutShort)
{
    using namespace std::chrono_literals;
    auto synth = Port("synth");
    std::optional<Clock::time_point> dueAfterLate;
    const Receipts::Ticket first = Receipts::Issue(), second = Receipts::Issue();
    queue.Transfer({{0,
                     [&] {
                         queue.Write(synth, "first", first);
                         queue.PauseAfterWire(first, 10ms, 5ms);
                     }},
                    {0,
                     [&] {
                         std::this_thread::sleep_for(6ms);  // handed over 6 ms late
                         queue.Write(synth, "second", second);
                         queue.PauseAfterWire(second, 10ms, 5ms);
                     }},
                    {0, [&] { dueAfterLate = queue.Due(); }}});
    ASSERT_TRUE(Drained());
    ASSERT_EQ(wire.entries.size(), 2u);
    ASSERT_TRUE(dueAfterLate);
    EXPECT_GE(wire.GapMs(1), 15.0);  // the first passed the cable, then 5 ms idle
    // The second started on the cable when it was handed over: 10 ms there, then 5 ms idle.
    EXPECT_GE(*dueAfterLate, wire.entries[1].at + 15ms);
}

TEST_F(OutputQueueTest, ATransferReportsProgressAndEndsAfterItsLastPause)
{
    auto synth = Port("synth");
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    std::optional<bool> done;
    Clock::time_point doneAt;
    std::vector<OutputQueue::Step> steps;
    for (int i = 0; i < 3; ++i)
        steps.push_back({i == 0 ? 0 : 20, [&, i] { queue.Write(synth, std::string(1, static_cast<char>('x' + i))); }});
    const int id = queue.Transfer(
        steps,
        [&](std::size_t sent, std::size_t total) {
            progress.push_back({sent, total});
        },
        [&](bool completed) {
            done = completed;
            doneAt = Clock::now();
        },
        30);
    EXPECT_GT(id, 0);
    // The first step has no pause: it left within the call. The 20 ms pause after it holds the
    // rest, as far as this thread got on before it ended.
    const std::size_t handed = wire.entries.size();
    ASSERT_GE(handed, 1u);
    EXPECT_EQ(wire.Order()[0], "synth:x");
    if (Clock::now() < wire.entries[0].at + std::chrono::milliseconds(20)) {
        EXPECT_EQ(handed, 1u);
    }
    // A message handed in meanwhile waits for the transfer: the order stays as handed in.
    queue.Write(synth, "later");
    ASSERT_TRUE(Drained());
    EXPECT_EQ(wire.Order(), (std::vector<std::string>{"synth:x", "synth:y", "synth:z", "synth:later"}));
    EXPECT_EQ(progress, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 3}, {2, 3}, {3, 3}}));
    ASSERT_TRUE(done.has_value());
    EXPECT_TRUE(*done);
    EXPECT_GE(Wire::Ms(doneAt - wire.entries[2].at), 29.5);
    EXPECT_GE(wire.GapMs(3), 29.5);  // what was handed in after the transfer waited out its last pause too
}

TEST_F(OutputQueueTest, CancelDropsWhatIsLeftOfThatTransferOnly)
{
    auto synth = Port("synth");
    int doneCalls = 0;
    std::optional<bool> done;
    int id = 0;
    std::vector<OutputQueue::Step> steps;
    for (int i = 0; i < 4; ++i) steps.push_back({10, [&, i] { queue.Write(synth, "step" + std::to_string(i)); }});
    id = queue.Transfer(
        steps,
        [&](std::size_t sent, std::size_t) {
            if (sent == 2) queue.Cancel(id);  // from inside its own progress
        },
        [&](bool completed) {
            ++doneCalls;
            done = completed;
        });
    queue.Write(synth, "other");
    ASSERT_TRUE(Drained());
    EXPECT_EQ(wire.Order(), (std::vector<std::string>{"synth:step0", "synth:step1", "synth:other"}));
    EXPECT_EQ(doneCalls, 1);
    EXPECT_FALSE(*done);
    queue.Cancel(id);  // a second cancel of a finished transfer does nothing
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(OutputQueueTest, APortClosesAfterItsMessagesAndTheSettleTimeWithoutHoldingOthers)
{
    using namespace std::chrono_literals;
    // The next port's message follows the old one's at once: it waits for no close. Where this
    // thread was held as long as the settle time between the two, the close was due before it.
    UntilARoundIsInTime([&](bool& inTime) {
        wire.entries.clear();
        auto old = Port("old"), next = Port("next");
        const auto start = Clock::now();
        queue.Pause(100);
        queue.Write(old, "last");
        queue.CloseWhenDrained(old, 60);
        queue.Write(next, "first");
        const bool held = queue.Holds(old.get()), closed = old->closed;
        // As far as this thread got on before the pause ended: the message waits, and the port with it.
        if (Clock::now() < start + 100ms) {
            EXPECT_TRUE(held);
            EXPECT_FALSE(closed);
        }
        ASSERT_TRUE(Drained());
        EXPECT_EQ(wire.Order(), (std::vector<std::string>{"old:last", "next:first"}));
        ASSERT_TRUE(old->closed);
        EXPECT_GE(Wire::Ms(old->closedAt - wire.entries[0].at), 59.5);
        EXPECT_FALSE(next->closed);
        EXPECT_FALSE(queue.Holds(old.get()));
        inTime = wire.GapMs(1) < 60.0;
        if (inTime) {
            EXPECT_LT(wire.entries[1].at, old->closedAt);
        }
    });
}

TEST_F(OutputQueueTest, APortHandedOverToCloseSendsNothingFromInsideTheCall)
{
    using namespace std::chrono_literals;
    // The owner replaces its port: it hands the old one over to close, then puts the new one in
    // place. A step due meanwhile must not run in between and send through the old port.
    UntilARoundIsInTime([&](bool& inTime) {
        wire.entries.clear();
        auto old = Port("old"), next = Port("next");
        std::shared_ptr<RecordingPort> current = old;
        const auto start = Clock::now();
        queue.Pause(100);
        queue.Write(old, "queued");
        queue.Transfer({{0, [&] { queue.Write(current, "step"); }}});
        inTime = Clock::now() < start + 100ms;
        if (!inTime) {
            // This thread was held past the pause: all of it may have left already.
            ASSERT_TRUE(Drained());
            EXPECT_EQ(wire.Order(), (std::vector<std::string>{"old:queued", "old:step"}));
            return;
        }
        ASSERT_TRUE(wire.entries.empty());
        // All of it is due; no event ran.
        while (Clock::now() <= queue.Due()) std::this_thread::sleep_for(1ms);
        queue.CloseWhenDrained(old, 0);
        EXPECT_TRUE(wire.entries.empty());
        current = next;
        ASSERT_TRUE(Drained());
        EXPECT_EQ(wire.Order(), (std::vector<std::string>{"old:queued", "next:step"}));
        EXPECT_TRUE(old->closed);
        EXPECT_FALSE(next->closed);
    });
}

TEST_F(OutputQueueTest, ClearEndsTransfersAndClosesWaitingPortsAtOnce)
{
    auto synth = Port("synth"), closing = Port("closing");
    queue.Write(closing, "m");
    queue.CloseWhenDrained(closing, 5000);
    std::optional<bool> done;
    // A pause no machine holds this thread through.
    queue.Transfer({{60000, [&] { queue.Write(synth, "never"); }}}, {}, [&](bool completed) { done = completed; });
    queue.Clear();
    EXPECT_TRUE(queue.Idle());
    EXPECT_TRUE(closing->closed);
    ASSERT_TRUE(done.has_value());
    EXPECT_FALSE(*done);
    queue.Write(synth, "now");  // and it is idle: the next message leaves at once
    EXPECT_EQ(wire.Order(), (std::vector<std::string>{"closing:m", "synth:now"}));
}

// A step that may run ahead is handed over within the call (no wake-up of the event loop for it)
// to a port that keeps time, due when its pause ends. A message the user sends meanwhile still
// waits its turn behind the pause. A transfer that reports its end runs at its time: its end is
// never told before the message leaves.
//
// What the queue does before a pause ends is looked at only where the test itself got that far
// before the pause ended (a machine busy elsewhere can hold it longer): a round that did not is
// checked for what holds at any speed, and run again.
TEST_F(OutputQueueTest, AStepThatMayRunAheadIsHandedToAPortThatKeepsTimeDueWhenItsPauseEnds)
{
    using namespace std::chrono_literals;
    UntilARoundIsInTime([&](bool& inTime) {
        wire.entries.clear();
        auto synth = std::make_shared<TimeKeepingPort>(wire, "synth");
        const auto replied = Clock::now();
        queue.Transfer({{11, [&] { queue.Write(synth, "request"); }, replied, true}});
        const std::vector<std::string> handed = wire.Order();
        const std::vector<Clock::time_point> due = synth->due;
        const auto wakes = queue.WakesAt();
        // Not idle until the request is due; a message after it follows the pause.
        queue.Write(synth, "edit");
        const std::size_t beforeTheEnd = wire.entries.size();
        inTime = Clock::now() < replied + 11ms;
        ASSERT_TRUE(Drained());
        ASSERT_EQ(wire.Order(), (std::vector<std::string>{"synth:request", "synth:edit"}));
        EXPECT_GE(wire.entries[1].at, replied + 11ms);
        if (!inTime) return;
        ASSERT_EQ(handed, std::vector<std::string>{"synth:request"});
        ASSERT_EQ(due.size(), 1u);
        EXPECT_EQ(due[0], replied + 11ms);
        EXPECT_EQ(wakes, Clock::time_point::max());
        EXPECT_EQ(beforeTheEnd, 1u);
    });

    UntilARoundIsInTime([&](bool& inTime) {
        wire.entries.clear();
        auto synth = std::make_shared<TimeKeepingPort>(wire, "synth");
        std::optional<Clock::time_point> ended;
        const auto from = Clock::now();
        queue.Transfer({{20, [&] { queue.Write(synth, "told"); }, from, true}}, {},
                       [&](bool) { ended = Clock::now(); });
        const std::size_t beforeTheEnd = wire.entries.size();
        inTime = Clock::now() < from + 20ms;
        ASSERT_TRUE(Drained());
        ASSERT_TRUE(ended);
        ASSERT_EQ(wire.Order(), std::vector<std::string>{"synth:told"});
        EXPECT_GE(*ended, from + 20ms);
        EXPECT_GE(wire.entries[0].at, from + 20ms);
        if (inTime) {
            EXPECT_EQ(beforeTheEnd, 0u);
        }
    });
}

// Ahead of its time only so far: a long pause is waited out until kAhead before its end; and a
// port that does not keep time gets the step's messages when they are due, in their place.
TEST_F(OutputQueueTest, AStepRunsAheadOnlyShortlyBeforeItsTimeAndOnlyForPortsThatKeepTime)
{
    using namespace std::chrono_literals;
    const auto pause = OutputQueue::kAhead + 150ms;
    UntilARoundIsInTime([&](bool& inTime) {
        wire.entries.clear();
        auto keeping = std::make_shared<TimeKeepingPort>(wire, "jack");
        const auto from = Clock::now();
        queue.Transfer({{static_cast<int>(pause.count()), [&] { queue.Write(keeping, "late"); }, from, true}});
        const std::size_t handed = wire.entries.size();
        const auto wakes = queue.WakesAt();
        inTime = Clock::now() < from + pause - OutputQueue::kAhead;
        if (inTime) {
            EXPECT_EQ(handed, 0u);
            EXPECT_LE(wakes, from + pause - OutputQueue::kAhead);
        }
        ASSERT_TRUE(Drained());
        ASSERT_EQ(wire.entries.size(), 1u);
        EXPECT_GE(wire.entries[0].at, from + pause - OutputQueue::kAhead);
        // Run ahead, it was handed over with its time; reached only once due (an event loop held up
        // on a busy machine), at its time.
        if (keeping->due.empty())
            EXPECT_GE(wire.entries[0].at, from + pause);
        else
            EXPECT_EQ(keeping->due, std::vector<Clock::time_point>{from + pause});
    });

    auto plain = Port("rtmidi");
    UntilARoundIsInTime([&](bool& inTime) {
        wire.entries.clear();
        const auto replied = Clock::now();
        queue.Transfer({{30,
                         [&] {
                             queue.Write(plain, "request");
                             queue.Write(plain, "name");
                         },
                         replied, true}});
        queue.Write(plain, "after");
        const std::size_t handed = wire.entries.size();
        inTime = Clock::now() < replied + 30ms;
        if (inTime) {
            EXPECT_EQ(handed, 0u);
        }
        ASSERT_TRUE(Drained());
        ASSERT_EQ(wire.Order(), (std::vector<std::string>{"rtmidi:request", "rtmidi:name", "rtmidi:after"}));
        EXPECT_GE(wire.entries[0].at, replied + 30ms);
    });
}

// Stopping a transfer takes back what its steps handed to a port that still holds it, also once
// the transfer is done (a step that ran ahead ends it at once), and says how many it took back;
// what has left stays sent, and other messages in the port are not touched. What a step that ran
// ahead left waiting in the queue for a port that keeps no time goes too.
TEST_F(OutputQueueTest, CancelTakesBackWhatItsStepsHandedToAPortThatStillHoldsIt)
{
    using Fate = TimeKeepingPort::Fate;
    auto jack = std::make_shared<TimeKeepingPort>(wire, "jack");
    auto plain = Port("rtmidi");
    auto from = Clock::now();
    const int request = queue.Transfer({{30, [&] { queue.Write(jack, "request"); }, from, true}});
    const int answered = queue.Transfer({{1, [&] { queue.Write(jack, "answered"); }, from, true}});
    ASSERT_EQ(jack->fates.size(), 2u);  // both ran ahead, and with them their transfers' ends
    queue.Write(jack, "edit");
    jack->Leave(2);
    EXPECT_EQ(queue.Cancel(answered), 0u);  // it left
    EXPECT_EQ(queue.Cancel(request), 1u);
    ASSERT_TRUE(Drained());
    EXPECT_EQ(jack->fates, (std::vector<Fate>{Fate::TakenBack, Fate::Left, Fate::Held}));
    EXPECT_EQ(queue.Cancel(request), 0u);  // once only

    // Run ahead, the step leaves its message for the port that keeps no time waiting in the queue
    // until its time, and the cancel drops it; where its time came within the call (this thread
    // held), it has left.
    from = Clock::now();
    const int both = queue.Transfer({{30,
                                      [&] {
                                          queue.Write(jack, "to both");
                                          queue.Write(plain, "to both");
                                      },
                                      from, true}});
    ASSERT_EQ(jack->fates.size(), 4u);
    const std::vector<std::string> handed = wire.Order();
    const bool plainLeft = std::find(handed.begin(), handed.end(), "rtmidi:to both") != handed.end();
    EXPECT_EQ(queue.Cancel(both), 1u);
    ASSERT_TRUE(Drained());
    EXPECT_EQ(jack->fates.back(), Fate::TakenBack);

    // A copy of each message for other applications (a virtual port) is taken back with it, and
    // counted neither as held nor as taken back: a message counts once, for the synthesizer.
    auto copy = std::make_shared<TimeKeepingPort>(wire, "copy");
    copy->forOthers = true;
    from = Clock::now();
    const int copied = queue.Transfer({{30,
                                        [&] {
                                            queue.Write(jack, "copied");
                                            queue.Write(copy, "copied");
                                        },
                                        from, true}});
    ASSERT_EQ(copy->fates.size(), 1u);
    EXPECT_EQ(queue.Held(copied), 1u);
    EXPECT_EQ(queue.Cancel(copied), 1u);
    ASSERT_TRUE(Drained());
    EXPECT_EQ(jack->fates.back(), Fate::TakenBack);
    EXPECT_EQ(copy->fates.back(), Fate::TakenBack);

    // A step that ran at its time hands over at once: its message too is taken back while held.
    const int atItsTime = queue.Transfer({{0, [&] { queue.Write(jack, "dump"); }}, {5, [] {}}});
    ASSERT_EQ(jack->fates.size(), 6u);
    EXPECT_EQ(queue.Cancel(atItsTime), 1u);
    EXPECT_EQ(jack->fates.back(), Fate::TakenBack);
    std::vector<std::string> order = {"jack:request", "jack:answered", "jack:edit", "jack:to both"};
    if (plainLeft) order.push_back("rtmidi:to both");
    order.insert(order.end(), {"jack:copied", "copy:copied", "jack:dump"});
    EXPECT_EQ(wire.Order(), order);
}

}  // namespace
