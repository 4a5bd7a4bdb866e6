// WindowFront: bringing a window to the front, as every command that opens one does, and where
// every window of the editor lies when it opens.
#pragma once

class QWidget;

namespace WindowFront {
// Shows window, raises it above the editor's other windows and activates it. A window that was
// already shown (and may have been moved or resized by its opener since) is kept on its screen
// as one that opens is.
void Show(QWidget* window);

// From now on every top-level window of the application, whatever shows it (Show, show(),
// exec(), open(), a dialog's own placement), opens inside the available area of its screen: at
// the place its code gave it, or else centred over the window it belongs to (centred on the
// screen when it belongs to none), then moved up or left (down or right) only as far as needed.
// Pop-up menus, tool tips and windows shown maximised or full screen are left alone.
void KeepWindowsOnScreen();

// The next time window opens it is centred on the main screen (then kept inside its area as
// every window is), wherever its framework would have put it.
void OpensCentred(QWidget* window);

// Brings window's frame inside the available area of the screen that holds (the middle of) it.
// A window larger than the area is sized down to it where it may be resized; one that still does
// not fit has its top-left corner in the area's top-left corner, so that its title bar and the
// start of its menus stay in view. A window whose frame the platform has not drawn yet is taken
// to get a frame like the editor's windows already shown.
void FitOnScreen(QWidget* window);
}  // namespace WindowFront
