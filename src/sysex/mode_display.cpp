// ModeDisplay: the windows that follow the switch between program and combo mode.
#include "sysex/mode_display.h"

#include "core/display_registry.h"

namespace ModeDisplay {
void ModeChanged(int mode)
{
    Displays<View>::Each([mode](View& v) { v.ModeChanged(mode); });
}
}  // namespace ModeDisplay
