// Controller mapping: controller names, the synthesizer's fixed controller map and the user's map file.
#pragma once
#include <array>
#include <string>

#include "core/bytes.h"

namespace CNtMapModule {
inline std::array<std::string, 128> CCCol;  // controller names by number
inline int CCEmuOn = 0;

// The user's controller map, one row per record of a map file.
inline std::array<int, 128> CCMapNo{};                  // controller number
inline std::array<int, 128> CCMapCh{};                  // MIDI channel, 0 = channel 1
inline std::array<std::array<int, 128>, 4> CCMapPar{};  // targets 1-4: 0 empty, else parameter + 1
inline std::array<int, 128> CCMapOn{};                  // 1 = active
}  // namespace CNtMapModule

namespace cc_map_module {
inline std::array<int, 128> MapCCPar{};  // program parameter answered by each controller, -1 none
void SetCCMap();
// Takes a controller-map file of exactly 896 bytes (128 records of 7 bytes)
// into the user's map; any other content leaves the map as it is.
void LoadCnt(const std::string& path);
// The same for a map file's content already read.
void LoadCntData(const Bytes& content);
}  // namespace cc_map_module
