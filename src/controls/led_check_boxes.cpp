// LED check boxes: painting and the flip on press.
#include "controls/led_check_boxes.h"

#include <QPainter>

#include "controls/control_drawing.h"
#include "controls/control_math.h"

using namespace ControlDraw;

namespace {
const QImage& Led(bool on)
{
    return Skin(on ? "LED_Ch1.bmp" : "LED_Ch0.bmp");
}
}  // namespace

// ---- LedCheckClass

LedCheckClass::LedCheckClass(QWidget* parent) : CanvasControl(parent) {}

void LedCheckClass::SetValue(bool v)
{
    Value = v;
    reDraw(false);
}

bool LedCheckClass::Event_MouseDown(int, int)
{
    SetValue(!Value);
    emit Clicked(Index);
    return false;  // nothing more happens on the release
}

void LedCheckClass::Event_Paint(QPainter& g)
{
    g.drawImage(0, 0, Led(Value));
}

// ---- LedCheckClassLb

LedCheckClassLb::LedCheckClassLb(QWidget* parent) : CanvasControl(parent) {}

void LedCheckClassLb::Event_Open()
{
    emit OpenMe(Index);
}

void LedCheckClassLb::SetValue(bool v)
{
    Value = v;
    reDraw(false);
}

bool LedCheckClassLb::Event_MouseDown(int, int)
{
    SetValue(!Value);
    emit Clicked(Index);
    return false;
}

void LedCheckClassLb::PaintMe(QPainter& g)
{
    const int W = width(), H = height();
    if (!IsDarkMode()) FillRect(g, 0, 0, W, H, Hex(0x282828));
    if (Caption.empty()) {
        g.drawImage(0, 0, Led(Value));
        return;
    }
    const int y = ControlMath::TruncToInt((H - 12) / 2.0);
    g.drawImage(0, y, Led(Value));
    g.setFont(CaptionFont(tSize));
    g.setPen(fcolor);
    Text(g, 24, y + tSize, Caption);
}

void LedCheckClassLb::Event_Paint(QPainter& g)
{
    PaintMe(g);
}
