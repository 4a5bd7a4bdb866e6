// MenuBank: the bank manager's menu bar (Bank, Librarian, MIDI, Options), its items found by code name.
#pragma once
#include <QAction>
#include <QMenuBar>
#include <string>
#include <vector>

class MenuBank : public QMenuBar
{
    Q_OBJECT
public:
    // The one instance, built on the first call; the bank manager window that shows it owns it.
    static MenuBank* get();

    // The item (or menu title) of that code name; nullptr for none.
    QAction* Item(const std::string& codeName) const;
    // The code names of every command item, in menu order (no titles, no separators).
    std::vector<std::string> CommandNames() const;

private:
    MenuBank();
    void Untitled0();  // "&Bank"
    void Untitled1();  // "Librarian"
    void Untitled2();  // "MIDI"
    void Untitled3();  // "Options"
    QMenu* AddMenu(const char* codeName, const char* text);
    QAction* AddItem(QMenu* menu, const char* codeName, const char* text, const char* shortcut,
                     QAction::MenuRole role = QAction::NoRole);
    void AddSeparator(QMenu* menu, const char* codeName);
    std::vector<std::string> commands_;
};
