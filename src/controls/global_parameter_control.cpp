// ParameterCLass: drawing, limits and user input of the global parameter control.
#include "controls/global_parameter_control.h"

#include <QPainter>

#include "controls/control_drawing.h"
#include "controls/control_math.h"
#include "controls/control_texts.h"
#include "controls/slider_track.h"
#include "core/global_state.h"
#include "files/startup_files.h"

using namespace ControlDraw;
using ControlMath::ThumbOffset;
using ControlMath::TruncToInt;

ParameterCLass::ParameterCLass(QWidget* parent) : CanvasControl(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

QColor ParameterCLass::Ground() const
{
    return ground_.isValid() ? ground_ : Hex(0xC0C0C0);
}

void ParameterCLass::Event_Open()
{
    BUFF = NewPicture(width(), height());
    mValue = kNothingShown;
    // The limits come from the tables; a layout's limits are replaced.
    if (Index >= 0 && static_cast<std::size_t>(Index) < Q_Declar::SM_max.size()) {
        Max = Q_Declar::SM_max[static_cast<std::size_t>(Index)];
        Min = Q_Declar::SM_min[static_cast<std::size_t>(Index)];
    }
    Value = Min;
    SetMinMax(Min, Max);
    // Until a value is shown the track has no thumb and the value box no text: the minimum the
    // control starts from is nobody's value.
    Re_paint();
}

void ParameterCLass::SetMinMax(int64_t min, int64_t max)
{
    using SliderTrack::Travel;
    const Travel travel = CntType == Switch        ? Travel::Switch
                          : CntType == HSliderLook ? Travel::Horizontal
                          : CntType == Knob        ? Travel::Knob
                          : CntType == VSliderLook ? Travel::Vertical
                                                   : Travel::None;
    SliderTrack::SetMinMax(*this, travel, min, max);
}

void ParameterCLass::Re_paint()
{
    // The appearance is looked at only here, so it stays as it was at open.
    ground_ = IsDarkMode() ? Hex(0x124865) : Hex(0xC0C0C0);
    if (BUFF.size() != size()) BUFF = NewPicture(width(), height());
    BUFF.fill(ground_);
    SetCaption(Caption);
    if (CntType == HSliderLook) {
        PaintSlider();
        ValueLab(ValueLabel);
    } else if (CntType == VSliderLook) {
        PaintVertic();
        ValueLab(ValueLabel);
    }
}

void ParameterCLass::SetCaption(const std::string& text)
{
    if (CaptionHeight == 0) return;
    Caption = text;
    int x = 0;
    switch (CntType) {
        case CaptionOnly:
            x = 4;
            break;
        case HSliderLook:
            x = 2;
            break;
        case Knob:
        case VSliderLook:
            x = TruncToInt(width() / 2.0 - 3.0 * static_cast<double>(text.size()));
            break;
        default:
            return;  // the switch look shows no caption
    }
    QPainter bgh(&BUFF);
    bgh.setFont(CaptionFont(11));
    bgh.setPen(Hex(0x000040));
    Text(bgh, x, 13, text);
}

void ParameterCLass::SetValue(int64_t v)
{
    Value = v;
    if (v < 0 || v == mValue) return;
    mValue = v;
    if (CntType == HSliderLook) PaintSlider();
    if (CntType == VSliderLook) PaintVertic();
    // A value beyond the control's range has no text of its own: its number is shown.
    if (CntType != Switch)
        ValueLab(v < Min || v > Max ? std::to_string(v) : ControlTexts::GlobalValue(Index, static_cast<int>(v)));
    reDraw(false);
}

void ParameterCLass::ValueLab(const std::string& text)
{
    if (CntType != HSliderLook && CntType != VSliderLook) return;
    ValueLabel = text;
    QPainter bgh(&BUFF);
    bgh.setFont(CaptionFont(12));
    const int n = static_cast<int>(text.size());
    const int textX = TruncToInt((ValueLabWidth - 7 * n) / 2.0);
    if (CntType == HSliderLook) {
        FillRoundRect(bgh, 1, CaptionHeight + 2, ValueLabWidth - 3, 16, 2, 2, Hex(0xFFFFFF));
        FillRoundRect(bgh, 0, CaptionHeight + 1, ValueLabWidth - 4, 16, 2, 2, Hex(0x000000));
        bgh.setPen(Hex(0xFFFFFF));
        Text(bgh, textX, CaptionHeight + 14, text);
    } else {
        const int b = width() / 2 - ValueLabWidth / 2;
        FillRoundRect(bgh, b + 1, SliderZone + 19, ValueLabWidth, 14, 2, 2, Hex(0xFFFFFF));
        FillRoundRect(bgh, b, SliderZone + 18, ValueLabWidth, 14, 2, 2, Hex(0x000000));
        bgh.setPen(Hex(0xFFFFFF));
        Text(bgh, Offset + textX, SliderZone + 29, text);
    }
}

void ParameterCLass::PaintSlider()
{
    QPainter bgh(&BUFF);
    const std::optional<float> thumb = Showing() ? std::optional(ThumbOffset(Value, Min, Range)) : std::nullopt;
    bgh.drawImage(ValueLabWidth, CaptionHeight, SliderTrack::Horizontal(SliderZone, Ground(), thumb));
}

void ParameterCLass::PaintVertic()
{
    QPainter bgh(&BUFF);
    const std::optional<float> thumb = Showing() ? std::optional(ThumbOffset(Max, Value, Range)) : std::nullopt;
    bgh.drawImage(width() / 2 - 9, CaptionHeight, SliderTrack::Vertical(SliderZone, Ground(), thumb));
}

void ParameterCLass::Event_Paint(QPainter& g)
{
    g.drawImage(0, 0, BUFF);
}

void ParameterCLass::Increment(int64_t step)
{
    const int64_t v = Value + step;
    if (v < Min || v > Max) return;
    if (v == mValue) return;
    Value = v;
    emit ValueChanged(Index);
    if (CntType != CaptionOnly) SetValue(v);
}

bool ParameterCLass::Event_MouseDown(int x, int y)
{
    switch (CntType) {
        case CaptionOnly:
            if (y > CaptionHeight) emit ShowMenu(Index);
            return false;
        case HSliderLook: {
            if (x < ValueLabWidth || y < CaptionHeight) return false;
            const int side =
                SliderTrack::Side(x, ValueLabWidth, ThumbOffset(Value, Min, Range), Skin("slidHX.bmp").width());
            if (side != 0) Increment(side);
            return side == 0;
        }
        case Knob:
            return true;
        case VSliderLook: {
            if (y < CaptionHeight || y > CaptionHeight + SliderZone) return false;
            // The maximum is at the top: above the thumb is up.
            const int side =
                SliderTrack::Side(y, CaptionHeight, ThumbOffset(Max, Value, Range), Skin("slidVX.bmp").height());
            if (side != 0) Increment(-side);
            return side == 0;
        }
        default:
            return false;
    }
}

void ParameterCLass::Event_MouseDrag(int x, int y)
{
    int64_t v = 0;
    if (CntType == HSliderLook) {
        v = Min + SliderTrack::DragUnits(x, ValueLabWidth, Range);
    } else if (CntType == VSliderLook) {
        v = Max - SliderTrack::DragUnits(y, CaptionHeight, Range);
    } else {
        return;
    }
    if (v < Min) v = Min;
    if (v > Max) v = Max;
    if (v == mValue) return;
    SetValue(v);
    emit ValueChanged(Index);
}

bool ParameterCLass::Event_MouseWheel(int, int, int, int deltaY)
{
    if (Index == 1 || Index == 17 || Index == 33) return false;
    const int p = Pref_Module::Pref_Control[0];
    if (deltaY < 0) Increment(-p);
    if (deltaY > 0) Increment(p);
    return false;
}

bool ParameterCLass::Event_KeyDown(int key)
{
    if (CntType == CaptionOnly) return false;
    if (key == KeyLeft || key == KeyUp) Increment(-1);
    if (key == KeyRight || key == KeyDown) Increment(1);
    return false;
}
