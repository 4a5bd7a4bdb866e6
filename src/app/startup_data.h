// Start-up data: the editor's memory before and after the saved working set or factory data is loaded.
#pragma once
#include <string>
#include <vector>

namespace StartupData {

// Gives every program slot of banks A-D and every combo slot of banks A-C an
// empty record, so that messages from the synthesizer arriving before the
// data is loaded find a record to fill. Slots that hold one are kept.
void CreateEmptyRecords();

// File names by model code.
std::string FactoryImageName(int modelCode);      // "rovovezdata.dat" for 11, else "presetrvl.rvl"
std::string DefaultControllerMap(int modelCode);  // "defult._cc" / "defultp._cc"; "" for other codes

// Builds the banks, user wave shapes and names from the working set when it
// is a whole image, else from the factory image with the user shapes copied
// from ROM shapes 0-31. A working set that exists but cannot be used is kept
// aside under another name. Returns what the user must be told (nothing when
// all went well).
std::vector<std::string> LoadBanks(int modelCode);

}  // namespace StartupData
