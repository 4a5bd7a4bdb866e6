// Start and shut-down of the two MIDI back ends, and what the link watch asks of them.
#pragma once
#include <string>
#include <vector>

// What the link watch (midi/midi_link.h) learns of a back end's ports in one round, by the
// ports' saved names.
struct MidiPortRound {
    std::vector<std::string> gone;     // ports whose endpoint is no longer listed
    std::vector<std::string> back;     // ports opened again on an endpoint of their saved name
    std::vector<std::string> dropped;  // ports whose connection went while their endpoint stayed listed
};

namespace Midi_OSX_Module {
void Initialize_Midi_OSX();
// Writes the MIDI settings file and closes the ports; false when the file could not be written.
bool KillMidi_OSX();
// The MIDI server answers again: new clients, the saved ports opened by name (the settings
// file is not read again).
void Reopen();
// Looks at the three ports: see MidiPortRound.
MidiPortRound WatchPorts();
}  // namespace Midi_OSX_Module

namespace Midi_PC_Module {
void Initialize_Midi_PC();
bool KillMidi_PC();
void Reopen();
MidiPortRound WatchPorts();
}  // namespace Midi_PC_Module
