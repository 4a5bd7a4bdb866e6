// What the two MIDI back ends do alike, and the choice of the one in use.
#include "midi/midi_backends.h"

#include <QtGlobal>
#include <algorithm>

#include "core/test_reset.h"
#include "midi/input_parser.h"
#include "midi/midi_link.h"
#include "midi/midi_state.h"

void MidiBackEnd::Start()
{
    if (Running()) Kill();
    MidiLink::BeginBackEnd([this] { Open(); });
}

bool MidiBackEnd::Kill()
{
    if (!Running()) return true;
    return MidiLink::EndBackEnd([this] { CloseClients(); });
}

void MidiBackEnd::Reopen()
{
    if (!Running()) return;
    CloseClients();
    Open();
}

void MidiBackEnd::Open()
{
    using namespace Midi_Module;
    NoMidiSystem.clear();
    Midi_Rovovez_Module::ResetParser();
    OpenClients();
    FindSavedPorts();
    if (MIDI_OUT_NUMBER >= 0) ActivateOutput();
    if (MIDI_IN_NUMBER >= 0) ActivateInput();
    if (MIDI_KBD_NUMBER >= 0) ActivateKeyboard();
}

MidiPortRound MidiBackEnd::WatchPorts()
{
    using namespace Midi_Module;
    if (!Running()) return {};
    const WatchedPorts watched = Watched();
    const auto role = [&watched](const std::string& saved, int& number, const WatchedPort& port, bool output,
                                 const std::string* never = nullptr) {
        return MidiLink::PortRole{.saved = saved,
                                  .at = port.at,
                                  .endpoints = output ? watched.outputs : watched.inputs,
                                  .numbering = output ? watched.outputNumbering : watched.inputNumbering,
                                  .missing = port.missing,
                                  .connected = port.connected,
                                  .number = number,
                                  .activate = port.activate,
                                  .never = never,
                                  .dropped = port.dropped};
    };
    std::vector<MidiLink::PortRole> roles{
        role(MIDI_OUT_STRING, MIDI_OUT_NUMBER, watched.output, true),
        role(MIDI_IN_STRING, MIDI_IN_NUMBER, watched.input, false),
        // The controller port never listens to the synthesizer's own source.
        role(MIDI_KBD_STRING, MIDI_KBD_NUMBER, watched.keyboard, false, &watched.input.at),
    };
    const auto relist = [this, &roles] {
        RelistForWatch();
        MidiLink::Renumber(roles);
    };
    // The name lists follow the endpoints there are, and the open ports' numbers follow them.
    if (watched.relist) relist();
    return MidiLink::WatchRoles(
        roles, [this] { return Running(); },
        [this](const std::vector<std::string>& endpoints, const std::string& saved) {
            return MidiLink::FindByName(endpoints, saved, [this](const std::string& name) { return ShownName(name); });
        },
        relist);
}

namespace MidiBackEnds {
namespace {
MidiBackEnd* inUse = nullptr;
// The first one chosen in the run: the one the tests' main chose, which their reset goes back to.
MidiBackEnd* first = nullptr;
}  // namespace

void Use(MidiBackEnd& backEnd)
{
    if (!first) first = &backEnd;
    inUse = &backEnd;
}

MidiBackEnd& InUse()
{
    if (!inUse) qFatal("MidiBackEnds::InUse() before any MidiBackEnds::Use()");
    return *inUse;
}

bool Listed(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

namespace {
// Back to the start of the run for the tests' reset (core/test_reset.h).
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { inUse = first; });
}  // namespace

}  // namespace MidiBackEnds
