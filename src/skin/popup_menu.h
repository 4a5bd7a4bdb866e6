// Pop-up menus built as data (text and tag per item) and shown at a screen position.
#pragma once
#include <QPoint>
#include <QString>
#include <vector>

namespace New_Declarations {
// One item of a pop-up menu: its text, its numeric tag and, for a submenu, its own items.
struct MenuItem {
    QString text;
    int tag = 0;
    std::vector<MenuItem> items;
};

// The pop-up menu built last; empty until a menu is first built. Every builder replaces it.
inline MenuItem BaseMenu;
}  // namespace New_Declarations

namespace PopupMenu {
// Pops the menu's items up at a screen position and waits for the user; the chosen item,
// or nullptr when the menu was dismissed.
const New_Declarations::MenuItem* Show(const New_Declarations::MenuItem& menu, QPoint screenPos);
}  // namespace PopupMenu
