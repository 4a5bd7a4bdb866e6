// WindowFonts: the fonts of the editor's fixed-layout windows.
#pragma once
#include <QFont>

namespace WindowFonts {
// The system font at a size given as in the window layouts. Layout sizes are
// pixel-exact, so the size is taken in pixels: text then fits its label the
// same way on every screen density.
QFont System(int size, bool bold = false);
}  // namespace WindowFonts
