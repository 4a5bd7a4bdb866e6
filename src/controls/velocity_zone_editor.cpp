// VelZoneClass: lanes, handles, drags and setters of the velocity zone editor.
#include "controls/velocity_zone_editor.h"

#include <QPainter>
#include <algorithm>
#include <string>

#include "controls/control_drawing.h"
#include "controls/control_math.h"

using namespace ControlDraw;

VelZoneClass::VelZoneClass(QWidget* parent) : CanvasControl(parent) {}

int VelZoneClass::Lanes() const
{
    return std::clamp(ChannelCount, 0, kMaxLanes);
}

void VelZoneClass::Event_Open()
{
    PP = 16;
    for (int i = 0; i < Lanes(); ++i) {
        ValueT[static_cast<std::size_t>(i)] = 127;
        ValueB[static_cast<std::size_t>(i)] = 1;
    }
    resize(40 * Lanes() + 2, 164);
}

int VelZoneClass::GetPos(int value) const
{
    return ControlMath::VelZonePos(value, PP);
}

bool VelZoneClass::Event_MouseDown(int x, int y)
{
    if (x < 0) return false;
    curIndex_ = x / kColumn;
    if (curIndex_ > Lanes() - 1) return false;
    const auto i = static_cast<std::size_t>(curIndex_);
    const int pB = GetPos(ValueB[i]), pT = GetPos(ValueT[i]);
    const int picked = ends_.Pick(i, pB, pT, pB <= y && y <= pB + 7, pT <= y && y <= pT + 7);
    if (picked < 0) return false;
    bt_ = picked;
    return true;
}

void VelZoneClass::Event_MouseDrag(int, int y)
{
    const int value = ControlMath::VelZoneValue(y, PP);
    if (value == dValue) return;
    dValue = value;
    const auto end = bt_ == 1 ? ZoneEnds::High : ZoneEnds::Low;
    const ZoneEnds::Step step = ends_.Drag(static_cast<std::size_t>(curIndex_), end, value);
    if (!step.accepted) return;
    if (step.moved) EmitChanged(end, curIndex_);
    reDraw(false);
    emit ZonePointer(true, GetPos(value) + pos().y());
}

void VelZoneClass::Event_MouseUp(int, int)
{
    emit ZonePointer(false, PP);
}

void VelZoneClass::EmitChanged(ZoneEnds::End end, int lane)
{
    if (end == ZoneEnds::High)
        emit ValueChangedT(lane);
    else
        emit ValueChangedB(lane);
}

void VelZoneClass::SetValueB(int index, int value)
{
    if (!ValidLane(index)) return;
    ends_.Set(
        static_cast<std::size_t>(index), ZoneEnds::Low, value,
        [this, index](ZoneEnds::End end) { EmitChanged(end, index); }, [this] { reDraw(false); });
}

void VelZoneClass::SetValueT(int index, int value)
{
    if (!ValidLane(index)) return;
    ends_.Set(
        static_cast<std::size_t>(index), ZoneEnds::High, value,
        [this, index](ZoneEnds::End end) { EmitChanged(end, index); }, [this] { reDraw(false); });
}

void VelZoneClass::PaintMe(QPainter& g, int index)
{
    if (!ValidLane(index)) return;
    const auto i = static_cast<std::size_t>(index);
    const QColor black = Hex(0x000000), handle = Hex(0xFF7F00);
    QImage pic = NewPicture(kColumn, 164);
    {
        QPainter p(&pic);
        FillRect(p, 10, 16, 16, 131, Hex(0x15557C));
        FrameRect(p, 10, 16, 16, 131, black);
        p.setFont(CaptionFont(0));
        const int B = GetPos(ValueB[i]), T = GetPos(ValueT[i]);
        FillRect(p, 10, T, 16, B - T + 3, Hex(0x46BAFF));
        FrameRect(p, 10, T, 16, B - T + 3, black);
        FillRect(p, 10, B, 16, 5, handle);
        FrameRect(p, 10, B, 16, 5, black);
        FillRect(p, 10, T, 16, 5, handle);
        FrameRect(p, 10, T, 16, 5, black);
        FillRect(p, 4, 0, 28, 15, black);
        FillRect(p, 4, 149, 28, 15, black);
        p.setPen(Hex(0xFFFFF0));
        Text(p, 8, 12, std::to_string(ValueT[i]));
        Text(p, 8, 161, std::to_string(ValueB[i]));
    }
    g.drawImage(kColumn * index, 0, pic);
}

void VelZoneClass::Event_Paint(QPainter& g)
{
    for (int i = 0; i < Lanes(); ++i) PaintMe(g, i);
}
