// KeyZoneClass: lanes, handles, drags and setters of the key zone editor.
#include "controls/key_zone_editor.h"

#include <QPainter>
#include <algorithm>

#include "controls/control_drawing.h"
#include "controls/control_math.h"
#include "controls/control_texts.h"

using namespace ControlDraw;

KeyZoneClass::KeyZoneClass(QWidget* parent) : CanvasControl(parent) {}

int KeyZoneClass::Lanes() const
{
    return std::clamp(ChannelCount, 0, kMaxLanes);
}

void KeyZoneClass::Event_Open()
{
    PP = 35;
    for (int i = 0; i < Lanes(); ++i) ValueR[static_cast<std::size_t>(i)] = 127;
    resize(2 * PP + kBand, kLanePitch * Lanes() + 42);
    BUFF = NewPicture(width(), height(), Hex(0x1E376D));
}

int KeyZoneClass::GetPos(int note) const
{
    return ControlMath::KeyZonePos(note);
}

bool KeyZoneClass::Event_MouseDown(int x, int y)
{
    if (y < kLaneTop) return false;
    curIndex_ = (y - kLaneTop) / kLanePitch;
    if (curIndex_ > Lanes() - 1) return false;
    const auto i = static_cast<std::size_t>(curIndex_);
    const int pL = GetPos(ValueL[i]), pR = GetPos(ValueR[i]);
    const int picked = ends_.Pick(i, pL, pR, pL + PP < x && x < pL + PP + 6, pR + PP < x && x < pR + PP + 6);
    if (picked < 0) return false;
    hl_ = picked;
    return true;
}

void KeyZoneClass::Event_MouseDrag(int x, int)
{
    const int note = ControlMath::KeyZoneNote(x, PP);
    if (note == kValue) return;
    kValue = note;
    const auto end = hl_ == 1 ? ZoneEnds::High : ZoneEnds::Low;
    const ZoneEnds::Step step = ends_.Drag(static_cast<std::size_t>(curIndex_), end, note);
    if (!step.accepted) return;
    if (step.moved) EmitChanged(end, curIndex_);
    PaintMe(curIndex_, true);
    emit ZonePointer(true, GetPos(note) + pos().x() + PP);
}

void KeyZoneClass::Event_MouseUp(int, int)
{
    emit ZonePointer(false, PP);
}

void KeyZoneClass::EmitChanged(ZoneEnds::End end, int lane)
{
    if (end == ZoneEnds::High)
        emit ValueChangedR(lane);
    else
        emit ValueChangedL(lane);
}

void KeyZoneClass::SetValueL(int index, int value)
{
    if (!ValidLane(index)) return;
    ends_.Set(
        static_cast<std::size_t>(index), ZoneEnds::Low, value,
        [this, index](ZoneEnds::End end) { EmitChanged(end, index); }, [this, index] { PaintMe(index, true); });
}

void KeyZoneClass::SetValueR(int index, int value)
{
    if (!ValidLane(index)) return;
    ends_.Set(
        static_cast<std::size_t>(index), ZoneEnds::High, value,
        [this, index](ZoneEnds::End end) { EmitChanged(end, index); }, [this, index] { PaintMe(index, true); });
}

void KeyZoneClass::PaintMe(int index, bool refresh)
{
    if (!ValidLane(index)) return;
    if (BUFF.isNull()) BUFF = NewPicture(width(), height(), Hex(0x1E376D));
    const auto i = static_cast<std::size_t>(index);
    const QColor black = Hex(0x000000), handle = Hex(0xFF7F00);
    // The row picture: untouched pixels stay transparent and let BUFF show.
    QImage PPP = NewPicture(2 * PP + kBand, 16);
    {
        QPainter g(&PPP);
        FillRect(g, PP, 0, kBand, 16, Hex(0x15557C));
        FrameRect(g, PP, 0, kBand, 16, black);
        const int L = GetPos(ValueL[i]) + PP, R = GetPos(ValueR[i]) + PP;
        FillRect(g, L, 6, R - L + 4, 6, Hex(0x46BAFF));
        FrameRect(g, L, 6, R - L + 4, 6, black);
        FillRect(g, L, 0, 6, 16, handle);
        FrameRect(g, L, 0, 6, 16, black);
        FillRect(g, R, 0, 5, 16, handle);
        FrameRect(g, R, 0, 5, 16, black);
        FillRect(g, 0, 0, 33, 15, black);
        FillRect(g, 563, 0, 33, 15, black);
        g.setFont(CaptionFont(0));
        g.setPen(Hex(0xFFFFF0));
        Text(g, 3, 12, ControlTexts::NoteName(ValueL[i]));
        Text(g, 566, 12, ControlTexts::NoteName(ValueR[i]));
    }
    const int top = kLaneTop + kLanePitch * index;
    {
        QPainter bgh(&BUFF);
        bgh.drawImage(0, top, PPP);
    }
    if (refresh) reDrawRect(0, top, 2 * PP + kBand, 16, false);
}

void KeyZoneClass::Repaint(bool refresh)
{
    if (BUFF.size() != size()) BUFF = NewPicture(width(), height());
    BUFF.fill(Hex(0x1E376D));
    {
        QPainter bgh(&BUFF);
        const QImage& keys = Skin("OctaveSM127.bmp");
        if (!keys.isNull()) bgh.drawImage(QRect(PP, 0, kBand, keys.height()), keys);
    }
    for (int i = 0; i < Lanes(); ++i) PaintMe(i, false);
    if (refresh) reDraw(false);
}

void KeyZoneClass::Event_Paint(QPainter& g)
{
    Repaint(false);
    g.drawImage(0, 0, BUFF);
}
