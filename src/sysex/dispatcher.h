// RUV_Midi_Module receiving side: the dispatcher of complete SysEx messages from the synthesizer.
#pragma once
#include "core/bytes.h"

namespace RUV_Midi_Module {
// Installs the codec's handlers in the transport (midi/codec_link.h): complete messages go to
// MidiExclRec, incoming controllers to cc_map_module::MapCC, texts to the status line, and the
// transport's drain timer empties the incoming parameter queue. Called once before MIDI starts.
void Attach();
// Routes one complete message from the synthesizer port by its command byte. The echo
// guard is set while the message is handled and is False again afterwards, however
// the handling ends. Messages too short for what they must carry are shown as unknown.
void MidiExclRec(const Bytes& message);
// Reads a universal identity reply and shows the connected model and versions.
void DeviceInq(const Bytes& message);
}  // namespace RUV_Midi_Module
