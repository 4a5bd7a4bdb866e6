// RUV_Wave_Module::Set_Samples and Get_Samples: stored wave shapes and the working samples.
#pragma once
#include <array>

#include "core/bytes.h"

namespace RUV_Wave_Module {

// 128 samples in offset binary (signed 16-bit sample + 32768, so 0-65535).
using SampleRow = std::array<float, 128>;

// Decodes a 256-byte wave shape (128 signed 16-bit little-endian samples) into offset-binary
// values 0-65535. Missing bytes of a short shape count as zero, so an empty shape gives the
// zero line (32768 throughout); bytes past 256 are ignored.
SampleRow Decode(const Bytes& wave);
// Decode into Q_Declar::Sample(0..127), the samples of the wave being shown or edited.
void Set_Samples(const Bytes& wave);
// The 256-byte wave shape of Q_Declar::Sample(0..127); changes nothing. Values are cut toward
// zero and kept within 0-65535, so every result is a whole shape.
Bytes Get_Samples();

}  // namespace RUV_Wave_Module
