// The watch's round over a back end's ports: what is gone, what is opened again, and when it is said to be back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi/midi_link.h"

namespace {

// One port of a back end: its endpoint comes and goes, and its activation asks for a connection
// that the server may or may not make.
struct FakePort {
    std::string saved = ":Synth:out";
    std::string at;
    std::vector<std::string> endpoints;
    bool missing = false;
    bool dropped = false;
    bool linked = false;      // the server made the connection asked for
    bool serverLinks = true;  // what the next activation's connection comes to
    int number = -1;
    int activations = 0;
};

FakePort* current = nullptr;

void Activate()
{
    ++current->activations;
    current->at = current->endpoints[static_cast<std::size_t>(current->number)];
    current->linked = current->serverLinks;
}

MidiPortRound Round(FakePort& port)
{
    current = &port;
    std::vector<MidiLink::PortRole> roles{{port.saved, port.at, port.endpoints, port.endpoints, port.missing,
                                           [&port] { return port.linked; }, port.number, &Activate, nullptr,
                                           &port.dropped}};
    return MidiLink::WatchRoles(
        roles, [] { return true; },
        [](const std::vector<std::string>& list, const std::string& saved) {
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i] == saved) return static_cast<int>(i);
            return -1;
        },
        [] {});
}

TEST(PortWatchTest, APortIsSaidBackOnlyOnceItsConnectionIsThere)
{
    FakePort port;
    port.endpoints = {":Synth:out"};
    port.number = 0;
    current = &port;
    Activate();
    // Connected: nothing to say.
    MidiPortRound round = Round(port);
    EXPECT_TRUE(round.gone.empty());
    EXPECT_TRUE(round.back.empty());

    // The device goes: said gone once the endpoint is no longer listed.
    port.endpoints.clear();
    port.linked = false;
    round = Round(port);
    EXPECT_EQ(round.gone, std::vector<std::string>{":Synth:out"});
    EXPECT_TRUE(port.missing);

    // It is listed again, but the server refuses the connection: opened again, never said back.
    port.endpoints = {":Other:port", ":Synth:out"};
    port.serverLinks = false;
    for (int i = 0; i < 3; ++i) {
        round = Round(port);
        EXPECT_TRUE(round.back.empty()) << i;
        EXPECT_TRUE(port.missing) << i;
    }
    EXPECT_EQ(port.number, 1);
    EXPECT_GE(port.activations, 2);

    // The connection is made: said back once, on the round that finds it there.
    port.serverLinks = true;
    round = Round(port);
    EXPECT_TRUE(round.back.empty());
    round = Round(port);
    EXPECT_EQ(round.back, std::vector<std::string>{":Synth:out"});
    EXPECT_FALSE(port.missing);
    EXPECT_TRUE(Round(port).back.empty());
}

TEST(PortWatchTest, AConnectionThatWentIsToldFromAnEndpointThatWent)
{
    FakePort port;
    port.endpoints = {":Synth:out"};
    port.number = 0;
    current = &port;
    Activate();
    ASSERT_TRUE(Round(port).dropped.empty());

    // The connection goes, the endpoint stays: dropped, not gone, and connected again at once.
    port.linked = false;
    port.serverLinks = false;
    MidiPortRound round = Round(port);
    EXPECT_EQ(round.dropped, std::vector<std::string>{":Synth:out"});
    EXPECT_TRUE(round.gone.empty());
    EXPECT_TRUE(port.missing);
    EXPECT_TRUE(port.dropped);
    EXPECT_EQ(port.activations, 2);
    // Refused again: still dropped, and said once only.
    round = Round(port);
    EXPECT_TRUE(round.dropped.empty());
    EXPECT_TRUE(port.dropped);
    port.serverLinks = true;
    Round(port);
    round = Round(port);
    EXPECT_EQ(round.back, std::vector<std::string>{":Synth:out"});
    EXPECT_FALSE(port.missing);
    EXPECT_FALSE(port.dropped);

    // Dropped, then the endpoint itself goes and comes back: from then on it went away.
    port.linked = false;
    port.serverLinks = false;
    Round(port);
    ASSERT_TRUE(port.dropped);
    port.endpoints.clear();
    round = Round(port);
    EXPECT_EQ(round.gone, std::vector<std::string>{":Synth:out"});
    EXPECT_FALSE(port.dropped);
    port.endpoints = {":Synth:out"};
    round = Round(port);
    EXPECT_TRUE(round.dropped.empty());
    EXPECT_TRUE(port.missing);
    EXPECT_FALSE(port.dropped);
}

TEST(PortWatchTest, FindByNameTakesTheLastShownMatchWhateverItsLetterCase)
{
    const auto shown = [](const std::string& raw) { return raw.substr(raw.find(' ') + 1); };
    const std::vector<std::string> names{"1 :Synth:out", "2 :Other:in", "3 :SYNTH:OUT", "4 :Synth:outer"};
    const struct {
        std::string saved;
        int expected;
    } cases[] = {{":synth:out", 2}, {":Other:in", 1}, {":Synth:ou", -1}, {"", -1}};
    for (const auto& c : cases) EXPECT_EQ(MidiLink::FindByName(names, c.saved, shown), c.expected) << c.saved;
}

TEST(PortWatchTest, RenumberFollowsOpenPortsIntoTheNewListing)
{
    FakePort open, closed, gone;
    open.at = ":Synth:out";
    gone.at = ":Away:out";
    open.number = closed.number = gone.number = 0;
    const std::vector<std::string> listing{":Other:out", ":Synth:out"};
    std::vector<MidiLink::PortRole> roles;
    for (FakePort* port : {&open, &closed, &gone})
        roles.push_back(
            {port->saved, port->at, listing, listing, port->missing, [] { return true; }, port->number, &Activate});
    MidiLink::Renumber(roles);
    // An open port takes its endpoint's new place; a closed one, or one whose endpoint is not
    // listed, keeps its number.
    EXPECT_EQ(open.number, 1);
    EXPECT_EQ(closed.number, 0);
    EXPECT_EQ(gone.number, 0);
}

}  // namespace
