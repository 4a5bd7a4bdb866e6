// ProgramClipboard: the program clipboard shared by the windows that copy and paste programs
// (Q_Declar::PROGRAMCOPY), and writing programs into the synthesizer's bank slots.
#pragma once
#include <vector>

#include "core/program_record.h"

namespace ProgramClipboard {
// Appends a copy of the record of bank slot (bank 0-3, slot 0-127) with its name fitted to
// 16 bytes; false when the slot holds no record or the clipboard is full.
bool CopyBankProgram(int bank, int slot);
// Appends a copy of library entry position of category cat, its name fitted to 16 bytes.
bool CopyLibraryProgram(int cat, int position);
// Empties the clipboard.
void Clear();
// Copies of the clipboard's entries 0 .. COPY_PROG_COUNT - 1 (an entry without a record as an
// empty program), taken at once so that what a paste writes cannot change it.
std::vector<Rovovez_Program> Snapshot();
// Writes the clipboard's programs into bank from slot first on, in clipboard order, each into
// the editor and the synthesizer (RUV_Prog_Module::Write_Program_To_Slot). Entries whose slot
// would lie beyond 127, and entries that hold no complete program, are not written. Returns
// the number of programs written.
int PasteIntoBank(int bank, int first);
}  // namespace ProgramClipboard

namespace RUV_Prog_Module {
// Stores a copy of a complete program in slot (bank 0-3, slot 0-127) under its name fitted to
// 16 bytes, shows the name in the bank lists, and sends the program dump and then the name
// message of that slot. Anything else is refused (nothing stored or sent).
void Write_Program_To_Slot(const Rovovez_Program& program, int bank, int slot);
}  // namespace RUV_Prog_Module
