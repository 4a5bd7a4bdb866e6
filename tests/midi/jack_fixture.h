// The end-to-end fixture on JACK: a private JACK server for the test run, a simulated
// synthesizer on it, and the editor's saved port choices.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "midi/midi_settings_file.h"
#include "midi/midi_test_support.h"
#include "midi/sim_synth.h"

constexpr const char* kSynthOut = ":SimSynth:synth-out";
constexpr const char* kSynthIn = ":SimSynthIn:synth-in";

// Waits until the editor's ports carry messages both ways: once the server took the editor's
// clients (see ServerAnswered), identity requests go out until the synthesizer has heard one and
// its reply has come back to the editor, and every identity request the editor sent meanwhile (the
// one it sends as it connects, too) has arrived and is answered. The synthesizer then forgets what it heard,
// so a test sees only its own messages. False when no reply came in 20 s.
inline bool WaitUntilConnected(SimSynth& synth)
{
    // Counted from here on: what the synthesizer heard before is forgotten.
    std::size_t replies = 0;
    const auto observer = Midi_Rovovez_Module::DispatchObserver;
    Midi_Rovovez_Module::DispatchObserver = [&replies, observer](const Bytes& m) {
        if (observer) observer(m);
        if (m == SimSynth::IdentityReply()) ++replies;
    };
    // The identity requests the editor sends from here on (the one of its connection, which may
    // still be on its way, too).
    std::size_t sent = 0;
    const Bytes request = MakeBytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});
    const int tap = MidiTap::AddListener([&sent, &request](const Bytes& m, bool) {
        if (m == request) ++sent;
    });
    synth.ClearReceived();
    bool answered = ServerAnswered();
    for (int i = 0; answered && i < 40 && !replies; ++i) {
        Midi_Module::POLL();
        WaitFor([&replies] { return replies > 0; }, 500);
    }
    // Every request sent has arrived, and every one that arrived is answered.
    answered = answered && replies > 0 && WaitFor([&] {
        const auto heard = synth.Received();
        const auto requests = static_cast<std::size_t>(std::count(heard.begin(), heard.end(), request));
        return requests >= sent && replies >= requests;
    });
    MidiTap::RemoveListener(tap);
    Midi_Rovovez_Module::DispatchObserver = observer;
    synth.ClearReceived();
    return answered;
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
