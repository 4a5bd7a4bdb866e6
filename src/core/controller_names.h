// Controller-number names shown wherever the user picks a MIDI controller.
#pragma once

namespace ControllerNames {
// Fills CNtMapModule::CCCol(0..127): the usual names of the common
// controllers, "CC# " and the number (at least two digits) for the others.
void Fill();
}  // namespace ControllerNames
