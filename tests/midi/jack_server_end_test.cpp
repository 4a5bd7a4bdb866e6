// The editor's clients close only once libjack's threads in them have ended: the one that reported a killed server's
// end (no cancel in libc), and a process thread that began after libjack had given up waiting for it.
#include <dlfcn.h>
#include <jack/jack.h>
#include <jack/thread.h>
#include <pthread.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/display_registry.h"
#include "jack_activate_watch.h"
#include "jack_fixture.h"
#include "jack_port_watch.h"
#include "midi/jack/jack_midi.h"
#include "midi/midi_link.h"
#include "midi/private_jack_server.h"
#include "sysex/status_line.h"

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
    std::atomic<bool> reported{false};  // the editor's callback has heard of the end
};
std::array<Watched, 4096> watched;
std::atomic<std::size_t> watchedCount{0};
std::atomic<int> holdReportersMs{0};  // how long a reporting thread of the editor is held
std::atomic<int> oursClosed{0}, closedWhileReporterRan{0};
// Calls that reach the server on a client of the editor after it heard of its server's end (the
// last one's name): such a client is only closed.
std::atomic<int> calledAfterItsEnd{0};
std::atomic<const char*> lastCallAfterItsEnd{""};
// The tests' own clients (of this process, not the editor's): how long a thread that reports their
// server's end is held; how many were closed, and closed while that thread still ran; the calls
// that reached one after the test ended its server (the last one's name).
std::atomic<int> holdOtherReportersMs{0};
std::atomic<int> othersClosed{0}, othersClosedWhileReporterRan{0};
std::atomic<bool> serverEnded{false};
std::atomic<int> othersCalledAfterTheEnd{0};
std::atomic<const char*> lastOthersCall{""};
// Clients opened while a client of the process, the editor's or the tests', was open that had heard
// of its server's end: libjack closes and frees such a client as the next one opens.
std::atomic<int> openedBesideAGoneClient{0};

bool ThreadRuns(long tid)
{
    return ::access(("/proc/self/task/" + std::to_string(tid)).c_str(), F_OK) == 0;
}

bool Ours(jack_client_t* client)
{
    return std::strncmp(jack_get_client_name(client), JackMidi::kClientName, std::strlen(JackMidi::kClientName)) == 0;
}

// The threads libjack makes as it activates one of the editor's clients (its process thread),
// made through the thread creator the test installs; each runs libjack's own start. One can be
// held before it begins, as a machine busy elsewhere holds a new thread: libjack waits about a
// second for it, then gives the activation up, and leaves the thread to run in the client once
// it comes.
struct Made {
    jack_client_t* client = nullptr;
    void* (*start)(void*) = nullptr;
    void* arg = nullptr;
    bool held = false;
    std::atomic<bool> activationOver{false};
    std::atomic<bool> clientClosed{false};
    std::atomic<bool> ended{false};
};
std::array<Made, 1024> made;
std::atomic<std::size_t> madeCount{0};
thread_local jack_client_t* activating = nullptr;
std::atomic<bool> holdNextProcessThread{false};
std::atomic<int> held{0}, closedWhileItsThreadRan{0};

void* RunMade(void* arg)
{
    Made& m = *static_cast<Made*>(arg);
    struct Ended {
        Made& m;
        ~Ended() { m.ended = true; }  // also as libjack ends the thread (cancelled, or by itself)
    } ended{m};
    if (m.held) {
        while (!m.activationOver) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // A moment more: a client closed meanwhile is closed under a thread that has not begun.
        for (int i = 0; i < 500 && !m.clientClosed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (m.clientClosed) return nullptr;  // begun now, libjack would read the freed client
    }
    return m.start(m.arg);
}

int MakeThread(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg)
{
    const std::size_t n = activating ? madeCount.fetch_add(1) : made.size();
    if (n >= made.size()) return ::pthread_create(thread, attr, start, arg);
    Made& m = made[n];
    m.client = activating;
    m.start = start;
    m.arg = arg;
    m.held = holdNextProcessThread.exchange(false);
    if (m.held) ++held;
    return ::pthread_create(thread, attr, &RunMade, &m);
}

void Reported(jack_status_t code, const char* reason, void* arg)
{
    auto* w = static_cast<Watched*>(arg);
    w->reporter = static_cast<long>(::gettid());
    w->callback(code, reason, w->arg);
    w->reported = true;
    if (const int ms = w->ours ? holdReportersMs.load() : holdOtherReportersMs.load(); ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void CalledOn(jack_client_t* client, const char* call)
{
    const std::size_t count = std::min(watchedCount.load(), watched.size());
    if (!client) {  // a client opens
        for (std::size_t i = 0; i < count; ++i)
            if (watched[i].client.load() && watched[i].reported) {
                ++openedBesideAGoneClient;
                break;
            }
        return;
    }
    if (serverEnded && !Ours(client)) {
        ++othersCalledAfterTheEnd;
        lastOthersCall = call;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Watched& w = watched[i];
        if (w.ours && w.client.load() == client && w.reported) {
            ++calledAfterItsEnd;
            lastCallAfterItsEnd = call;
        }
    }
}

}  // namespace

[[maybe_unused]] const bool callsWatched = (JackPortWatch::OnCall(&CalledOn), true);

// Which client the thread activates (its process thread is made meanwhile), and that the
// activation is over for the threads made for it.
[[maybe_unused]] const bool activationsWatched =
    JackActivateWatch::Add([](jack_client_t* client) { activating = Ours(client) ? client : nullptr; },
                           [](jack_client_t* client, int) {
                               activating = nullptr;
                               const std::size_t threads = std::min(madeCount.load(), made.size());
                               for (std::size_t i = 0; i < threads; ++i)
                                   if (made[i].client == client) made[i].activationOver = true;
                           });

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
    w.ours = Ours(client);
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
        if (w.client.load() != client) continue;
        const bool reporterRuns = w.reporter.load() && ThreadRuns(w.reporter.load());
        ++(w.ours ? oursClosed : othersClosed);
        if (reporterRuns) ++(w.ours ? closedWhileReporterRan : othersClosedWhileReporterRan);
        w.client = nullptr;
    }
    const int result = real(client);
    // libjack has ended the threads it stops itself; one still running is left in freed memory.
    const std::size_t threads = std::min(madeCount.load(), made.size());
    for (std::size_t i = 0; i < threads; ++i) {
        Made& m = made[i];
        if (m.client != client || m.clientClosed) continue;
        if (!m.ended) ++closedWhileItsThreadRan;
        m.clientClosed = true;
    }
    return result;
}

}  // extern "C"

namespace {

// Every text the status line showed, in order.
struct StatusTexts : StatusLine::View {
    StatusTexts() { link.Attach(this); }
    void StatusChanged() override { texts.push_back(StatusLine::Text()); }
    bool Said(const std::string& part) const
    {
        return std::any_of(texts.begin(), texts.end(),
                           [&part](const std::string& text) { return text.find(part) != std::string::npos; });
    }
    std::vector<std::string> texts;
    DisplayLink<StatusLine::View> link;
};

class JackServerEndTest : public JackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.Start(QString("rvend-%1").arg(QCoreApplication::applicationPid()), 256));
        jack_set_thread_creator(&MakeThread);
        JackTest::SetUp();
    }
    void TearDown() override
    {
        holdReportersMs = 0;
        holdOtherReportersMs = 0;
        serverEnded = false;
        holdNextProcessThread = false;
        JackTest::TearDown();
        synth.reset();
        JackMidi::Settle(20000);
        server_.Stop();
        jack_set_thread_creator(nullptr);
    }
    JackServer server_;
};

// libjack cancels a client's threads (asynchronously: at any instruction) when the client is
// closed. The thread that reports a killed server's end goes on, after the report, into the C
// library to end itself, where it may hold locks others need (the loader's, which every new
// thread takes): cancelled there, it would leave them held for good. And a client whose server went
// away is only closed: no other call of libjack's, which would reach the gone server's memory
// (jack_deactivate among them; closing deactivates it itself).
TEST_F(JackServerEndTest, AKilledServersClientIsClosedOnlyOnceItsReportingThreadHasEnded)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    const int closedBefore = oursClosed.load(), calledBefore = calledAfterItsEnd.load();
    holdReportersMs = 1500;
    server_.Kill();
    synth.reset();
    ASSERT_TRUE(WaitFor([] { return JackMidi::State() == JackMidi::Server::Gone; }, 20000));
    ASSERT_TRUE(JackMidi::Settle(20000));
    EXPECT_GT(oursClosed.load(), closedBefore);
    EXPECT_EQ(closedWhileReporterRan.load(), 0);
    EXPECT_EQ(calledAfterItsEnd.load(), calledBefore) << lastCallAfterItsEnd.load();

    // The server back: the editor connects again.
    holdReportersMs = 0;
    ASSERT_TRUE(server_.Restart());
    synth = std::make_unique<SimSynth>();
    ASSERT_TRUE(synth->ok());
    EXPECT_TRUE(WaitUntilConnected(*synth));
}

// A reporting thread that takes longer to end than the editor waits for it: the client is looked at
// again until it can close, with nothing else asked of the editor (no next client, its back end
// stopped), and every thread libjack made for it is joined as it closes.
TEST_F(JackServerEndTest, AClientWhoseReportingThreadEndsLateIsClosedOnceItHasEnded)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    const int closedBefore = oursClosed.load(), calledBefore = calledAfterItsEnd.load();
    holdReportersMs = JackMidi::kStuckMs + 1000;
    server_.Kill();
    synth.reset();
    ASSERT_TRUE(WaitFor([] { return JackMidi::State() == JackMidi::Server::Gone; }, 20000));
    Midi_OSX_Module::KillMidi_OSX();
    EXPECT_TRUE(WaitFor([] { return JackMidi::ClientsOpen() == 0; }, 4 * JackMidi::kStuckMs));
    EXPECT_GT(oursClosed.load(), closedBefore);
    EXPECT_EQ(closedWhileReporterRan.load(), 0);
    EXPECT_EQ(calledAfterItsEnd.load(), calledBefore) << lastCallAfterItsEnd.load();
}

// libjack closes and frees every client of a process as another one is opened after a server went
// away. The synthesizer's clients (of this process) open only once the editor holds no client of
// the server that went.
TEST_F(JackServerEndTest, AClientOfThisProcessOpenedAfterAServersEndLeavesTheEditorsClientsAlone)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    holdReportersMs = 1500;
    server_.Kill();
    synth.reset();
    // The editor's client has heard of the end (its report is held a moment after).
    ASSERT_TRUE(WaitWithoutEvents(
        [] {
            const std::size_t count = std::min(watchedCount.load(), watched.size());
            for (std::size_t i = 0; i < count; ++i)
                if (watched[i].ours && watched[i].client.load() && watched[i].reporter.load()) return true;
            return false;
        },
        20000));
    ASSERT_TRUE(server_.Restart());
    synth = std::make_unique<SimSynth>();
    ASSERT_TRUE(synth->ok());
    holdReportersMs = 0;
    EXPECT_TRUE(WaitUntilConnected(*synth));
}

// Whether every one of the tests' own clients still open (at least that many) has heard that its
// server went away.
bool OthersHeardOfTheEnd(std::size_t atLeast)
{
    std::size_t heard = 0;
    const std::size_t count = std::min(watchedCount.load(), watched.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Watched& w = watched[i];
        if (w.ours || !w.client.load()) continue;
        if (!w.reported) return false;
        ++heard;
    }
    return heard >= atLeast;
}

// The tests' own clients of a server that went away (killed, killed while stopped, or ended as
// asked) take no call of libjack's but their close, and close only once the threads that reported
// the end have ended; no client opens while one of them is open (libjack would close and free it
// under its owner). The synthesizer goes with its server; another application outlives it, and the
// synthesizer made anew on the server started again closes that one's clients before it opens.
TEST_F(JackServerEndTest, TheTestsOwnClientsOfAServerThatWentAwayAreOnlyClosedAndBeforeAnotherOpens)
{
    enum class End { Killed, KilledWhileStopped, EndedAsAsked };
    for (const End end : {End::Killed, End::KilledWhileStopped, End::EndedAsAsked}) {
        SCOPED_TRACE(static_cast<int>(end));
        auto peer = std::make_unique<JackPeer>("Peer");
        ASSERT_TRUE(peer->ListenTo("SimSynth:synth-out"));
        ASSERT_TRUE(peer->SendTo("SimSynthIn:synth-in"));
        const int closed = othersClosed.load(), closedWhileReporting = othersClosedWhileReporterRan.load(),
                  called = othersCalledAfterTheEnd.load(), opened = openedBesideAGoneClient.load();
        holdOtherReportersMs = 300;
        switch (end) {
            case End::Killed:
                server_.Kill();
                break;
            case End::KilledWhileStopped:
                ASSERT_TRUE(server_.Pause());
                server_.Kill();
                break;
            case End::EndedAsAsked:
                ASSERT_TRUE(server_.End());
                break;
        }
        serverEnded = true;
        // The synthesizer's two clients and the peer's have heard of it (each report held a moment).
        EXPECT_TRUE(WaitWithoutEvents([] { return OthersHeardOfTheEnd(4); }, 20000));
        synth.reset();
        ASSERT_TRUE(server_.Restart());
        serverEnded = false;
        synth = std::make_unique<SimSynth>();
        ASSERT_TRUE(synth->ok());
        peer.reset();
        holdOtherReportersMs = 0;
        EXPECT_EQ(othersCalledAfterTheEnd.load() - called, 0) << lastOthersCall.load();
        EXPECT_EQ(othersClosedWhileReporterRan.load() - closedWhileReporting, 0);
        EXPECT_EQ(openedBesideAGoneClient.load() - opened, 0);
        EXPECT_EQ(othersClosed.load() - closed, 4);
    }
}

// A server may refuse an activation after the client's process thread began (it gives up waiting
// for its graph to take the client in, on a busy machine). That thread waits, in the editor's
// callback, to be told how the activation went, and libjack stops it as the client is deactivated,
// cancelling it wherever it is: told first, it ends itself there instead. The editor connects with
// a client made anew.
TEST_F(JackServerEndTest, AnActivationRefusedAfterItsProcessThreadBeganEndsThatThreadAndConnectsAnew)
{
    SaveChoice(kSynthOut, kSynthIn);
    JackActivateWatch::RefuseNext(JackMidi::kClientName);
    Midi_OSX_Module::Initialize_Midi_OSX();
    EXPECT_TRUE(WaitUntilConnected(*synth));
    EXPECT_TRUE(WaitFor([] { return JackMidi::ClientsOpen() == 1; }));  // the refused one closed
}

// libjack waits about a second for the process thread it makes as it activates a client. One that
// has not begun by then (a machine busy elsewhere) makes the activation fail, yet still runs in the
// client once it comes, and libjack does not stop it as the client closes: the client stays until
// that thread has ended. The editor connects with its next client.
TEST_F(JackServerEndTest, AClientWhoseProcessThreadBeganLateIsClosedOnlyOnceThatThreadHasEnded)
{
    StatusTexts status;
    SaveChoice(kSynthOut, kSynthIn);
    const int before = held.load();
    holdNextProcessThread = true;
    Midi_OSX_Module::Initialize_Midi_OSX();
    EXPECT_TRUE(WaitUntilConnected(*synth));
    ASSERT_EQ(held.load(), before + 1);
    // The held thread's client is closed (once the thread has ended).
    EXPECT_TRUE(WaitFor(
        [] {
            const std::size_t threads = std::min(madeCount.load(), made.size());
            for (std::size_t i = 0; i < threads; ++i)
                if (made[i].held && !made[i].clientClosed) return false;
            return true;
        },
        20000));
    EXPECT_EQ(closedWhileItsThreadRan.load(), 0);
    // The server took the client: the editor never says that none runs.
    for (const auto& text : status.texts) EXPECT_EQ(text.find(MidiLink::NoServerText()), std::string::npos) << text;
}

// Only libjack's word that it reached no server makes the editor say that none runs, and show the
// box that tells the user to start one. A running server that did not take the editor's client
// (its activation refused twice in a row, as a busy server gives up on it; libjack refusing the
// client for another reason than reaching no server) is asked again until it does, and is never
// called absent meanwhile. With the server killed before the start, it is, as
// before, and the editor connects once one starts.
TEST_F(JackServerEndTest, OnlyAServerLibjackCannotReachIsCalledAbsentARunningOneIsAskedAgain)
{
    const std::string noServer = MidiLink::NoServerText();
    const auto boxes = [this] {
        return std::count_if(notices.begin(), notices.end(), [](const std::string& notice) {
            return notice.rfind("Couldn't create a MIDI Client...", 0) == 0;
        });
    };
    struct Case {
        const char* what;
        bool serverRuns;
        int refusals;                   // of the client's activation
        jack_status_t openStatus = {};  // of a refused jack_client_open
    };
    const auto serverError = static_cast<jack_status_t>(JackFailure | JackServerError);
    for (const Case& c : {Case{"activation refused twice", true, 2}, Case{"open refused", true, 0, serverError},
                          Case{"no server", false, 0}}) {
        SCOPED_TRACE(c.what);
        SaveChoice(kSynthOut, kSynthIn);
        notices.clear();
        if (!c.serverRuns) {
            server_.Kill();
            synth.reset();
            ASSERT_TRUE(JackMidi::Settle(20000));
        }
        StatusTexts status;
        JackActivateWatch::RefuseNext(JackMidi::kClientName, c.refusals);
        if (c.openStatus) JackPortWatch::RefuseNextOpen(JackMidi::kClientName, c.openStatus);
        // Each refused activation takes libjack a few seconds here: the first look waits long
        // enough for the answer to come within it, as a quicker one does.
        JackMidi::SetStuckTimeForTests(c.serverRuns ? 60000 : 0);
        Midi_OSX_Module::Initialize_Midi_OSX();
        if (c.serverRuns) {
            bool absent = false;
            EXPECT_TRUE(WaitFor(
                [&absent] {
                    absent = absent || JackMidi::State() == JackMidi::Server::Absent;
                    return JackMidi::State() == JackMidi::Server::Up;
                },
                60000));
            EXPECT_FALSE(absent);
            EXPECT_EQ(JackActivateWatch::RefusalsLeft(), 0);
            EXPECT_FALSE(JackPortWatch::OpenRefusalLeft());
        } else {
            ASSERT_TRUE(WaitFor([] { return JackMidi::State() == JackMidi::Server::Absent; }, 20000));
            EXPECT_TRUE(WaitFor([&] { return status.Said(noServer); })) << ::testing::PrintToString(status.texts);
            EXPECT_EQ(boxes(), 1);
            ASSERT_TRUE(server_.Restart());
            synth = std::make_unique<SimSynth>();
            ASSERT_TRUE(synth->ok());
        }
        EXPECT_TRUE(WaitUntilConnected(*synth));
        EXPECT_EQ(status.Said(noServer), !c.serverRuns) << ::testing::PrintToString(status.texts);
        EXPECT_EQ(boxes(), c.serverRuns ? 0 : 1);
        JackActivateWatch::RefuseNext(JackMidi::kClientName, 0);
        JackPortWatch::RefuseNextOpen(nullptr);
        JackMidi::SetStuckTimeForTests(0);
        Midi_OSX_Module::KillMidi_OSX();
        ASSERT_TRUE(EditorsClientsClosed());
    }
}

}  // namespace
