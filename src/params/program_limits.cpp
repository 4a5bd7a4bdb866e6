// Limits of the program parameters and sequencer steps.
#include "params/program_limits.h"

#include <vector>

namespace {

// Program parameters whose maximum is not 100.
struct MaxRow {
    int max;
    std::vector<int> params;
};
const MaxRow kProgramMaxima[] = {
    {1, {34, 65, 80, 88}},
    {3, {62}},
    {4, {41, 45, 74, 78, 105, 109}},
    {5, {69}},
    {6, {30}},
    {12, {67, 70}},
    {13, {54}},
    {14, {39, 63}},
    {23, {71}},
    {24, {85, 90, 93, 96}},
    {48, {32}},
    {68, {43, 47, 49, 87, 92, 95, 98, 107, 111, 115, 117, 119, 121, 123, 125, 127}},
    {73, {55}},
    {76, {56, 57, 58, 59}},
    {102, {2, 6}},
    {110, {18, 19, 21, 26, 27, 29, 50, 51, 53}},
    {120, {0, 4, 8, 12}},
    {127, {10, 14}},
    {160, {40, 44, 104, 108}},
    {164, {16}},
    {166, {35, 99, 101}},
    {198, {17, 48, 86, 91, 94, 97, 114, 116, 118, 120, 122, 124, 126}},
    {199, {84, 103}},
    {200, {64, 68, 72, 76}},
    {250, {66}},
};

}  // namespace

namespace ProgramLimits {

int Min(int n)
{
    return n == 66 ? 30 : 0;  // program tempo
}

int Max(int n)
{
    // Sequencer steps: 101 is reset, 102 off; only sequence 1 can be switched off.
    if (n >= 128 && n <= 143) return 102;
    if (n >= 144 && n <= 191) return 101;
    for (int p : {42, 46, 106, 110})
        if (n == p) return 200;  // LFO amounts with their synced range
    for (const MaxRow& row : kProgramMaxima)
        for (int p : row.params)
            if (p == n) return row.max;
    return 100;
}

}  // namespace ProgramLimits
