// WindowKeys: the main window's Quit and Global Settings keys in every window that can be in front.
#pragma once
#include <QKeySequence>
#include <QList>
#include <functional>
#include <vector>

class QAction;
class QWidget;

// A key acts for the window in front: its own items first, and in every window the items the
// main window lends to all of them. A key typed into a window that is hidden or not in front runs
// no item's shortcut. Main thread only.
namespace WindowKeys {

// An item of the main window lent to the other windows: its keys, and what choosing it runs (as
// its menu does, whatever the item's enabled state was when the main window last showed it).
struct Item {
    QKeySequence keys;
    std::function<void()> run;
};
// The items of owner (the main window) that act wherever the user is: Quit and Global Settings,
// with the keys the bar it shows gives them when a window is shown. From now on every other
// top-level window carries them, taken anew each time it is shown or comes to the front. A window
// whose own item takes the same keys keeps its own. A modal window carries them only when it says
// how it steps aside first (StepsAside): what the items open could take no input behind it.
void CarryMainItems(QWidget* owner, std::function<std::vector<Item>()> items);

// A modal window that carries the main window's items: stepAside runs before one of them does
// (a transfer window closes while it is idle).
void StepsAside(QWidget* window, std::function<void()> stepAside);

// The carried items window holds now (tests).
QList<QAction*> CarriedBy(const QWidget* window);

}  // namespace WindowKeys
