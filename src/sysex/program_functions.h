// Program_Functions: storing a program into a bank slot, and putting a program into the edit buffer and its window.
#pragma once
#include "core/bytes.h"
#include "core/program_record.h"

namespace Program_Functions {
// Q_Declar::RVZ_PROG(bank, number) becomes a copy of program, named with its name fitted to 16 bytes.
void PUSHpr(const Rovovez_Program& program, int bank, int number);
// A program that went out to the synthesizer's (bank 0-3, number): the editor's bank holds the
// same from now on (a slot that holds it already keeps its record), and the bank lists and the
// labels that name the slot show its name (ProgramDisplay::SlotChanged). Anything but a whole
// program changes nothing.
void ProgramSent(int bank, int number, const Bytes& data, const Bytes& name);
// A stored program becomes the current voice's edit state and name (EditBuffer::Load); a program
// edit window shown before is redrawn and brought back into view; nothing is sent. An empty
// record does nothing.
void Program_Display(const Rovovez_Program* program);
// A complete program becomes the current voice's, in the editor and in the synthesizer's edit
// buffer (EditBuffer::Put); with show, that voice's program edit window shows it and comes into
// view. An incomplete record is refused.
void Program_Edit_Display(const Rovovez_Program& program, bool show);
}  // namespace Program_Functions
