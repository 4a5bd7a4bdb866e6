// Applying one incoming control change through the controller maps.
#pragma once

namespace cc_map_module {
inline int MainChannel = 0;  // channel the fixed map answers: 0 any, else 1-16
// Applies a control change (channel 0-15) to the editor and the user's map.
void MapCC(int channel, int controller, int value);
}  // namespace cc_map_module
