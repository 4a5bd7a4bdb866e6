// MainCommands: what the main window's menu commands do, by item name, for the window's own
// handlers and for the twins its panels register.
#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace MainCommands {

struct Command {
    const char* name;                 // the menu item's name
    std::function<void()> run;        // the command
    std::function<bool()> available;  // empty: always; else whether the window it opens exists
};

// Every command of the two main menu bars and FilePatchView, as the main window's handlers
// run them. The commands that depend on the window's own state (Edit Program, Paste/Write
// Combo, Write Combo, the Model items) are the window's methods and not listed here.
const std::vector<Command>& All();
// The command of that name; nullptr for none.
const Command* Find(const QString& name);

// The current voice's program as a single-program file, suggested under its name. An edit
// buffer that holds no program is refused (EditBuffer::Take), as by AddSnapshot.
void SaveSingleProgram();
// The current voice's program, named as it is, added to the snapshot list.
void AddSnapshot();
// The 128 combos of combo bank 0-2 become the initial combo, in the editor only.
void InitializeComboBank(int bank);

}  // namespace MainCommands
