// ClosingWindows: closes the open windows one by one, stopping at one that will not close.
#include "app/closing_windows.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace ClosingWindows {

bool LetGo(const QWidget* keep)
{
    std::vector<QPointer<QWidget>> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w != keep && w->isVisible() && type != Qt::Desktop && type != Qt::Popup && type != Qt::ToolTip)
            open.emplace_back(w);
    }
    for (const QPointer<QWidget>& w : open) {
        // Closing one window may have closed or deleted another.
        if (!w || !w->isVisible()) continue;
        w->close();
        if (w && w->isVisible()) {
            w->raise();
            w->activateWindow();
            return false;
        }
    }
    return true;
}

}  // namespace ClosingWindows
