// RUV_Wave_Module::Set_Samples and Get_Samples: signed wave samples to offset binary and back.
#include "sysex/wave_samples.h"

#include <algorithm>
#include <cmath>

#include "core/global_state.h"

namespace RUV_Wave_Module {

SampleRow Decode(const Bytes& wave)
{
    auto byteAt = [&wave](std::size_t i) -> unsigned { return i < wave.size() ? U8(wave, i) : 0u; };
    SampleRow row{};
    for (std::size_t k = 0; k < 128; ++k) {
        const unsigned raw = byteAt(2 * k) | (byteAt(2 * k + 1) << 8);
        // Flipping the sign bit is the signed value plus 32768.
        row[k] = static_cast<float>(raw > 0x7FFF ? raw - 0x8000 : raw + 0x8000);
    }
    return row;
}

void Set_Samples(const Bytes& wave)
{
    const SampleRow row = Decode(wave);
    std::copy(row.begin(), row.end(), Q_Declar::Sample.begin());
}

Bytes Get_Samples()
{
    Bytes wave;
    wave.reserve(256);
    for (std::size_t k = 0; k < 128; ++k) {
        const double v = std::clamp<double>(std::trunc(Q_Declar::Sample[k]), 0.0, 65535.0);
        const unsigned c = static_cast<unsigned>(v > 32767 ? v - 32768 : v + 32768);
        wave += ByteOf(static_cast<int>(c & 0xFF));
        wave += ByteOf(static_cast<int>(c >> 8));
    }
    return wave;
}

}  // namespace RUV_Wave_Module
