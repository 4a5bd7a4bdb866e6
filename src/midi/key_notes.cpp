// Computer-keyboard notes and their release.
#include "midi/key_notes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/key_piano.h"
#include "core/key_state.h"
#include "midi/input_targets.h"
#include "midi/midi_send.h"
#include "midi/midi_setup_reach.h"

namespace Key_Piano_Module {
namespace {

constexpr std::string_view kNoteKeys = "zsxdcvgbhnjm";

// What each sounding key started: its Note Off must match its Note On.
struct Started {
    int note = 0;
    int channel = 0;
};
std::array<Started, 257> started{};

void EndNote(int code)
{
    notes[code] = 0;
    const Started s = started[code];
    Midi_Module::Send_CC(true, 0x80 + s.channel, s.note, std::clamp(MIDIVolume, 0, 127));
    if (VPiano_Win > 0) MidiInputTargets::PianoNoteOff(s.note);
}

}  // namespace

int NoteKeySemitone(int code)
{
    const auto at = kNoteKeys.find(static_cast<char>(code));
    return code > 0 && code < 128 && at != std::string_view::npos ? static_cast<int>(at) : -1;
}

void WatchKeys()
{
    KeyState::Install(&ReleaseAllNotes);
}

int StartNote(int code)
{
    const int semitone = NoteKeySemitone(code);
    if (semitone < 0 || notes[code] != 0) return -1;
    const int note = octave + semitone;
    if (note < 0 || note > 127) return -1;
    // Called from the key's own key-down: when the watch starts only now, the key is held.
    if (KeyState::Install(&ReleaseAllNotes)) KeyState::Set(code, true);
    const int channel = std::clamp(MIDI_CH, 0, 15);
    Midi_Module::Send_CC(true, 0x90 + channel, note, std::clamp(MIDIVolume, 0, 127));
    notes[code] = 1;
    started[code] = {note, channel};
    if (VPiano_Win > 0) MidiInputTargets::PianoNoteOn(note);
    MidiSetupReach::StartNoteRelease();
    return note;
}

void PlayNoteOff(int code)
{
    if (NoteKeySemitone(code) < 0 || notes[code] != 1) return;
    EndNote(code);
}

bool ReleaseTick()
{
    bool held = false;
    for (int code = 98; code <= 122; ++code) {
        if (KeyState::IsHeld(code))
            held = true;
        else if (notes[code] == 1)
            PlayNoteOff(code);
    }
    return held;
}

void ReleaseAllNotes()
{
    for (char key : kNoteKeys) {
        const int code = static_cast<unsigned char>(key);
        if (notes[code] == 1) EndNote(code);
    }
}

}  // namespace Key_Piano_Module
