// WindowKeys: the main window's Quit and Global Settings keys in every window that can be in front.
#pragma once
#include <QList>
#include <functional>

class QAction;
class QWidget;

// A key acts for the window in front: its own items first, and in every window the items the
// main window lends to all of them. Main thread only.
namespace WindowKeys {

// The items of owner (the main window) that act wherever the user is: Quit and Global Settings,
// as the bar it shows holds them when a window is shown. From now on every other top-level window
// carries their shortcuts, taken anew each time it is shown or comes to the front; chosen there,
// the item runs as from its menu. A window whose own item takes the same keys keeps its own. A
// modal window carries them only when it says how it steps aside first (StepsAside): what the
// items open could take no input behind it.
void CarryMainItems(QWidget* owner, std::function<QList<QAction*>()> items);

// A modal window that carries the main window's items: stepAside runs before one of them does
// (a transfer window closes while it is idle).
void StepsAside(QWidget* window, std::function<void()> stepAside);

// The carried items window holds now (tests).
QList<QAction*> CarriedBy(const QWidget* window);

}  // namespace WindowKeys
