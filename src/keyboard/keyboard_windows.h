// The virtual keyboard's windows as the rest of the editor reaches them.
#pragma once

namespace KeyboardWindows {
// Installs what typed keys show through (the status pop-up) and starts watching the keys; the
// shell calls it once at start-up.
void Install();
// Opener of the menu item "V-Piano" and the toolbar button "Piano": shows the V-Piano window
// (made on first use) in front.
void ShowVPiano();
}  // namespace KeyboardWindows
