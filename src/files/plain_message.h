// PlainBox: the framework's plain message box with one OK button, as the file code tells the user things.
#pragma once
#include <functional>
#include <string>

namespace PlainBox {

// Shows the text modally and returns when the user has pressed OK.
void Show(const std::string& text);

// Test seam: while a recorder is set, texts go to it instead of a modal box.
using Recorder = std::function<void(const std::string& text)>;
void SetRecorder(Recorder recorder);

}  // namespace PlainBox
