// Midi_Module send interface: every message of the editor goes out through these three entries.
#pragma once
#include <functional>

#include "core/bytes.h"

namespace Midi_Module {
// One complete message (normally SysEx) to the synthesizer output, whole, at once.
void Send_sysex(bool copy, const Bytes& message);
// One 3-byte channel message.
void Send_CC(bool copy, int status, int data1, int data2);
// One 1-byte message (MIDI Start FA, Stop FC).
void Send_CS(bool copy, int status);
}  // namespace Midi_Module

namespace Midi_Rovovez_Module {
inline bool MACX = false;  // True: the CoreMIDI-style layer with virtual ports
inline int songpos = 0;    // MIDI clock counter of the sequencer position display
}  // namespace Midi_Rovovez_Module

// Observers of everything handed to the send interface, in call order, before
// it reaches a back end: the tests' record of what the editor sent.
namespace MidiTap {
using Listener = std::function<void(const Bytes& message, bool copy)>;
// Installs a listener; returns an id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);
void Notify(const Bytes& message, bool copy);
}  // namespace MidiTap
