// CcMapWindows: showing the mapping and controller sliders windows in front.
#include "ccmap/ccmap_windows.h"

#include "ccmap/mapping_window.h"
#include "ccmap/sliders_window.h"
#include "controls/window_front.h"

namespace CcMapWindows {
void ShowControllerMap()
{
    WindowFront::Show(CntSetup::get());
}

void ShowCCSliders()
{
    WindowFront::Show(CCEmu::get());
}

}  // namespace CcMapWindows
