// Incoming control changes through the controller maps.
#include "sysex/controller_apply.h"

namespace cc_map_module {

// The fixed and user maps come with the controller-mapping subsystem; until then an
// incoming change has nothing to drive.
void MapCC(int, int, int) {}

}  // namespace cc_map_module
