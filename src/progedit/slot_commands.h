// ModPop: the numbered commands on one program or combo (copy, paste, initialise, rename,
// save, load, edit) and the context menus of program and combo slots.
#pragma once
#include <string>

#include "core/bytes.h"

// Every copy, paste, initialise, rename, save, load or edit of one program or combo goes
// through ProgramListMenu or ComboListMenu with a command code. A bank or slot outside the
// store the code names changes nothing; no command shows a message of its own.
namespace ModPop {

// Program commands: 1 copy bank program (bank 0-3, slot), 2 copy the edit buffer, 3 paste
// into the current voice's program edit window, 4 paste the clipboard into a bank from slot
// on, 5 save a slot's program as a file, 6 load a program file into a slot, 7 initialise a
// slot, 8 initialise the edit buffer, 9 rename a slot, 11 edit the current program, 13 copy
// a phantom-bank program (phantom bank 0-99, slot), 14 copy a library program (category,
// index), 15 copy a snapshot (index in slot), 20 load a program file into the edit buffer.
void ProgramListMenu(int code, int bank, int slot);

// Combo commands: 1 copy bank combo (bank 0-2, slot), 2 copy the combo edit buffer, 3 paste
// into the combo edit buffer, 4 paste into a slot, 5 save a slot's combo as a file, 6 load
// a combo file into a slot, 7 initialise a slot, 8 initialise the combo edit buffer, 9
// rename a slot, 11 open the combo editor, 12 save the combo edit buffer as a file, 20 load
// a combo file into the combo edit buffer.
void ComboListMenu(int code, int bank, int slot);

// The context menu of program slot (bank, slot) named name, popped up at the mouse; the
// chosen command acts on that slot.
void SetQMQCMenuP(const Bytes& name, int bank, int slot);
// The context menu of combo slot (bank, slot) named name; the chosen item goes to ComboSlotAction.
void SetQMQCMenuC(const Bytes& name, int bank, int slot);
// Runs a combo context-menu item by its first character: "I" initialise, "C" copy (a new
// copy), "P" paste, "R" rename, "S" save, "L" load, on combo slot (bank, slot); any other
// does nothing.
void ComboSlotAction(const std::string& item, int bank, int slot);

// The rename dialog's prompt for a slot: "Bank C: 010" for bank 2, slot 9.
std::string RenamePrompt(int bank, int slot);
// A name without its leading and trailing blanks.
std::string Trimmed(const Bytes& name);

}  // namespace ModPop
