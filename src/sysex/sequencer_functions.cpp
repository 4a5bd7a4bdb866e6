// SeqFunctions: transforms over a range of sequencer steps, their undo, and step entry.
#include "sysex/sequencer_functions.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "core/global_state.h"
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

// Sends every step of sequence seq whose value differs from wanted.
void SendChanged(int seq, const std::array<int, 16>& wanted)
{
    Q_Declar::GONOT = false;
    const auto& steps = Q_Declar::SEQ_PAR[Q_Declar::CUR_CHANNEL];
    for (int s = 0; s < 16; ++s) {
        const int step = seq * 16 + s;
        if (steps[step] != wanted[s]) RUV_Seq_Module::SEQ_Parameter(step, wanted[s]);
    }
}

std::array<int, 16> Row(int seq)
{
    std::array<int, 16> row{};
    for (int s = 0; s < 16; ++s) row[s] = Q_Declar::SEQ_PAR[Q_Declar::CUR_CHANNEL][seq * 16 + s];
    return row;
}

}  // namespace

std::array<int, 16> Transform(std::array<int, 16> row, int from, int to, Function fn, int fillValue,
                              std::mt19937& rng)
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
    const int seq = std::clamp(Q_Declar::SeqFunSeq, 0, 3);
    const std::array<int, 16> before = Row(seq);
    auto kept = std::make_shared<std::vector<int>>();
    kept->push_back(seq);
    kept->insert(kept->end(), before.begin(), before.end());
    Q_Declar::SeqFunUndo = kept;
    SendChanged(seq, Transform(before, Q_Declar::SeqFunFrom, Q_Declar::SeqFunTo, fn, fillValue, generator));
}

bool CanUndo()
{
    return Q_Declar::SeqFunUndo && Q_Declar::SeqFunUndo->size() == 17;
}

bool Undo()
{
    if (!CanUndo()) return false;
    const auto kept = Q_Declar::SeqFunUndo;
    Q_Declar::SeqFunUndo.reset();
    std::array<int, 16> row{};
    std::copy(kept->begin() + 1, kept->end(), row.begin());
    SendChanged(std::clamp((*kept)[0], 0, 3), row);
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
    Q_Declar::GONOT = false;
    RUV_Seq_Module::SEQ_Parameter(sequence * 16 + step, value);
    step = (step + 1) % 16;
    return true;
}

}  // namespace SeqFunctions
