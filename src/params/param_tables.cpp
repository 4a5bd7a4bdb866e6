// Parameter tables.
#include "params/param_tables.h"

namespace QLoadStr {
void LoadStrings() {}
}
namespace RUV_Labels_Module {
void LoadQMicroPar() {}
void LOAD_MAIN_DESC() {}
}  // namespace RUV_Labels_Module
