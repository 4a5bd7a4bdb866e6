// The synthesizer's side: its ports going away and coming back, and its answers coming late or
// not at all.
#include "commands/commands.h"
#include "midi/jack_fixture.h"
#include "midi/midi_send.h"
#include "sysex/status_line.h"

namespace Commands {
namespace {

void AddLinks(std::vector<Command>& all)
{
    // The synthesizer unplugged: its ports go; the editor notices.
    all.push_back({"synth.unplug", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!d.Expected().plugged) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       if (!d.Expected().plugged) return;
                       d.Synth().Unplug();
                       d.Expected().plugged = false;
                       d.WaitFor([] { return !Midi_Module::SynthPortClosed().empty(); },
                                 "the editor to notice the synthesizer's ports gone");
                   }});

    // Plugged in again: the editor opens the ports of the saved names by itself.
    all.push_back({"synth.plug", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (d.Expected().plugged) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       if (d.Expected().plugged) return;
                       if (!d.Synth().Plug()) {
                           d.Fail("stalled", "the simulated synthesizer's ports could not be opened again");
                           return;
                       }
                       d.Expected().plugged = true;
                       // The editor's watch finds the ports of the saved names and connects them.
                       d.WaitFor([] { return Midi_Module::SynthPortClosed().empty() && SynthPortsConnected(); },
                                 "the editor to connect the synthesizer's ports again");
                   }});

    // The synthesizer stops answering requests, or answers again.
    all.push_back({"synth.silent", 3, 1,
                   [](Driver& d) -> std::optional<Args> { return Args{d.Expected().silent ? 0 : 1}; },
                   [](Driver& d, const Args& a) {
                       const bool silent = !a.empty() && a[0] != 0;
                       d.Synth().SetSilent(silent);
                       d.Expected().silent = silent;
                   }});

    // Its answers come no faster than a MIDI cable carries them.
    all.push_back({"synth.slow", 3, 1, [](Driver&) -> std::optional<Args> { return Args{}; },
                   [](Driver& d, const Args&) {
                       d.Synth().SetWireSpeed(true);
                       d.Expected().slow = true;
                   }});
}

}  // namespace

void AddLinkCommands(std::vector<Command>& all)
{
    AddLinks(all);
}

}  // namespace Commands
