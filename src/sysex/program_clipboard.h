// ProgramClipboard: the program clipboard shared by every program list of the editor
// (Q_Declar::PROGRAMCOPY), and writing programs into the synthesizer's bank slots.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/program_record.h"

// Every window that copies or pastes programs goes through these: nothing else writes
// Q_Declar::PROGRAMCOPY or Q_Declar::COPY_PROG_COUNT.
namespace ProgramClipboard {
// The clipboard holds at most this many programs; an append beyond them is refused.
inline constexpr int kCapacity = 10001;

// Starts a new copy: the count goes back to 0 (the entries keep their records, so the slot
// menu's paste item still names the last program copied).
void Clear();
// Appends a copy of program: its data, category and name fitted to 16 bytes. Without a
// program (an empty slot) an empty record is appended, so that a paste keeps the copied rows'
// places. False when the clipboard is full.
bool Append(const Rovovez_Program* program);
// The clipboard then holds a copy of program alone.
void CopyOnly(const Rovovez_Program& program);
// Append the program of one store's entry: program bank 0-3 and slot 0-127, phantom bank 0-99
// and slot 0-127, library category 0-31 and position within it, snapshot index within the
// list. False, appending nothing, for an address outside the store or a full clipboard.
bool CopyBankProgram(int bank, int slot);
bool CopyPhantomProgram(int bank, int slot);
bool CopyLibraryProgram(int cat, int position);
bool CopySnapshot(int index);

// The number of programs in the clipboard.
int Count();
// Entry i, also beyond the count (entry 0 stays filled once anything was copied); nullptr
// where nothing was ever copied.
const Rovovez_Program* Entry(int i);
// The paste item of the phantom and snapshot lists: "Paste" when empty, "Paste " and the name
// of the one program, or "Paste " first name "..." last name.
std::string PasteCaption();
// Copies of the clipboard's programs (an entry without a record as an empty program), taken at
// once so that what a paste writes cannot change them.
std::vector<Rovovez_Program> Snapshot();
// Writes the clipboard's programs into bank from slot first on, in clipboard order, each into
// the synthesizer and, once it got it, the editor (RUV_Prog_Module::Write_Program_To_Slot).
// Entries whose slot would lie beyond 127, and entries that hold no complete program, are not
// written; nothing is while the synthesizer's ports cannot carry it (the user is told). Returns
// the number of programs handed over.
int PasteIntoBank(int bank, int first);
}  // namespace ProgramClipboard

namespace RUV_Prog_Module {
// A complete program into slot (bank 0-3, slot 0-127) under its name fitted to 16 bytes, as
// SlotWrites::Program does it (sysex/slot_writes.h): its dump and then its name message; once
// both left, the editor's slot holds it, the bank lists show its name, and then runs. Refused
// (nothing sent, false) while the synthesizer's ports cannot carry it (the user is told why under
// caption), and for anything but a complete program in an existing slot.
bool Write_Program_To_Slot(const Rovovez_Program& program, int bank, int slot,
                           const std::string& caption = "Write Program", std::function<void()> then = {});
}  // namespace RUV_Prog_Module
