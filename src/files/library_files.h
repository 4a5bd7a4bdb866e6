// Library and snapshot files (208-byte records) and the import of program bank files into the library.
#pragma once
#include "core/bytes.h"

namespace Save_Module {
// Every library entry as a 208-byte record, category 0 first; "" after "Nothing to save.".
Bytes Save_Library();
// The snapshot list as 208-byte records; "" after "Nothing to save.".
Bytes Save_SnapPrg();
}  // namespace Save_Module

namespace Load_Module {
// Program bank files (exactly 24,576 or 32,256 bytes) go to the bank import,
// everything else is read as library records.
void Filter_Library(const Bytes& data);
// Appends the file's records to the snapshot list.
void Load_ProgramSnaps(const Bytes& data);
}  // namespace Load_Module

namespace RUV_FileL_Module {
// Appends the file's records to the library, each to the category its record names.
void Load_Library_File(const Bytes& data);
// Adds the programs of a program bank file to the library's current category.
void Load_LibraryBank_File(const Bytes& data);
}  // namespace RUV_FileL_Module

namespace LibRecord {
inline constexpr std::size_t kSize = 208;
// The record of a program: first 15 bytes of its fitted name, category byte, 192 data bytes.
Bytes Of(const Bytes& name, int cat, const Bytes& data);
}  // namespace LibRecord
