// Phantom bank files: a program bank file read into a phantom bank, and a phantom bank written as one.
#pragma once
#include <string>

#include "core/bytes.h"
#include "core/phantom_banks.h"

namespace Phantom_Module {
// Reads a program bank file image (raw 24,576 or SysEx 32,256 bytes, each also
// with one leading byte) into the current phantom bank; bank only names the
// programs a SysEx file holds without their name messages.
void Load_PhaN_Bank_File(const Bytes& data, int bank, const std::string& path);
// The 32,256-byte SysEx bank file of phantom bank 0-99 (empty slots written as
// the initial program), or "" after "Nothing to save." when the bank is empty.
Bytes Save_Phantom_Bank(int bank);
}  // namespace Phantom_Module
