// FitCaptions: one-line captions of a fixed-layout window kept within their controls.
#pragma once

class QWidget;

namespace FitCaptions {
// Lowers the font of each label and button of the window whose caption (for a label that wraps,
// its longest word) runs wider than the control (the fonts of another platform can run wider than the layout's), until
// it fits.
void Apply(QWidget* window);
}  // namespace FitCaptions
