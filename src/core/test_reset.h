// TestReset: the one reset that puts every module with state back to its start, windows included.
#pragma once
#include <functional>

// Each module with state joins with the function that empties it, from the .cpp file that
// holds its functions (a module that is not linked in has nothing to reset):
//     namespace { const bool joined = TestReset::Join(TestReset::Phase::State, &Q_Declar::ResetAll); }
// Windows join when their first instance is made (core/single_instance.h does it for every
// single-instance window). The test mains run ResetAll before every test, so that no test
// sees the windows, buffers or queued messages another one left. Main thread only.
namespace TestReset {

// Run in this order: windows first (they unregister from the displays and stop their
// timers), then the MIDI ports, then the output queue (what the ports still had to send
// leaves, the queue empties), then plain state.
enum class Phase { Windows, Ports, Output, State };

// Adds a reset; returns true so that it can start a static variable.
bool Join(Phase phase, std::function<void()> reset);
// Runs every joined reset, phase by phase, each phase in joining order.
void ResetAll();

}  // namespace TestReset
