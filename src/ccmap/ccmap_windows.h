// The controller-mapping windows as the menus reach them.
#pragma once

namespace CcMapWindows {
// Opener of the Options menu item "Controller Map": the mapping window, made on first use.
void ShowControllerMap();
// Opener of the Options menu item "CC Sliders": the controller sliders window, made on first use.
void ShowCCSliders();
}  // namespace CcMapWindows
