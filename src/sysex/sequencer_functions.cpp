// SeqFunctions: transforms over a range of sequencer steps, their undo, and step entry.
#include "sysex/sequencer_functions.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "core/global_state.h"
#include "sysex/edit_buffer.h"
#include "sysex/parameter_entries.h"

namespace SeqFunctions {
namespace {

bool IsValue(int v)
{
    return v >= 0 && v <= 100;
}

std::mt19937 MakeGenerator()
{
    return std::mt19937(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

std::mt19937 generator = MakeGenerator();

// Sends every step of sequence seq of voice v whose value differs from wanted.
void SendChanged(int v, int seq, const std::array<int, 16>& wanted)
{
    const auto& steps = Q_Declar::SEQ_PAR[v];
    for (int s = 0; s < 16; ++s) {
        const int step = seq * 16 + s;
        if (steps[step] != wanted[s]) RUV_Seq_Module::SEQ_VoiceParameter(v, step, wanted[s]);
    }
}

std::array<int, 16> Row(int seq)
{
    std::array<int, 16> row{};
    for (int s = 0; s < 16; ++s) row[s] = Q_Declar::SEQ_PAR[Q_Declar::CUR_CHANNEL][seq * 16 + s];
    return row;
}

// Whether the kept values can go back to the voice they came from: in combo mode every voice
// is reached by its voice select; in program mode the synthesizer's one edit buffer holds the
// current voice's program only, and another mode holds other programs.
bool Reachable(const Q_Declar::SeqFunUndoRecord& kept)
{
    if (kept.mode != Q_Declar::CUR_MODE || kept.voice < 0 || kept.voice > 3) return false;
    return Q_Declar::CUR_MODE == EditorMode::Combo || kept.voice == Q_Declar::CUR_CHANNEL;
}

}  // namespace

std::array<int, 16> Transform(std::array<int, 16> row, int from, int to, Function fn, int fillValue, std::mt19937& rng)
{
    from = std::clamp(from, 0, 15);
    to = std::clamp(to, 0, 15);
    if (from > to) std::swap(from, to);
    const auto first = row.begin() + from, last = row.begin() + to + 1;
    switch (fn) {
        case Function::ShiftLeft:
            std::rotate(first, first + 1, last);
            break;
        case Function::ShiftRight:
            std::rotate(first, last - 1, last);
            break;
        case Function::Reverse:
            std::reverse(first, last);
            break;
        case Function::Invert:
            for (auto it = first; it != last; ++it)
                if (IsValue(*it)) *it = 100 - *it;
            break;
        case Function::Fill:
            if (!IsValue(fillValue)) break;
            for (auto it = first; it != last; ++it)
                if (IsValue(*it)) *it = fillValue;
            break;
        case Function::Randomise:
            for (auto it = first; it != last; ++it)
                if (IsValue(*it)) *it = static_cast<int>(rng() % 101);
            break;
    }
    return row;
}

void Run(Function fn, int fillValue)
{
    // Steps of a program that was never received are not known: nothing to transform.
    if (!EditBuffer::Current().Held()) return;
    const int seq = std::clamp(Q_Declar::SeqFunSeq, 0, 3);
    auto kept = std::make_shared<Q_Declar::SeqFunUndoRecord>();
    kept->mode = Q_Declar::CUR_MODE;
    kept->voice = Q_Declar::CUR_CHANNEL;
    kept->sequence = seq;
    kept->steps = Row(seq);
    Q_Declar::SeqFunUndo = kept;
    SendChanged(kept->voice, seq,
                Transform(kept->steps, Q_Declar::SeqFunFrom, Q_Declar::SeqFunTo, fn, fillValue, generator));
}

bool CanUndo()
{
    if (Q_Declar::SeqFunUndo && !Reachable(*Q_Declar::SeqFunUndo)) Q_Declar::SeqFunUndo.reset();
    return static_cast<bool>(Q_Declar::SeqFunUndo);
}

int UndoVoice()
{
    return CanUndo() ? Q_Declar::SeqFunUndo->voice : -1;
}

bool Undo()
{
    if (!CanUndo()) return false;
    const auto kept = Q_Declar::SeqFunUndo;
    Q_Declar::SeqFunUndo.reset();
    SendChanged(kept->voice, std::clamp(kept->sequence, 0, 3), kept->steps);
    return true;
}

void ReleaseUndo()
{
    Q_Declar::SeqFunUndo.reset();
}

std::mt19937& Generator()
{
    return generator;
}

void Seed(uint32_t seed)
{
    generator.seed(seed);
}

int NoteValue(int note, int octave)
{
    const int v = (note + 12 * octave) * 2;
    return IsValue(v) ? v : -1;
}

bool StepEntry::Enter(int value)
{
    if (!IsValue(value)) return false;
    sequence = std::clamp(sequence, 0, 3);
    step = std::clamp(step, 0, 15);
    RUV_Seq_Module::SEQ_Parameter(sequence * 16 + step, value);
    step = (step + 1) % 16;
    return true;
}

}  // namespace SeqFunctions
