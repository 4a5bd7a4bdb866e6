// KeyZoneClass: lanes, handles, drags and setters of the key zone editor.
#include "controls/key_zone_editor.h"

#include <QPainter>
#include <algorithm>

#include "controls/control_drawing.h"
#include "controls/control_math.h"
#include "controls/control_texts.h"

using namespace ControlDraw;

namespace {
int Note(int v)
{
    return std::clamp(v, 0, 127);
}
}  // namespace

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
    if (pL == pR) {
        // Both handles on one spot: take the one that can move apart.
        hl_ = ValueL[i] == 127 ? 0 : 1;
        return true;
    }
    if (pL + PP < x && x < pL + PP + 6) {
        hl_ = 0;
        return true;
    }
    if (pR + PP < x && x < pR + PP + 6) {
        hl_ = 1;
        return true;
    }
    return false;
}

void KeyZoneClass::Event_MouseDrag(int x, int)
{
    const int note = ControlMath::KeyZoneNote(x, PP);
    if (note == kValue) return;
    kValue = note;
    const auto i = static_cast<std::size_t>(curIndex_);
    if (hl_ == 1) {
        if (note < ValueL[i]) return;
        if (note != ValueR[i]) {
            ValueR[i] = note;
            emit ValueChangedR(curIndex_);
        }
    } else {
        if (note > ValueR[i]) return;
        if (note != ValueL[i]) {
            ValueL[i] = note;
            emit ValueChangedL(curIndex_);
        }
    }
    PaintMe(curIndex_, true);
    emit ZonePointer(true, GetPos(note) + pos().x() + PP);
}

void KeyZoneClass::Event_MouseUp(int, int)
{
    emit ZonePointer(false, PP);
}

void KeyZoneClass::SetValueL(int index, int value)
{
    if (!ValidLane(index)) return;
    const auto i = static_cast<std::size_t>(index);
    ValueL[i] = Note(value);
    if (mValueL[i] == ValueL[i] && mValueR[i] == ValueR[i]) return;
    mValueL[i] = ValueL[i];
    if (ValueR[i] < ValueL[i]) {
        SetValueR(index, ValueL[i]);
        emit ValueChangedR(index);
    }
    PaintMe(index, true);
}

void KeyZoneClass::SetValueR(int index, int value)
{
    if (!ValidLane(index)) return;
    const auto i = static_cast<std::size_t>(index);
    ValueR[i] = Note(value);
    if (mValueL[i] == ValueL[i] && mValueR[i] == ValueR[i]) return;
    mValueR[i] = ValueR[i];
    if (ValueR[i] < ValueL[i]) {
        SetValueL(index, ValueR[i]);
        emit ValueChangedL(index);
    }
    PaintMe(index, true);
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
