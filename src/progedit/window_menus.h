// Window_Menus: the initial program and the copied program sent to a voice's edit buffer.
#pragma once

namespace Window_Menus {
// Sends the initial program to voice 0-3's edit buffer under the name "Initial Program".
void Menu_Init_Program_Single(int voice);
// Sends program clipboard entry 0, when there is one, to voice 0-3's edit buffer.
void Menu_Paste_Program_Edit_Single(int voice);
}  // namespace Window_Menus
