// MenuTable: menus written as tables of entries (name, caption, shortcut, role, kind) and built
// from them, so that a window's menus are data and an item two windows share is written once.
#pragma once
#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QString>
#include <optional>
#include <vector>

namespace MenuTable {

enum class Kind {
    Command,    // runs a command when chosen
    Checkable,  // runs a command and carries a check mark
    Separator,  // a line between groups
    Inert,      // a row with an empty caption that runs nothing (shown disabled)
    Submenu,    // opens the entries in items
};

// One row of a menu. The name is the object name of the row's action (and of the submenu) by
// which handlers, tests and the platform's menu places find it. The shortcut is written the way
// the synthesizer's editors have always written them ("Cmd+Shift+Option+L"); an empty one is
// none. Role: where the platform may move the item (macOS application menu); rows that keep the
// bar's own default say nothing.
struct Entry {
    QString name;
    QString caption;
    QString shortcut;
    Kind kind = Kind::Command;
    std::optional<QAction::MenuRole> role;
    std::vector<Entry> items;  // a submenu's rows

    // The same row under another name (an item two bars carry under names of their own).
    Entry Named(const QString& other) const;
};

Entry Command(const QString& name, const QString& caption, const QString& shortcut = {},
              std::optional<QAction::MenuRole> role = std::nullopt);
Entry Checkable(const QString& name, const QString& caption);
Entry Separator(const QString& name);
Entry Inert(const QString& name);
Entry Submenu(const QString& name, const QString& caption, std::vector<Entry> items);

// A bar: its menus in order (each a Submenu entry), and the role of rows that name none.
struct Bar {
    std::vector<Entry> menus;
    QAction::MenuRole defaultRole = QAction::NoRole;
    // The role of a submenu's own item (its row in the parent menu); nullopt keeps Qt's.
    std::optional<QAction::MenuRole> submenuRole;
};

// "Cmd+Shift+Option+L" as the platform's key sequence ("Cmd" is the menu-command key).
QKeySequence Shortcut(const QString& spec);

// Builds one menu of the bar (a Submenu entry) with parent owner, its submenus inside it. Every
// row's action is named after its entry and marked whether it carries a command (IsCommand).
QMenu* Build(const Entry& menu, const Bar& bar, QWidget* owner);

// True for an action built from a Command or Checkable entry.
bool IsCommand(const QAction* item);

// The menus given and every submenu under them, depth first.
QList<QMenu*> AllMenus(const QList<QMenu*>& menus);
// The action of that name in those menus or their submenus, separators and submenus included;
// nullptr for none.
QAction* Find(const QList<QMenu*>& menus, const QString& name);
// Every command row in those menus, in menu order (each menu's rows, then its submenus').
QList<QAction*> Commands(const QList<QMenu*>& menus);

}  // namespace MenuTable
