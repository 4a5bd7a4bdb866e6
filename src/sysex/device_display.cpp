// The identity reply's texts in the main window and the MIDI Setup window.
#include "sysex/device_display.h"

#include "midi/midi_setup_reach.h"
#include "sysex/status_line.h"

namespace DeviceDisplay {

void ShowModel(const std::string& text)
{
    StatusLine::Set(text);
}

void ShowVersions(const std::string& text)
{
    MidiSetupReach::SetStatus(text);
}

}  // namespace DeviceDisplay
