// Messages of the MIDI transport to the user, in the standard notice box.
#pragma once
#include <RtMidi.h>

#include <functional>
#include <string>

namespace MidiNotice {
constexpr const char* kCouldntCreateClient = "Couldn't create a MIDI Client...";

// Shows the text in a notice (one button) and returns at once, with the notice open.
void Show(const std::string& text);
// Closes the notice that showed text, if it is still open.
void Withdraw(const std::string& text);
// Replaces the message box (tests record the texts shown, and those withdrawn); empty restores it.
void SetHandler(std::function<void(const std::string&)> handler,
                std::function<void(const std::string&)> withdrawn = {});

// One line for when the platform refused the MIDI client: what was tried, why that system
// (RV_MIDI_API asked for it, or the platform chose it), and what to do. NoClientHint() is this
// run's.
std::string NoClientHint(RtMidi::Api api, bool asked);
std::string NoClientHint();
// Tells the user that the platform refused the client of this run's MIDI system: the message
// above, then the line of what was tried and what to do (kept in Midi_Module::NoMidiSystem
// for the MIDI Setup window). Both back ends use it, and the link watch when no server answers.
void TellNoClient();
// A MIDI server answers: the notice that it did not, if still open, goes.
void WithdrawNoClient();
}  // namespace MidiNotice
