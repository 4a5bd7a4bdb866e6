// What the file code takes from the codec for records it must complete or name.
#pragma once
#include "core/bytes.h"

namespace RecordDefaults {
// The initial program's 192 data bytes and its 16-byte name.
Bytes InitialProgramData();
Bytes InitialProgramName();
// The initial combo's 80-byte record (its name in the last 16 bytes).
Bytes InitialComboData();
// A name fitted to 16 bytes as the synthesizer stores it.
Bytes FittedName(const Bytes& name);
}  // namespace RecordDefaults
