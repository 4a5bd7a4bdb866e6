// Migration_Module::PopClickMenu: the context menus of slots and channels.
#include "controls/pop_click_menu.h"

#include <QCursor>
#include <QMenu>

namespace Migration_Module {

int PopClickMenu(const std::vector<std::string>& items, int dx, int dy)
{
    if (items.empty()) return -1;
    QMenu menu;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // "-" is a separator line, which cannot be chosen.
        if (items[i] == "-") {
            menu.addSeparator();
            continue;
        }
        menu.addAction(QString::fromStdString(items[i]))->setData(static_cast<int>(i) + 1);
    }
    const QAction* chosen = menu.exec(QCursor::pos() + QPoint(dx, dy));
    return chosen ? chosen->data().toInt() - 1 : -1;
}

}  // namespace Migration_Module
