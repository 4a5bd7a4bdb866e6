// Key_Piano_Module::PlayNoteON: the computer keyboard as a small MIDI keyboard in the playing windows.
#pragma once
#include <functional>
#include <string>

class QObject;

namespace Key_Piano_Module {
// Acts on one typed key, given as its text (only the first byte counts): the twelve note keys
// z s x d c v g b h n j m play the octave from Key_Piano_Module::octave; t/y channel down/up,
// o/p octave down/up, u/i velocity down/up, q sequencer start/stop, w sequencer reset, space
// All Notes Off. Nothing happens while Option/Alt or Command/Control is held.
void PlayNoteON(const std::string& key);
}  // namespace Key_Piano_Module

// Where the typed keys show their settings: the status pop-up of the keyboard windows, which
// installs its entry (the shell does it at start-up); with none installed nothing is shown.
namespace KeyPianoShow {
struct Entries {
    std::function<void(const std::string& text)> StatusPopUp;
};
Entries& Installed();
void StatusPopUp(const std::string& text);
}  // namespace KeyPianoShow

namespace KeyPianoEntry {
// Makes a window play: a key of the table typed anywhere in it goes to PlayNoteON and goes no
// further, unless a text field has the focus or Option/Command is held. With releaseWhenHidden,
// hiding or closing the window releases every typed note.
void PlayKeysOf(QObject* window, bool releaseWhenHidden = true);
}  // namespace KeyPianoEntry
