// ZoneEnds: the two ends of every lane of a zone editor (key zones, velocity zones) and the
// rules the zone editors share for picking, dragging and setting them.
#pragma once
#include <array>
#include <cstddef>
#include <functional>

// Values are 0-127. An end never passes the other by a drag; a setter that passes it pulls
// the other end along. "Shown" is what the editor last drew, so that an unchanged lane is
// not drawn again.
class ZoneEnds
{
public:
    static constexpr std::size_t kMaxLanes = 17;
    using Lanes = std::array<int, kMaxLanes>;
    enum End { Low = 0, High = 1 };

    ZoneEnds(Lanes& low, Lanes& high, Lanes& shownLow, Lanes& shownHigh)
        : low_(low), high_(high), shownLow_(shownLow), shownHigh_(shownHigh)
    {
    }

    // The handle a press takes, given where the two handles are drawn and whether the press
    // is on either: both on one spot take the one that can move apart; -1 for none.
    int Pick(std::size_t lane, int lowPos, int highPos, bool onLow, bool onHigh) const;

    // One drag step of handle `end` to value. accepted is false when the step would pass the
    // other end (nothing changes, nothing to draw); moved tells whether the value changed.
    struct Step {
        bool accepted = false;
        bool moved = false;
    };
    Step Drag(std::size_t lane, End end, int value);

    // Sets one end; when that passes the other end, the other follows and pulled(other end)
    // is called after it was set and redrawn. redraw() is called whenever what is shown changes.
    void Set(std::size_t lane, End end, int value, const std::function<void(End)>& pulled,
             const std::function<void()>& redraw);

private:
    Lanes& low_;
    Lanes& high_;
    Lanes& shownLow_;
    Lanes& shownHigh_;
};
