// The 96 ROM wave shapes of "WAVEROM.DAT": our own shapes, 128 signed 16-bit samples each.
#pragma once
#include <QByteArray>
#include <array>
#include <cstdint>

namespace RomWaves {

inline constexpr int kCount = 96;
inline constexpr int kSamples = 128;

// Shape n (0-95), normalised so its loudest sample is near full scale.
std::array<int16_t, kSamples> Shape(int n);
// Shape n as the file holds it: 256 bytes, little-endian samples.
QByteArray ShapeBytes(int n);

}  // namespace RomWaves
