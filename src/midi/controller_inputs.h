// The controller-keyboard input and the virtual input: what they pass on to the synthesizer.
#pragma once
#include <vector>

#include "core/bytes.h"
#include "midi/input_parser.h"

// Input from the controller keyboard chosen in the MIDI Setup window.
class MidiInPortKbdClass
{
public:
    // Handles the packets of one list, in order.
    void Read(const std::vector<Bytes>& packets);
    // Adds one SysEx packet; passes the message on when complete.
    void SysFilt(const Bytes& block);

    SysexAssembler VmidiMes;
};

// The virtual destination that other applications send to.
class MidiInVirtual
{
public:
    void Read(const std::vector<Bytes>& packets);
    void SysFilt(const Bytes& block);

    SysexAssembler VmidiMes;
};

namespace Midi_Module {
// Passes a short message (1-3 bytes, status first) to the synthesizer with its own length,
// under the same virtual-output copy rules as Send_CC.
void Send_Short(bool copy, const Bytes& message);
}  // namespace Midi_Module
