// Start and shut-down of the MIDI back ends (the one with virtual ports, and the plain one).
#pragma once

namespace Midi_OSX_Module {
void Initialize_Midi_OSX();
// Writes the MIDI settings file and closes the ports; false when the file could not be written.
bool KillMidi_OSX();
}  // namespace Midi_OSX_Module

namespace Midi_PC_Module {
void Initialize_Midi_PC();
bool KillMidi_PC();
}  // namespace Midi_PC_Module
