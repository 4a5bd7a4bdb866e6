// WindowOpacity: making a whole window see-through by a percentage kept in the opacity table.
#pragma once

class QWidget;

namespace WindowOpacity {
// Sets a window's opacity from a percentage (100 opaque, 10 the most see-through).
void Set(QWidget* window, int percent);
// The opacity a window takes when it opens: its entry of New_Declarations::TransPar when the
// entry lies between 1 and 99, else fully opaque.
void ApplySaved(QWidget* window, int index);
}  // namespace WindowOpacity
