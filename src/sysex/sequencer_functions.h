// SeqFunctions: the Sequencer Functions window's transforms of a range of steps with their
// undo, and the step entry of the Sequencer Edit window.
#pragma once
#include <array>
#include <cstdint>
#include <random>

namespace SeqFunctions {

enum class Function { ShiftLeft, ShiftRight, Reverse, Invert, Fill, Randomise };

// The 16 values of a sequence after fn over steps from..to (0-15, in either order; limited to
// 0-15). Shifts rotate the range by one step and reverse mirrors it, markers (101 reset, 102
// off) included; invert (100 - v), fill (with fillValue, 0-100) and randomise (0-100 drawn from
// rng) change only steps holding 0-100. A fill value outside 0-100 changes nothing.
std::array<int, 16> Transform(std::array<int, 16> row, int from, int to, Function fn, int fillValue, std::mt19937& rng);

// Runs fn over Q_Declar::SeqFunFrom..SeqFunTo of sequence Q_Declar::SeqFunSeq of the current
// voice, when its edit buffer holds a program (else nothing happens): the sequence's values are
// first kept in Q_Declar::SeqFunUndo with the mode and voice they belong to, then each step whose
// value changes is one ordinary step change (RUV_Seq_Module::SEQ_Parameter: shown and sent at
// once); an unchanged step is not sent. The echo guard is cleared first.
void Run(Function fn, int fillValue = 0);
// Puts back the values kept by the last Run into the voice they came from, current or not
// (each step that differs is one step change), and forgets them; false when there is nothing
// to undo. Values that can no longer reach their voice (the mode changed, or in program mode
// another voice became current) are forgotten instead.
bool Undo();
bool CanUndo();
// The voice Undo writes to, -1 when there is nothing to undo.
int UndoVoice();
// Forgets what Undo would put back (the Sequencer Functions window closed).
void ReleaseUndo();
// The generator randomise draws from; seeded from the clock at start, reseeded by tests.
std::mt19937& Generator();
void Seed(uint32_t seed);

// Step entry from notes: the step value of a note under an octave setting,
// (note + 12 x octave) x 2, or -1 when that is outside 0-100.
int NoteValue(int note, int octave);
constexpr int kOctaveMin = -5;
constexpr int kOctaveMax = 0;
constexpr int kOctaveDefault = -2;  // MIDI note 24 enters 0 ("C0"), note 74 enters 100

// Where the next value entered goes: a step 0-15 of a sequence 0-3.
struct StepEntry {
    int sequence = 0;
    int step = 0;
    // Sets the current step to value (0-100) as one ordinary step change and moves to the
    // next step, from the 16th back to the first; false (nothing changes) for a value
    // outside 0-100.
    bool Enter(int value);
};

}  // namespace SeqFunctions
