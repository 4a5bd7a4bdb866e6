// RefusalBox: the notice of a command refused, opened without waiting for it to be read.
#pragma once
#include <string>

class QWidget;

namespace RefusalBox {
// An information box titled caption with text and an OK button, over the active window (over
// the window a dialog belongs to, when a dialog is active: it may close meanwhile). The
// caller goes on at once (the synthesizer's messages go on arriving meanwhile); a notice still
// open gives way to the new one. What EditBuffer::Take shows once the shell installed it.
void Open(const std::string& caption, const std::string& text);
// The notice open now, if any.
QWidget* Shown();
}  // namespace RefusalBox
