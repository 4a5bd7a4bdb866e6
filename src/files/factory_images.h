// FactoryImages: the factory image files next to the program ("presetrvl.rvl", "RackPresets.rvl",
// "KeyPresets.rvl": one leading byte, then an all-data image), read whole on first use.
#pragma once
#include <string>

#include "core/bytes.h"

namespace FactoryImages {
// The whole file, leading byte included; "" for a missing or incomplete one, which is told to
// the user once (the first time it is asked for).
const Bytes& Image(const std::string& fileName);
// Forgets what was read (tests that change the resources folder).
void Forget();
}  // namespace FactoryImages
