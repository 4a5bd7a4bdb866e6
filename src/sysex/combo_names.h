// The 80-byte combo record as it travels: 64 voice bytes, then the name fitted to 16 sendable bytes.
#pragma once
#include "core/bytes.h"

namespace ComboNames {
// Bytes 0-63 of data followed by the fitted name; data must hold at least 64 bytes.
Bytes Record(const Bytes& data, const Bytes& name);
}  // namespace ComboNames
