// The MIDI Setup window's status text and the transport timers it hosts.
#include "midi/midi_setup_reach.h"

#include "core/display_registry.h"
#include "core/test_reset.h"
#include "midi/transport_timers.h"

namespace MidiSetupReach {
namespace {
std::string status;
bool statusSet = false;
}  // namespace

void View::Joined(View& view)
{
    if (statusSet) view.ShowStatus(status);
}

void StartParameterDrain()
{
    // An armed drain is left to fire: a steady stream of changes must not keep pushing it back.
    if (!TransportTimers::get().PArMIDITimer.isActive()) TransportTimers::get().PArMIDITimer.start();
}

void StartNoteRelease()
{
    if (!TransportTimers::get().TimerNote.isActive()) TransportTimers::get().TimerNote.start();
}

void StartWinPolling()
{
    TransportTimers::get().WinMidiTimer.start();
}

void SetStatus(const std::string& text)
{
    status = text;
    statusSet = true;
    Displays<View>::Each([&](View& view) { view.ShowStatus(text); });
}

std::string Status()
{
    return status;
}

void PortsChanged()
{
    Displays<View>::Each([](View& view) { view.PortsChanged(); });
}

}  // namespace MidiSetupReach

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    MidiSetupReach::status.clear();
    MidiSetupReach::statusSet = false;
});
}  // namespace
