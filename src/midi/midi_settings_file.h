// The MIDI settings file: the chosen ports and the filter switches, kept from one run to the next.
#pragma once
#include <string>

namespace MidiSettingsFile {
// "ruvroved.ini", or "ruvdared.ini" with model code 11.
std::string FileName();
std::string Path();
}  // namespace MidiSettingsFile
