// ComboClipboard: the combo clipboard shared by the combo lists, the combo editor and the slot
// commands (Q_Declar::COMBOCOPY), beside the program clipboard.
#pragma once
#include "core/combo_record.h"

// Every copy into the combo clipboard goes through these: nothing else writes
// Q_Declar::COMBOCOPY or Q_Declar::COPY_COMB_COUNT.
namespace ComboClipboard {
// The clipboard holds at most this many combos; an append beyond them is refused.
inline constexpr int kCapacity = 10001;

// Starts a new copy: the count goes back to 0 (the entries keep their records, so the slot
// menu's paste item still names the last combo copied).
void Clear();
// Appends a copy of combo (its data and name), marked as copied (Rovovez_Combis::OK). Without a
// combo (an empty slot) an empty record is appended. False when the clipboard is full.
bool Append(const Rovovez_Combis* combo);
// The clipboard then holds a copy of combo alone.
void CopyOnly(const Rovovez_Combis& combo);
// Appends combo bank 0-2's slot 0-127; false, appending nothing, for a slot that does not exist
// or a full clipboard.
bool CopyBankCombo(int bank, int slot);

// The number of combos in the clipboard.
int Count();
// Entry i, also beyond the count (entry 0 stays filled once anything was copied); nullptr where
// nothing was ever copied.
const Rovovez_Combis* Entry(int i);
}  // namespace ComboClipboard
