// Knob_module: the 58 knob frames (51 x 51) of the small knobs, composed once at start-up.
#pragma once
#include <QImage>
#include <array>

#include "skin/made_aside.h"

namespace GraphicsMod {
// Frames 0-57; slot 58 stays empty. Made aside: Get() waits for them.
inline MadeAside<std::array<QImage, 59>> KNOBimg;
}  // namespace GraphicsMod

namespace Knob_module {
// Builds frames 0-57 anew, aside, from the knob pictures, their mask and the background. Stops
// at the first picture that cannot be had; the frames built before it stay.
void LoadKnob();
// Start-up entry of the control graphics.
void LoadAllControlSupport();

// The frame that shows a value: the angle (value - minimum) x 290 / range in single
// precision, one frame per 5.18 degrees, limited to 0-56; a zero range gives frame 0.
int FrameFor(int value, int minimum, float range);
}  // namespace Knob_module
