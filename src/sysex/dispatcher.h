// RUV_Midi_Module receiving side: the dispatcher of complete SysEx messages from the synthesizer.
#pragma once
#include "app/bytes.h"

namespace RUV_Midi_Module {
// Routes one complete message from the synthesizer port by its command byte.
void MidiExclRec(const Bytes& message);
// Reads a universal identity reply and shows the connected model and versions.
void DeviceInq(const Bytes& message);
}  // namespace RUV_Midi_Module
