// Program genetics and morphing: program vectors, breeding, exclusion groups, morph steps and preserve masks.
#include "core/program_genetics.h"

#include <cmath>
#include <map>

#include "core/bank_manager_state.h"
#include "core/test_reset.h"

namespace ProgramGenetics {

Vector ToVector(const Rovovez_Program& program)
{
    Vector v{};
    for (int j = 0; j < kNameStart; ++j)
        v[j] = static_cast<std::size_t>(j) < program.Data.size() ? U8(program.Data, j) : 0;
    for (int c = 0; c < 16; ++c)
        v[kNameStart + c] = static_cast<std::size_t>(c) < program.Name.size() ? U8(program.Name, c) : ' ';
    return v;
}

Q_Declar::ProgramRef FromVector(const Vector& v)
{
    auto program = std::make_shared<Rovovez_Program>();
    Bytes data;
    data.reserve(kNameStart);
    for (int j = 0; j < kNameStart; ++j) data += ByteOf(v[j]);
    program->SetData(data);
    for (int j = kNameStart; j < kVectorSize; ++j) program->Name += ByteOf(v[j]);
    return program;
}

int Limited(int j, int value)
{
    if (value > Q_Declar::SP_Max[j]) value = Q_Declar::SP_Max[j];
    if (value < Q_Declar::SP_Min[j]) value = Q_Declar::SP_Min[j];
    return value;
}

Draws::Draws() : engine_(FixedSeed ? *FixedSeed : std::random_device{}()) {}

int Draws::Between(int low, int high)
{
    if (high < low) return low;
    return std::uniform_int_distribution<int>(low, high)(engine_);
}

std::vector<Q_Declar::ProgramRef> Breed(BreedMode mode, const Rovovez_Program& p1, const Rovovez_Program& p2,
                                        const Mask& excluded, Draws& draws)
{
    const Vector a = ToVector(p1), b = ToVector(p2);
    std::vector<Q_Declar::ProgramRef> kids;
    kids.reserve(kOffspring);
    for (int i = 0; i < kOffspring; ++i) {
        Vector k{};
        for (int j = 0; j < kVectorSize; ++j) {
            k[j] = a[j];
            if (excluded[j]) continue;  // parent 1's value, no draw, no limit
            switch (mode) {
                case BreedMode::Mix:
                case BreedMode::Mutate:  // the drawn parent's value, as Mix
                    k[j] = draws.Between(0, 1) == 0 ? a[j] : b[j];
                    break;
                case BreedMode::Morph:
                    k[j] = a[j] + static_cast<int>(std::floor(static_cast<double>(b[j] - a[j]) * i / 128.0));
                    break;
                case BreedMode::Random:
                    k[j] = draws.Between(Q_Declar::SP_Min[j], Q_Declar::SP_Max[j]);
                    break;
            }
            k[j] = Limited(j, k[j]);
        }
        kids.push_back(FromVector(k));
    }
    return kids;
}

namespace {

std::vector<int> Range(int first, int last)
{
    std::vector<int> r;
    for (int p = first; p <= last; ++p) r.push_back(p);
    return r;
}

const std::map<int, std::vector<int>>& Groups()
{
    static const std::map<int, std::vector<int>> groups = {
        {1, {0, 1, 2, 3, 64}},
        {2, {4, 5, 6, 7, 68}},
        {3, {8, 9, 10, 11, 72}},
        {4, {12, 13, 14, 15, 76}},
        {5, {30, 31, 32, 33, 34, 39, 54, 55, 60, 65, 69, 71, 84, 88, 103}},
        {6, {66, 67}},
        {7, {56, 57, 58, 59}},
        {9, {85, 86, 87, 90, 91, 92, 93, 94, 95, 96, 97, 98}},
        {10, Range(128, 143)},
        {11, Range(144, 159)},
        {12, Range(160, 175)},
        {13, Range(176, 191)},
        {15, {40, 41, 42, 43}},
        {16, {44, 45, 46, 47}},
        {17, {104, 105, 106, 107}},
        {18, {108, 109, 110, 111}},
        {19, {17, 18, 19, 20, 21, 23}},
        {20, {24, 25, 26, 27, 28, 29, 89}},
        {21, {48, 49, 50, 51, 52, 53, 112, 113}},
        {22, {16, 22, 80, 81, 82, 83}},
        {23, {35, 36, 37, 38, 99, 100, 101, 102}},
        {24, {73, 74, 75, 77, 78, 79}},
        {25, {70, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127}},
        {26, {61, 62, 63, 114, 115, 116, 117}},
    };
    return groups;
}

}  // namespace

const std::vector<int>& ExclusionGroup(int led)
{
    static const std::vector<int> none;
    const auto it = Groups().find(led);
    return it == Groups().end() ? none : it->second;
}

const std::vector<int>& ExclusionGroupIndexes()
{
    static const std::vector<int> indexes = [] {
        std::vector<int> r;
        for (const auto& [led, group] : Groups()) r.push_back(led);
        return r;
    }();
    return indexes;
}

}  // namespace ProgramGenetics

namespace MorpherModule {

using ProgramGenetics::kVectorSize;

std::array<Q_Declar::ProgramRef, kSteps> MorphSteps(const Rovovez_Program& base, const Rovovez_Program& target,
                                                    const ProgramGenetics::Mask& held)
{
    const ProgramGenetics::Vector b = ProgramGenetics::ToVector(base), t = ProgramGenetics::ToVector(target);
    std::array<Q_Declar::ProgramRef, kSteps> steps;
    for (int i = 0; i < kSteps; ++i) {
        ProgramGenetics::Vector v{};
        for (int p = 0; p < kVectorSize; ++p) {
            v[p] = b[p];
            if (held[p]) continue;
            // Evaluated in exactly this form: the truncation shows the double rounding.
            v[p] = static_cast<int>(static_cast<double>(t[p] - b[p]) * (static_cast<double>(i) / 100.0) +
                                    static_cast<double>(b[p]));
            v[p] = ProgramGenetics::Limited(p, v[p]);
        }
        steps[i] = ProgramGenetics::FromVector(v);
    }
    return steps;
}

const std::vector<int>& PreserveRow(int box)
{
    static const std::array<std::vector<int>, 7> rows = [] {
        std::array<std::vector<int>, 7> r;
        r[0] = {56, 57, 58, 59, 66, 67};
        for (int p = 128; p <= 191; ++p) r[0].push_back(p);
        r[1] = {85, 90, 93, 96};
        r[2] = {43, 47, 49, 87, 92, 95, 98, 107, 111, 115};
        r[3] = {70, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127};
        r[4] = {8, 9, 10, 11, 12, 13, 14, 15, 72, 76};
        for (int p = 0; p <= 191; ++p)
            if (p > 7 && p != 64 && p != 68) r[5].push_back(p);
        r[6] = {0, 1, 4, 5, 8, 9, 12, 13};
        return r;
    }();
    static const std::vector<int> none;
    return box >= 0 && box < 7 ? rows[box] : none;
}

ProgramGenetics::Mask PreserveMask(std::array<int, 11>& flags)
{
    ProgramGenetics::Mask m{};
    auto hold = [&m](int box) {
        for (int p : PreserveRow(box)) m[p] = true;
    };
    for (int k = 0; k <= 4; ++k)
        if (flags[k] == 1) hold(k);
    if (flags[5] == 1) {
        m = {};
        hold(5);
        for (int k = 1; k <= 4; ++k) flags[k] = 0;
    }
    if (flags[0] == 1) hold(0);
    if (flags[6] == 1) hold(6);
    return m;
}

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    MRH.reset();
    Morphers = {};
    UseCurMph = {};
    Morph_Cnt = Morph_CHn = 0;
    ProgramGenetics::FixedSeed.reset();
    Q_Declar::SndEditOn = false;
    // The Top Offspring store lives with the bank manager's state; the genetics window fills it.
    New_Declarations::TopKids = {};
    New_Declarations::TopKidsCount = 0;
});
}  // namespace

}  // namespace MorpherModule
