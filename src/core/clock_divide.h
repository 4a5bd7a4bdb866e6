// Clock-divide tables: MIDI clocks per sequencer step, and the count at which the running step wraps.
#pragma once

namespace ClockDivide {
// Fills Q_Declar::ClockDiv and Q_Declar::ClockCount for every byte value of
// the clock-divide parameter (settings above 12 get 8 and 8).
void Fill();
}  // namespace ClockDivide
