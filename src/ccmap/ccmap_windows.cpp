// CcMapWindows: showing the mapping and controller sliders windows in front.
#include "ccmap/ccmap_windows.h"

#include "ccmap/mapping_window.h"
#include "ccmap/sliders_window.h"

namespace CcMapWindows {
namespace {
void Front(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

void ShowControllerMap()
{
    Front(CntSetup::get());
}

void ShowCCSliders()
{
    Front(CCEmu::get());
}

}  // namespace CcMapWindows
