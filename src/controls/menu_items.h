// A window's own menu item: named for the menu router and the tests, with keys that act while
// that window is active.
#pragma once
#include <QAction>
#include <QKeySequence>
#include <QMenu>

inline QAction* AddWindowMenuItem(QMenu* menu, const char* name, const QString& text, const QKeySequence& keys = {})
{
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}
