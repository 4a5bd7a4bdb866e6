// Pref_Module: the preferences file (six colours, 21 control settings, the 32
// library category names), one value per line beside the executable.
#pragma once
#include <QVariant>
#include <array>
#include <cstdint>
#include <string>

#include "core/test_reset.h"
#include "files/text_lines.h"

namespace Pref_Module {

// The longest preferences file: six colour lines and 32 category names of text, 21 lines of
// numbers. A longer one is not read.
inline constexpr std::uint64_t kLargestPrefFile =
    (6 + 32) * TextLines::kLongestTextLine + 21 * TextLines::kLongestNumberLine;

// Entries 0-5 are the preference colours: a QColor until the file is read,
// then the line's bytes as they stood (written back unchanged).
inline std::array<QVariant, 21> PrefColor;
// 0: mouse-wheel step direction (1 or -1); 1: knob drag mode (0 circular,
// 1 vertical); 2: sequencer start/stop (0 MIDI song commands, 1 SysEx); 3-20 kept only.
inline std::array<int, 21> Pref_Control{};

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedPreferences = TestReset::Join(TestReset::Phase::State, [] {
    PrefColor = {};
    Pref_Control = {};
});

// The start-up defaults of the colours and of the first control setting.
void SetDefaults();

// "rovovprf.ini" (model 10) or "provovprf.ini" (model 11); "" for any other model code.
std::string PrefIniName();
// "R" reads the file, "W" rewrites it; anything else, or a model code other
// than 10 and 11, does nothing. Settings read are kept within their ranges; a
// missing line leaves its value as it was. The category names are taken as the
// file holds them, empty ones included; a missing file, or one without names,
// gives the default names where none were set; so does a file that is there but cannot be read,
// or is longer than kLargestPrefFile, which is told to the user. When "W" cannot write, the old
// file stays, the user is told, and the result is false.
bool ReadWritePref(const std::string& mode);

}  // namespace Pref_Module
