// Window_Menus: the initial program and the copied program sent to the edit buffer.
#pragma once

namespace Window_Menus {
// Sends the initial program to the current voice's edit buffer under the name "Initial Program".
void Menu_Init_Program_Single();
// Sends program clipboard entry 0, when there is one, to the current voice's edit buffer.
void Menu_Paste_Program_Edit_Single();
}  // namespace Window_Menus
