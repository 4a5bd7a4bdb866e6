// The end-to-end fixture on JACK: a private JACK server for the test run, a simulated
// synthesizer on it, and the editor's saved port choices.
#pragma once
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "midi/identity_request.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_test_support.h"
#include "midi/output_queue.h"
#include "midi/sim_synth.h"

constexpr const char* kSynthOut = ":SimSynth:synth-out";
constexpr const char* kSynthIn = ":SimSynthIn:synth-in";

// A SysEx message of the synthesizer's size of a program dump, numbered, which the editor's codec
// leaves alone (a manufacturer of its own).
inline Bytes Numbered(int n)
{
    Bytes m = MakeBytes({0xF0, 0x7D, n & 0x7F, (n >> 7) & 0x7F});
    m += Bytes(223, '\x11');
    m += ByteOf(0xF7);
    return m;
}

// Waits without running the event loop: the main thread busy elsewhere.
inline bool WaitWithoutEvents(const std::function<bool()>& condition, int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Waits until the editor's ports carry messages both ways: once the server took the editor's
// clients (see ServerAnswered), identity requests go out until the synthesizer has heard one and
// its reply has come back to the editor. Then every identity request the editor sent (the one it
// sends as it connects, too) has arrived and is answered, and every answer has come in: none is
// still on its way to take a place in what a test receives. The synthesizer then forgets what it
// heard, so a test sees only its own messages. False when no reply came in 20 s.
inline bool WaitUntilConnected(SimSynth& synth)
{
    // A message of the fixture's own that the editor's codec leaves alone (a manufacturer of its
    // own), numbered so that each wait knows its own.
    static int waits = 0;
    ++waits;
    const Bytes mark = MakeBytes({0xF0, 0x7D, 0x57, 0x55, waits & 0x7F, (waits >> 7) & 0x7F, 0xF7});
    bool marked = false;
    std::size_t replies = 0;
    const auto observer = Midi_Rovovez_Module::DispatchObserver;
    Midi_Rovovez_Module::DispatchObserver = [&replies, &marked, &mark, observer](const Bytes& m) {
        if (m == mark) {
            marked = true;  // no test's business
            return;
        }
        if (observer) observer(m);
        if (m == SimSynth::IdentityReply()) ++replies;
    };
    synth.ClearReceived();
    bool answered = ServerAnswered();
    for (int i = 0; answered && i < 40 && !replies; ++i) {
        Midi_Module::POLL();
        WaitFor([&replies] { return replies > 0; }, 500);
    }
    // Everything the editor handed to its output so far has reached the synthesizer once a whole
    // cycle of the server has run after it: the output puts it into the port's buffer in its next
    // cycle, and the synchronous server lets the synthesizer read it in that same cycle. Three
    // cycles of the synthesizer's own client hold a whole one. By then it has answered them all.
    answered =
        answered && replies > 0 && WaitFor([] { return !IdentityRequest::Waiting() && OutputQueue::get().Idle(); });
    const std::uint64_t cycle = synth.Cycles();
    answered = answered && WaitFor([&] { return synth.Cycles() >= cycle + 3 && synth.Settled(); });
    // Its answers leave before what it says now, and the editor takes them in that order: once
    // this is in, no answer is on its way any more.
    if (answered) {
        synth.Say(mark);
        answered = WaitFor([&marked] { return marked; });
    }
    Midi_Rovovez_Module::DispatchObserver = observer;
    synth.ClearReceived();
    return answered;
}

// With the editor's back end stopped: waits until the editor holds no JACK client any more, so
// that every thread libjack made for them has been joined. A session started since (a list asked
// for, a server's answer to a question asked before) is ended.
inline bool EditorsClientsClosed()
{
    return WaitFor(
        [] {
            if (JackMidi::State() == JackMidi::Server::Up) JackMidi::Close();
            return JackMidi::Settle(0) && JackMidi::ClientsOpen() == 0;
        },
        20000);
}

class JackTest : public MidiTest
{
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        if (!SimSynth::JackAvailable()) {
            // The test command sets RV_REQUIRE_JACK: there a missing server is a failure, not a skip.
            if (qEnvironmentVariableIntValue("RV_REQUIRE_JACK") != 0)
                FAIL() << "no JACK server reachable, and RV_REQUIRE_JACK is set (start one: jackd -d dummy)";
            GTEST_SKIP() << "no JACK server reachable (start one: jackd -d dummy)";
        }
        qputenv("RV_MIDI_API", "jack");
        Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
        Midi_Rovovez_Module::DispatchObserver = [this](const Bytes& m) { dispatched.push_back(m); };
        synth = std::make_unique<SimSynth>();
        ASSERT_TRUE(synth->ok());
    }
    void TearDown() override
    {
        MidiTest::TearDown();
        // The editor's clients close on its link thread, once their ports have let out what they
        // hold; the synthesizer's once they have (libjack deadlocks now and then when two threads
        // of a process close clients at once). A server stopped afterwards leaves no client of the
        // editor's behind, with threads of libjack's no one joins.
        EXPECT_TRUE(EditorsClientsClosed());
        synth.reset();
        qputenv("RV_MIDI_API", "none");
    }
    // Saved choices as a previous run left them.
    void SaveChoice(const std::string& in, const std::string& out, const std::string& kbd = "")
    {
        TestEnv::WriteFile(MidiSettingsFile::Path(), "0\n0\n0\n" + in + "\n" + kbd + "\n" + out + "\n");
    }
    bool Dispatched(const Bytes& m)
    {
        return WaitFor([&] { return std::find(dispatched.begin(), dispatched.end(), m) != dispatched.end(); });
    }
    bool SynthHeard(const Bytes& m)
    {
        return WaitFor(
            [&] {
                auto r = synth->Received();
                return std::find(r.begin(), r.end(), m) != r.end();
            },
            kPatienceMs);
    }

    std::unique_ptr<SimSynth> synth;
    std::vector<Bytes> dispatched;
};
