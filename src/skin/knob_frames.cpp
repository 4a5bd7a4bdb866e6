// Knob_module.
#include "skin/knob_frames.h"

namespace Knob_module {
void LoadAllControlSupport() { LoadKnob(); }
void LoadKnob() {}
}  // namespace Knob_module
