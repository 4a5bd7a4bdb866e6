// FactoryPresets: the factory data images of the three models ("presetrvl.rvl",
// "RackPresets.rvl", "KeyPresets.rvl") loaded into the editor's memory.
#pragma once
#include <string>

#include "core/bytes.h"

namespace FactoryPresets {

// Loads the factory image of that file of the Resources folder into the editor's banks, wave
// shapes, names and combos, as an all-data file is loaded; nothing is sent. A file holds one
// leading byte and then a whole all-data image (with or without the combo banks). The first
// image read of each file is kept for the run. A file that is missing, cannot be read or holds
// no whole image is reported, changes nothing and is read again at the next use. True when
// the image was loaded.
bool Load(const std::string& fileName);

// Tells the user that the factory image of that file is missing or incomplete.
void TellMissing(const std::string& fileName);

// The image of that file as Load takes it (its leading byte dropped); empty when it has none.
Bytes Image(const std::string& fileName);

}  // namespace FactoryPresets
