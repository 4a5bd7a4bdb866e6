// Value texts of the synthesizer's global parameters, by (global parameter number, value).
#pragma once
#include <array>
#include <string>

namespace RUV_Main {
// Rows cover every global parameter number (0-40) so that a row index taken from
// the parameter numbering never reads outside; only rows 0-16 carry texts.
// Readers with values from outside use ParamLookup::MainDesc.
inline std::array<std::array<std::string, 251>, 41> MAIN_DESC;
}  // namespace RUV_Main
