// Checked readers of the parameter tables: a number or value outside a table gives
// the empty text instead of reading outside it (values may come from the synthesizer).
#pragma once
#include <string>

namespace ParamLookup {
// Name of parameter number n (program parameters 0-127, sequencer steps 128-191).
const std::string& ParamName(int n);
// Text of value v of program parameter p (0-127).
const std::string& ParamText(int p, int v);
// Caption of the sequencer-window control for parameter number n.
const std::string& ShortName(int n);
// Name of MIDI note n (0-130).
const std::string& NoteName(int n);
// Long name of combo parameter p.
const std::string& ComboName(int p);
// Long and short text of value v of combo parameter p (0-15).
const std::string& ComboText(int p, int v);
const std::string& ComboTextShort(int p, int v);
// Text of value v of global parameter n.
const std::string& MainDesc(int n, int v);
}  // namespace ParamLookup
