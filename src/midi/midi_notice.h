// Messages of the MIDI transport to the user, in the standard notice box.
#pragma once
#include <functional>
#include <string>

namespace MidiNotice {
// Shows the text in a modal notice (one button) and returns when it is closed.
void Show(const std::string& text);
// Replaces the message box (tests record the texts instead); empty restores it.
void SetHandler(std::function<void(const std::string&)> handler);
}  // namespace MidiNotice
