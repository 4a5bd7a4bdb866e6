// WindowFront: showing, raising and activating a window.
#include "controls/window_front.h"

#include <QWidget>

namespace WindowFront {

void Show(QWidget* window)
{
    if (!window) return;
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace WindowFront
