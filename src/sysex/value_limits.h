// Legal values of program, sequencer, global and combo parameters, as the entries check them.
#pragma once

namespace ValueLimits {
// SndParNo 0-207 (program parameter, sequencer step 128 + index, name character) within its limits.
bool ProgramValueOK(int sndParNo, int value);
// The nearest value SndParNo 0-207 can take: what a loader stores of a value from outside.
int ProgramValueClamped(int sndParNo, int value);
// Global parameter 0-40 within the range its control and the synthesizer use.
bool GlobalValueOK(int number, int value);
// Combo parameter 0-15 of a voice within its limits.
bool ComboValueOK(int parameter, int value);
}  // namespace ValueLimits
