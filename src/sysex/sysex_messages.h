// RUV_SysexMessage: byte-exact builders of every message the editor sends to the synthesizer.
#pragma once
#include <string>

#include "core/bytes.h"

namespace RUV_SysexMessage {

// Command bytes (byte 4 of every message of the synthesizer's own format).
enum Command : int {
    ProgramParameter = 0x01,
    ProgramDump = 0x02,
    EditBufferDump = 0x03,
    SequencerReset = 0x04,
    ProgramRequest = 0x05,
    EditBufferRequest = 0x06,
    SequencerStep = 0x08,
    GlobalParameter = 0x09,
    WaveDump = 0x0A,
    WaveRequest = 0x0B,
    GlobalRequest = 0x0E,
    GlobalDump = 0x0F,
    NameRequest = 0x10,
    ProgramName = 0x11,
    SequencerStartStop = 0x12,
    ComboRequest = 0x21,
    ComboDump = 0x22,
    ComboParameter = 0x2A,
    ProgramMode = 0x30,
    ComboMode = 0x31,
    ComboEditBufferDump = 0x37,
    VoiceSelect = 0x51,
};

// Whole lengths, header and F7 included.
constexpr std::size_t kParameterChangeLength = 9;
constexpr std::size_t kProgramDumpLength = 228;
constexpr std::size_t kEditBufferDumpLength = 226;
constexpr std::size_t kWaveDumpLength = 300;
constexpr std::size_t kGlobalDumpLength = 38;
constexpr std::size_t kNameLength = 24;
constexpr std::size_t kComboDumpLength = 100;
constexpr std::size_t kComboEditBufferDumpLength = 98;

constexpr int kEox = 0xF7;

// F0 01 20 01: the header kept in Q_Declar::QHEAD (the same four bytes before start-up has built it).
Bytes Header();

// Header + command + body + F7. Body bytes are data bytes: only their low 7 bits are sent.
Bytes Frame(int command, const Bytes& body);

// 01, 08, 09 or 2A: number, value mod 16, value div 16 (value 0-255).
Bytes ParameterChange(int command, int number, int value);
Bytes VoiceSelectMessage(int voice);
Bytes ModeMessage(int mode);  // 30 program mode, 31 combo mode
Bytes ProgramDumpMessage(int bank, int number, const Bytes& packed);
Bytes EditBufferDumpMessage(const Bytes& packed);
Bytes WaveDumpMessage(int number, const Bytes& packed);
Bytes ComboDumpMessage(int bank, int number, const Bytes& packed);
Bytes ComboEditBufferDumpMessage(const Bytes& packed);
// name must already be the 16 bytes to send.
Bytes NameMessage(int bank, int number, const Bytes& name16);
// The request of a Dump_Reqest type (5, 6, 11, 14, 16, 33); "" for any other type.
Bytes Request(int type, int first, int second);
Bytes SequencerResetMessage();
Bytes SequencerStartStopMessage();
// Universal identity request, to all devices.
Bytes DeviceInquiry();

// A received message as its handler reads it: a final F7 the sender left off is added.
Bytes WithEox(const Bytes& message);

}  // namespace RUV_SysexMessage

namespace MIDISYS {
// The message as upper-case hexadecimal bytes without leading zeros, separated by single blanks.
std::string Display_Excl(const Bytes& message);
}  // namespace MIDISYS
