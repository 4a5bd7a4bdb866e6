// The controls' value arithmetic against the worked examples and end stops.
#include "controls/control_math.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ControlMath;

TEST(KnobArithmetic, TempoKnobTurnAroundItsCentre)
{
    // Centre (43, 43), Range 220: the value offsets the drag asks for.
    const float range = 220.0f;
    const int c = 43;
    EXPECT_EQ(KnobTurn(10, c, c, range), 41);       // straight left: 71 - 30
    EXPECT_EQ(KnobTurn(c, 5, c, range), 110);       // straight up: 140 - 30, needs single precision
    EXPECT_EQ(KnobTurn(80, c, c, range), 178);      // straight right: 208 - 30
    EXPECT_EQ(KnobTurn(c - 1, 80, c, range), 0);    // just left of straight down: the minimum
    EXPECT_EQ(KnobTurn(c + 1, 80, c, range), 220);  // just right of it: the maximum, needs single precision
    EXPECT_EQ(KnobTurn(c, 80, c, range), 0);        // straight down lies in the gap
    EXPECT_EQ(KnobTurn(c, c, c, range), 0);         // the centre has no direction
}

TEST(SliderArithmetic, RangeKeptInSinglePrecision)
{
    EXPECT_EQ(SliderRange(4, 0, 138), static_cast<float>(4.0 / 138.0));
    EXPECT_EQ(SliderRange(127, 0, 70), 1.8142857551574707f);
    EXPECT_EQ(ThumbOffset(10, 0, 0.0f), 0.0f);
    EXPECT_EQ(ThumbOffset(10, 0, std::numeric_limits<float>::infinity()), 0.0f);
    EXPECT_FLOAT_EQ(ThumbOffset(2, 0, 0.5f), 4.0f);
}

TEST(SliderArithmetic, ConversionsSaturateInsteadOfOverflowing)
{
    EXPECT_EQ(FloorToInt(-0.5), -1);
    EXPECT_EQ(TruncToInt(-0.5), 0);
    EXPECT_EQ(FloorToInt(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncToInt(-std::numeric_limits<double>::infinity()), std::numeric_limits<int>::min());
    EXPECT_EQ(FloorToInt(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(KeyZoneArithmetic, NotePositionsAtEndsAndOddEntries)
{
    struct Case {
        int note, pos;
    } cases[] = {{0, 0},    {1, 8},    {2, 11},    {5, 25},    {11, 47}, {12, 52},
                 {60, 248}, {61, 253}, {126, 518}, {127, 521}, {-4, 0},  {300, 521}};
    for (const auto& c : cases) EXPECT_EQ(KeyZonePos(c.note), c.pos) << "note " << c.note;
}

TEST(KeyZoneArithmetic, PointerToNoteBands)
{
    // Margin 35: each octave is 49 pixels; the bands of the twelve semitones.
    struct Case {
        int x, note;
    } cases[] = {{0, 0},
                 {35, 0},
                 {40, 0},
                 {41, 1},
                 {44, 1},
                 {45, 2},
                 {49, 3},
                 {51, 3},
                 {52, 4},
                 {56, 4},
                 {57, 5},
                 {61, 5},
                 {62, 6},
                 {66, 7},
                 {69, 8},
                 {72, 9},
                 {75, 9},
                 {76, 10},
                 {79, 10},
                 {80, 11},
                 {83, 11},
                 {84, 12},
                 {35 + 490 + 26, 125},
                 {35 + 490 + 27, 126},
                 {35 + 490 + 30, 126},
                 {35 + 490 + 31, 127},
                 {900, 127}};
    for (const auto& c : cases) EXPECT_EQ(KeyZoneNote(c.x, 35), c.note) << "x " << c.x;
}

TEST(VelZoneArithmetic, PositionsAndPointer)
{
    EXPECT_EQ(VelZonePos(127, 16), 16);
    EXPECT_EQ(VelZonePos(0, 16), 143);
    EXPECT_EQ(VelZonePos(1, 16), 142);
    EXPECT_EQ(VelZoneValue(16, 16), 127);
    EXPECT_EQ(VelZoneValue(0, 16), 127);
    EXPECT_EQ(VelZoneValue(143, 16), 0);
    EXPECT_EQ(VelZoneValue(200, 16), 0);
    EXPECT_EQ(VelZoneValue(100, 16), 43);
}
