// Breeding and morphing on program vectors: exact values of known parents, limits, exclusions, groups and masks.
#include "core/program_genetics.h"

#include <gtest/gtest.h>

#include <set>

#include "params/tables_fixture.h"

namespace {

using ProgramGenetics::BreedMode;
using ProgramGenetics::Mask;

// A complete program whose every data byte is fill, with the given name.
Rovovez_Program Program(int fill, const Bytes& name)
{
    Rovovez_Program p;
    p.SetData(Bytes(192, static_cast<char>(fill)));
    p.Name = name;
    return p;
}

// Every parameter 0-127 of the known tables below, sequencer steps 0-127, names 32-127.
class GeneticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int j = 0; j < 401; ++j) {
            Q_Declar::SP_Min[j] = 0;
            Q_Declar::SP_Max[j] = 127;
        }
        for (int j = 192; j < 208; ++j) Q_Declar::SP_Min[j] = 32;
    }
    static std::vector<Q_Declar::ProgramRef> Bred(BreedMode mode, const Rovovez_Program& a, const Rovovez_Program& b,
                                                  const Mask& excluded = {}, std::uint32_t seed = 7)
    {
        ProgramGenetics::Draws draws(seed);
        return ProgramGenetics::Breed(mode, a, b, excluded, draws);
    }
};

TEST_F(GeneticsTest, MorphBreedingRoundsDownTowardsTheSecondParent)
{
    Rovovez_Program a = Program(0, Bytes(16, 'A')), b = Program(0, Bytes(16, 'B'));
    a.Data[5] = 100;  // 100 towards 0
    b.Data[6] = 100;  // 0 towards 100
    const auto kids = Bred(BreedMode::Morph, a, b);
    ASSERT_EQ(kids.size(), 128u);
    const std::vector<std::pair<int, int>> down = {{0, 100}, {1, 99}, {64, 50}, {127, 0}};
    for (auto [i, value] : down) EXPECT_EQ(U8(kids[i]->Data, 5), value) << "offspring " << i;
    const std::vector<std::pair<int, int>> up = {{0, 0}, {1, 0}, {2, 1}, {127, 99}};
    for (auto [i, value] : up) EXPECT_EQ(U8(kids[i]->Data, 6), value) << "offspring " << i;
    // One letter's difference never reaches the next letter before offspring 128.
    for (const auto& kid : kids) EXPECT_EQ(kid->Name, Bytes(16, 'A'));
    EXPECT_EQ(kids[0]->Data, a.Data);
    EXPECT_EQ(kids[0]->Cat, 0);
}

TEST_F(GeneticsTest, BredValuesStayWithinEachParametersOwnLimits)
{
    Q_Declar::SP_Max[16] = 164;  // a parameter that reaches above 127
    Rovovez_Program a = Program(0, Bytes(16, 'A')), b = Program(0, Bytes(16, 'B'));
    a.Data[16] = b.Data[16] = static_cast<char>(150);
    a.Data[3] = b.Data[3] = static_cast<char>(150);  // above its limit 127 in both parents
    for (BreedMode mode : {BreedMode::Mix, BreedMode::Morph, BreedMode::Mutate}) {
        for (const auto& kid : Bred(mode, a, b)) {
            EXPECT_EQ(U8(kid->Data, 16), 150) << static_cast<int>(mode);
            EXPECT_EQ(U8(kid->Data, 3), 127) << static_cast<int>(mode);
        }
    }
    // Excluded, the value is parent 1's whatever its limit, in every mode.
    Mask excluded{};
    excluded[3] = true;
    for (BreedMode mode : {BreedMode::Mix, BreedMode::Morph, BreedMode::Mutate, BreedMode::Random})
        for (const auto& kid : Bred(mode, a, b, excluded)) EXPECT_EQ(U8(kid->Data, 3), 150);
}

TEST_F(GeneticsTest, MixAndMutateTakeEachValueFromOneParentAndFollowTheSeed)
{
    const Rovovez_Program a = Program(10, Bytes(16, 'A')), b = Program(20, Bytes(16, 'B'));
    for (BreedMode mode : {BreedMode::Mix, BreedMode::Mutate}) {
        const auto kids = Bred(mode, a, b, {}, 42);
        std::set<int> seen;
        std::set<char> letters;
        for (const auto& kid : kids) {
            for (int j = 0; j < 192; ++j) seen.insert(U8(kid->Data, j));
            ASSERT_EQ(kid->Name.size(), 16u);
            for (char c : kid->Name) letters.insert(c);
        }
        EXPECT_EQ(seen, (std::set<int>{10, 20}));
        EXPECT_EQ(letters, (std::set<char>{'A', 'B'}));
        // The same seed breeds the same offspring; another seed others.
        const auto again = Bred(mode, a, b, {}, 42), other = Bred(mode, a, b, {}, 43);
        for (int i = 0; i < 128; ++i) EXPECT_EQ(again[i]->Data + again[i]->Name, kids[i]->Data + kids[i]->Name);
        bool differs = false;
        for (int i = 0; i < 128; ++i) differs |= other[i]->Data != kids[i]->Data;
        EXPECT_TRUE(differs);
    }
    // Mutate draws as Mix does: the same draws give the same offspring.
    const auto mix = Bred(BreedMode::Mix, a, b, {}, 9), mutate = Bred(BreedMode::Mutate, a, b, {}, 9);
    for (int i = 0; i < 128; ++i) EXPECT_EQ(mix[i]->Data + mix[i]->Name, mutate[i]->Data + mutate[i]->Name);
}

TEST_F(GeneticsTest, IdenticalParentsGiveCopiesAndShortNamesArePaddedWithBlanks)
{
    const Rovovez_Program a = Program(60, "SHORT");
    for (const auto& kid : Bred(BreedMode::Mix, a, a)) {
        EXPECT_EQ(kid->Data, a.Data);
        EXPECT_EQ(kid->Name, "SHORT           ");
    }
}

// Over many seeds and every mode, on the real tables: every bred value within its
// parameter's limits, excluded values untouched.
TEST(GeneticsLimits, NoSeedBreedsAValueOutsideItsLimits)
{
    BuildParamTables();
    Rovovez_Program a, b;
    Bytes da, db;
    for (int j = 0; j < 192; ++j) {
        da += ByteOf((j * 37) % 256);
        db += ByteOf((j * 91 + 13) % 256);
    }
    a.SetData(da);
    b.SetData(db);
    a.Name = Bytes("\x01low name\x7F\xFF", 11);
    b.Name = "HIGH NAME HERE!!";
    Mask excluded{};
    for (int j : {2, 40, 150}) excluded[j] = true;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        for (int mode = 0; mode < 4; ++mode) {
            ProgramGenetics::Draws draws(seed);
            const auto kids = ProgramGenetics::Breed(static_cast<BreedMode>(mode), a, b, excluded, draws);
            const auto pa = ProgramGenetics::ToVector(a);
            for (const auto& kid : kids) {
                const auto v = ProgramGenetics::ToVector(*kid);
                for (int j = 0; j < ProgramGenetics::kVectorSize; ++j) {
                    if (excluded[j]) {
                        ASSERT_EQ(v[j], pa[j]);
                        continue;
                    }
                    ASSERT_GE(v[j], Q_Declar::SP_Min[j]) << "seed " << seed << " mode " << mode << " parameter " << j;
                    ASSERT_LE(v[j], Q_Declar::SP_Max[j]) << "seed " << seed << " mode " << mode << " parameter " << j;
                }
            }
        }
    }
}

TEST(GeneticsGroups, TheGroupsCoverEveryParameterOnce)
{
    std::vector<int> owner(192, 0);
    for (int led : ProgramGenetics::ExclusionGroupIndexes())
        for (int j : ProgramGenetics::ExclusionGroup(led)) {
            ASSERT_LT(j, 192);
            EXPECT_EQ(owner[j], 0) << "parameter " << j << " in groups " << owner[j] << " and " << led;
            owner[j] = led;
        }
    for (int j = 0; j < 192; ++j) EXPECT_NE(owner[j], 0) << "parameter " << j << " in no group";
    EXPECT_EQ(ProgramGenetics::ExclusionGroupIndexes().size(), 24u);
    EXPECT_EQ(ProgramGenetics::ExclusionGroup(5).size(), 15u);
    EXPECT_EQ(owner[22], 22);  // resonance: "Lo-Pass Filter", not "Filter Envelope"
    for (int none : {0, 8, 14, 27}) EXPECT_TRUE(ProgramGenetics::ExclusionGroup(none).empty());
}

class MorphTest : public GeneticsTest
{
};

TEST_F(MorphTest, StepsFollowTheTruncatedLineWithinTheLimits)
{
    Q_Declar::SP_Max[20] = 100;
    Q_Declar::SP_Max[21] = 100;
    Rovovez_Program base = Program(0, "BASE"), target = Program(0, "TARGET");
    base.Data[20] = 0;
    target.Data[20] = 100;
    base.Data[21] = 100;
    target.Data[21] = 0;
    target.Data[22] = 127;
    const auto steps = MorpherModule::MorphSteps(base, target, {});
    for (int i = 0; i <= 100; ++i) {
        const int up = i == 29 ? 28 : i == 57 ? 56 : i == 58 ? 57 : i;
        EXPECT_EQ(U8(steps[i]->Data, 20), up) << "step " << i;
        const int down = i == 55 ? 44 : i == 56 ? 43 : 100 - i;
        EXPECT_EQ(U8(steps[i]->Data, 21), down) << "step " << i;
    }
    EXPECT_EQ(U8(steps[50]->Data, 22), 63);
    EXPECT_EQ(steps[0]->Data, base.Data);
    EXPECT_EQ(steps[100]->Data, target.Data);
    EXPECT_EQ(steps[100]->Name, "TARGET          ");
}

TEST_F(MorphTest, HeldPositionsKeepTheBaseAndNamesAreLimited)
{
    Rovovez_Program base = Program(200, Bytes("\x05"
                                              "BASE",
                                              5)),
                    target = Program(10, "TARGET");
    Mask held{};
    held[7] = true;
    const auto steps = MorpherModule::MorphSteps(base, target, held);
    for (const auto& step : steps) EXPECT_EQ(U8(step->Data, 7), 200);  // held: not limited
    EXPECT_EQ(U8(steps[0]->Data, 8), 127);                             // not held: limited
    EXPECT_EQ(steps[0]->Name[0], ' ');                                 // below 32 becomes a blank
    EXPECT_EQ(steps[100]->Name, "TARGET          ");
}

TEST(MorphMask, BoxesHoldTheirRowsAndOscillatorsOnlyClearsTheOthers)
{
    auto freePositions = [](const Mask& m) {
        std::vector<int> free;
        for (int p = 0; p < 192; ++p)
            if (!m[p]) free.push_back(p);
        return free;
    };
    std::array<int, 11> flags{};
    flags[1] = flags[3] = flags[5] = 1;
    Mask m = MorpherModule::PreserveMask(flags);
    EXPECT_EQ(flags[1], 0);
    EXPECT_EQ(flags[3], 0);
    EXPECT_EQ(freePositions(m), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 64, 68}));
    flags[6] = 1;
    m = MorpherModule::PreserveMask(flags);
    EXPECT_EQ(freePositions(m), (std::vector<int>{2, 3, 6, 7, 64, 68}));
    for (int p = 192; p < 401; ++p) EXPECT_FALSE(m[p]);

    std::array<int, 11> controls{};
    controls[3] = 1;  // "Preserve base Analog Oscillators": the controller routing, no oscillator
    m = MorpherModule::PreserveMask(controls);
    std::vector<int> heldNow;
    for (int p = 0; p < 192; ++p)
        if (m[p]) heldNow.push_back(p);
    EXPECT_EQ(heldNow, (std::vector<int>{70, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127}));
    std::array<int, 11> sequencer{};
    sequencer[0] = 1;
    EXPECT_EQ(freePositions(MorpherModule::PreserveMask(sequencer)).size(), 192u - 70u);
}

}  // namespace
