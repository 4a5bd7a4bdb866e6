// The user's controller map and its 896-byte file image (128 records of 7 bytes).
#pragma once
#include <array>

#include "app/bytes.h"

namespace cc_map_module {

// Row r of the map: the controller number and channel it answers, up to four
// target parameters and its on switch; each one byte in the file.
inline std::array<int, 128> CCMapNo{};
inline std::array<int, 128> CCMapCh{};
inline std::array<std::array<int, 128>, 4> CCMapPar{};
inline std::array<int, 128> CCMapOn{};

inline constexpr std::size_t kMapFileSize = 128 * 7;

// The map as its file holds it: per row number, channel, four targets, on switch.
Bytes MapImage();
// Takes a map image of exactly 896 bytes into all 128 rows; anything else
// changes nothing. True when taken.
bool TakeMapImage(const Bytes& image);

}  // namespace cc_map_module
