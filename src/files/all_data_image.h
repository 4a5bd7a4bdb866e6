// The all-data image: the editor's whole memory as one byte string (all-data files,
// the working set and the factory images), with its writer and readers.
#pragma once
#include <cstddef>
#include <string>

#include "core/bytes.h"

namespace AllDataLayout {
inline constexpr std::size_t kProgramBytes = 192;
inline constexpr std::size_t kBankBytes = 128 * kProgramBytes;                  // 24,576
inline constexpr std::size_t kProgramBlock = 4 * kBankBytes;                    // 98,304
inline constexpr std::size_t kWaveOffset = kProgramBlock;                       // user waves 96-127
inline constexpr std::size_t kWaveBlock = 32 * 256;                             // 8,192
inline constexpr std::size_t kNamesOffset = kWaveOffset + kWaveBlock;           // 106,496
inline constexpr std::size_t kNamesBlock = 128 * 16;                            // 2,048 per bank
inline constexpr std::size_t kCombosOffset = kNamesOffset + 4 * kNamesBlock;    // 114,688
inline constexpr std::size_t kComboBankBytes = 128 * 80;                        // 10,240
inline constexpr std::size_t kShortImage = kCombosOffset;                       // without the combo banks
inline constexpr std::size_t kFullImage = kCombosOffset + 3 * kComboBankBytes;  // 145,408
}  // namespace AllDataLayout

namespace Save_Module {
// The image for an all-data file, or "" after telling the user what is missing.
// With model code 10 it stops after the program names. The name is not used.
Bytes Save_Rovovez(const std::string& name);
}  // namespace Save_Module

namespace Load_Module {
// An all-data file as chosen by the user: only the image lengths are taken
// (114,688 and 145,408 bytes, each also with one leading byte, which is dropped);
// anything else is refused with a message and changes nothing.
void Filter_Rovovez_All(const Bytes& data);
// Loads an image whose first byte is byte 0 of program A1 and refreshes the lists. Its user waves
// go through the wave store, whose question about drawing not sent names the image by from
// ("The file \"all.rvl\"").
void Load_Rovovez_Data(const Bytes& image, const std::string& from);
}  // namespace Load_Module

namespace RUV_FileL_Module {
// Builds the editor's memory from an image at start-up (new records everywhere;
// whatever the image does not cover becomes empty). Touches no window.
void PreLoadRovovez(const Bytes& image);
}  // namespace RUV_FileL_Module
