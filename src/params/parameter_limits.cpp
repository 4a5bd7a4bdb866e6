// Limits of every program, sequencer, name, global and combo parameter.
#include "core/global_state.h"
#include "params/param_tables.h"
#include "params/program_limits.h"

namespace {

using Q_Declar::SP_Max;
using Q_Declar::SP_Min;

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
    for (int n = 0; n <= 191; ++n) {
        SP_Max[n] = ProgramLimits::Max(n);
        SP_Min[n] = ProgramLimits::Min(n);
    }
    // Name characters: printable only.
    for (int n = 192; n <= 207; ++n) {
        SP_Max[n] = 127;
        SP_Min[n] = 32;
    }

    for (int p = 0; p < 16; ++p) Q_Declar::CB_Max[p] = kComboMaxima[p];
    Q_Declar::CB_Min[6] = 30;  // combo tempo

    for (const GlobalLimit& g : kGlobalLimits) {
        Q_Declar::SM_max[g.n] = g.max;
        Q_Declar::SM_min[g.n] = g.min;
    }

    LOAD_MAIN_DESC();
}

}  // namespace RUV_Labels_Module
