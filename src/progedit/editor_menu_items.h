// EditorMenuItems: the menu items that the main window's bars and the program edit windows' bar
// both carry, each written once. The bars place them, under names of their own where the
// handlers know them by another name.
#pragma once
#include "controls/menu_table.h"

namespace EditorMenuItems {
MenuTable::Entry BankManager();   // "Rovovez Bank Manager/Librarian", Cmd+L
MenuTable::Entry PhantomBanks();  // "Phantom Program Banks"
MenuTable::Entry LoadSingleProgram();
MenuTable::Entry SaveSingleProgram();
MenuTable::Entry ProgramGenetics();  // Cmd+G
MenuTable::Entry Morpher();
MenuTable::Entry VPiano();  // Cmd+P
MenuTable::Entry CCSliders();
MenuTable::Entry ControllerMap();
MenuTable::Entry AddSnapshot();  // Cmd+A
}  // namespace EditorMenuItems
