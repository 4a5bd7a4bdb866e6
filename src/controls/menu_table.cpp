// MenuTable: building menus from their tables, and finding their rows again.
#include "controls/menu_table.h"

namespace MenuTable {
namespace {

constexpr const char* kCommandProperty = "rvCommand";

void AddRows(QMenu* menu, const std::vector<Entry>& rows, const Bar& bar);

QAction* AddRow(QMenu* menu, const Entry& row, const Bar& bar)
{
    QAction* item = nullptr;
    switch (row.kind) {
        case Kind::Separator:
            item = menu->addSeparator();
            break;
        case Kind::Submenu: {
            QMenu* sub = menu->addMenu(row.caption);
            sub->setObjectName(row.name);
            item = sub->menuAction();
            if (bar.submenuRole) item->setMenuRole(*bar.submenuRole);
            AddRows(sub, row.items, bar);
            break;
        }
        default:
            item = menu->addAction(row.caption);
            break;
    }
    item->setObjectName(row.name);
    if (row.kind != Kind::Submenu) item->setMenuRole(row.role.value_or(bar.defaultRole));
    if (!row.shortcut.isEmpty()) item->setShortcut(Shortcut(row.shortcut));
    const bool command = row.kind == Kind::Command || row.kind == Kind::Checkable;
    item->setProperty(kCommandProperty, command);
    if (row.kind == Kind::Checkable) item->setCheckable(true);
    if (row.kind == Kind::Inert) item->setEnabled(false);
    return item;
}

void AddRows(QMenu* menu, const std::vector<Entry>& rows, const Bar& bar)
{
    for (const Entry& row : rows) AddRow(menu, row, bar);
}

}  // namespace

Entry Entry::Named(const QString& other) const
{
    Entry copy = *this;
    copy.name = other;
    return copy;
}

Entry Command(const QString& name, const QString& caption, const QString& shortcut,
              std::optional<QAction::MenuRole> role)
{
    return {name, caption, shortcut, Kind::Command, role, {}};
}

Entry Checkable(const QString& name, const QString& caption)
{
    return {name, caption, {}, Kind::Checkable, std::nullopt, {}};
}

Entry Separator(const QString& name)
{
    return {name, {}, {}, Kind::Separator, std::nullopt, {}};
}

Entry Inert(const QString& name)
{
    return {name, {}, {}, Kind::Inert, std::nullopt, {}};
}

Entry Submenu(const QString& name, const QString& caption, std::vector<Entry> items)
{
    return {name, caption, {}, Kind::Submenu, std::nullopt, std::move(items)};
}

QKeySequence Shortcut(const QString& spec)
{
    QString keys = spec;
    keys.replace("Cmd", "Ctrl").replace("Option", "Alt");
    return QKeySequence(keys);
}

QMenu* Build(const Entry& menu, const Bar& bar, QWidget* owner)
{
    auto* built = new QMenu(menu.caption, owner);
    built->setObjectName(menu.name);
    built->menuAction()->setObjectName(menu.name);
    AddRows(built, menu.items, bar);
    return built;
}

bool IsCommand(const QAction* item)
{
    return item && item->property(kCommandProperty).toBool();
}

QList<QMenu*> AllMenus(const QList<QMenu*>& menus)
{
    QList<QMenu*> out;
    for (QMenu* menu : menus) {
        out.push_back(menu);
        QList<QMenu*> subs;
        for (QAction* item : menu->actions())
            if (item->menu()) subs.push_back(item->menu());
        out += AllMenus(subs);
    }
    return out;
}

QAction* Find(const QList<QMenu*>& menus, const QString& name)
{
    for (QMenu* menu : AllMenus(menus))
        for (QAction* item : menu->actions())
            if (item->objectName() == name) return item;
    return nullptr;
}

QList<QAction*> Commands(const QList<QMenu*>& menus)
{
    QList<QAction*> out;
    for (QMenu* menu : AllMenus(menus))
        for (QAction* item : menu->actions())
            if (IsCommand(item)) out.push_back(item);
    return out;
}

}  // namespace MenuTable
