// JackClientThreads on a server of the test's own: a stopped server's cycle that a client still
// runs is waited for, and a wait that says yes leaves no cycle running.
#include "midi/jack_client_threads.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>
#include <thread>

#include "midi/jack_fixture.h"
#include "midi/private_jack_server.h"
#include "midi/sim_synth.h"

namespace {

// A client whose process callback, once held, stays in the cycle it began until let go (as a
// client the machine gives no processor for a while). It counts the cycles it began and ended.
class SlowClient
{
public:
    explicit SlowClient(const std::string& name) : client_(name, &Process, this) {}
    bool Run() { return client_.Run(); }
    void Hold() { held_ = true; }
    void LetGo() { held_ = false; }
    bool Holding() const { return holding_.load(); }
    std::uint64_t Begun() const { return begun_.load(); }
    std::uint64_t Ended() const { return ended_.load(); }

private:
    static int Process(jack_nframes_t, void* arg)
    {
        auto* self = static_cast<SlowClient*>(arg);
        self->begun_.fetch_add(1);
        while (self->held_.load()) {
            self->holding_ = true;
            std::this_thread::yield();
        }
        self->holding_ = false;
        self->ended_.fetch_add(1);
        return 0;
    }

    std::atomic<bool> held_{false}, holding_{false};
    std::atomic<std::uint64_t> begun_{0}, ended_{0};
    SimJack::Client client_;
};

class JackClientThreadsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RV_SKIP_OR_FAIL_WITHOUT_JACK(
            server_.Start(QString("rvthreads-%1").arg(QCoreApplication::applicationPid()), 256));
    }
    void TearDown() override { server_.Stop(); }
    JackServer server_;
};

// The server stops while a client is in the middle of a cycle: the wait goes on as long as that
// cycle runs, and once it says yes, every cycle begun has ended, with the clients not connected to
// each other (side by side in each cycle) as well as one feeding the other.
TEST_F(JackClientThreadsTest, AStoppedServersCycleStillRunningIsWaitedFor)
{
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "connected" : "side by side");
        JackClientThreads threads;
        SlowClient slow("Slow");
        ASSERT_TRUE(slow.Run());
        SimOutput out("Out");
        ASSERT_TRUE(out.Open("out"));
        SimInput in("In", [](const Bytes&, SimInput::Arrival) {});
        ASSERT_TRUE(in.Open("in"));
        if (connected) {
            ASSERT_TRUE(out.ConnectTo("In:in"));
        }
        ASSERT_TRUE(WaitWithoutEvents([&] { return slow.Ended() >= 3 && out.Cycles() >= 3; }, 20000));

        slow.Hold();
        ASSERT_TRUE(WaitWithoutEvents([&] { return slow.Holding(); }, 20000));
        ASSERT_TRUE(server_.Pause());
        for (int look = 0; look < 20; ++look) EXPECT_FALSE(threads.Asleep()) << look;
        slow.LetGo();
        ASSERT_TRUE(WaitWithoutEvents([&] { return threads.Asleep(); }, 20000));
        EXPECT_EQ(slow.Ended(), slow.Begun());
        EXPECT_FALSE(slow.Holding());
        server_.Resume();
        // Going on, the clients run again; a later stop is waited for the same way.
        const std::uint64_t cycles = out.Cycles();
        ASSERT_TRUE(WaitWithoutEvents([&] { return out.Cycles() >= cycles + 3 && slow.Ended() >= 3; }, 20000));
        ASSERT_TRUE(server_.Pause());
        ASSERT_TRUE(WaitWithoutEvents([&] { return threads.Asleep(); }, 20000));
        EXPECT_EQ(slow.Ended(), slow.Begun());
        server_.Resume();
    }
}

}  // namespace
