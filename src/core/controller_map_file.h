// The controller map's file image: 128 records of 7 bytes, one per map row, and its writing.
#pragma once
#include <cstddef>
#include <string>

#include "core/bytes.h"

namespace cc_map_module {

inline constexpr std::size_t kMapFileSize = 128 * 7;

// The user's map as its file holds it: per row the controller number, the
// channel, the four targets and the on switch, one byte each, rows in order.
// (Reading a map file back is LoadCnt's.)
Bytes MapImage();

// Writes the map image as the whole file at path. The new content replaces the old file only
// once it is completely written, so a failed write keeps the previous file; the failure is
// reported to the user. The result is also left in Q_Declar::BULL.
bool SaveCnt(const std::string& path);

}  // namespace cc_map_module
