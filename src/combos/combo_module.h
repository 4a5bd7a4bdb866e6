// RUV_Combo_Module: combo mode, voice selection, combo parameters and combo dumps.
#pragma once
#include "app/bytes.h"

namespace RUV_Combo_Module {
void CMB_Parameter(int voice, int parameter, int value);
void SendCombPar(int voice, int parameter, int value);
void Change_MODE(int mode);
void Change_CHANNEL(int voice);
void Combi_Dump(const Bytes& message);
}  // namespace RUV_Combo_Module
