// Knob_module: the 58 knob frames (51 x 51) of the parameter controls.
#pragma once
#include <QImage>
#include <array>

namespace GraphicsMod {
inline std::array<QImage, 59> KNOBimg;  // frames 0-57; slot 58 stays empty
}

namespace Knob_module {
void LoadAllControlSupport();
void LoadKnob();
}  // namespace Knob_module
