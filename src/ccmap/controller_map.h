// Controller mapping: controller names, the synthesizer's fixed controller map and the user's map file.
#pragma once
#include <array>
#include <string>

namespace CNtMapModule {
inline std::array<std::string, 128> CCCol;  // controller names by number
inline int CCEmuOn = 0;
}  // namespace CNtMapModule

namespace cc_map_module {
inline std::array<int, 128> MapCCPar{};  // program parameter answered by each controller, -1 none
void SetCCMap();
// Takes a controller-map file of exactly 896 bytes into the user's map.
void LoadCnt(const std::string& path);
}  // namespace cc_map_module
