// MenuMainP, MenuMainC: the menus of the main window's program-mode and combo-mode menu bars.
#pragma once
#include <QAction>
#include <QMenu>
#include <QObject>

// Structure only: menus, submenus and items with their names, captions and shortcuts, built
// once. An item's object name is its item name; the main window routes a chosen item by it.
// Separators and the empty row that ends every submenu carry no command.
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

    // True for an item that carries a command (not a separator, submenu or empty row).
    static bool IsCommand(const QAction* item);
    // The model item's index (1 or 2), 0 for any other item.
    static int ModelIndex(const QAction* item);

protected:
    // The menus are owned by owner (the main window).
    explicit MainMenuBar(QWidget* owner);

    // The menus shared by both bars; the names given are those that differ between the bars.
    void FileMenu(const char* emptyRow, const char* separatorA, const char* separatorB);
    void EditMenu(bool comboItems);
    void MidiMenu();
    void ProgramMenu(const char* receiveEnd, const char* transmitEnd, const char* loadEnd, const char* saveEnd,
                     const char* initializeEnd);
    void OptionsMenu();
    void SnapShotsMenu();
    void ModelMenu(const char* secondCaption);
    void HelpMenu();
    void ComboMenu();

    QMenu* AddMenu(const char* name, const char* caption);
    QMenu* AddSubmenu(QMenu* parent, const char* name, const char* caption);
    QAction* AddItem(QMenu* menu, const char* name, const char* caption, const char* shortcut = "",
                     QAction::MenuRole role = QAction::NoRole);

private:
    QWidget* owner_;
    QList<QMenu*> menus_;
    QList<QMenu*> all_;  // menus and submenus
};

// Program mode: File, Edit, MIDI, Program, Options, Snap Shots, Model, Help.
class MenuMainP : public MainMenuBar
{
    Q_OBJECT
public:
    explicit MenuMainP(QWidget* owner);

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();
    void Untitled7();
};

// Combo mode: File, Edit (with the combo items), MIDI, Combo, Program, Options, Snap Shots,
// Model, Help.
class MenuMainC : public MainMenuBar
{
    Q_OBJECT
public:
    explicit MenuMainC(QWidget* owner);

private:
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();
    void Untitled7();
    void Untitled8();
};
