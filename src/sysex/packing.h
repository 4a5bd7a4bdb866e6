// RUV_Zip: 7-in-8 packing of program (192), combo (80) and wave-shape (256) records for SysEx.
#pragma once
#include "core/bytes.h"

namespace RUV_Zip {
// 192 -> 220, 80 -> 92, 256 -> 293 bytes; any other length gives "".
Bytes PackData(const Bytes& data);
// 220 -> 192, 92 -> 80, 293 -> 256 bytes; any other length gives "" and does nothing else.
// Outside a bulk transfer a program is also loaded into the current voice's
// edit buffers, and a combo into the combo edit buffer (redrawn shortly after).
Bytes UnPackData(const Bytes& packed);
}  // namespace RUV_Zip
