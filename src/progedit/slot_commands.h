// ModPop: the commands on one program or combo (copy, paste, initialise, rename, save, load,
// edit) and the context menus of program and combo slots.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/bytes.h"

// Every copy, paste, initialise, rename, save, load or edit of one program or combo goes
// through ProgramListMenu or ComboListMenu with the command's identity. A bank or slot outside
// the store the command names changes nothing; no command shows a message of its own, but a
// voice's edit buffer that holds no program, or the combo edit buffer that holds no combo,
// refuses to be copied or saved (EditBuffer::Take, ComboEditBuffer::Take).
namespace ModPop {

// The commands on one program, with the store their bank and slot address.
enum class ProgramCommand {
    CopyBankProgram,         // program bank 0-3, slot: appended to the program clipboard
    CopyEditBuffer,          // voice 0-3 (as bank): that voice's program, alone in the clipboard
    PasteIntoEditWindow,     // voice 0-3 (as bank): clipboard entry 0 into that voice's program window
    PasteIntoBank,           // program bank, first slot: the whole clipboard, stopping at slot 127
    SaveToFile,              // program bank, slot: a single-program file
    LoadFileIntoSlot,        // program bank, slot: a single-program file written into the slot
    InitializeSlot,          // program bank, slot
    InitializeEditBuffer,    // voice 0-3 (as bank): the initial program sent to its edit buffer
    RenameSlot,              // program bank, slot: the slot rename dialog
    EditCurrent,             // none: the current program (Cur_SBn, Cur_SPr) sent and shown
    CopyPhantomProgram,      // phantom bank 0-99, slot: appended to the clipboard
    CopyLibraryProgram,      // library category 0-31, index: appended to the clipboard
    CopySnapshot,            // bank unused, snapshot index: appended to the clipboard
    LoadFileIntoEditBuffer,  // voice 0-3 (as bank): a single-program file sent to its edit buffer
    SaveEditBufferToFile,    // voice 0-3 (as bank): that voice's program as a single-program file
};

// The commands on one combo.
enum class ComboCommand {
    CopyBankCombo,           // combo bank 0-2, slot: appended to the combo clipboard
    CopyEditBuffer,          // none: the combo edit buffer, alone in the clipboard
    PasteIntoEditBuffer,     // none: clipboard entry 0 into the combo edit buffer
    PasteIntoSlot,           // combo bank, slot: clipboard entry 0 written into the slot
    SaveToFile,              // combo bank, slot: a single-combo file
    LoadFileIntoSlot,        // combo bank, slot: a single-combo file written into the slot
    InitializeSlot,          // combo bank, slot
    InitializeEditBuffer,    // voice 0-3 (as bank): the initial program sent to its edit buffer
    RenameSlot,              // combo bank, slot: the slot rename dialog
    OpenEditor,              // none: the main window shows the combo editor
    SaveEditBufferToFile,    // none: the combo edit buffer as a single-combo file
    LoadFileIntoEditBuffer,  // none: a single-combo file sent to the combo edit buffer
};

void ProgramListMenu(ProgramCommand command, int bank, int slot);
void ComboListMenu(ComboCommand command, int bank, int slot);

// What a slot's context menu offers, the same for programs and combos.
enum class SlotAction { Copy, Paste, Rename, Save, Load, Initialize };

// One item of a slot's context menu: the caption shown and the action it stands for (none for
// a separator line). The action alone decides what a chosen item does.
struct SlotMenuItem {
    std::string caption;
    std::optional<SlotAction> action;
};

// The items of the context menu of a program slot named name, and of a combo slot.
std::vector<SlotMenuItem> ProgramSlotMenu(const Bytes& name);
std::vector<SlotMenuItem> ComboSlotMenu(const Bytes& name);
// Pops items up at the mouse; the action of the item chosen, none when the menu is dismissed.
std::optional<SlotAction> PopSlotMenu(const std::vector<SlotMenuItem>& items);

// Runs a context-menu action on program slot (bank, slot): a copy starts a new copy, load
// writes the file into the slot.
void ProgramSlotAction(SlotAction action, int bank, int slot);
// Runs a context-menu action on combo slot (bank, slot): a copy starts a new copy, load writes
// the file into the slot.
void ComboSlotAction(SlotAction action, int bank, int slot);

// The context menu of program slot (bank, slot) named name, popped up at the mouse; the
// chosen action acts on that slot.
void SetQMQCMenuP(const Bytes& name, int bank, int slot);
// The context menu of combo slot (bank, slot) named name; the chosen action acts on that slot.
void SetQMQCMenuC(const Bytes& name, int bank, int slot);

// The rename dialog's prompt for a slot: "Bank C: 010" for bank 2, slot 9.
std::string RenamePrompt(int bank, int slot);
// A name without its leading and trailing blanks.
std::string Trimmed(const Bytes& name);

}  // namespace ModPop
