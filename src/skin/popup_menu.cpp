// Pop-up menus: turning a menu built as data into a framework menu for one pop-up.
#include "skin/popup_menu.h"

#include <QMenu>
#include <map>

namespace PopupMenu {
namespace {
using New_Declarations::MenuItem;

void Fill(QMenu& menu, const MenuItem& from, std::map<const QAction*, const MenuItem*>& chosen)
{
    for (const MenuItem& item : from.items) {
        if (item.items.empty()) {
            chosen[menu.addAction(item.text)] = &item;
        } else {
            Fill(*menu.addMenu(item.text), item, chosen);
        }
    }
}
}  // namespace

const MenuItem* Show(const MenuItem& menu, QPoint screenPos)
{
    QMenu popup;
    std::map<const QAction*, const MenuItem*> chosen;
    Fill(popup, menu, chosen);
    const QAction* action = popup.exec(screenPos);
    const auto it = chosen.find(action);
    return it == chosen.end() ? nullptr : it->second;
}
}  // namespace PopupMenu
