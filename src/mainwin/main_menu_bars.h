// MenuMainP, MenuMainC: the menus of the main window's program-mode and combo-mode menu bars.
#pragma once
#include <QAction>
#include <QMenu>
#include <QObject>

// Structure only: menus, submenus and items with their names, captions and shortcuts, built
// once from the bars' table. An item's object name is its item name; the main window routes a
// chosen item by it. Separators and the empty row that ends every submenu carry no command.
class MainMenuBar : public QObject
{
    Q_OBJECT
public:
    // The menus in bar order.
    const QList<QMenu*>& Menus() const { return menus_; }
    // The menu or submenu of that name; nullptr for none.
    QMenu* Menu(const QString& name) const;
    // The item of that name, separators and submenus included; nullptr for none.
    QAction* Item(const QString& name) const;
    // Model item 1 or 2.
    QAction* ModelType(int index) const;
    // Every item that carries a command, in menu order.
    QList<QAction*> Commands() const;

    // The model item's index (1 or 2), 0 for any other item.
    static int ModelIndex(const QAction* item);

protected:
    // The menus are owned by owner (the main window).
    MainMenuBar(QWidget* owner, bool comboBar);

private:
    QList<QMenu*> menus_;
};

// Program mode: File, Edit, MIDI, Program, Options, Snap Shots, Model, Help.
class MenuMainP : public MainMenuBar
{
    Q_OBJECT
public:
    explicit MenuMainP(QWidget* owner);
};

// Combo mode: File, Edit (with the combo items), MIDI, Combo, Program, Options, Snap Shots,
// Model, Help.
class MenuMainC : public MainMenuBar
{
    Q_OBJECT
public:
    explicit MenuMainC(QWidget* owner);
};
