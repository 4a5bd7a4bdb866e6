// Parameter_SEQ: faces, limits and user input of the sequencer parameter control.
#include "controls/sequencer_parameter_control.h"

#include <QPainter>
#include <algorithm>

#include "controls/control_drawing.h"
#include "controls/control_math.h"
#include "controls/control_texts.h"
#include "controls/slider_track.h"
#include "core/global_state.h"
#include "files/startup_files.h"
#include "skin/knob_frames.h"

using namespace ControlDraw;
using ControlMath::ThumbOffset;
using ControlMath::TruncToInt;

namespace {
const QColor kGround = ControlDraw::Hex(0x1E376D);
constexpr int kKnobFrameSize = 51;
constexpr int kTrackTop = 16;     // the sliders' tracks start under the caption row
constexpr int kVThumbWidth = 17;  // the vertical thumb is drawn this wide
}  // namespace

Parameter_SEQ::Parameter_SEQ(QWidget* parent) : CanvasControl(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

void Parameter_SEQ::Event_Open()
{
    BUFF = NewPicture(width(), height(), kGround);
    mValue = -99;
    Value = Min;  // the layout's minimum; the tables' limits follow
    Caption = ControlTexts::ShortName(Index);
    const bool known = Index >= 0 && static_cast<std::size_t>(Index) < Q_Declar::SP_Min.size();
    if (known)
        SetMinMax(Q_Declar::SP_Min[static_cast<std::size_t>(Index)], Q_Declar::SP_Max[static_cast<std::size_t>(Index)]);
    else
        SetMinMax(Min, Max);
    if (CntType == MenuBox) {
        BuildMenuBox();
    } else if (CntType == KnobType) {
        const QImage& frame = GraphicsMod::KNOBimg.Get()[0];
        const int frameW = frame.isNull() ? kKnobFrameSize : frame.width();
        KnLeft = TruncToInt(width() / 2.0 - static_cast<double>(frameW / 2));
    } else if (CntType == GradientBox) {
        DrawBevel(ValueLabWidth, 18);
    }
}

void Parameter_SEQ::SetMinMax(int64_t min, int64_t max)
{
    using SliderTrack::Travel;
    const Travel travel = CntType == LedSwitch || CntType == LedSwitchCentred ? Travel::Switch
                          : CntType == HSliderType                            ? Travel::Horizontal
                          : CntType == KnobType                               ? Travel::Knob
                          : CntType == VSliderType                            ? Travel::Vertical
                                                                              : Travel::None;
    SliderTrack::SetMinMax(*this, travel, min, max);
}

void Parameter_SEQ::SetValue(int64_t v)
{
    Value = v;
    if (v < 0 || v == mValue) return;
    mValue = v;
    if (CntType == LedSwitch || CntType == LedSwitchCentred) {
        PaintSwitch();
        reDraw(false);
        return;
    }
    if (CntType == HSliderType) PaintSlider();
    if (CntType == KnobType) PaintKnob();
    if (CntType == VSliderType) PaintVertic();
    const int row = Index > 199 ? Index - 200 : Index;
    ValueLab(ControlTexts::ProgramValue(row, static_cast<int>(v)));
    reDraw(false);
}

void Parameter_SEQ::Increment(int64_t step)
{
    const int64_t v = Value + step;
    if (v < Min || v > Max) return;
    if (v == mValue) return;
    Value = v;
    if (CntType != DisplayLabel) emit ValueChanged(Index, static_cast<int>(v));
}

bool Parameter_SEQ::Event_KeyDown(int key)
{
    switch (CntType) {
        case LedSwitch:
        case HSliderType:
        case KnobType:
        case VSliderType:
        case LedSwitchCentred:
            if (key == KeyLeft || key == KeyUp) Increment(-1);
            if (key == KeyRight || key == KeyDown) Increment(1);
            break;
        default:
            break;
    }
    return false;
}

bool Parameter_SEQ::Event_MouseWheel(int, int, int, int deltaY)
{
    if (Index == 1 || Index == 17 || Index == 33 || Index == 101) return false;
    const int p = Pref_Module::Pref_Control[0];
    if (deltaY < 0) Increment(-p);
    if (deltaY > 0) Increment(p);
    return false;
}

bool Parameter_SEQ::Event_MouseDown(int x, int y)
{
    const QImage& led = Skin("LedOvR0.png");
    switch (CntType) {
        case MenuBox:
            emit ShowMenu(Index);
            return false;
        case LedSwitch:
        case LedSwitchCentred:
            if ((CntType == LedSwitchCentred || x <= led.width()) && y <= led.height()) Increment(Value > 0 ? -1 : 1);
            return false;
        case HSliderType: {
            if (x < ValueLabWidth || y < kTrackTop) return false;
            const int side =
                SliderTrack::Side(x, ValueLabWidth, ThumbOffset(Value, Min, Range), Skin("slidHX.bmp").width());
            if (side != 0) Increment(side);
            return side == 0;
        }
        case KnobType: {
            const int p = Pref_Module::Pref_Control[1];
            if (p == 0) return true;
            if (p == 1) {
                BackValue = mValue;
                sValue = y;
                return true;
            }
            return false;
        }
        case VSliderType: {
            if (y < kTrackTop || y > SliderZone + kTrackTop) return false;
            // The maximum is at the top: above the thumb is up.
            const int side =
                SliderTrack::Side(y, kTrackTop, ThumbOffset(Max, Value, Range), Skin("slidVX.bmp").height());
            if (side != 0) Increment(-side);
            return side == 0;
        }
        case GradientBox:
            BackValue = mValue;
            KnobIndex = x;
            return true;
        default:
            return false;
    }
}

int64_t Parameter_SEQ::Limited(int64_t v) const
{
    if (v > Max) v = Max;
    if (v < Min) v = Min;
    return v;
}

void Parameter_SEQ::Raise(int64_t v)
{
    emit ValueChanged(Index, static_cast<int>(v));
}

void Parameter_SEQ::Event_MouseDrag(int x, int y)
{
    switch (CntType) {
        case HSliderType: {
            const int64_t v = Limited(Min + SliderTrack::DragUnits(x, ValueLabWidth, Range));
            if (v != mValue) Raise(v);
            break;
        }
        case VSliderType: {
            const int64_t v = Limited(Max - SliderTrack::DragUnits(y, kTrackTop, Range));
            if (v != mValue) Raise(v);
            break;
        }
        case KnobType: {
            const int p = Pref_Module::Pref_Control[1];
            if (p == 0) {
                const int c = TruncToInt(width() / 2.0);
                // The exact centre has no direction: the pointer says nothing there.
                if (x == c && y == c) return;
                const int64_t v = Limited(Min + KnobImg_Turn(x, y, c));
                if (v == mValue) return;
                // The knob does not jump across the gap between its two ends.
                const double middle = static_cast<double>(Max + Min) / 2.0;
                if (mValue == Max && static_cast<double>(v) < middle) return;
                if (mValue == Min && static_cast<double>(v) > middle) return;
                Raise(v);
            } else if (p == 1) {
                const int64_t v = Limited(BackValue + sValue - y);
                if (v != nValue && v != mValue) {
                    nValue = v;
                    Raise(v);
                    mValue = v;
                }
            }
            break;
        }
        case GradientBox: {
            const int64_t v = Limited(BackValue + x - KnobIndex);
            if (v != nValue) {
                mValue = v;
                Raise(v);
                ValueLab(ControlTexts::ProgramValue(Index, static_cast<int>(v)));
                reDraw(false);
                nValue = v;
            }
            break;
        }
        default:
            break;
    }
}

int Parameter_SEQ::KnobImg_Turn(int x, int y, int centre) const
{
    return ControlMath::KnobTurn(x, y, centre, Range);
}

void Parameter_SEQ::BuildMenuBox()
{
    LabP = MenuFieldPicture(ValueLabWidth);
}

void Parameter_SEQ::DrawBevel(int w, int h)
{
    LabP = NewPicture(w, h);
    QPainter g(&LabP);
    for (int row = 0; row <= 20; ++row) {
        const int level = row <= 10 ? 5 + 3 * row : 62 - 3 * row;
        Line(g, 0, row, w, row, ClampedRgb(level, level, level));
    }
    const QColor dark = Hex(0x463E40), light = Hex(0x76676B);
    Line(g, 0, 0, w, 0, dark);
    Line(g, 0, 0, 0, h, dark);
    Pixel(g, 1, 1, dark);
    Pixel(g, w - 2, 1, dark);
    Pixel(g, 1, h - 2, dark);
    Line(g, 0, h - 1, w, h - 1, light);
    Line(g, w - 1, 0, w - 1, h, light);
    Pixel(g, w - 2, h - 2, light);
    g.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QPoint& p : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        g.fillRect(p.x(), p.y(), 1, 1, Qt::transparent);
}

void Parameter_SEQ::PaintKnob()
{
    // Beyond +-1e6 every value shows an end frame anyway.
    const int shown = static_cast<int>(std::clamp<int64_t>(Value, -1000000, 1000000));
    const int frame = Knob_module::FrameFor(shown, static_cast<int>(Min), Range);
    KnobIndex = frame;
    QPainter bgh(&BUFF);
    const QImage& pic = GraphicsMod::KNOBimg.Get()[static_cast<std::size_t>(frame)];
    if (pic.isNull()) {
        // Without the frames, at least clear the old value text.
        FillRect(bgh, KnLeft, 0, kKnobFrameSize, kKnobFrameSize, kGround);
        return;
    }
    bgh.drawImage(KnLeft, 0, pic);
}

void Parameter_SEQ::PaintSlider()
{
    QPainter bgh(&BUFF);
    bgh.drawImage(ValueLabWidth, kTrackTop,
                  SliderTrack::Horizontal(SliderZone, kGround, ThumbOffset(Value, Min, Range)));
}

void Parameter_SEQ::PaintVertic()
{
    QPainter bgh(&BUFF);
    bgh.drawImage(width() / 2 - 9, kTrackTop,
                  SliderTrack::Vertical(SliderZone, kGround, ThumbOffset(Max, Value, Range), kVThumbWidth));
}

void Parameter_SEQ::PaintSwitch()
{
    const QImage& off = Skin("LedOvR0.png");
    const QImage& pic = Value != 0 ? Skin("LedOvR1.png") : off;
    const int x = CntType == LedSwitchCentred ? (width() - off.width()) / 2 : 0;
    QPainter bgh(&BUFF);
    // The LED pictures carry transparency: clear the old state first.
    FillRect(bgh, x, 0, pic.width(), pic.height(), kGround);
    bgh.drawImage(x, 0, pic);
}

void Parameter_SEQ::ValueLab(const std::string& text)
{
    ValueLabel = text;
    const int n = static_cast<int>(text.size());
    auto half = [](double d) { return TruncToInt(d / 2.0); };
    QPainter bgh(&BUFF);
    switch (CntType) {
        case MenuBox:
            bgh.setFont(CaptionFont(11));
            bgh.drawImage(0, 0, LabP);
            bgh.setPen(Hex(0xFDC7BD));
            Text(bgh, 5, 13, text);
            break;
        case HSliderType:
            bgh.setFont(CaptionFont(11));
            FillRoundRect(bgh, 1, 18, ValueLabWidth - 3, 16, 2, 2, Hex(0xFFFFFF));
            FillRoundRect(bgh, 0, 17, ValueLabWidth - 4, 16, 2, 2, Hex(0x000000));
            bgh.setPen(Hex(0xFFFFFF));
            Text(bgh, half(ValueLabWidth - 7 * n), 29, text);
            break;
        case KnobType:
            bgh.setFont(CaptionFont(10));
            bgh.setPen(Hex(0xE8E8E8));
            Text(bgh, Offset + half(ValueLabWidth - 7 * n), 47, text);
            break;
        case VSliderType: {
            bgh.setFont(CaptionFont(11));
            const int b = width() / 2 - ValueLabWidth / 2;
            FillRoundRect(bgh, b + 1, SliderZone + 19, ValueLabWidth, 14, 2, 2, Hex(0xFFFFFF));
            FillRoundRect(bgh, b, SliderZone + 18, ValueLabWidth, 14, 2, 2, Hex(0x000000));
            bgh.setPen(Hex(0xFFFFFF));
            Text(bgh, Offset + half(ValueLabWidth - 7 * n), SliderZone + 29, text);
            break;
        }
        case GradientBox:
            bgh.setFont(CaptionFont(10));
            bgh.drawImage(0, 0, LabP);
            bgh.setPen(Hex(0xFFFFFF));
            Text(bgh, half(ValueLabWidth - 6 * n), 13, text);
            break;
        case DisplayLabel:
            bgh.setFont(CaptionFont(11));
            FillRoundRect(bgh, 1, 1, width(), 16, 4, 4, Hex(0xFFFFFF));
            FillRoundRect(bgh, 0, 0, width() - 1, 16, 4, 4, Hex(0x000000));
            bgh.setPen(Hex(0xFEDFD8));
            Text(bgh, Offset + half(ValueLabWidth - 7 * n), 11, text);
            break;
        default:
            break;
    }
}

void Parameter_SEQ::Event_Paint(QPainter& g)
{
    g.drawImage(0, 0, BUFF);
}
