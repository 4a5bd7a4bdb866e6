// ParameterP: drawing and dragging of the wheels.
#include "controls/wheel_control.h"

#include <QPainter>

#include "controls/control_drawing.h"
#include "controls/control_math.h"
#include "files/startup_files.h"

using namespace ControlDraw;

ParameterP::ParameterP(QWidget* parent) : CanvasControl(parent) {}

void ParameterP::Event_Open()
{
    mValue = -99;
    Value = Min;
    if (IsWheel()) {
        const QImage& track = Skin("SliderVBlue.bmp");
        if (!track.isNull()) resize(track.size());
    }
    SetMinMax(Min, Max);
}

void ParameterP::SetMinMax(int64_t min, int64_t max)
{
    Min = min;
    Max = max;
    if (!IsWheel()) return;
    Range = ControlMath::SliderRange(Max, Min, height() - Skin("ThumbBlue.bmp").height());
    if (CntType == PitchWheel) SetValue(64);
}

void ParameterP::SetValue(int64_t v)
{
    Value = v;
    if (v < 0 || v == mValue) return;
    if (!IsWheel()) return;
    mValue = v;
    if (isVisible())
        repaint();
    else
        update();
}

void ParameterP::Increment(int64_t step)
{
    const int64_t v = Value + step;
    if (v < Min || v > Max || v == mValue) return;
    Value = v;
    emit ValueChanged(Index);
}

bool ParameterP::Event_MouseDown(int, int)
{
    return IsWheel();
}

void ParameterP::Event_MouseDrag(int, int y)
{
    if (!IsWheel()) return;
    int d = y - 10;  // the thumb's grip point lies 10 pixels below its top
    if (d < 0) d = 0;
    const int t = ControlMath::FloorToInt(static_cast<double>(d) * static_cast<double>(Range));
    int64_t v = Max - t;
    if (v > Max) v = Max;
    if (v < Min) v = Min;
    if (v == mValue) return;
    SetValue(v);
    emit ValueChanged(Index);
}

void ParameterP::Event_MouseUp(int x, int y)
{
    emit MouseUp(Index, x, y);
}

bool ParameterP::Event_MouseWheel(int, int, int, int deltaY)
{
    if (IsWheel()) return false;
    const int p = Pref_Module::Pref_Control[0];
    if (deltaY < 0) Increment(-p);
    if (deltaY > 0) Increment(p);
    return false;
}

bool ParameterP::Event_KeyDown(int key)
{
    if (IsWheel()) return false;
    if (key == KeyLeft || key == KeyUp) Increment(-1);
    if (key == KeyRight || key == KeyDown) Increment(1);
    return false;
}

void ParameterP::PaintVertic(QPainter& g)
{
    QImage pic = NewPicture(width(), height());
    if (IsWheel()) {
        QPainter p(&pic);
        p.drawImage(0, 0, Skin("SliderVBlue.bmp"));
        p.drawImage(QPointF(4, ControlMath::ThumbOffset(Max, Value, Range)), Skin("ThumbBlue.bmp"));
    }
    g.drawImage(0, 0, pic);
}

void ParameterP::Event_Paint(QPainter& g)
{
    PaintVertic(g);
}
