// The skinned slider tracks the two parameter controls share: limits and travel scale, track
// pictures, and where a press or a drag on a track lands.
#pragma once
#include <QColor>
#include <QImage>
#include <cstdint>
#include <optional>

namespace SliderTrack {

// Value units per pixel of a track `zone` pixels long. Both orientations leave out
// the width of the horizontal thumb and a 6-pixel margin.
float Range(int64_t min, int64_t max, int zone);

// How a parameter control moves through its values.
enum class Travel { None, Switch, Horizontal, Knob, Vertical };

// SetMinMax of the parameter controls (ParameterCLass, Parameter_SEQ): min and max become the
// control's limits (0-1 for a switch), the value box is centred, and a track or knob works out
// its value units per pixel (Range) and track length (SliderZone) from the control's size.
template <class Control>
void SetMinMax(Control& c, Travel travel, int64_t min, int64_t max)
{
    c.Min = min;
    c.Max = max;
    c.Offset = c.width() / 2 - c.ValueLabWidth / 2;
    switch (travel) {
        case Travel::Switch:
            c.Min = 0;
            c.Max = 1;
            break;
        case Travel::Horizontal:
            c.SliderZone = c.width() - c.ValueLabWidth;
            c.Range = Range(c.Min, c.Max, c.SliderZone);
            break;
        case Travel::Knob:
            c.Range = static_cast<float>(c.Max - c.Min);
            break;
        case Travel::Vertical:
            c.SliderZone = c.height() - 34;
            c.Range = Range(c.Min, c.Max, c.SliderZone);
            break;
        case Travel::None:
            break;
    }
}

// The horizontal track, zone x 18 on the ground colour, its thumb thumbOffset
// pixels (not rounded) past the 3-pixel start of the travel; no thumb without an offset (a
// control that has no value to show yet).
QImage Horizontal(int zone, const QColor& ground, std::optional<float> thumbOffset);
// The vertical track, 18 x zone, thumb measured from the top (none without an offset); a
// thumbWidth above 0 scales the thumb to that width.
QImage Vertical(int zone, const QColor& ground, std::optional<float> thumbOffset, int thumbWidth = 0);

// Where a press at `pointer` lies against a thumb whose leading edge is the whole part
// of trackStart + thumbOffset + 3: -1 before it, 1 past its thumbLength, 0 on it.
int Side(int pointer, int trackStart, float thumbOffset, int thumbLength);
// The whole value units a drag to `pointer` stands for: the grip lies 13 pixels into
// the track, and a pointer before it counts as the start.
int DragUnits(int pointer, int trackStart, float range);

}  // namespace SliderTrack
