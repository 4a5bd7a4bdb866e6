// ModeDisplay: the mode shown in the registered windows.
#include "sysex/mode_display.h"

#include "core/display_registry.h"

namespace ModeDisplay {

void ShowMode(int mode)
{
    Displays<View>::Each([&](View& view) { view.ShowMode(mode); });
}

}  // namespace ModeDisplay
