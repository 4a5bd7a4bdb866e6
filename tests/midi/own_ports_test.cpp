// The editor's own ports are no endpoints to choose: its client (or its virtual port) by each of
// the editor's three names, with the "-NN" a server adds to tell clients of one name apart, and a
// port of it after ":"; no other name.
#include <gtest/gtest.h>

#include <string>

#include "midi/backends/midi_osx_backend.h"

namespace {

TEST(OwnPortsTest, TheEditorsOwnNamesAndNoOthers)
{
    const struct {
        const char* name;
        bool own;
    } cases[] = {
        {"Rovovez Pelvarin", true},
        {"Rovovez Pelvarin:outport", true},
        {"Rovovez Pelvarin:Virtual-Output Port", true},
        {"Rovovez Pelvarin-2:inport", true},
        {"Rovovez Pelvarin-13", true},
        {"Rovovez Pelvarin Virtual-Output Port", true},
        {"Rovovez Pelvarin Virtual-Input Port-02:x", true},
        {"Rovovez Pelvarin Virtual-Input Port:", true},
        {"Rovovez Pelvarin:", true},
        {"", false},
        {"Rovovez", false},
        {"Rovovez Pelvarin2", false},
        {"Rovovez Pelvarin-", false},
        {"Rovovez Pelvarin-x", false},
        {"Rovovez Pelvarin-2x", false},
        {"Rovovez Pelvarin Virtual-Output", false},
        {"Rovovez Pelvarin Virtual-Output Portx", false},
        {"Rovovez Pelvarin Virtual-Other Port", false},
        {"Rovovez Pelvarin Extra:outport", false},
        {"rovovez pelvarin:outport", false},
        {" Rovovez Pelvarin", false},
        {"SimSynth:synth-out", false},
        {"Other:Rovovez Pelvarin", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Midi_OSX_Module::IsOwnPort(c.name), c.own) << '"' << c.name << '"';
}

}  // namespace
