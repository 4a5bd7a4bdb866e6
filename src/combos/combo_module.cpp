// RUV_Combo_Module.
#include "combos/combo_module.h"

namespace RUV_Combo_Module {
void CMB_Parameter(int, int, int) {}
void SendCombPar(int, int, int) {}
void Change_MODE(int) {}
void Change_CHANNEL(int) {}
void Combi_Dump(const Bytes&) {}
}  // namespace RUV_Combo_Module
