// Limits of every program, sequencer, name, global and combo parameter.
#include <initializer_list>
#include <vector>

#include "app/global_state.h"
#include "params/param_tables.h"

namespace {

using Q_Declar::SP_Max;
using Q_Declar::SP_Min;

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

// Global parameters the Global Settings window edits with value controls: number, min, max.
struct GlobalLimit {
    int n, min, max;
};
const GlobalLimit kGlobalLimits[] = {
    {0, 0, 127}, {2, 0, 100}, {3, 0, 72}, {4, 20, 250}, {10, 0, 8}, {11, 0, 100}, {14, 0, 16}, {16, 0, 127},
};

// Maxima of the combo parameters 0-15 (every minimum is 0 but the tempo's).
const int kComboMaxima[16] = {4, 127, 3, 3, 16, 1, 250, 12, 12, 72, 100, 100, 127, 127, 127, 127};

}  // namespace

namespace RUV_Labels_Module {

void LoadQMicroMinMax()
{
    for (int n = 0; n <= 191; ++n) SP_Max[n] = 100;
    // Name characters: printable only.
    for (int n = 192; n <= 207; ++n) {
        SP_Max[n] = 127;
        SP_Min[n] = 32;
    }
    SP_Min[66] = 30;  // program tempo
    for (const MaxRow& row : kProgramMaxima)
        for (int p : row.params) SP_Max[p] = row.max;

    // Sequencer steps: 101 is reset, 102 off; only sequence 1 can be switched off.
    for (int n = 128; n <= 143; ++n) SP_Max[n] = 102;
    for (int n = 144; n <= 191; ++n) SP_Max[n] = 101;

    for (int p : {42, 46, 106, 110}) SP_Max[p] = 200;  // LFO amounts with their synced range

    for (int p = 0; p < 16; ++p) Q_Declar::CB_Max[p] = kComboMaxima[p];
    Q_Declar::CB_Min[6] = 30;  // combo tempo

    for (const GlobalLimit& g : kGlobalLimits) {
        Q_Declar::SM_max[g.n] = g.max;
        Q_Declar::SM_min[g.n] = g.min;
    }

    LOAD_MAIN_DESC();
}

}  // namespace RUV_Labels_Module
