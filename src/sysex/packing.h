// RUV_Zip: 7-in-8 packing of program (192), combo (80) and wave-shape (256) records for SysEx.
#pragma once
#include "core/bytes.h"

namespace RUV_Zip {
// 192 -> 220, 80 -> 92, 256 -> 293 bytes; any other length gives "".
Bytes PackData(const Bytes& data);
// 220 -> 192, 92 -> 80, 293 -> 256 bytes; any other length gives "". Changes nothing else:
// the receivers load the edit buffers themselves where a received dump is meant for them.
Bytes UnPackData(const Bytes& packed);
}  // namespace RUV_Zip
