// Drawing helpers of the custom controls.
#include "controls/control_drawing.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

#include "skin/skin_pictures.h"

namespace ControlDraw {
namespace {
std::optional<bool> forcedDark;
}

QFont CaptionFont(int pixelSize, bool bold)
{
    QFont f = QApplication::font();
    if (pixelSize > 0) f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QColor ClampedRgb(int r, int g, int b)
{
    return QColor(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

void Line(QPainter& g, int x1, int y1, int x2, int y2, const QColor& c)
{
    const int x = std::min(x1, x2), y = std::min(y1, y2);
    g.fillRect(x, y, std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1, c);
}

void Pixel(QPainter& g, int x, int y, const QColor& c)
{
    g.fillRect(x, y, 1, 1, c);
}

void FrameRect(QPainter& g, int x, int y, int w, int h, const QColor& c)
{
    if (w <= 0 || h <= 0) return;
    g.fillRect(x, y, w, 1, c);
    g.fillRect(x, y + h - 1, w, 1, c);
    g.fillRect(x, y, 1, h, c);
    g.fillRect(x + w - 1, y, 1, h, c);
}

void FillRect(QPainter& g, int x, int y, int w, int h, const QColor& c)
{
    if (w > 0 && h > 0) g.fillRect(x, y, w, h, c);
}

void FillRoundRect(QPainter& g, int x, int y, int w, int h, int arcW, int arcH, const QColor& c)
{
    if (w <= 0 || h <= 0) return;
    g.save();
    g.setRenderHint(QPainter::Antialiasing, false);
    g.setPen(Qt::NoPen);
    g.setBrush(c);
    g.drawRoundedRect(QRect(x, y, w, h), arcW / 2.0, arcH / 2.0);
    g.restore();
}

void FillOval(QPainter& g, int x, int y, int w, int h, const QColor& c)
{
    g.save();
    g.setPen(Qt::NoPen);
    g.setBrush(c);
    g.drawEllipse(QRect(x, y, w, h));
    g.restore();
}

void Text(QPainter& g, double x, double y, const std::string& text)
{
    if (!text.empty()) g.drawText(QPointF(x, y), QString::fromStdString(text));
}

QImage NewPicture(int w, int h, const QColor& fill)
{
    QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

QImage MenuFieldPicture(int w)
{
    const int h = 18;
    QImage pic = NewPicture(w, h);
    QPainter g(&pic);
    FillRect(g, 1, 1, w - 1, h - 1, Hex(0x000000));
    const QColor dark = Hex(0x4F4648), light = Hex(0x9B8E92), corner = Hex(0x221E1F);
    Line(g, 0, 0, w, 0, dark);
    Line(g, 0, 0, 0, h, dark);
    Line(g, 0, h - 1, w, h - 1, light);
    Line(g, w - 1, 0, w - 1, h, light);
    Pixel(g, 1, 1, dark);
    Pixel(g, w - 2, 1, dark);
    Pixel(g, 1, h - 2, dark);
    Pixel(g, w - 2, h - 2, light);
    Pixel(g, 0, 0, corner);
    Pixel(g, w - 1, 0, corner);
    Pixel(g, w - 1, h - 1, corner);
    Pixel(g, 0, h - 1, corner);
    g.drawImage(w - 14, 5, Skin("SmallArr.png"));
    return pic;
}

const QImage& Skin(const char* fileName)
{
    return SkinPictures::Get(fileName);
}

bool IsDarkMode()
{
    if (forcedDark) return *forcedDark;
    const QColor window = QApplication::palette().color(QPalette::Window);
    return window.lightness() < 128;
}

void ForceDarkMode(std::optional<bool> dark)
{
    forcedDark = dark;
}

}  // namespace ControlDraw
