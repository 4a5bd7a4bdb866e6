// Flow_Graf_Module.
#include "skin/flow_graphics.h"

namespace Flow_Graf_Module {
void MakeFlow() {}
void MakeSeqBack() {}
}  // namespace Flow_Graf_Module
