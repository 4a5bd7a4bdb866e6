// Parameter entries.
#include "sysex/parameter_entries.h"

namespace RUV_Prog_Module {
void PRG_Parameter(int, int) {}
}
namespace RUV_Seq_Module {
void SEQ_Parameter(int, int) {}
}
namespace RUV_Main {
void MAIN_Parameter(int, int) {}
}
