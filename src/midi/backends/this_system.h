// The MIDI back end of the system the editor runs on.
#pragma once
#include "midi/midi_backends.h"

namespace MidiBackEnds {
// The one with virtual ports (Midi_OSX_Module) on Linux and macOS, the one without
// (Midi_PC_Module) on Windows.
MidiBackEnd& ForThisSystem();
}  // namespace MidiBackEnds
