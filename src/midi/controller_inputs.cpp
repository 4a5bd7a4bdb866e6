// Controller-keyboard and virtual inputs.
#include "midi/controller_inputs.h"

#include "midi/codec_link.h"
#include "midi/input_targets.h"
#include "midi/midi_send.h"
#include "midi/midi_state.h"

namespace {

// The message at the start of a packet, as long as its kind; empty when the packet is malformed.
Bytes ShortMessage(const Bytes& packet)
{
    const int s = U8(packet, 0);
    std::size_t length = 3;  // notes, pressure, controllers, pitch bend, song position
    if ((s >= 0xC0 && s <= 0xDF) || s == 0xF1 || s == 0xF3) length = 2;
    if (s >= 0xF4 && s != 0xF7) length = 1;
    // A message missing its data, or with a status byte where data belongs, is not passed on.
    if (packet.size() < length) return {};
    Bytes message = packet.substr(0, length);
    for (std::size_t i = 1; i < message.size(); ++i)
        if (U8(message, i) > 0x7F) return {};
    return message;
}

bool IsSysexPart(int s)
{
    return s == 0xF0 || s == 0xF7 || s < 0x80;
}

void PassSysex(SysexAssembler& assembler, const Bytes& block)
{
    Bytes message;
    if (assembler.Add(block, message) == SysexAssembler::Result::Complete) Midi_Module::Send_sysex(false, message);
}

}  // namespace

void MidiInPortKbdClass::Read(const std::vector<Bytes>& packets)
{
    using namespace Midi_Module;
    for (const Bytes& packet : packets) {
        if (packet.empty()) continue;
        const int s = U8(packet, 0);
        if (IsSysexPart(s)) {
            if (!MC_SysexOn) return;  // ends the list
            SysFilt(packet);
            continue;
        }
        const Bytes message = ShortMessage(packet);
        if (message.empty()) continue;
        if (s >= 0xF1) {
            if (MC_ClockOn) Send_Short(true, message);
        } else if (s <= 0x9F) {
            if (MC_NoteOn) Send_Short(true, message);
            MidiInputTargets::PianoKey(s, U8(message, 1), U8(message, 2));
        } else if (s >= 0xB0 && s <= 0xBF) {
            if (CCMapActive) {
                // Mapped controllers are not passed on: the map decides what the synthesizer gets.
                if (message.size() == 3) CodecLink::ControlChange(s % 16, U8(message, 1), U8(message, 2), false);
            } else if (MC_CCOn) {
                Send_Short(true, message);
            }
        } else if (s >= 0xC0 && s <= 0xCF) {
            if (MC_PrgOn) Send_Short(true, message);
        } else if (MC_CCOn) {
            Send_Short(true, message);  // key and channel pressure, pitch bend
        }
    }
}

void MidiInPortKbdClass::SysFilt(const Bytes& block)
{
    PassSysex(VmidiMes, block);
}

void MidiInVirtual::Read(const std::vector<Bytes>& packets)
{
    using namespace Midi_Module;
    for (const Bytes& packet : packets) {
        if (packet.empty()) continue;
        const int s = U8(packet, 0);
        if (IsSysexPart(s)) {
            if (!VF_SysexOn) return;
            SysFilt(packet);
            continue;
        }
        const Bytes message = ShortMessage(packet);
        if (message.empty()) continue;
        if (s >= 0xF1) {
            if (!VF_ClockOn) return;
            Send_Short(false, message);
        } else if (s <= 0x9F) {
            if (!VF_NoteOn) return;
            Send_Short(false, message);
        } else if (s >= 0xB0 && s <= 0xBF) {
            if (VF_CCOn) Send_Short(false, message);
            if (CCMapActive && message.size() == 3)
                CodecLink::ControlChange(s % 16, U8(message, 1), U8(message, 2), VF_CCOn);
        } else if (s >= 0xC0 && s <= 0xCF) {
            if (!VF_PRGOn) return;
            Send_Short(false, message);
        } else if (VF_CCOn) {
            Send_Short(false, message);
        }
    }
}

void MidiInVirtual::SysFilt(const Bytes& block)
{
    PassSysex(VmidiMes, block);
}
