// Which character keys of the computer keyboard are held down at this moment.
#pragma once

namespace KeyState {
// Watches the application's key presses and releases (installed once, on first use).
void Install();
bool IsHeld(int code);
// Forgets every held key, as when the application loses the keyboard.
void ReleaseAll();
// Marks a key held or released by hand (tests; platforms that report keys elsewhere).
void Set(int code, bool held);
}  // namespace KeyState
