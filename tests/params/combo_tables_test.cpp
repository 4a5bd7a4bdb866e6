// Combo parameter names, grid columns and long/short value texts.
#include <gtest/gtest.h>

#include "tables_fixture.h"

namespace {

using ComboTablesTest = ParamTablesTest;
using Q_Declar::CmbParDes;
using Q_Declar::CmbParDesS;

TEST_F(ComboTablesTest, NamesAndGridColumns)
{
    const struct {
        int p;
        const char* name;
        int column;
    } cases[] = {
        {0, "No. of Zivi Voices", 7},
        {1, "Program", 2},
        {2, "Bank", 1},
        {3, "MIDI Mode", 9},
        {4, "MIDI Channel", 5},
        {5, "Sequencer", 13},
        {6, "Tempo", 15},
        {7, "Clock Divide", 17},
        {8, "Trigger Select", 19},
        {9, "Transpose", 21},
        {10, "Fine Freq", 23},
        {11, "Volume level", 11},
        {12, "Low Key", 25},
        {13, "High Key", 27},
        {14, "Low Velocity", 29},
        {15, "High Velocity", 31},
        {16, "", 0},
        {50, "", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Q_Declar::CmbLabL[c.p], c.name) << c.p;
        EXPECT_EQ(Q_Declar::CmbMap[c.p], c.column) << c.p;
    }
}

TEST_F(ComboTablesTest, LongAndShortTexts)
{
    const struct {
        int p, v;
        const char* longText;
        const char* shortText;
    } cases[] = {
        {0, 0, "OFF", "OFF"},
        {0, 1, "Zivi 4", "P- 4"},
        {0, 4, "MONO", "MONO"},
        {0, 5, "", ""},
        {3, 2, "Controller messages only", "CONTR"},
        {3, 3, "All - notes and controllers", "ALL"},
        {4, 0, "ALL", "ALL"},
        {4, 16, "16", "16"},
        {4, 17, "", ""},
        {5, 1, "ON", "ON"},
        {5, 2, "", ""},
        {6, 29, "", ""},
        {6, 30, "30 BPM", "30 BPM"},
        {6, 250, "250 BPM", "250 BPM"},
        {7, 0, "Half Note", "1/2n"},
        {7, 12, "Sixty-Fourth Notes triplets", "64nt"},
        {7, 13, "", ""},
        {8, 3, "MIDI Reset- Midi Notes with sequencer reon Note On", "MIDI RST"},
        {8, 8, "External Input gates the sequencer", "EXT IN G"},
        {8, 11, "Midi note plays sequence once, resetting on mulitple notes", "MIDI SEQ 1R"},
        // beyond the parameter's maximum of 12, still named
        {8, 13, "MIDI trigger - the sequence plays once when a MIDI note is received", "MIDI SQ SP"},
        {8, 14, "", ""},
        {9, 0, "-36", "-36"},
        {9, 35, "-1", "-1"},
        {9, 36, "--", "--"},
        {9, 37, "+1", "+1"},
        {9, 72, "+36", "+36"},
        {9, 73, "", ""},
        {10, 0, "-50", "-50"},
        {10, 50, "--", "--"},
        {10, 100, "+50", "+50"},
        {10, 101, "", ""},
        {11, 164, "164", "164"},
        {14, 127, "127", "127"},
        {15, 165, "", ""},
        {12, 0, "C-2", "C-2"},
        {12, 60, "C3", "C3"},
        {13, 127, "G8", "G8"},
        {13, 128, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CmbParDes[c.p][c.v], c.longText) << "combo parameter " << c.p << " value " << c.v;
        EXPECT_EQ(CmbParDesS[c.p][c.v], c.shortText) << "combo parameter " << c.p << " value " << c.v;
    }
}

TEST_F(ComboTablesTest, ProgramAndBankHaveNoTexts)
{
    for (int p : {1, 2})
        for (int v = 0; v <= 256; ++v) {
            EXPECT_TRUE(CmbParDes[p][v].empty()) << p << "," << v;
            EXPECT_TRUE(CmbParDesS[p][v].empty()) << p << "," << v;
        }
}

// The copied lists must match the program lists they came from over the whole range,
// which also shows the copies ran after the program value texts were built.
TEST_F(ComboTablesTest, CopiedListsFollowTheirSources)
{
    for (int v = 0; v <= 256; ++v) {
        EXPECT_EQ(CmbParDes[6][v], Q_Declar::SndParDes[66][v]) << v;
        EXPECT_EQ(CmbParDesS[7][v], Q_Declar::SndParDes[67][v]) << v;
    }
    for (int v = 0; v <= 164; ++v) EXPECT_EQ(CmbParDesS[14][v], Q_Declar::SndParDes[3][v]) << v;
    for (int v = 0; v <= 127; ++v) EXPECT_EQ(CmbParDes[12][v], Q_Declar::KeyListCol[v]) << v;
}

}  // namespace
