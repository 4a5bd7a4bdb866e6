// Short parameter names: the captions of the sequencer window's parameter controls.
#pragma once
#include <array>
#include <string>

namespace RUV_Labels_Module {
// By parameter number (SndParNo); only the sequencer window's six controls have one.
inline std::array<std::string, 257> SndNLab;
}  // namespace RUV_Labels_Module
