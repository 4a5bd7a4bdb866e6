// Push buttons: bevel drawing, pictures and clicks.
#include "controls/push_buttons.h"

#include <QFontMetricsF>
#include <QPainter>

#include "controls/control_drawing.h"

using namespace ControlDraw;

// ---- ButtonClass

ButtonClass::ButtonClass(QWidget* parent) : CanvasControl(parent) {}

QColor ButtonClass::Face(int k) const
{
    return ClampedRgb(RC + k, GC + k, BC + k);
}

void ButtonClass::setCaption(const std::string& text)
{
    bCaption = text;
    reDraw(false);
}

bool ButtonClass::Event_MouseDown(int, int)
{
    mDown = true;
    reDraw(false);
    return true;
}

void ButtonClass::Event_MouseUp(int x, int y)
{
    mDown = false;
    reDraw(false);
    if (Inside(*this, x, y)) emit Click(Index);
}

void ButtonClass::DrawCaption(QPainter& g, double dx, int baseline)
{
    if (bCaption.empty()) return;
    const QFont font = CaptionFont(FontSize, Bold);
    g.setFont(font);
    g.setPen(TextColor);
    const double w = QFontMetricsF(font).horizontalAdvance(QString::fromStdString(bCaption));
    Text(g, dx + (width() - w) / 2.0, baseline, bCaption);
}

void ButtonClass::PicUp(QPainter& g)
{
    const int W = width(), H = height();
    // Shading: brightest at row 10, darker towards row 0 and row 20.
    int a = 35;
    for (int y = 10; y <= 20; ++y) {
        a -= 3;
        Line(g, 0, y, W, y, Face(a));
    }
    for (int y = 0; y <= 10; ++y) {
        a += 3;
        Line(g, 0, y, W, y, Face(a));
    }
    Line(g, 0, H - 2, W - 2, H - 2, Face(-64));
    Line(g, W - 2, 1, W - 2, H - 2, Face(-64));
    const QColor shadow = Hex(0x272727);
    Line(g, 1, H - 1, W - 2, H - 1, shadow);
    Line(g, W - 1, 1, W - 1, H - 2, shadow);
    Line(g, 1, 1, 1, H - 3, Face(64));
    Line(g, 1, 1, W - 3, 1, Face(64));
    Line(g, 0, 1, 0, H - 2, Face(96));
    Line(g, 1, 0, W - 2, 0, Face(96));
    DrawCaption(g, 0.0, FontSize + 2);
}

void ButtonClass::PicDn(QPainter& g)
{
    const int W = width(), H = height();
    FillRect(g, 1, 1, W - 2, H - 2, Face(12));
    Line(g, 1, H - 1, W - 2, H - 1, Face(96));
    Line(g, W - 1, 1, W - 1, H - 2, Face(96));
    Line(g, 0, 1, 0, H - 2, Face(-96));
    Line(g, 1, 0, W - 2, 0, Face(-96));
    DrawCaption(g, 1.0, FontSize + 3);
}

void ButtonClass::Event_Paint(QPainter& g)
{
    if (mDown)
        PicDn(g);
    else
        PicUp(g);
}

// ---- ButtonArr

ButtonArr::ButtonArr(QWidget* parent) : CanvasControl(parent) {}

void ButtonArr::SetValue(int v)
{
    Value = v;
    reDraw(false);
}

bool ButtonArr::Event_MouseDown(int, int)
{
    mDown = true;
    reDraw(false);
    return true;
}

void ButtonArr::Event_MouseUp(int x, int y)
{
    mDown = false;
    if (!Inside(*this, x, y)) {
        reDraw(false);
        return;
    }
    Value = Value == 0 ? 1 : 0;
    reDraw(false);
    emit ChangeValue(Index, Value);
}

void ButtonArr::PicUp(QPainter& g)
{
    if (Value == 0) g.drawImage(0, 0, Skin("barrright.bmp"));
    if (Value == 1) g.drawImage(0, 0, Skin("barrLeft.bmp"));
}

void ButtonArr::PicDn(QPainter& g)
{
    if (Value == 0) g.drawImage(0, 0, Skin("barrrightdn.bmp"));
    if (Value == 1) g.drawImage(0, 0, Skin("barrleftdn.bmp"));
}

void ButtonArr::Event_Paint(QPainter& g)
{
    if (mDown)
        PicDn(g);
    else
        PicUp(g);
}
