// Program genetics and morphing on program vectors: breeding offspring from two parents, the
// exclusion groups, the morph steps between a base and a target, the preserve masks, and the
// Morpher's shared state.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "core/global_state.h"
#include "core/program_record.h"

namespace Q_Declar {
// Set once a program has been shown for editing.
inline bool SndEditOn = false;
}  // namespace Q_Declar

namespace ProgramGenetics {

// A program as 208 values numbered like the parameter tables: 0-191 the bytes of its data
// (program parameters, then sequencer steps), 192-207 the character codes of its name.
constexpr int kVectorSize = 208;
constexpr int kNameStart = 192;
using Vector = std::array<int, kVectorSize>;

// Missing data bytes count as 0 and missing name characters as blanks; a name longer than 16
// characters gives its first 16.
Vector ToVector(const Rovovez_Program& program);
// A new record (category 0) with data from values 0-191 and a name from values 192-207.
Q_Declar::ProgramRef FromVector(const Vector& v);
// The value kept within parameter j's own limits (Q_Declar::SP_Min / SP_Max); the maximum is
// tested first.
int Limited(int j, int value);

// Flags by parameter number; true excludes (breeding) or holds at the base (morphing).
using Mask = std::array<bool, 401>;

enum class BreedMode { Mix = 0, Morph = 1, Mutate = 2, Random = 3 };
constexpr int kOffspring = 128;

// The generator of one breeding: uniform integers over inclusive ranges. Made anew for each
// breeding, from the fixed seed while one is set (tests), else from the system's entropy.
class Draws
{
public:
    Draws();
    explicit Draws(std::uint32_t seed) : engine_(seed) {}
    int Between(int low, int high);

private:
    std::mt19937 engine_;
};
inline std::optional<std::uint32_t> FixedSeed;

// The 128 offspring of p1 and p2 (both complete). An excluded parameter keeps p1's value and
// makes no draw; every other value is bred by the mode and kept within its parameter's limits.
// Draws are made in the order offspring 0-127, parameters 0-207.
std::vector<Q_Declar::ProgramRef> Breed(BreedMode mode, const Rovovez_Program& p1, const Rovovez_Program& p2,
                                        const Mask& excluded, Draws& draws);

// The parameter numbers of exclusion group led (1-7, 9-13, 15-26); empty for any other index.
const std::vector<int>& ExclusionGroup(int led);
// The group indexes in ascending order.
const std::vector<int>& ExclusionGroupIndexes();

}  // namespace ProgramGenetics

// The Morpher's state and computation: 101 programs from the base (step 0) to the target (step 100).
namespace MorpherModule {

constexpr int kSteps = 101;
inline Q_Declar::ProgramRef MRH;                        // the base program; none before the first "Get"
inline std::array<Q_Declar::ProgramRef, 128> Morphers;  // 0-100 the steps
inline std::array<int, 11> UseCurMph{};                 // box flags 0-7: 1 = checked
inline int Morph_Cnt = 0;                               // controller menu row
inline int Morph_CHn = 0;                               // channel menu row

// Linear morph: step i holds trunc((T - B) * (i / 100.0) + B) at every position, within the
// position's limits; held positions keep the base value unlimited.
std::array<Q_Declar::ProgramRef, kSteps> MorphSteps(const Rovovez_Program& base, const Rovovez_Program& target,
                                                    const ProgramGenetics::Mask& held);

// The positions held at the base for the box flags. With flag 5 set, flags 1-4 are cleared in
// flags (their boxes are to be shown clear).
ProgramGenetics::Mask PreserveMask(std::array<int, 11>& flags);
// The positions box k (0-6) holds while its flag is set.
const std::vector<int>& PreserveRow(int box);

}  // namespace MorpherModule
