// HSlider: drawing and user input of the horizontal slider.
#include "controls/horizontal_slider.h"

#include <QPainter>

#include "controls/control_drawing.h"
#include "controls/control_math.h"
#include "files/startup_files.h"

using namespace ControlDraw;

HSlider::HSlider(QWidget* parent) : CanvasControl(parent)
{
    setFocusPolicy(Qt::ClickFocus);
}

void HSlider::ComputeRange()
{
    // The thumb (44 wide, grip at 22) travels over Width - 46 pixels.
    mRange = ControlMath::SliderRange(mMax, mMin, width() - 46);
}

void HSlider::resizeEvent(QResizeEvent* event)
{
    ComputeRange();
    CanvasControl::resizeEvent(event);
}

void HSlider::setMin(int64_t v)
{
    mMin = v;
    ComputeRange();
}

void HSlider::setMax(int64_t v)
{
    mMax = v;
    ComputeRange();
    reDraw(false);
}

void HSlider::setValue(int64_t v)
{
    if (v < mMin) v = mMin;
    if (v > mMax) v = mMax;
    mValue = v;
    reDraw(false);
}

int64_t HSlider::GetValueS(int x) const
{
    return mMin + ControlMath::FloorToInt(static_cast<double>(x - 22) * static_cast<double>(mRange));
}

void HSlider::Increment(int64_t step)
{
    const int64_t v = mValue + step;
    if (v < mMin || v > mMax) return;
    if (v == mValue) return;
    setValue(v);
    emit Change(Index, static_cast<int>(mValue));
    reDraw(false);
}

bool HSlider::Event_MouseDown(int x, int)
{
    if (!IsContextualClick()) return true;  // a plain press only starts a drag
    const int p = ControlMath::TruncToInt(ControlMath::ThumbOffset(mValue, mMin, mRange) + 1.0);
    Increment(p + 22 > x ? -1 : 1);
    return false;
}

void HSlider::Event_MouseDrag(int x, int)
{
    int64_t v = GetValueS(x);
    if (v > mMax) v = mMax;
    if (v < mMin) v = mMin;
    if (v == mNValue) return;
    mNValue = v;
    emit Change(Index, static_cast<int>(v));
    setValue(v);
}

bool HSlider::Event_KeyDown(int key)
{
    if (key == KeyLeft || key == KeyUp) Increment(-1);
    if (key == KeyRight || key == KeyDown) Increment(1);
    return false;
}

bool HSlider::Event_MouseWheel(int, int, int, int deltaY)
{
    const int s = Pref_Module::Pref_Control[0];
    if (deltaY < 0) Increment(-s);
    if (deltaY > 0) Increment(s);
    return false;
}

void HSlider::PaintSlidH(QPainter& g)
{
    const int w = width();
    QImage pic = NewPicture(w, 18);
    {
        QPainter p(&pic);
        const QImage& tile = Skin("SlidHKC.bmp");
        for (int x = 20; x <= w; x += 20) p.drawImage(x, 0, tile);
        p.drawImage(0, 0, Skin("SlidHKL.png"));
        p.drawImage(w - 20, 0, Skin("SlidHKR.png"));
        p.drawImage(QPointF(ControlMath::ThumbOffset(mValue, mMin, mRange) + 1.0f, 1.0), Skin("SlidHKX.bmp"));
    }
    g.drawImage(0, 0, pic);
}

void HSlider::Event_Paint(QPainter& g)
{
    PaintSlidH(g);
}
