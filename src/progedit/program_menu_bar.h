// PrgBar: the menu bar of the program edit windows (File, Edit, Options, Program, Resolution, View).
#pragma once
#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Structure only: menus and items with their names, captions and shortcuts, built from the bar's
// table and never changed after. A program edit window binds each of the 29 command items to its
// own action by the item's name. Each window holds an identical copy.
class PrgBar : public QMenuBar
{
    Q_OBJECT
public:
    explicit PrgBar(QWidget* parent = nullptr);

    // The menu or item (separators included) of that name; nullptr for none.
    QMenu* Menu(const QString& name) const;
    QAction* Item(const QString& name) const;
    // The 29 command items in bar order.
    QList<QAction*> Commands() const;

private:
    QList<QMenu*> menus_;
};
