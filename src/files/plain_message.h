// PlainBox: the plain message box with one OK button, as the file code tells the user things.
#pragma once
#include <functional>
#include <string>

namespace PlainBox {

// Shows the text modally and returns when the user has pressed OK: through the recorder while
// one is set, else through the installed box (the application shell installs the framework's
// plain box); with neither the text goes to standard error.
void Show(const std::string& text);

// Test seam: while a recorder is set, texts go to it instead of a modal box.
using Recorder = std::function<void(const std::string& text)>;
void SetRecorder(Recorder recorder);
// The box itself (files/ui installs it through FilesUi::Install).
void InstallBox(Recorder box);

}  // namespace PlainBox
