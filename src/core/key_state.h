// Which character keys of the computer keyboard are held down at this moment.
#pragma once

namespace KeyState {
// Watches the application's key presses and releases (installed once, on first use).
// When the application loses the keyboard every key counts as released and whenLost runs
// (the note sender ends what those keys were sounding).
void Install(void (*whenLost)());
bool IsHeld(int code);
// Forgets every held key, as when the application loses the keyboard.
void ReleaseAll();
// Marks a key held or released by hand (tests; platforms that report keys elsewhere).
void Set(int code, bool held);
}  // namespace KeyState
