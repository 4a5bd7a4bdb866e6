// Combo bank files and single-combo files of the Dadi Razazev.
#pragma once
#include "core/bytes.h"

namespace Save_Module {
// The 12,800-byte SysEx file of combo bank 0-2, or "" after "Combo Bank not complete!".
Bytes Save_Combo_Bank(int bank);
// The 98-byte single-combo file of an 80-byte record; "" for other lengths.
Bytes Save_Combo_Single(const Bytes& record);
}  // namespace Save_Module

namespace Load_Module {
// Raw 10,240 or SysEx 12,800 bytes, each also with one leading byte.
void Filter_Combo_Bank(int bank, const Bytes& data);
// Writes the combos the file holds into combo bank 0-2.
void Load_Combo_Bank_File(const Bytes& data, int bank);
// Single combos: 80, 98 and 100 bytes (80 and 100 also with one leading byte).
void Filter_Combo_Single(const Bytes& data, const Bytes& fileName);
// Leaves the record in Files_Module::FILE_DATA_RAW and the file's name in FILE_DATA_NAME.
void Load_Combo_Single_File(const Bytes& data, const Bytes& fileName);
// Puts the held combo into combo slot (bank, number) of the editor and the
// synthesizer, or into the combo edit buffer, named after its file.
void Zap_Combo_File(int bank, int number, bool intoSlot);
}  // namespace Load_Module

namespace ComboBankFile {
// Stores a combo record in slot (bank 0-2, number 0-127), creating the slot's
// record when it has none; the name is the record's last 16 bytes.
void Store(int bank, int number, const Bytes& record);
}  // namespace ComboBankFile
