// Start and shut-down of the MIDI back ends (the one with virtual ports, and the plain one).
#pragma once

namespace Midi_OSX_Module {
void Initialize_Midi_OSX();
void KillMidi_OSX();
}  // namespace Midi_OSX_Module

namespace Midi_PC_Module {
void Initialize_Midi_PC();
void KillMidi_PC();
}  // namespace Midi_PC_Module
