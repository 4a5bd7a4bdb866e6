// The server's lists of MIDI ports and of a port's connections, as the JACK layer gives them: read
// from the server once and kept while nothing changes (the watches ask for them again and again,
// and every message sent asks whether its port is connected), read anew once another program's
// ports or connections change.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "jack_fixture.h"
#include "midi/jack/jack_midi.h"

namespace {

bool Has(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Reads every list once, true when none of them had to be read from the server.
bool AllKept()
{
    const std::uint64_t reads = JackMidi::ListReads();
    JackMidi::Sources();
    JackMidi::Destinations();
    JackMidi::ConnectionsOf("SimSynthIn:synth-in");
    return JackMidi::ListReads() == reads;
}

TEST_F(JackTest, TheServersListsAreReadOnceWhileNothingChangesAndAnewAfterAChange)
{
    JackMidi::Probe();
    ASSERT_TRUE(WaitFor([] { return JackMidi::State() == JackMidi::Server::Up; }));
    // Kept once the server's graph has taken the last change in.
    ASSERT_TRUE(WaitFor(&AllKept));
    const std::uint64_t reads = JackMidi::ListReads();
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(Has(JackMidi::Sources(), "SimSynth:synth-out"));
        EXPECT_TRUE(Has(JackMidi::Destinations(), "SimSynthIn:synth-in"));
        JackMidi::ConnectionsOf("SimSynthIn:synth-in");
    }
    EXPECT_EQ(JackMidi::ListReads(), reads);

    // Another program's port comes, is connected, and goes.
    auto other = std::make_unique<SimOutput>("ListsOther");
    ASSERT_TRUE(other->Open("out"));
    EXPECT_TRUE(WaitFor([] { return Has(JackMidi::Sources(), "ListsOther:out"); }));
    ASSERT_TRUE(other->ConnectTo("SimSynthIn:synth-in"));
    EXPECT_TRUE(WaitFor([] { return Has(JackMidi::ConnectionsOf("SimSynthIn:synth-in"), "ListsOther:out"); }));
    other.reset();  // its client closes, and its port goes with it
    EXPECT_TRUE(WaitFor([] { return !Has(JackMidi::Sources(), "ListsOther:out"); }));
    EXPECT_TRUE(WaitFor([] { return !Has(JackMidi::ConnectionsOf("SimSynthIn:synth-in"), "ListsOther:out"); }));
    // And they are kept again.
    EXPECT_TRUE(WaitFor(&AllKept));
}

}  // namespace
