// Program_Functions: storing a program into a bank slot and showing a stored program.
#pragma once

class Rovovez_Program;

namespace Program_Functions {
// Q_Declar::RVZ_PROG(bank, number) becomes a copy of program, named with its name fitted to 16 bytes.
void PUSHpr(const Rovovez_Program& program, int bank, int number);
// A stored program becomes the current voice's edit state and name, shown where open; nothing is sent.
void Program_Display(const Rovovez_Program* program);
// Sends a complete program to the synthesizer's edit buffer as the current voice's program
// (ZZZZZ::Send_Edit_Program) and, with show, shows it in that voice's program edit window.
void Program_Edit_Display(const Rovovez_Program& program, bool show);
}  // namespace Program_Functions
