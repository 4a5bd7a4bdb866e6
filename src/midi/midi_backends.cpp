// MIDI back ends.
#include "midi/midi_backends.h"

namespace Midi_OSX_Module {
void Initialize_Midi_OSX() {}
void KillMidi_OSX() {}
}  // namespace Midi_OSX_Module

namespace Midi_PC_Module {
void Initialize_Midi_PC() {}
void KillMidi_PC() {}
}  // namespace Midi_PC_Module
