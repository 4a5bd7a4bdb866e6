// WindowFront: bringing a window to the front, as every command that opens one does.
#pragma once

class QWidget;

namespace WindowFront {
// Shows window, raises it above the editor's other windows and activates it.
void Show(QWidget* window);
}  // namespace WindowFront
