// Midi_PC_Module: the back end without virtual ports (the Windows multimedia services on
// Windows; the same layer over the Linux API elsewhere, where the tests drive it). The editor
// reaches it as a MidiBackEnd (midi/midi_backends.h), through MidiBackEnds::InUse().
#pragma once
#include <string>

#include "core/bytes.h"
#include "midi/midi_backends.h"

namespace Midi_PC_Module {

MidiBackEnd& BackEnd();
void Initialize_Midi_PC();
bool KillMidi_PC();
bool Running();
// Whether the port of that kind is open now.
bool OutputOpen();
bool InputOpen();
bool KeyboardOpen();
// Whether the synthesizer's output (or input) port is open and still connected to its device.
bool PortConnected(bool output);
// Why messages to and from the synthesizer cannot pass now (see Midi_Module::SynthPortClosed).
std::string SynthPortClosed();

void GetDeviceNamesPC();
void MIDI_OUT_PC_ACTIVATE();
void MIDI_IN_PC_ACTIVATE();
void MIDI_KBD_PC_ACTIVATE();
void MIDI_OUT_PC_DEACTIVATE();
void MIDI_IN_PC_DEACTIVATE();
void MIDI_KBD_PC_DEACTIVATE();
// Polling of the platform client (the Setup window's 100 ms timer).
void Idle();

// Sends through the output to the synthesizer, with the ticket its receipt names; lost while
// none is open.
void SendData(const Bytes& message, Receipts::Ticket ticket = 0);
void SendMessage(const Bytes& message, Receipts::Ticket ticket = 0);

// Input events, as the platform raises them on the main thread.
void InputDeviceData(int status, int data1, int data2);
void InputDeviceLongData(const Bytes& message);
void KeyboardDeviceData(int status, int data1, int data2);
void KeyboardDeviceLongData(const Bytes& message);

}  // namespace Midi_PC_Module
