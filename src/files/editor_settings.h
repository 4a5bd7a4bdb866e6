// RUV_FileM_Module: the editor settings file (transfer pacing, keyboard channel,
// model variant, window transparencies), one value per line beside the executable.
#pragma once
#include <cstdint>
#include <string>

#include "files/text_lines.h"

namespace RUV_FileM_Module {

// The longest editor settings file: the two reserved text lines and 35 lines of numbers. A
// longer one is not read.
inline constexpr std::uint64_t kLargestIniFile = 2 * TextLines::kLongestTextLine + 35 * TextLines::kLongestNumberLine;

// "rovov.ini" (model 10) or "provov.ini" (model 11); "" for any other model code.
std::string EditorIniName();
// "R" reads the file into the settings, "W" rewrites it from them; anything
// else, or a model code other than 10 and 11, does nothing. Values read are
// kept within their ranges; a missing or damaged line leaves the value as it was. A file that is
// there but cannot be read, or is longer than kLargestIniFile, is told to the user and changes
// nothing.
// When "W" cannot write, the old file stays, the user is told, and the result is false.
bool ReadWriteIni(const std::string& mode);

}  // namespace RUV_FileM_Module
