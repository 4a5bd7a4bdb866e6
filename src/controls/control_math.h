// The value arithmetic of the custom controls (slider scales, knob angles and
// frames, zone positions), kept in the precision each control works in.
#pragma once
#include <cstdint>

namespace ControlMath {

// Whole part towards zero / floor of a real number as an int; values beyond
// the int range (an infinite scale, say) saturate, NaN gives 0.
int TruncToInt(double v);
int FloorToInt(double v);

// Value units per pixel of a slider's travel: (max - min) / travel, divided in
// double precision and kept in single precision.
float SliderRange(int64_t max, int64_t min, int64_t travel);
// Pixels from a value to the start of the travel: (v - min) / range, in single
// precision; 0 when the scale is empty or undefined.
float ThumbOffset(int64_t v, int64_t min, float range);

// The value offset of a pointer dragged around a knob centred on (c, c):
// the pointer's direction clockwise from straight down, less 35 degrees,
// limited to 0..290, times range / 290, all in single precision. The exact
// centre has no direction and gives 0.
int KnobTurn(int x, int y, int c, float range);

// Key zone editor: the x of a note's handle within the 526-pixel key band, and
// the note under a pointer x (control coordinates, band starting at margin).
int KeyZonePos(int note);
int KeyZoneNote(int x, int margin);

// Velocity zone editor: the y of a value's handle, and the value under a y.
inline int VelZonePos(int value, int margin)
{
    return margin + 127 - value;
}
int VelZoneValue(int y, int margin);

}  // namespace ControlMath
