// Limits of program parameters, sequencer steps, name characters, global and combo parameters.
#include <gtest/gtest.h>

#include "tables_fixture.h"

namespace {

using LimitsTest = ParamTablesTest;

struct Limit {
    int n, min, max;
};

TEST_F(LimitsTest, ProgramStepAndNameLimits)
{
    const Limit cases[] = {
        {0, 0, 120},
        {1, 0, 100},
        {2, 0, 102},
        {10, 0, 127},
        {14, 0, 127},
        {16, 0, 164},
        {17, 0, 198},
        {18, 0, 110},
        {30, 0, 6},
        {32, 0, 48},
        {34, 0, 1},
        {35, 0, 166},
        {39, 0, 14},
        {40, 0, 160},
        {42, 0, 200},
        {43, 0, 68},
        {54, 0, 13},
        {55, 0, 73},
        {56, 0, 76},
        {59, 0, 76},
        {62, 0, 3},
        {64, 0, 200},
        {66, 30, 250},
        {67, 0, 12},
        {69, 0, 5},
        {70, 0, 12},
        {71, 0, 23},
        {74, 0, 4},
        {84, 0, 199},
        {85, 0, 24},
        {88, 0, 1},
        {106, 0, 200},
        {110, 0, 200},
        {112, 0, 100},
        {126, 0, 198},
        {127, 0, 68},
        // sequencer steps: only sequence 1 reaches "off" (102)
        {128, 0, 102},
        {143, 0, 102},
        {144, 0, 101},
        {160, 0, 101},
        {191, 0, 101},
        // name characters: printable only
        {192, 32, 127},
        {207, 32, 127},
        // past the name characters nothing is limited
        {208, 0, 0},
        {400, 0, 0},
    };
    for (const Limit& c : cases) {
        EXPECT_EQ(Q_Declar::SP_Min[c.n], c.min) << "SndParNo " << c.n;
        EXPECT_EQ(Q_Declar::SP_Max[c.n], c.max) << "SndParNo " << c.n;
    }
}

TEST_F(LimitsTest, GlobalSettingsControlLimits)
{
    const Limit cases[] = {
        {0, 0, 127},  {1, 0, 0},   {2, 0, 100}, {3, 0, 72},   {4, 20, 250}, {5, 0, 0},  {10, 0, 8},
        {11, 0, 100}, {14, 0, 16}, {15, 0, 0},  {16, 0, 127}, {17, 0, 0},   {40, 0, 0},
    };
    for (const Limit& c : cases) {
        EXPECT_EQ(Q_Declar::SM_min[c.n], c.min) << "global " << c.n;
        EXPECT_EQ(Q_Declar::SM_max[c.n], c.max) << "global " << c.n;
    }
}

TEST_F(LimitsTest, ComboParameterLimits)
{
    const Limit cases[] = {
        {0, 0, 4},  {1, 0, 127}, {2, 0, 3},    {3, 0, 3},    {4, 0, 16},   {5, 0, 1},    {6, 30, 250}, {7, 0, 12},
        {8, 0, 12}, {9, 0, 72},  {10, 0, 100}, {11, 0, 100}, {12, 0, 127}, {15, 0, 127}, {16, 0, 0},   {20, 0, 0},
    };
    for (const Limit& c : cases) {
        EXPECT_EQ(Q_Declar::CB_Min[c.n], c.min) << "combo parameter " << c.n;
        EXPECT_EQ(Q_Declar::CB_Max[c.n], c.max) << "combo parameter " << c.n;
    }
}

}  // namespace
