// Which keys of the computer keyboard are held down at this moment, as the editor saw them go.
#pragma once

class QEvent;

namespace KeyState {
// Watches the application's key presses and releases (installed once, on first use; later calls
// only replace whenLost). When the application loses the keyboard (it is no longer active, or no
// window of it has the focus) every key counts as released and whenLost runs (the note sender
// ends what those keys were sounding). True when this call started the watch.
bool Install(void (*whenLost)());
// Letters count by their key whatever Shift, Caps Lock or a modifier make of their text.
bool IsHeld(int code);
// Whether Option/Alt or Command/Control (or Meta) was held at the last key event.
bool OptionOrCommandHeld();
// Takes a key press or release into the state (the watch does it for every key event; a filter
// that takes a key before the watch sees it calls it first).
void Seen(const QEvent* event);
// Forgets every held key and modifier, as when the application loses the keyboard.
void ReleaseAll();
// Marks a key held or released by hand (tests; platforms that report keys elsewhere).
void Set(int code, bool held);
void SetOptionOrCommand(bool held);
}  // namespace KeyState
