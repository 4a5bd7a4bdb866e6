// Skin recipes for the controls: slider tracks and thumbs, LEDs, name plates, buttons, wheels, key strip.
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "skin_art.h"
#include "skin_recipes.h"

namespace SkinRecipes {
namespace {
using namespace SkinArt;

const QColor kTrackBack{0x14, 0x22, 0x44};
const QColor kGroove{0x03, 0x06, 0x0E};
const QColor kGrooveLight{0x3A, 0x55, 0x8C};
const QColor kLedRed{0xFF, 0x3A, 0x22};
const QColor kLedGreen{0x30, 0xFF, 0x6A};

// A recessed groove with rounded ends filling r; pieces that hold no end of the track let r
// run past their border so that only the straight part shows.
void Groove(QPainter& p, const QRectF& r, bool horizontal)
{
    const double rad = (horizontal ? r.height() : r.width()) / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(kGrooveLight);
    p.drawRoundedRect(r.translated(0.6, 0.8), rad, rad);
    p.setBrush(kGroove);
    p.drawRoundedRect(r, rad, rad);
}

}  // namespace

// A slider track piece: the groove along its middle and scale marks along one side. The
// piece that holds the track's far end (right or bottom) is cut by it; the other runs on.
QImage SliderTrack(int w, int h, bool horizontal, bool farEnd)
{
    QImage img = NewPicture(w, h, kTrackBack);
    Pen p(img);
    const double mid = (horizontal ? h : w) / 2.0;
    const int length = horizontal ? w : h;
    const double from = farEnd ? -20.0 : 3.0;
    const double span = farEnd ? length - 3.0 + 20.0 : length + 20.0;
    Groove(*p, horizontal ? QRectF(from, mid - 2.5, span, 5.0) : QRectF(mid - 2.5, from, 5.0, span), horizontal);
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QColor(0x2C, 0x40, 0x6E));
    for (int at = farEnd ? 5 : 8; at < length - 4; at += 10) {
        if (horizontal)
            p->drawLine(at, 1, at, 3);
        else
            p->drawLine(1, at, 3, at);
    }
    return img;
}

// A slider thumb with its grip line across the middle of the travel direction.
QImage SliderThumb(int w, int h, bool horizontal)
{
    QImage img = NewPicture(w, h, kTrackBack);
    Pen p(img);
    RaisedFace(*p, QRectF(0, 0, w, h), QColor(0xA8, 0xB0, 0xC0), false, 3.0);
    p->setPen(QPen(QColor(0x20, 0x24, 0x2C), 2.0));
    if (horizontal)
        p->drawLine(QPointF(w / 2.0, 3.0), QPointF(w / 2.0, h - 3.0));
    else
        p->drawLine(QPointF(3.0, h / 2.0), QPointF(w - 3.0, h / 2.0));
    return img;
}

QImage SmallMenuArrow(int w, int h)
{
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen p(img);
    Polygon(*p, {QPointF(1.0, 1.5), QPointF(w - 1.0, 1.5), QPointF(w / 2.0, h - 1.0)}, QColor(0xFD, 0xC7, 0xBD),
            QColor(0x6A, 0x40, 0x38));
    return img;
}

QImage SwitchLed(int w, int h, bool lit)
{
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen p(img);
    const QRectF body(0.5, 0.5, w - 1.0, h - 1.0);
    p->setPen(QPen(QColor(0x04, 0x06, 0x0C), 1.0));
    p->setBrush(QColor(0x10, 0x16, 0x24));
    p->drawRoundedRect(body, h / 2.0, h / 2.0);
    const QRectF lens = body.adjusted(2.0, 2.0, -2.0, -2.0);
    QLinearGradient g(lens.topLeft(), lens.bottomLeft());
    if (lit) {
        g.setColorAt(0.0, QColor(0xFF, 0xC8, 0xB0));
        g.setColorAt(0.5, kLedRed);
        g.setColorAt(1.0, kLedRed.darker(150));
    } else {
        g.setColorAt(0.0, QColor(0x5A, 0x2A, 0x26));
        g.setColorAt(1.0, QColor(0x24, 0x0E, 0x0C));
    }
    p->setPen(Qt::NoPen);
    p->setBrush(g);
    p->drawRoundedRect(lens, lens.height() / 2.0, lens.height() / 2.0);
    return img;
}

QImage StepBar(int w, int h)
{
    // Stretched to 16 pixels wide and 9 to 109 high: shaded across, bright cap on top.
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen p(img);
    QLinearGradient across(0, 0, w, 0);
    across.setColorAt(0.0, kSignalDark);
    across.setColorAt(0.4, kSignalLight);
    across.setColorAt(1.0, kSignalDark);
    p->setPen(Qt::NoPen);
    p->setBrush(across);
    p->drawRect(QRectF(1.0, 0.0, w - 2.0, h));
    p->setBrush(QColor(0xFF, 0xF4, 0xDC));
    p->drawRect(QRectF(1.0, 0.0, w - 2.0, 4.0));
    return img;
}

QImage NameLcd(int w, int h)
{
    QImage img = NewPicture(w, h, kPlate);
    Pen p(img);
    p->setPen(QPen(QColor(0x05, 0x0A, 0x16), 1.0));
    p->setBrush(QColor(0x0A, 0x12, 0x24));
    p->drawRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), 3.0, 3.0);
    const QRectF screen(2.0, 2.0, w - 4.0, h - 4.0);
    QLinearGradient g(screen.topLeft(), screen.bottomLeft());
    g.setColorAt(0.0, QColor(0x00, 0x0C, 0x10));
    g.setColorAt(0.5, QColor(0x02, 0x16, 0x1C));
    g.setColorAt(1.0, QColor(0x00, 0x08, 0x0C));
    p->setPen(Qt::NoPen);
    p->setBrush(g);
    p->drawRoundedRect(screen, 2.0, 2.0);
    p->setPen(QPen(QColor(0x2E, 0x4A, 0x80), 1.0));
    p->drawLine(QPointF(3.0, h - 0.5), QPointF(w - 3.0, h - 0.5));
    return img;
}

QImage ListLcd(int w, int h)
{
    QImage img = NewPicture(w, h, Qt::black);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(0x16, 0x1C, 0x2C));
    g.setColorAt(1.0, QColor(0x0A, 0x0E, 0x18));
    p.fillRect(QRect(0, 0, w, h - 1), g);
    p.fillRect(QRect(0, h - 1, w, 1), QColor(0x02, 0x03, 0x06));
    p.fillRect(QRect(0, 0, w, 1), QColor(0x22, 0x2A, 0x40));
    return img;
}

QImage ComboSliderCap(int w, int h, bool right)
{
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen p(img);
    p->setPen(Qt::NoPen);
    p->setBrush(kTrackBack);
    p->drawRoundedRect(right ? QRectF(-10.0, 0.0, w + 10.0, h) : QRectF(0.0, 0.0, w + 10.0, h), 5.0, 5.0);
    Groove(*p, right ? QRectF(-10.0, h / 2.0 - 2.5, w - 3.0 + 10.0, 5.0) : QRectF(3.0, h / 2.0 - 2.5, w + 10.0, 5.0),
           true);
    return img;
}

QImage ComboSliderTile(int w, int h)
{
    QImage img = NewPicture(w, h, kTrackBack);
    Pen p(img);
    Groove(*p, QRectF(-10.0, h / 2.0 - 2.5, w + 20.0, 5.0), true);
    return img;
}

QImage ComboSliderThumb(int w, int h)
{
    QImage img = NewPicture(w, h, kTrackBack);
    Pen p(img);
    RaisedFace(*p, QRectF(0, 0, w, h), QColor(0x3C, 0x7C, 0xC8), false, 4.0);
    p->setPen(QPen(QColor(0xE8, 0xF2, 0xFF), 2.0));
    p->drawLine(QPointF(w / 2.0, 3.0), QPointF(w / 2.0, h - 3.0));  // grip point at the middle
    return img;
}

QImage WheelTrack(int w, int h)
{
    // A recessed slot with a blue rubber wheel showing its ribs.
    QImage img = NewPicture(w, h, QColor(0x06, 0x0A, 0x14));
    Pen p(img);
    const QRectF wheel(2.0, 1.0, w - 4.0, h - 2.0);
    QLinearGradient g(wheel.topLeft(), wheel.bottomLeft());
    g.setColorAt(0.0, QColor(0x0A, 0x1A, 0x40));
    g.setColorAt(0.5, QColor(0x2A, 0x5A, 0xB0));
    g.setColorAt(1.0, QColor(0x0A, 0x1A, 0x40));
    p->setPen(Qt::NoPen);
    p->setBrush(g);
    p->drawRoundedRect(wheel, 3.0, 3.0);
    p->setRenderHint(QPainter::Antialiasing, false);
    for (int y = 4; y < h - 3; y += 4) {
        const double fromMiddle = std::abs(y - h / 2.0) / (h / 2.0);
        p->setPen(Mix(QColor(0x07, 0x12, 0x2E), QColor(0x05, 0x0A, 0x18), fromMiddle));
        p->drawLine(3, y, w - 4, y);
    }
    return img;
}

QImage WheelThumb(int w, int h)
{
    QImage img = NewPicture(w, h, QColor(0x2A, 0x5A, 0xB0));
    Pen p(img);
    RaisedFace(*p, QRectF(0, 0, w, h), QColor(0x7C, 0xC0, 0xFF), false, 2.0);
    p->setPen(QPen(Qt::white, 2.0));
    p->drawLine(QPointF(1.5, 10.0), QPointF(w - 1.5, 10.0));  // grip line 10 pixels down
    return img;
}

QImage PageButton(int w, int h, bool right, bool pressed)
{
    QImage img = NewPicture(w, h, kPlate);
    Pen p(img);
    RaisedFace(*p, QRectF(0, 0, w, h), pressed ? QColor(0x5A, 0x80, 0xC8) : QColor(0x3A, 0x4C, 0x70), pressed);
    const double cx = w / 2.0, cy = h / 2.0;
    const QColor arrow = pressed ? QColor(0xFF, 0xFF, 0xFF) : kSignal;
    if (right)
        Polygon(*p, {QPointF(cx - 4.0, cy - 4.0), QPointF(cx - 4.0, cy + 4.0), QPointF(cx + 5.0, cy)}, arrow,
                Qt::black);
    else
        Polygon(*p, {QPointF(cx + 4.0, cy - 4.0), QPointF(cx + 4.0, cy + 4.0), QPointF(cx - 5.0, cy)}, arrow,
                Qt::black);
    return img;
}

QImage BigArrow(int w, int h, bool right)
{
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen p(img);
    QPainterPath path;  // a block arrow: shaft and head
    const double m = h / 2.0;
    path.moveTo(3.0, m - 4.0);
    path.lineTo(14.0, m - 4.0);
    path.lineTo(14.0, m - 11.0);
    path.lineTo(w - 2.0, m);
    path.lineTo(14.0, m + 11.0);
    path.lineTo(14.0, m + 4.0);
    path.lineTo(3.0, m + 4.0);
    path.closeSubpath();
    if (!right) path = QTransform(-1, 0, 0, 1, w, 0).map(path);
    QLinearGradient g(0, m - 11.0, 0, m + 11.0);
    g.setColorAt(0.0, kSignalLight);
    g.setColorAt(1.0, kSignal.darker(130));
    p->setPen(QPen(QColor(0x1A, 0x10, 0x04), 1.0));
    p->setBrush(g);
    p->drawPath(path);
    return img;
}

QImage CheckLed(int w, int h, bool lit)
{
    QImage img = NewPicture(w, h, QColor(0x28, 0x28, 0x28));
    Pen p(img);
    Led(*p, QPointF(w / 2.0, h / 2.0), std::min(w, h) / 2.0 - 1.5, kLedGreen, lit);
    return img;
}

QImage SyncLed(int w, int h, int state)
{
    QImage img = NewPicture(w, h, kPlate);
    Pen p(img);
    p->setPen(QPen(QColor(0x04, 0x06, 0x0C), 1.0));
    p->setBrush(QColor(0x0C, 0x10, 0x1A));
    p->drawRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), 2.0, 2.0);
    const QRectF lens(2.0, 2.0, w - 4.0, h - 4.0);
    QLinearGradient g(lens.topLeft(), lens.bottomLeft());
    if (state == 1) {
        g.setColorAt(0.0, QColor(0xC8, 0xFF, 0xD4));
        g.setColorAt(0.5, kLedGreen);
        g.setColorAt(1.0, kLedGreen.darker(160));
    } else if (state == 2) {
        g.setColorAt(0.0, QColor(0xFF, 0xF0, 0xB0));
        g.setColorAt(1.0, QColor(0xC8, 0x9A, 0x20));
    } else {
        g.setColorAt(0.0, QColor(0x1E, 0x3A, 0x26));
        g.setColorAt(1.0, QColor(0x0A, 0x16, 0x0E));
    }
    p->setPen(Qt::NoPen);
    p->setBrush(g);
    p->drawRoundedRect(lens, 1.5, 1.5);
    return img;
}

QImage KeyStrip(int w, int h)
{
    // Notes 0-127 laid out as the key zone editor reads them: seven 7-pixel white keys an octave.
    QImage img = NewPicture(w, h, QColor(0x10, 0x14, 0x1C), QImage::Format_RGB32);
    QPainter p(&img);
    const int whiteOffsets[7] = {0, 7, 14, 21, 28, 35, 42};
    const int blackOffsets[5] = {5, 12, 26, 33, 40};
    for (int octave = 0; octave * 49 < w; ++octave) {
        for (int i = 0; i < 7; ++i) {
            const int x = octave * 49 + whiteOffsets[i];
            if (x >= w) break;
            QLinearGradient g(0, 0, 0, h);
            g.setColorAt(0.0, QColor(0xC8, 0xCC, 0xD4));
            g.setColorAt(1.0, QColor(0xF4, 0xF4, 0xEE));
            p.fillRect(QRect(x, 0, 6, h - 1), g);
            if (i == 0) p.fillRect(QRect(x, h - 4, 6, 3), QColor(0x46, 0xBA, 0xFF));  // every C
        }
        for (int x0 : blackOffsets) {
            const int x = octave * 49 + x0;
            if (x >= w) break;
            p.fillRect(QRect(x, 0, 4, h * 6 / 10), QColor(0x0A, 0x0A, 0x0E));
            p.fillRect(QRect(x + 1, 1, 1, h * 6 / 10 - 3), QColor(0x50, 0x54, 0x60));
        }
    }
    return img;
}

QImage SequencerReset(int w, int h, bool pressed)
{
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen p(img);
    RaisedFace(*p, QRectF(0, 0, w, h), pressed ? QColor(0xE7, 0xAD, 0x58) : QColor(0x40, 0x50, 0x74), pressed);
    // Return-to-start mark: a bar and a left-pointing head.
    const QColor mark = pressed ? QColor(0x20, 0x10, 0x00) : QColor(0xF0, 0xF0, 0xF0);
    p->setPen(Qt::NoPen);
    p->setBrush(mark);
    p->drawRect(QRectF(4.0, 3.5, 1.8, h - 7.0));
    Polygon(*p, {QPointF(w - 4.0, 3.5), QPointF(w - 4.0, h - 3.5), QPointF(6.5, h / 2.0)}, mark, mark);
    return img;
}

}  // namespace SkinRecipes
