// Messages of the MIDI transport to the user, in the standard notice box.
#pragma once
#include <RtMidi.h>

#include <functional>
#include <string>

namespace MidiNotice {
// Shows the text in a notice (one button) and returns at once, with the notice open.
void Show(const std::string& text);
// Replaces the message box (tests record the texts instead); empty restores it.
void SetHandler(std::function<void(const std::string&)> handler);

// One line for when the platform refused the MIDI client: what was tried, why that system
// (RV_MIDI_API asked for it, or the platform chose it), and what to do. NoClientHint() is this
// run's.
std::string NoClientHint(RtMidi::Api api, bool asked);
std::string NoClientHint();
}  // namespace MidiNotice
