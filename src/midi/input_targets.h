// What incoming MIDI drives in windows that other parts of the editor own: program and
// combo selection, the sequencer position marker and step entry, and the V-Piano keys.
#pragma once
#include <functional>
#include <string>

namespace MidiInputTargets {

// Each window installs its entry when it exists; an entry left empty falls back to the
// least that keeps the editor consistent (the selection is kept in the shared state,
// nothing is drawn).
struct Entries {
    std::function<void(int bank, int program)> SelectPrg;  // PRXCon.SelectPrg
    std::function<void(int bank, int combo)> SelectCmb;    // CRXCon.SelectCmb
    std::function<void(int step)> SeqRunner;               // SeqF.Runner
    std::function<void(int note)> SeqEditKey;              // SeqEdit.ChangeByKey
    std::function<void(int note)> PianoNoteOn;             // VPiano.NoteON
    std::function<void(int note)> PianoNoteOff;            // VPiano.NoteOFF
};
Entries& Installed();

void SelectPrg(int bank, int program);
void SelectCmb(int bank, int combo);
void SeqRunner(int step);
void SeqEditKey(int note);
void PianoNoteOn(int note);
void PianoNoteOff(int note);
// Shows a note message from a MIDI input on the V-Piano, when that window has been opened and
// the message is on the piano's channel. A Note On with velocity 0 releases the key.
void PianoKey(int status, int note, int velocity);

}  // namespace MidiInputTargets
