// Messages of the MIDI transport to the user, in the editor's modal message box.
#pragma once
#include <functional>
#include <string>

namespace MidiNotice {
// Shows the text in a modal message box and returns when it is closed.
void Show(const std::string& text);
// Replaces the message box (tests record the texts instead); empty restores it.
void SetHandler(std::function<void(const std::string&)> handler);
}  // namespace MidiNotice
