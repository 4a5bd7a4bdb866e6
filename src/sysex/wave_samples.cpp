// RUV_Wave_Module::Set_Samples: signed wave samples to offset binary.
#include "sysex/wave_samples.h"

#include "core/global_state.h"

namespace RUV_Wave_Module {

void Set_Samples(const Bytes& wave)
{
    auto byteAt = [&wave](std::size_t i) -> unsigned { return i < wave.size() ? U8(wave, i) : 0u; };
    for (std::size_t k = 0; k < 128; ++k) {
        const unsigned raw = byteAt(2 * k) | (byteAt(2 * k + 1) << 8);
        // Flipping the sign bit is the signed value plus 32768.
        Q_Declar::Sample[k] = static_cast<float>(raw > 0x7FFF ? raw - 0x8000 : raw + 0x8000);
    }
}

}  // namespace RUV_Wave_Module
