// Global-parameter value texts for both models and both variants.
#include <gtest/gtest.h>

#include "core/global_state.h"
#include "params/global_value_texts.h"
#include "params/param_tables.h"

namespace {

using RUV_Main::MAIN_DESC;

// Each case starts from an empty table, as at program start.
void Build(int model, int variant)
{
    MAIN_DESC = {};
    Q_Declar::ROVOVEZ_TYPE = model;
    Q_Declar::RUVKEY = variant;
    RUV_Labels_Module::LOAD_MAIN_DESC();
}

struct ChainCase {
    int model, variant;
    int count;  // entries the Global Settings window takes from row 9
    const char* first;
    const char* second;
    const char* last;
};

class PolyChainTest : public ::testing::TestWithParam<ChainCase>
{
};

TEST_P(PolyChainTest, RowNineHoldsTheModelsListAndNothingAfterIt)
{
    const ChainCase& c = GetParam();
    Build(c.model, c.variant);
    EXPECT_EQ(MAIN_DESC[9][0], c.first);
    EXPECT_EQ(MAIN_DESC[9][1], c.second);
    EXPECT_EQ(MAIN_DESC[9][c.count - 1], c.last);
    for (int v = 0; v < c.count; ++v) EXPECT_FALSE(MAIN_DESC[9][v].empty()) << v;
    for (int v = c.count; v <= 250; ++v) EXPECT_TRUE(MAIN_DESC[9][v].empty()) << v;
}

INSTANTIATE_TEST_SUITE_P(BothModelsBothVariants, PolyChainTest,
                         ::testing::Values(ChainCase{10, 1, 20, "NO CHAINING", "2 VOICES", "20 VOICES"},
                                           ChainCase{10, 2, 3, "NORMAL MIDI", "ALL MIDI ECHOED", "MIDI NOTE ECHOED"},
                                           ChainCase{11, 1, 17, "NO CHAINING", "5 VOICES", "20 VOICES"},
                                           ChainCase{11, 2, 4, "NORMAL MIDI", "8 VOICE OVERFLOW", "16 VOICE OVERFLOW"}),
                         [](const ::testing::TestParamInfo<ChainCase>& info) {
                             return "Model" + std::to_string(info.param.model) + "Variant" +
                                    std::to_string(info.param.variant);
                         });

TEST(GlobalTexts, RowNineStaysEmptyWithoutAKnownModelAndVariant)
{
    for (auto [model, variant] : {std::pair{10, 0}, {11, 0}, {0, 1}, {12, 2}, {10, 3}}) {
        Build(model, variant);
        for (int v = 0; v <= 250; ++v) EXPECT_TRUE(MAIN_DESC[9][v].empty()) << model << "/" << variant << " " << v;
        EXPECT_EQ(MAIN_DESC[0][0], "001");  // the other rows are written whatever the model
    }
}

TEST(GlobalTexts, ModelIndependentRowsAtTheirEnds)
{
    const struct {
        int row, v;
        const char* text;
    } cases[] = {
        {0, 0, "001"},
        {0, 127, "128"},
        {0, 128, ""},
        {2, 0, "0"},
        {2, 100, "100"},
        {2, 101, ""},
        {3, 0, "-36"},
        {3, 36, "0"},
        {3, 72, "36"},
        {3, 73, ""},
        {4, 19, ""},
        {4, 20, "20 BPM"},
        {4, 250, "250 BPM"},
        {5, 0, "1/2 Note"},
        {5, 3, "1/8  Note 1/2 swing"},
        {5, 5, "1/8  Note triplets"},
        {5, 8, "1/16h Note 1 swing"},
        {5, 12, "1/64 Notes triplets"},
        {5, 13, ""},
        {7, 0, "INTERNAL"},
        {7, 4, "EXTERNAL - SEQENCER"},
        {7, 6, "MIDI CLK IN - no Start/Stop"},
        {7, 7, ""},
        {10, 0, "0 dB"},
        {10, 8, "24 dB"},
        {10, 9, ""},
        {11, 0, "-50"},
        {11, 100, "50"},
        {14, 0, "ALL CHN"},
        {14, 1, " Chn.1"},
        {14, 16, " Chn.16"},
        {14, 17, ""},
        {16, 0, "001"},
        {16, 127, "128"},
    };
    for (auto [model, variant] : {std::pair{10, 1}, {10, 2}, {11, 1}, {11, 2}}) {
        Build(model, variant);
        for (const auto& c : cases)
            EXPECT_EQ(MAIN_DESC[c.row][c.v], c.text) << model << "/" << variant << " row " << c.row << " value " << c.v;
        for (int row : {1, 6, 8, 12, 13, 15, 17, 18, 19, 20, 40})
            for (int v = 0; v <= 250; ++v) EXPECT_TRUE(MAIN_DESC[row][v].empty()) << "row " << row << " value " << v;
    }
}

// A rebuild overwrites only what the new variant writes.
TEST(GlobalTexts, SwitchingToTheDesktopVariantKeepsOlderTextsPastItsList)
{
    Build(10, 1);
    Q_Declar::RUVKEY = 2;
    RUV_Labels_Module::LOAD_MAIN_DESC();
    EXPECT_EQ(MAIN_DESC[9][0], "NORMAL MIDI");
    EXPECT_EQ(MAIN_DESC[9][2], "MIDI NOTE ECHOED");
    EXPECT_EQ(MAIN_DESC[9][3], "4 VOICES");
    EXPECT_EQ(MAIN_DESC[9][19], "20 VOICES");
}

TEST(GlobalTexts, TheStartUpBuildUsesTheModelSetBeforeIt)
{
    MAIN_DESC = {};
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::RUVKEY = 2;
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
    EXPECT_EQ(MAIN_DESC[9][3], "16 VOICE OVERFLOW");
    EXPECT_EQ(MAIN_DESC[4][120], "120 BPM");
}

}  // namespace
