// EscapeKey: Escape closes a window the way its Close, Cancel or Done button does.
#pragma once
#include <functional>

class QAbstractButton;
class QWidget;

namespace EscapeKey {

// Escape pressed in window runs close, unless the control with the focus takes the key itself
// (a list ending an edit in place, an open pop-up).
void Closes(QWidget* window, std::function<void()> close);
// Escape pressed in window presses button (while it is enabled).
void Presses(QWidget* window, QAbstractButton* button);

}  // namespace EscapeKey
