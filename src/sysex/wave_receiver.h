// RUV_Wave_Module::Wave_Dump: a wave shape dump from the synthesizer, and the wave part of a bulk receive.
#pragma once
#include "core/bytes.h"

namespace RUV_Wave_Module {
// Only a 300-byte message is used (a missing final F7 is added first).
void Wave_Dump(const Bytes& message);
}  // namespace RUV_Wave_Module
