// KeyZoneClass: the key zone editor of the combo editor (one lane per voice with
// a low-key handle, a high-key handle and the bar between them).
#pragma once
#include <QImage>
#include <array>

#include "controls/canvas_control.h"
#include "controls/zone_ends.h"

// Notes are 0-127; values given to the setters are kept within that range and
// lanes outside 0..ChannelCount-1 are ignored. A drag never puts the low key
// above the high key; a setter that passes the other end pulls it along and
// reports the moved end through its event.
class KeyZoneClass : public CanvasControl
{
    Q_OBJECT
public:
    explicit KeyZoneClass(QWidget* parent = nullptr);

    static constexpr int kMaxLanes = ZoneEnds::kMaxLanes;
    static constexpr int kBand = 526;  // width of the key band
    static constexpr int kLaneTop = 40;
    static constexpr int kLanePitch = 17;

    std::array<int, kMaxLanes> ValueL{};
    std::array<int, kMaxLanes> ValueR{};
    std::array<int, kMaxLanes> mValueL{};
    std::array<int, kMaxLanes> mValueR{};
    int ChannelCount = 4;
    QImage BUFF;
    int kValue = 0;

    void SetValueL(int index, int value);
    void SetValueR(int index, int value);
    int GetPos(int note) const;
    void PaintMe(int index, bool refresh);
    void Repaint(bool refresh);

    int CurIndex() const { return curIndex_; }
    int HL() const { return hl_; }

signals:
    void ValueChangedL(int lane);
    void ValueChangedR(int lane);
    // True and the dragged handle's left edge in the parent's coordinates after
    // each accepted drag step; false and 35 on release.
    void ZonePointer(bool shown, int position);

protected:
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;
    void Event_Paint(QPainter& g) override;

private:
    bool ValidLane(int index) const { return index >= 0 && index < Lanes(); }
    int Lanes() const;
    void EmitChanged(ZoneEnds::End end, int lane);

    ZoneEnds ends_{ValueL, ValueR, mValueL, mValueR};

    int curIndex_ = 0;
    int PP = 35;
    int hl_ = 0;  // 0 the low handle, 1 the high handle
};
