// Computer-keyboard notes and their release.
#include "midi/key_notes.h"

#include <QGuiApplication>
#include <algorithm>
#include <string_view>

#include "core/key_piano.h"
#include "core/key_state.h"
#include "midi/input_targets.h"
#include "midi/midi_send.h"
#include "midi/midi_setup_reach.h"

namespace Key_Piano_Module {
namespace {

constexpr std::string_view kNoteKeys = "zsxdcvgbhnjm";

bool OptionOrCommandHeld()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    return QGuiApplication::queryKeyboardModifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
}

int NoteOf(int semitone)
{
    return std::clamp(octave + semitone, 0, 127);
}

// Sends the Note Off of that note key and shows the key released.
void EndNote(int code, int semitone)
{
    notes[code] = 0;
    Midi_Module::Send_CC(true, 0x80 + (MIDI_CH & 15), NoteOf(semitone), std::clamp(MIDIVolume, 0, 127));
    if (VPiano_Win > 0) MidiInputTargets::PianoNoteOff(NoteOf(semitone));
}

}  // namespace

int NoteKeySemitone(int code)
{
    const auto at = kNoteKeys.find(static_cast<char>(code));
    return code > 0 && code < 128 && at != std::string_view::npos ? static_cast<int>(at) : -1;
}

void PlayNoteON(int code)
{
    const int semitone = NoteKeySemitone(code);
    if (semitone < 0 || notes[code] != 0 || OptionOrCommandHeld()) return;
    KeyState::Install(&ReleaseAllNotes);
    Midi_Module::Send_CC(true, 0x90 + (MIDI_CH & 15), NoteOf(semitone), std::clamp(MIDIVolume, 0, 127));
    notes[code] = 1;
    if (VPiano_Win > 0) MidiInputTargets::PianoNoteOn(NoteOf(semitone));
    MidiSetupReach::StartNoteRelease();
}

void PlayNoteOff(int code)
{
    const int semitone = NoteKeySemitone(code);
    if (semitone < 0 || OptionOrCommandHeld()) return;
    EndNote(code, semitone);
}

bool ReleaseTick()
{
    bool keepWatching = false;
    for (int code = 98; code <= 122; ++code) {
        if (KeyState::IsHeld(code))
            keepWatching = true;
        else if (notes[code] == 1)
            PlayNoteOff(code);
        // A note whose release was held back (Option or Command down) is retried next tick.
        if (notes[code] == 1) keepWatching = true;
    }
    return keepWatching;
}

void ReleaseAllNotes()
{
    for (char key : kNoteKeys) {
        const int code = static_cast<unsigned char>(key);
        if (notes[code] == 1) EndNote(code, NoteKeySemitone(code));
    }
}

}  // namespace Key_Piano_Module
