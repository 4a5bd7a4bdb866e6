// The end-to-end tests' own parts on JACK: the simulated synthesizer says everything it is given,
// however much at once, and can go while it still talks; the tests' own clients take no port away
// while they run; the wait for the connection leaves no answer on its way into what a test
// receives.
#include <chrono>
#include <thread>

#include "jack_fixture.h"
#include "jack_port_watch.h"

namespace {

const Bytes kIdentityRequest = MakeBytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7});

// More than a port buffer takes in one cycle, said at once: another client hears all of it, in
// order. A buffer full for this cycle holds the rest back for the next one; nothing is left out.
TEST_F(JackTest, TheSimulatedSynthesizerSaysEverythingInOrderHoweverMuchAtOnce)
{
    JackPeer listener("Listener");
    ASSERT_TRUE(listener.ListenTo("SimSynth:synth-out"));
    // The connection takes effect from a later cycle of the server: a first message is said
    // until one arrives.
    const Bytes first = Numbered(0);
    bool connected = false;
    for (int i = 0; i < 40 && !connected; ++i) {
        synth->Say(first);
        connected = WaitFor([&] { return listener.Heard(first); }, 500);
    }
    ASSERT_TRUE(connected);

    std::vector<Bytes> said;
    for (int n = 1; n <= 600; ++n) said.push_back(Numbered(n));  // 137 KB
    for (const Bytes& m : said) synth->Say(m);
    const auto heardSaid = [&] {
        std::vector<Bytes> heard;
        for (const Bytes& m : listener.Received())
            if (m != first) heard.push_back(m);
        return heard;
    };
    EXPECT_TRUE(WaitFor([&] { return heardSaid().size() >= said.size(); }, 20000))
        << heardSaid().size() << " of " << said.size() << " heard";
    EXPECT_TRUE(heardSaid() == said);
}

// libjack walks a running client's list of ports on its notification thread, unguarded, each time
// the server's graph changes: a port taken away meanwhile is read after it was freed. So the
// synthesizer and another application, made, connected and gone again, take no port away while
// their clients run: a port goes with its client's close.
TEST_F(JackTest, TheTestsOwnClientsTakeNoPortAwayWhileTheyRun)
{
    JackPortWatch::Reset();
    for (int round = 0; round < 3; ++round) {
        SimSynth other("Other");
        ASSERT_TRUE(other.ok());
        JackPeer peer("Peer");
        ASSERT_TRUE(peer.ListenTo("Other:synth-out"));
        ASSERT_TRUE(peer.SendTo("OtherIn:synth-in"));
        // The connection takes effect from a later cycle of the server: said until heard.
        bool heard = false;
        for (int i = 0; i < 40 && !heard; ++i) {
            peer.Send(Numbered(round));
            heard = WaitFor([&] { return other.Heard(Numbered(round)); }, 500);
        }
        ASSERT_TRUE(heard);
    }
    const JackPortWatch::Changes changes = JackPortWatch::Of(false);
    EXPECT_GE(changes.registered, 12);  // the four ports of each round were seen
    EXPECT_EQ(changes.unregisteredWhileRunning, 0);
}

// The synthesizer goes while what it said is still leaving, again and again: its client's cycles
// are over before what they read goes (the sanitizers' builds tell a late read).
TEST_F(JackTest, TheSimulatedSynthesizerGoesWhileItStillTalks)
{
    for (int round = 0; round < 10; ++round) {
        auto leaving = std::make_unique<SimSynth>("Leaving");
        ASSERT_TRUE(leaving->ok());
        for (int n = 0; n < 200; ++n) leaving->Say(Numbered(n));
        leaving.reset();
    }
}

// The connection's identity request has reached the synthesizer while the editor's main thread
// took nothing, so its answer waits in the editor's input: the wait for the connection still
// returns only once every answer is in, and a test then receives its own messages alone.
TEST_F(JackTest, WaitUntilConnectedLeavesNoAnswerOnItsWay)
{
    bool asked = false;
    const int tap = MidiTap::AddListener([&asked](const Bytes& m, bool) { asked = asked || m == kIdentityRequest; });
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    const bool sent = WaitFor([&] { return asked; }, 20000);
    MidiTap::RemoveListener(tap);
    ASSERT_TRUE(sent);
    ASSERT_TRUE(WaitWithoutEvents([&] { return synth->Heard(kIdentityRequest); }, 20000));

    ASSERT_TRUE(WaitUntilConnected(*synth));
    dispatched.clear();
    // What the synthesizer says now comes in after any answer still on its way.
    const Bytes after = Numbered(1);
    synth->Say(after);
    ASSERT_TRUE(Dispatched(after));
    EXPECT_EQ(dispatched, std::vector<Bytes>{after});
}

}  // namespace
