// A killed server's client closes only once the libjack thread that reported the end has ended (no cancel in libc).
#include <dlfcn.h>
#include <jack/jack.h>
#include <unistd.h>

#include <QCoreApplication>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "jack_fixture.h"
#include "midi/jack_midi.h"
#include "midi/private_jack_server.h"

namespace {

// What this test binary learns of the editor's JACK clients by standing in for two calls of
// libjack (each hands on to libjack's own): which thread reported a client's server going away,
// and whether that thread still ran when the client was closed. A reporting thread can be held a
// moment after its report, as a machine busy elsewhere stops any thread anywhere.
struct Watched {
    std::atomic<jack_client_t*> client{nullptr};
    JackInfoShutdownCallback callback = nullptr;
    void* arg = nullptr;
    bool ours = false;  // a client of the editor
    std::atomic<long> reporter{0};
};
std::array<Watched, 4096> watched;
std::atomic<std::size_t> watchedCount{0};
std::atomic<bool> holdReporters{false};
std::atomic<int> oursClosed{0}, closedWhileReporterRan{0};

bool ThreadRuns(long tid)
{
    return ::access(("/proc/self/task/" + std::to_string(tid)).c_str(), F_OK) == 0;
}

void Reported(jack_status_t code, const char* reason, void* arg)
{
    auto* w = static_cast<Watched*>(arg);
    w->reporter = static_cast<long>(::gettid());
    w->callback(code, reason, w->arg);
    if (w->ours && holdReporters) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
}

}  // namespace

extern "C" {

void jack_on_info_shutdown(jack_client_t* client, JackInfoShutdownCallback function, void* arg)
{
    using Real = void (*)(jack_client_t*, JackInfoShutdownCallback, void*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "jack_on_info_shutdown"));
    const std::size_t n = watchedCount.fetch_add(1);
    if (n >= watched.size()) return real(client, function, arg);
    Watched& w = watched[n];
    w.callback = function;
    w.arg = arg;
    w.ours = std::strncmp(jack_get_client_name(client), JackMidi::kClientName, std::strlen(JackMidi::kClientName)) == 0;
    w.client = client;
    real(client, &Reported, &w);
}

int jack_client_close(jack_client_t* client)
{
    using Real = int (*)(jack_client_t*);
    static const auto real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "jack_client_close"));
    const std::size_t count = std::min(watchedCount.load(), watched.size());
    for (std::size_t i = 0; i < count; ++i) {
        Watched& w = watched[i];
        if (w.client.load() != client || !w.ours) continue;
        ++oursClosed;
        if (const long tid = w.reporter.load(); tid && ThreadRuns(tid)) ++closedWhileReporterRan;
        w.client = nullptr;
    }
    return real(client);
}

}  // extern "C"

namespace {

class JackServerEndTest : public JackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.Start(QString("rvend-%1").arg(QCoreApplication::applicationPid()), 256));
        JackTest::SetUp();
    }
    void TearDown() override
    {
        holdReporters = false;
        JackTest::TearDown();
        synth.reset();
        JackMidi::Settle(20000);
        server_.Stop();
    }
    JackServer server_;
};

// libjack cancels a client's threads (asynchronously: at any instruction) when the client is
// closed. The thread that reports a killed server's end goes on, after the report, into the C
// library to end itself, where it may hold locks others need (the loader's, which every new
// thread takes): cancelled there, it would leave them held for good.
TEST_F(JackServerEndTest, AKilledServersClientIsClosedOnlyOnceItsReportingThreadHasEnded)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    const int closedBefore = oursClosed.load();
    holdReporters = true;
    server_.Kill();
    synth.reset();
    ASSERT_TRUE(WaitFor([] { return JackMidi::State() == JackMidi::Server::Gone; }, 20000));
    ASSERT_TRUE(JackMidi::Settle(20000));
    EXPECT_GT(oursClosed.load(), closedBefore);
    EXPECT_EQ(closedWhileReporterRan.load(), 0);

    // The server back: the editor connects again.
    holdReporters = false;
    ASSERT_TRUE(server_.Restart());
    synth = std::make_unique<SimSynth>();
    ASSERT_TRUE(synth->ok());
    EXPECT_TRUE(WaitUntilConnected(*synth));
}

}  // namespace
