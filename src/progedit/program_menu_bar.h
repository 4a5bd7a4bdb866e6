// PrgBar: the menu bar of the program edit windows (File, Edit, Options, Program, Resolution, View).
#pragma once
#include <QAction>
#include <QMenu>
#include <QMenuBar>

// Structure only: menus and items with their names, captions and shortcuts, never changed
// after they are built. A program edit window binds each of the 29 command items to its own
// action by the item's name. Each window holds an identical copy.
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

    // "Cmd+Shift+Option+L" as the platform's key sequence ("Cmd" is the menu-command key).
    static QKeySequence Shortcut(const QString& spec);

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    QMenu* AddMenu(const char* name, const char* caption);
    void AddItem(QMenu* menu, const char* name, const char* caption, const char* shortcut = "");
};
