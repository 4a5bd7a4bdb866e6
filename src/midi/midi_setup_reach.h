// What the transport asks of the MIDI Setup window and its timers, without the widgets.
#pragma once
#include <string>

namespace MidiSetupReach {
// Reaches the window (created hidden if absent) and arms the 10 ms one-shot drain of the
// incoming parameter queue.
void StartParameterDrain();
// Reaches the window and starts the repeating 10 ms note-release watch.
void StartNoteRelease();
// Reaches the window and starts the Windows back end's 100 ms polling.
void StartWinPolling();
// Reaches the window and sets its status label.
void SetStatus(const std::string& text);
}  // namespace MidiSetupReach
