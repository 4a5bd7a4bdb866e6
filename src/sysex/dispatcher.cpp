// RUV_Midi_Module: incoming SysEx dispatcher.
#include "sysex/dispatcher.h"

namespace RUV_Midi_Module {
void MidiExclRec(const Bytes&) {}
void DeviceInq(const Bytes&) {}
}  // namespace RUV_Midi_Module
