// The neutral initial program, as one table: the content of "Initialprogram.rvp" and the
// editor's built-in fallback. Depends on nothing but the standard library.
#pragma once
#include <array>
#include <cstdint>

namespace InitialProgramData {
// The 192-byte raw program record: parameters 0-127, then the 64 sequencer steps.
const std::array<uint8_t, 192>& Record();
}  // namespace InitialProgramData
