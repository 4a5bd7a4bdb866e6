// Program value texts: the odd entries, the ends of each list, and the copies within a family.
#include <gtest/gtest.h>

#include <vector>

#include "tables_fixture.h"

namespace {

using ValueTextsTest = ParamTablesTest;
using Q_Declar::SndParDes;

TEST_F(ValueTextsTest, TextsAtTheEndsOfTheListsAndTheOddOnes)
{
    const struct {
        int list, value;
        const char* text;
    } cases[] = {
        {0, 0, "C-2"},
        {0, 120, "C8"},
        {12, 127, "G8"},
        {1, 0, "-50"},
        {1, 50, "0"},
        {13, 100, "50"},
        {2, 0, "Saw"},
        {2, 2, "MIX"},
        {2, 3, "P-00"},
        {6, 102, "P-99"},
        {3, 164, "164"},
        {113, 0, "0"},
        {10, 0, "R-01"},
        {10, 95, "R-96"},
        {10, 96, "U-01"},
        {10, 127, "U-32"},
        {14, 128, "U-33"},
        {17, 0, "-99"},
        {17, 99, "0"},
        {126, 198, "99"},
        {30, 0, "L<<>>R"},
        {30, 3, "MONO"},
        {30, 6, "R<<>>L"},
        {65, 0, "OFF"},
        {34, 1, "ON"},
        {35, 150, "150"},
        {35, 151, "s32"},
        {35, 152, "s16"},
        {35, 153, "s 8"},
        {101, 160, "s16"},
        {99, 164, "s05"},
        {99, 166, "st6"},
        {40, 150, "150"},
        {40, 151, "Seq /32"},
        {104, 154, "seq /4"},
        {108, 160, "16C/st"},
        {45, 1, "REV.SAW"},
        {109, 4, "RANDOM"},
        {42, 100, "100"},
        {42, 101, "s101"},
        {110, 200, "s200"},
        {43, 0, "- - - - -"},
        {43, 15, "OSC ALL PLS W"},
        {43, 36, "DELAY FEEDBCK 1"},
        {47, 42, "LFO All FREQ"},
        {127, 68, "DISTORTION"},
        {54, 0, "SEQ/MIDI"},
        {54, 8, "EXT IN GATE"},
        {54, 13, "MIDI SQ SP"},
        {55, 0, "NO MIDI"},
        {55, 1, "-36"},
        {55, 36, "-1"},
        {55, 37, "----"},
        {55, 38, "1"},
        {55, 73, "36"},
        {56, 68, "DISTORTION"},
        {56, 69, "SEQ CLK MULTIPLIER"},
        {59, 75, "MIDI FOOT CNTR"},
        {62, 3, "SPLIT"},
        {64, 100, "100"},
        {64, 101, "F2"},
        {64, 199, "F100"},
        {76, 200, "OFF"},
        {66, 30, "30 BPM"},
        {66, 250, "250 BPM"},
        {67, 0, "1/2n"},
        {67, 3, "8n1/2s"},
        {67, 12, "64nt"},
        {71, 0, "LOW NOTE"},
        {71, 11, "MONO LA RT"},
        {71, 23, "UNI 2 LA RT"},
        {78, 4, "SEQ 4"},
        {80, 0, "2 P"},
        {80, 1, "4 P"},
        {84, 0, "0 OUT"},
        {84, 99, "99 OUT"},
        {84, 100, "0 IN"},
        {103, 199, "99 IN"},
        {85, 10, "AMP (VCA) ENV"},
        {96, 24, "OSC 4"},
        {88, 0, "EXPON"},
        {88, 1, "LINEAR"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SndParDes[c.list][c.value], c.text) << "list " << c.list << " value " << c.value;
}

// The first value past each list's last text, and values below a list's first one.
TEST_F(ValueTextsTest, EntriesOutsideEachListAreEmpty)
{
    const struct {
        int list, value;
    } cases[] = {
        {0, 128}, {1, 101},  {2, 103},  {3, 165}, {10, 129}, {14, 129}, {17, 199}, {30, 7},
        {34, 2},  {35, 167}, {40, 161}, {41, 5},  {42, 201}, {43, 69},  {127, 69}, {54, 14},
        {55, 74}, {56, 76},  {59, 76},  {62, 4},  {64, 201}, {66, 29},  {66, 251}, {66, 0},
        {67, 13}, {71, 24},  {74, 5},   {80, 2},  {84, 200}, {85, 25},  {88, 2},   {113, 165},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SndParDes[c.list][c.value].empty()) << "list " << c.list << " value " << c.value;
}

TEST_F(ValueTextsTest, MembersOfAFamilyHoldTheSameTextsAsTheirSource)
{
    const std::vector<std::vector<int>> families = {
        {0, 4, 8, 12},
        {1, 5, 9, 13},
        {2, 6},
        {3,  7,  11, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32,  33,  36,  37, 38,
         39, 50, 51, 52, 53, 60, 61, 63, 69, 70, 73, 75, 77, 79, 81, 82, 83, 89, 100, 102, 112, 113},
        {10, 14},
        {17, 48, 86, 91, 94, 97, 114, 116, 118, 120, 122, 124, 126},
        {34, 65},
        {35, 99, 101},
        {40, 44, 104, 108},
        {41, 45, 105, 109},
        {42, 46, 106, 110},
        {43, 47, 49, 87, 92, 95, 98, 107, 111, 115, 117, 119, 121, 123, 125, 127},
        {56, 57, 58, 59},
        {64, 68, 72, 76},
        {74, 78},
        {84, 103},
        {85, 90, 93, 96},
    };
    for (const auto& family : families)
        for (int list : family) EXPECT_EQ(SndParDes[list], SndParDes[family[0]]) << "list " << list;
}

TEST_F(ValueTextsTest, SequenceDestinationsExtendTheModulationDestinations)
{
    for (int v = 0; v <= 68; ++v) EXPECT_EQ(SndParDes[56][v], SndParDes[43][v]) << v;
}

// A reader lists every value from a parameter's minimum to its maximum: each needs a text.
TEST_F(ValueTextsTest, EveryValueInsideAParametersRangeHasAText)
{
    for (int p = 0; p <= 127; ++p)
        for (int v = Q_Declar::SP_Min[p]; v <= Q_Declar::SP_Max[p]; ++v) {
            if (p >= 56 && p <= 59 && v == 76) continue;  // the one value the synthesizer leaves unnamed
            EXPECT_FALSE(SndParDes[p][v].empty()) << "parameter " << p << " value " << v;
        }
}

}  // namespace
