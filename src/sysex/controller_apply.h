// Applying one incoming control change through the synthesizer's fixed map and the user's map.
#pragma once
#include "core/test_reset.h"

namespace cc_map_module {
inline int MainChannel = 0;  // channel the fixed map answers: 0 any, else 1-16
// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedMapping = TestReset::Join(TestReset::Phase::State, [] { MainChannel = 0; });

// Applies a control change (channel 0-15, controller and value 0-127) that arrived from the
// controller keyboard or the virtual input. passedOn tells whether the same message also went on
// to the synthesizer: only then is the editor shown what the synthesizer does with it (the
// fixed map, nothing sent), so that the editor never shows a value the synthesizer did not get.
// Then, while mapping is on, every active row of the user's map for that controller and channel
// sets its targets on the current voice, each sent to the synthesizer.
void MapCC(int channel, int controller, int value, bool passedOn);

// Sets one target: parameter 0-127 (scaled into its range) or sequencer step 128-191 (capped),
// from a controller value 0-127. The parameter entries act on the current voice.
void Send_CCMapPar(int voice, int parameter, int value);
}  // namespace cc_map_module
