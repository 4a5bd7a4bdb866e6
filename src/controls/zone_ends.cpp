// ZoneEnds: picking, dragging and setting the ends of a zone lane.
#include "controls/zone_ends.h"

#include <algorithm>

int ZoneEnds::Pick(std::size_t lane, int lowPos, int highPos, bool onLow, bool onHigh) const
{
    if (lowPos == highPos) return low_[lane] == 127 ? Low : High;
    if (onLow) return Low;
    if (onHigh) return High;
    return -1;
}

ZoneEnds::Step ZoneEnds::Drag(std::size_t lane, End end, int value)
{
    int& mine = end == High ? high_[lane] : low_[lane];
    if (end == High ? value < low_[lane] : value > high_[lane]) return {};
    if (value == mine) return {true, false};
    mine = value;
    return {true, true};
}

void ZoneEnds::Set(std::size_t lane, End end, int value, const std::function<void(End)>& pulled,
                   const std::function<void()>& redraw)
{
    int& mine = end == High ? high_[lane] : low_[lane];
    mine = std::clamp(value, 0, 127);
    if (shownLow_[lane] == low_[lane] && shownHigh_[lane] == high_[lane]) return;
    (end == High ? shownHigh_ : shownLow_)[lane] = mine;
    if (high_[lane] < low_[lane]) {
        const End other = end == High ? Low : High;
        Set(lane, other, mine, pulled, redraw);
        pulled(other);
    }
    redraw();
}
