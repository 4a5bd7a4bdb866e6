// What the transport asks of the MIDI Setup window and its timers, without the widgets.
#pragma once
#include <string>

namespace MidiSetupReach {

// The MIDI Setup window registers one with Displays<MidiSetupReach::View> while it exists;
// it is shown the latest status text as it registers.
class View
{
public:
    virtual void ShowStatus(const std::string& text) = 0;
    // The port lists changed under the window (ports came or went, the MIDI server went or came
    // back, a port was opened again).
    virtual void PortsChanged() = 0;
    static void Joined(View& view);

protected:
    ~View() = default;
};

// Arms the 10 ms one-shot drain of the incoming parameter queue (an armed drain is left to fire).
void StartParameterDrain();
// Starts the repeating 10 ms note-release watch.
void StartNoteRelease();
// Starts the Windows back end's 100 ms polling.
void StartWinPolling();
// The window's status label (connection state, the synthesizer's versions); kept here, so a
// window made later shows it.
void SetStatus(const std::string& text);
std::string Status();
// Tells the window that the port lists changed.
void PortsChanged();

}  // namespace MidiSetupReach
