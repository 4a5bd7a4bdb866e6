// Midi_Module transport state and its small services (poll, silence).
#include "midi/midi_state.h"

#include <QString>

#include "midi/identity_request.h"
#include "midi/midi_platform.h"
#include "midi/midi_send.h"
#include "midi/midi_setup_reach.h"

namespace Midi_Module {
namespace {
int FindSaved(const std::string& saved, const std::array<std::string, kMaxPorts + 1>& names, int count)
{
    int found = -1;
    const QString key = QString::fromStdString(saved);
    for (int i = 0; i < count && i + 1 < static_cast<int>(names.size()); ++i)
        if (key.compare(QString::fromStdString(names[i + 1]), Qt::CaseInsensitive) == 0) found = i;
    return found;
}
}  // namespace

void FindSavedPorts()
{
    MIDI_IN_NUMBER = FindSaved(MIDI_IN_STRING, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    MIDI_KBD_NUMBER = FindSaved(MIDI_KBD_STRING, MIDIPORT_IN_NAME, MIDIPORT_IN_COUNT);
    MIDI_OUT_NUMBER = FindSaved(MIDI_OUT_STRING, MIDIPORT_OUT_NAME, MIDIPORT_OUT_COUNT);
}

void ResetState()
{
    MIDIPORT_IN_COUNT = MIDIPORT_OUT_COUNT = 0;
    MIDIPORT_IN_NAME.fill({});
    MIDIPORT_OUT_NAME.fill({});
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = MIDI_KBD_NUMBER = 0;
    MIDI_IN_STRING.clear();
    MIDI_OUT_STRING.clear();
    MIDI_KBD_STRING.clear();
    MI_ClockOn = MI_Update = false;
    VF_SysexOn = VF_CCOn = VF_ClockOn = VF_NoteOn = VF_PRGOn = VF_Update = false;
    VFO_CCOn = VFO_ClockOn = VFO_NoteOn = VFO_SysexOn = VFO_MidiINOn = false;
    MC_CCOn = MC_PrgOn = MC_ClockOn = MC_NoteOn = MC_SysexOn = MC_Enabled = false;
    CCMapActive = false;
    NoMidiSystem.clear();
}

void POLL()
{
    MidiSetupReach::SetStatus(NoMidiSystem.empty() ? "Not Connected"
                                                   : "No MIDI system (tried " +
                                                         MidiPlatform::SystemName(MidiPlatform::ChosenApi()) + ")");
    IdentityRequest::Ask();
}

void Set_Silence()
{
    for (int channel = 0; channel < 16; ++channel) Send_CC(true, 0xB0 + channel, 123, 0);
}

}  // namespace Midi_Module
