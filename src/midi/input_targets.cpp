// Entries of other windows reached by incoming MIDI, with their fallbacks.
#include "midi/input_targets.h"

#include "core/global_state.h"
#include "core/key_piano.h"
#include "core/test_reset.h"

namespace MidiInputTargets {

Entries& Installed()
{
    static Entries entries;
    return entries;
}

void SelectPrg(int bank, int program)
{
    if (Installed().SelectPrg) return Installed().SelectPrg(bank, program);
    if (program < 0 || program > 127 || bank < 0 || bank > 3) return;
    Q_Declar::Cur_SBn = bank;
    Q_Declar::Cur_SPr = program;
}

void SelectCmb(int bank, int combo)
{
    if (Installed().SelectCmb) return Installed().SelectCmb(bank, combo);
    if (combo < 0 || combo > 127 || bank < 0 || bank > 2) return;
    Q_Declar::Cur_CBn = bank;
    Q_Declar::Cur_CPr = combo;
}

void SeqRunner(int step)
{
    if (Installed().SeqRunner) Installed().SeqRunner(step);
}

void SeqEditKey(int note)
{
    if (Installed().SeqEditKey) Installed().SeqEditKey(note);
}

void PianoNoteOn(int note)
{
    if (Installed().PianoNoteOn) Installed().PianoNoteOn(note);
}

void PianoNoteOff(int note)
{
    if (Installed().PianoNoteOff) Installed().PianoNoteOff(note);
}

void PianoKey(int status, int note, int velocity)
{
    if (Key_Piano_Module::VPiano_Win <= 0 || status % 16 != Key_Piano_Module::MIDI_CH) return;
    if (status >= 0x90 && velocity != 0)
        PianoNoteOn(note);
    else
        PianoNoteOff(note);
}

}  // namespace MidiInputTargets

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { MidiInputTargets::Installed() = {}; });
}  // namespace
