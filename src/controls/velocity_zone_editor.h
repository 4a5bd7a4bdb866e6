// VelZoneClass: the velocity zone editor of the combo editor (one vertical lane
// per voice with a bottom handle, a top handle and the bar between them).
#pragma once
#include <array>

#include "controls/canvas_control.h"
#include "controls/zone_ends.h"

// Velocities are 0-127; values given to the setters are kept within that range
// and lanes outside 0..ChannelCount-1 are ignored. Same handle, drag and setter
// rules as the key zone editor.
class VelZoneClass : public CanvasControl
{
    Q_OBJECT
public:
    explicit VelZoneClass(QWidget* parent = nullptr);

    static constexpr int kMaxLanes = ZoneEnds::kMaxLanes;
    static constexpr int kColumn = 36;

    std::array<int, kMaxLanes> ValueB{};
    std::array<int, kMaxLanes> ValueT{};
    std::array<int, kMaxLanes> mValueB{};
    std::array<int, kMaxLanes> mValueT{};
    int ChannelCount = 4;
    int dValue = 0;

    void SetValueB(int index, int value);
    void SetValueT(int index, int value);
    int GetPos(int value) const;
    void PaintMe(QPainter& g, int index);

    int CurIndex() const { return curIndex_; }
    int BT() const { return bt_; }

signals:
    void ValueChangedB(int lane);
    void ValueChangedT(int lane);
    // True and the dragged handle's top edge in the parent's coordinates after
    // each accepted drag step; false and 16 on release.
    void ZonePointer(bool shown, int position);

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(QPainter& g) override;

private:
    int Lanes() const;
    bool ValidLane(int index) const { return index >= 0 && index < Lanes(); }
    void EmitChanged(ZoneEnds::End end, int lane);

    ZoneEnds ends_{ValueB, ValueT, mValueB, mValueT};

    int curIndex_ = 0;
    int PP = 16;
    int bt_ = 0;  // 0 the bottom handle, 1 the top handle
};
