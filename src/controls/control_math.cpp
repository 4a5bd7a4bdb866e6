// Value arithmetic of the custom controls.
#include "controls/control_math.h"

#include <array>
#include <cmath>
#include <limits>

namespace ControlMath {
namespace {
int Saturate(double v)
{
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

int TruncToInt(double v)
{
    return Saturate(std::trunc(v));
}
int FloorToInt(double v)
{
    return Saturate(std::floor(v));
}

float SliderRange(int64_t max, int64_t min, int64_t travel)
{
    return static_cast<float>(static_cast<double>(max - min) / static_cast<double>(travel));
}

float ThumbOffset(int64_t v, int64_t min, float range)
{
    if (range == 0.0f || !std::isfinite(range)) return 0.0f;
    return static_cast<float>(v - min) / range;
}

int KnobTurn(int x, int y, int c, float range)
{
    float a = 0.0f;
    if (y != c) a = static_cast<float>(std::atan(static_cast<double>(x - c) / static_cast<double>(y - c)) * 57.295828);
    float dir = 0.0f;
    if (x > c) {
        dir = y < c ? 180.0f - a : (y == c ? 270.0f : 360.0f - a);
    } else if (x == c) {
        dir = y < c ? 180.0f : 0.0f;
    } else {
        dir = y > c ? -a : (y == c ? 90.0f : 180.0f - a);
    }
    dir -= 35.0f;
    if (dir < 0.0f) dir = 0.0f;
    if (dir > 290.0f) dir = 290.0f;
    const float perDegree = range / 290.0f;
    const float turn = perDegree * dir;
    return TruncToInt(turn);
}

int KeyZonePos(int note)
{
    static constexpr std::array<int, 12> offset{3, 8, 11, 15, 19, 25, 28, 32, 35, 38, 42, 47};
    if (note <= 0) return 0;
    if (note >= 127) return 521;
    return 49 * (note / 12) + offset[static_cast<std::size_t>(note % 12)];
}

int KeyZoneNote(int x, int margin)
{
    // First column of each semitone's band within a 49-pixel octave.
    static constexpr std::array<int, 12> bandStart{0, 6, 10, 14, 17, 22, 27, 31, 34, 37, 41, 45};
    int a = x - margin;
    if (a < 0) a = 0;
    const int octave = a / 49;
    const int d = a - 49 * octave;
    int s = 11;
    while (s > 0 && d < bandStart[static_cast<std::size_t>(s)]) --s;
    const long note = 12L * octave + s;
    return note > 127 ? 127 : static_cast<int>(note);
}

int VelZoneValue(int y, int margin)
{
    const long v = 127L - (static_cast<long>(y) - margin);
    return v < 0 ? 0 : (v > 127 ? 127 : static_cast<int>(v));
}

}  // namespace ControlMath
