// Caption labels: painting, caption placement and clicks.
#include "controls/caption_labels.h"

#include <QPainter>

#include "controls/control_drawing.h"
#include "controls/control_math.h"

using namespace ControlDraw;

// ---- LabelNClass

LabelNClass::LabelNClass(QWidget* parent) : CanvasControl(parent) {}

void LabelNClass::setCaption(const std::string& text)
{
    mCaption = text;
    reDraw(false);
}

bool LabelNClass::Event_MouseDown(int, int)
{
    return true;
}

void LabelNClass::Event_MouseUp(int x, int y)
{
    if (Inside(*this, x, y)) emit Click(Index);
}

void LabelNClass::Event_Paint(QPainter& g)
{
    const QImage& lcd = Skin("LCD.bmp");
    if (lcd.isNull())
        FillRect(g, 0, 0, width(), height(), BackColor);
    else
        g.drawImage(0, 0, lcd);
    g.setFont(CaptionFont(FontSize, Bold));
    g.setPen(TextColor);
    Text(g, 10, FontSize + 3, mCaption);
}

// ---- LabelValueClass

LabelValueClass::LabelValueClass(QWidget* parent) : CanvasControl(parent) {}

void LabelValueClass::PlaceCaption(double pixelsPerByte)
{
    if (!Centered) {
        mCapLeft = 4;
        return;
    }
    const int spare = ControlMath::TruncToInt(width() - static_cast<double>(mCaption.size()) * pixelsPerByte);
    mCapLeft = spare / 2;
}

void LabelValueClass::Event_Open()
{
    PlaceCaption(7.5);
}

void LabelValueClass::setCaption(const std::string& text)
{
    mCaption = text;
    PlaceCaption(5.5);
    reDraw(false);
}

bool LabelValueClass::Event_MouseDown(int, int)
{
    return true;
}

void LabelValueClass::Event_MouseUp(int x, int y)
{
    if (Inside(*this, x, y)) emit Click(Index);
}

void LabelValueClass::Event_Paint(QPainter& g)
{
    const int w = width(), h = height();
    if (HasBorder) {
        FillRect(g, 1, 0, w - 2, h, BackColor);
        const QColor black = Hex(0x000000);
        Line(g, 0, 1, 0, h - 2, black);
        Line(g, w - 1, 1, w - 1, h - 2, black);
        Line(g, 1, 0, w - 2, 0, black);
        Line(g, 1, h - 1, w - 2, h - 1, black);
    } else {
        const QImage& tile = Skin("SkinAm.bmp");
        for (int x = 0; x <= w; x += 60) g.drawImage(QRect(x, 0, 60, h), tile);
    }
    g.setFont(CaptionFont(FontSize, Bold));
    g.setPen(ForeColor);
    Text(g, mCapLeft, FontSize + 1, mCaption);
}

// ---- LabelClass

LabelClass::LabelClass(QWidget* parent) : CanvasControl(parent) {}

void LabelClass::setCaption(const std::string& text)
{
    mCaption = text;
    reDraw(false);
}

void LabelClass::Event_Paint(QPainter& g)
{
    FillRect(g, 0, 0, width(), height(), BackColor);
    g.setFont(CaptionFont(FontSize));
    g.setPen(ForeColor);
    Text(g, 3, 12, mCaption);
}
