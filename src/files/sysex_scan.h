// SysexScan: finds the F0 ... F7 messages in a SysEx bank file and reads program banks from them.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "core/bytes.h"
#include "core/program_record.h"

namespace SysexScan {

struct Span {
    std::size_t start = 0;   // offset of the F0
    std::size_t length = 0;  // F0 to F7, both included
};

// The messages of a SysEx file in file order. From the scan position the first
// F0 and the first F7 are taken; an F7 before its F0 is passed over and the
// scan goes on after it; the scan ends when no further F0 or F7 follows.
// Header, command and bank bytes are not looked at: a message is told by its length.
std::vector<Span> Spans(const Bytes& data);

// The programs and names found in a program bank file (228-byte dumps and
// 24-byte name messages, program number at offset 6; numbers above 127 have
// no slot and are passed over). A later message for a slot replaces an earlier one.
struct ProgramSlots {
    std::array<Rovovez_Program, 128> slot;
    std::array<bool, 128> gotProgram{};
    std::array<bool, 128> gotName{};
};
ProgramSlots ScanProgramBank(const Bytes& data);

}  // namespace SysexScan
