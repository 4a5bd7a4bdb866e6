// Program bank files (128 programs with names) and single-program files.
#pragma once
#include <functional>

#include "core/bytes.h"
#include "files/sysex_scan.h"

namespace Save_Module {
// The 32,256-byte SysEx bank file of bank 0-3, or "" after "Program Bank not complete!".
Bytes Save_Program_Bank(int bank);
// The 226-byte edit-buffer message of 192 program bytes; "" for other lengths.
Bytes Save_Program_Single(const Bytes& data);
}  // namespace Save_Module

namespace Load_Module {
// Bank files: raw 24,576 or SysEx 32,256 bytes, each also with one leading byte,
// and 56,832 bytes read as their last 32,256. Other lengths are ignored.
void Filter_Program_Bank_Main(int bank, const Bytes& data);
// The same lengths, for the current phantom bank.
void Filter_Program_Bank_Lib(int bank, const Bytes& data);
// Bank file data as the bank readers take it, or "" (the user told) for a length no reader
// takes or SysEx that holds bytes above 7Fh.
Bytes AcceptedBankData(const Bytes& data);
// Replaces the programs of editor bank 0-3 that the file holds.
void Load_Program_Bank_File(const Bytes& data, int bank);

// Single programs: 192, 226, 228 and 252 bytes, each also with one leading byte.
void Filter_Program_Single(const Bytes& data, const Bytes& fileName);
// Leaves the program in Files_Module::FILE_DATA_RAW and its name in FILE_DATA_NAME.
void Load_Program_Single_File(const Bytes& data, const Bytes& fileName);
// Puts the program held by the single-program reader into slot (bank, number) of the editor
// and the synthesizer.
void Zap_Program_File(int bank, int number);
// Puts it into voice 0-3's edit buffer, in the editor and the synthesizer (EditBuffer::Put).
void Zap_Program_Voice(int voice);
}  // namespace Load_Module

namespace ProgramBankFile {
// Default name of a program that a SysEx bank file holds without its name message:
// "SYSEX " + bank letter + "-" + number 001-128, fitted to 16 bytes.
Bytes DefaultName(char bankLetter, int program);
// The programs of a bank file as every bank reader takes them. A file of 24,577
// or 32,257 bytes loses its leading byte first. A raw file (24,576 bytes) gives
// all 128 slots, each with a blank name; any other is scanned for its SysEx
// messages, and a program found without its name message is named missingName(slot).
SysexScan::ProgramSlots Read(const Bytes& data, const std::function<Bytes(int)>& missingName);
}  // namespace ProgramBankFile
