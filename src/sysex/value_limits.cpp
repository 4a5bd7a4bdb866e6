// Value checks of the parameter entries: nothing from outside is stored beyond a parameter's range.
#include "sysex/value_limits.h"

#include <algorithm>

#include "core/global_state.h"

namespace ValueLimits {
namespace {

// Before the parameter tables are built every maximum reads 0; afterwards no
// parameter has a maximum of 0. Until then only the byte range is enforced.
bool InTable(int min, int max, int value)
{
    if (max == 0 && min == 0) return value >= 0 && value <= 255;
    return value >= min && value <= max;
}

struct Range {
    int min, max;
};

// Ranges of the global parameters 0-27 by number, as the Global Settings window offers them.
constexpr Range kUsedGlobal[28] = {
    {0, 127}, {0, 3},   {0, 100}, {0, 72}, {20, 250}, {0, 12}, {0, 1},   {0, 6}, {0, 1}, {0, 22},  // 0-9
    {0, 8},   {0, 100}, {0, 3},   {0, 3},  {0, 16},   {0, 2},  {0, 127}, {0, 2}, {0, 1}, {0, 1},   // 10-19
    {0, 1},   {0, 1},   {0, 5},   {0, 5},  {0, 3},    {0, 3},  {0, 1},   {0, 1},                   // 20-27
};

}  // namespace

bool ProgramValueOK(int sndParNo, int value)
{
    if (sndParNo < 0 || sndParNo > 207) return false;
    return InTable(Q_Declar::SP_Min[sndParNo], Q_Declar::SP_Max[sndParNo], value);
}

int ProgramValueClamped(int sndParNo, int value)
{
    if (sndParNo < 0 || sndParNo > 207) return 0;
    const int min = Q_Declar::SP_Min[sndParNo], max = Q_Declar::SP_Max[sndParNo];
    if (max == 0 && min == 0) return std::clamp(value, 0, 255);
    return std::clamp(value, min, max);
}

bool GlobalValueOK(int number, int value)
{
    if (number < 0 || number > 40) return false;
    // 28-40 are not used: any byte is kept.
    const Range r = number < 28 ? kUsedGlobal[number] : Range{0, 255};
    return value >= r.min && value <= r.max;
}

bool ComboValueOK(int parameter, int value)
{
    if (parameter < 0 || parameter > 15) return false;
    return InTable(Q_Declar::CB_Min[parameter], Q_Declar::CB_Max[parameter], value);
}

}  // namespace ValueLimits
