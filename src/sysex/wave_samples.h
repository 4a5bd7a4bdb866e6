// RUV_Wave_Module::Set_Samples: decoding a stored wave shape into the working samples.
#pragma once
#include "core/bytes.h"

namespace RUV_Wave_Module {
// Decodes a 256-byte wave shape (128 signed 16-bit little-endian samples) into
// Q_Declar::Sample(0..127) as offset-binary values 0-65535. Missing bytes of a
// short shape count as zero, so an empty shape gives the zero line.
void Set_Samples(const Bytes& wave);
}  // namespace RUV_Wave_Module
