// The controller map's file image: 128 records of 7 bytes, one per map row.
#pragma once
#include <cstddef>

#include "core/bytes.h"

namespace cc_map_module {

inline constexpr std::size_t kMapFileSize = 128 * 7;

// The user's map as its file holds it: per row the controller number, the
// channel, the four targets and the on switch, one byte each, rows in order.
// (Reading a map file back is LoadCnt's.)
Bytes MapImage();

}  // namespace cc_map_module
