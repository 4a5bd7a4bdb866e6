// The texts the controls show for values, read from the parameter tables with
// the bounds checked: values from the synthesizer or from files never index
// outside a table; outside it the control shows the number itself.
#pragma once
#include <string>

namespace ControlTexts {

// Value label of a global parameter (global parameter control).
std::string GlobalValue(int parameter, int value);
// Value label of a program parameter, by label row (sequencer parameter control).
std::string ProgramValue(int row, int value);
// Short name of a parameter number; "" outside the table.
std::string ShortName(int parameter);
// Name of MIDI note 0-127; "" for anything else.
std::string NoteName(int note);

}  // namespace ControlTexts
