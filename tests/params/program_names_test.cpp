// Program parameter names, sequencer step names and the sequencer-window captions.
#include <gtest/gtest.h>

#include "params/short_names.h"
#include "tables_fixture.h"

namespace {

using ProgramNamesTest = ParamTablesTest;
using Q_Declar::SndLab;

TEST_F(ProgramNamesTest, NamesAtTheEndsAndTheOddOnes)
{
    const struct {
        int n;
        const char* name;
    } cases[] = {
        {0, "OSC1 FREQ"},
        {16, "Frequency"},
        {37, "Dly > Dly Inp"},
        {42, "LFO 1 Amt"},
        {46, "LFO 2 Amnt"},  // spelt differently from its neighbours
        {49, "Dstn"},
        {73, "FM OSC4->OSC3"},
        {79, "Ring Mod OSC3->OSC4"},
        {84, "Hi-Pass Filter Cutoff"},
        {103, "Distortion"},
        {116, "EXT Input Env Follow Amt"},
        {117, "EXT Input Env Follow Dst"},
        {127, "Foot Cnt Dest"},
    };
    for (const auto& c : cases) EXPECT_EQ(SndLab[c.n], c.name) << "parameter " << c.n;
}

TEST_F(ProgramNamesTest, RepeatedNamesStandAtEachOfTheirNumbers)
{
    for (int n : {17, 25, 48}) EXPECT_EQ(SndLab[n], "Amount") << n;
    for (int n : {18, 26, 50}) EXPECT_EQ(SndLab[n], "Attack") << n;
    for (int n : {21, 29, 53}) EXPECT_EQ(SndLab[n], "Release") << n;
}

TEST_F(ProgramNamesTest, SequencerStepNamesAndEmptyNameCharacters)
{
    EXPECT_EQ(SndLab[128], "Seq 1 Step 1");
    EXPECT_EQ(SndLab[137], "Seq 1 Step 10");
    EXPECT_EQ(SndLab[143], "Seq 1 Step 16");
    EXPECT_EQ(SndLab[144], "Seq 2 Step 1");
    EXPECT_EQ(SndLab[175], "Seq 3 Step 16");
    EXPECT_EQ(SndLab[191], "Seq 4 Step 16");
    for (int n = 192; n <= 400; ++n) EXPECT_TRUE(SndLab[n].empty()) << n;
}

TEST_F(ProgramNamesTest, SequencerControlsAreCaptionedWithTheParameterNames)
{
    for (int n : {56, 57, 58, 59, 66, 67}) {
        EXPECT_FALSE(RUV_Labels_Module::SndNLab[n].empty()) << n;
        EXPECT_EQ(RUV_Labels_Module::SndNLab[n], SndLab[n]) << n;
    }
    EXPECT_EQ(RUV_Labels_Module::SndNLab[59], "Seq 4 Dstn");
    EXPECT_EQ(RUV_Labels_Module::SndNLab[67], "Program Clk Div");
    for (int n : {0, 55, 60, 65, 68, 256}) EXPECT_TRUE(RUV_Labels_Module::SndNLab[n].empty()) << n;
}

}  // namespace
