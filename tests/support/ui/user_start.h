// UserStart: the editor started inside the test's process the way the executable starts it, for
// the benchmarks that measure the editor as a user runs it.
#pragma once
#include <string>

namespace UserStart {
// Where the windows are drawn, said for a benchmark's output: the X server (its DISPLAY and
// screen) or the offscreen platform.
std::string Platform();
// The edition's start as the executable runs it, on the application object the test's main made:
// the open event (the model as a user's settings have it; MIDI starts from the MIDI settings
// file), then the splash, whose ticks run on its own timer while the event loop waits, loading
// the banks and showing the program windows and the main window. Returns once the splash has
// closed and the main window is on screen; false when that did not come within a minute.
bool Start(int modelCode);
// Takes down the windows the start made (hidden, not closed: the last window closed would ask
// whether to quit).
void Stop();
}  // namespace UserStart
