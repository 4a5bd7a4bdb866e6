// The MIDI settings file: the chosen ports and the filter switches, kept from one run to the next.
#pragma once
#include <cstdint>
#include <string>

namespace MidiSettingsFile {
// A settings file is a few hundred bytes; a longer one than this is not read (the user is told).
inline constexpr std::uint64_t kLargestFile = 64 * 1024;
// "ruvroved.ini", or "ruvdared.ini" with model code 11.
std::string FileName();
std::string Path();
}  // namespace MidiSettingsFile
