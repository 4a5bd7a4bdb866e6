// Skin recipes for the piano keys, the tool icons, small marks and the model badge.
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>
#include <map>
#include <vector>

#include "skin_art.h"
#include "skin_recipes.h"

namespace SkinRecipes {
namespace {
using namespace SkinArt;

// Black keys of an octave: left edge and width 11, in the band of the top 63 rows.
constexpr int kBlackLeft[5] = {11, 32, 65, 84, 104};
constexpr int kWhiteLeft[12] = {0, -1, 18, -1, 36, 54, -1, 72, -1, 90, -1, 108};
constexpr int kBlackBand = 63;

// Stroke letters on a 4 x 6 grid for the model badge, so that the badge needs no font.
const std::map<char, std::vector<std::vector<QPointF>>>& Letters()
{
    static const std::map<char, std::vector<std::vector<QPointF>>> letters = {
        {'R', {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {0, 3}}, {{2, 3}, {4, 6}}}},
        {'O', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
        {'V', {{{0, 0}, {2, 6}, {4, 0}}}},
        {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
        {'Z', {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}},
    };
    return letters;
}

void Word(QPainter& p, const char* text, QPointF origin, double unit, double advance)
{
    for (const char* c = text; *c; ++c, origin.rx() += advance) {
        for (const auto& stroke : Letters().at(*c)) {
            QPainterPath path;
            path.moveTo(origin + stroke.front() * unit);
            for (size_t i = 1; i < stroke.size(); ++i) path.lineTo(origin + stroke[i] * unit);
            p.drawPath(path);
        }
    }
}

// A see-through picture holding one outlined polygon.
QImage PolygonPicture(int w, int h, std::initializer_list<QPointF> points, const QColor& fill, const QColor& edge)
{
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen p(img);
    Polygon(*p, points, fill, edge);
    return img;
}

void Page(QPainter& p, const QRectF& r, const QColor& paper)
{
    const double fold = 4.0;
    Polygon(p,
            {r.topLeft(), QPointF(r.right() - fold, r.top()), QPointF(r.right(), r.top() + fold), r.bottomRight(),
             r.bottomLeft()},
            paper, QColor(0x30, 0x34, 0x40));
    p.setPen(QColor(0x8A, 0x90, 0xA0));
    for (double y = r.top() + 4.5; y < r.bottom() - 1.5; y += 2.5)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void ArrowShape(QPainter& p, QPointF from, QPointF to, const QColor& c)
{
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    p.setPen(QPen(c.darker(170), 1.0));
    p.setBrush(c);
    QPainterPath path;
    const QPointF neck = to - u * 5.0;
    path.moveTo(from + n * 1.6);
    path.lineTo(neck + n * 1.6);
    path.lineTo(neck + n * 4.2);
    path.lineTo(to);
    path.lineTo(neck - n * 4.2);
    path.lineTo(neck - n * 1.6);
    path.lineTo(from - n * 1.6);
    path.closeSubpath();
    p.drawPath(path);
}

void Pencil(QPainter& p, const QColor& body)
{
    p.save();
    p.translate(8.0, 8.0);
    p.rotate(45.0);
    p.setPen(QPen(body.darker(200), 1.0));
    p.setBrush(body);
    p.drawRect(QRectF(-2.5, -7.5, 5.0, 10.0));
    Polygon(p, {QPointF(-2.5, 2.5), QPointF(2.5, 2.5), QPointF(0.0, 7.0)}, QColor(0xF0, 0xD8, 0xA8), body.darker(200));
    p.restore();
}
}  // namespace

QImage WhiteKey(int pc, int w, int h, bool pressed)
{
    // The key's column is 18 wide; the black keys beside it are cut out of the top band.
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen p(img);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, pressed ? QColor(0xB8, 0xC8, 0xE0) : QColor(0xE8, 0xE8, 0xE2));
    g.setColorAt(0.85, pressed ? QColor(0xC8, 0xD6, 0xEC) : QColor(0xFF, 0xFF, 0xF8));
    g.setColorAt(1.0, pressed ? QColor(0x90, 0xA4, 0xC4) : QColor(0xC8, 0xC8, 0xC0));
    p->setPen(QPen(QColor(0x30, 0x30, 0x34), 1.0));
    p->setBrush(g);
    p->drawRoundedRect(QRectF(0.5, -3.0, w - 2.0, h + 2.5), 2.0, 2.0);
    if (pressed) p->fillRect(QRectF(1.0, h - 5.0, w - 3.0, 2.0), QColor(0x46, 0xBA, 0xFF));
    p->setCompositionMode(QPainter::CompositionMode_Clear);
    const int left = kWhiteLeft[pc];
    for (int bl : kBlackLeft) {
        for (int shift : {-126, 0, 126}) {  // black keys of the neighbouring octaves too
            const QRect cut(bl + shift - left, 0, 11, kBlackBand);
            p->fillRect(cut.intersected(img.rect()), Qt::transparent);
        }
    }
    return img;
}

QImage BlackKey(int w, int h, bool pressed)
{
    QImage img = NewPicture(w, h, QColor(0x40, 0x40, 0x44));
    Pen p(img);
    QLinearGradient g(0, 0, w, 0);
    g.setColorAt(0.0, pressed ? QColor(0x28, 0x3C, 0x5C) : QColor(0x08, 0x08, 0x0A));
    g.setColorAt(0.5, pressed ? QColor(0x46, 0x64, 0x90) : QColor(0x2C, 0x2C, 0x32));
    g.setColorAt(1.0, pressed ? QColor(0x20, 0x30, 0x4A) : QColor(0x06, 0x06, 0x08));
    p->setPen(QPen(Qt::black, 1.0));
    p->setBrush(g);
    p->drawRect(QRectF(0.5, -1.0, w - 1.0, h + 0.5));
    p->fillRect(QRectF(2.0, h - (pressed ? 4.0 : 7.0), w - 4.0, 3.0),
                pressed ? QColor(0x46, 0xBA, 0xFF) : QColor(0x50, 0x50, 0x58));
    return img;
}

QImage ToolIcon(Icon icon, int w, int h)
{
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen pen(img);
    QPainter& p = *pen;
    p.scale(w / 16.0, h / 16.0);
    const QColor ink(0x20, 0x24, 0x30);
    switch (icon) {
        case Icon::Program: {
            MetalDisc(p, QPointF(8, 8), 6.5, QColor(0xB0, 0xBC, 0xD4), QColor(0x2A, 0x32, 0x46));
            p.setPen(QPen(kSignal, 2.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(8, 8), QPointF(4.0, 4.0));
            break;
        }
        case Icon::Combo: {
            const QColor voices[4] = {{0xE7, 0xAD, 0x58}, {0x46, 0xBA, 0xFF}, {0x30, 0xE0, 0x6A}, {0xFF, 0x5A, 0x48}};
            for (int i = 0; i < 4; ++i) {
                p.setPen(QPen(voices[i].darker(180), 1.0));
                p.setBrush(voices[i]);
                p.drawRoundedRect(QRectF(1.5 + i, 1.5 + 3.5 * i, 12.0 - i, 2.5), 1.0, 1.0);
            }
            break;
        }
        case Icon::WriteYellow:
        case Icon::WriteBlue: {
            p.setPen(QPen(ink, 1.0));
            p.setBrush(QColor(0x30, 0x36, 0x44));
            p.drawRoundedRect(QRectF(1.5, 10.5, 13.0, 4.0), 1.0, 1.0);  // the synthesizer's memory
            Pencil(p, icon == Icon::WriteYellow ? QColor(0xF2, 0xC8, 0x30) : QColor(0x40, 0x8C, 0xF0));
            break;
        }
        case Icon::Global: {
            p.setPen(QPen(ink, 1.0));
            p.setBrush(QColor(0x9A, 0xA6, 0xBC));
            for (int i = 0; i < 8; ++i) {
                p.save();
                p.translate(8, 8);
                p.rotate(45.0 * i);
                p.drawRect(QRectF(-1.5, -7.5, 3.0, 3.0));
                p.restore();
            }
            p.drawEllipse(QPointF(8, 8), 5.0, 5.0);
            p.setBrush(QColor(0x20, 0x24, 0x30));
            p.drawEllipse(QPointF(8, 8), 2.0, 2.0);
            break;
        }
        case Icon::Midi: {
            p.setPen(QPen(QColor(0x10, 0x10, 0x14), 1.2));
            p.setBrush(QColor(0xC8, 0xCC, 0xD4));
            p.drawEllipse(QPointF(8, 8), 7.0, 7.0);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x10, 0x10, 0x14));
            for (int i = 0; i < 5; ++i) {  // the five pins of the socket, on the upper half
                const double a = (180.0 + 45.0 * i) * 3.14159265358979 / 180.0;
                p.drawEllipse(QPointF(8 + 4.2 * std::cos(a), 8.5 + 4.2 * std::sin(a)), 1.0, 1.0);
            }
            p.drawRect(QRectF(7.0, 12.0, 2.0, 2.0));
            break;
        }
        case Icon::Piano: {
            p.setPen(QPen(ink, 1.0));
            p.setBrush(QColor(0xF4, 0xF4, 0xEE));
            p.drawRect(QRectF(0.5, 2.5, 15.0, 11.0));
            for (double x = 3.5; x < 15; x += 3.0) p.drawLine(QPointF(x, 7.5), QPointF(x, 13.5));
            p.setBrush(ink);
            for (double x : {2.5, 5.5, 11.5}) p.drawRect(QRectF(x, 2.5, 2.0, 5.0));
            break;
        }
        case Icon::Open: {
            Polygon(p,
                    {QPointF(0.5, 3.5), QPointF(5.5, 3.5), QPointF(7.0, 5.0), QPointF(14.5, 5.0), QPointF(14.5, 13.5),
                     QPointF(0.5, 13.5)},
                    QColor(0xC0, 0x8A, 0x30), QColor(0x5A, 0x3A, 0x10));
            Polygon(p, {QPointF(2.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(0.5, 13.5)},
                    QColor(0xF2, 0xC4, 0x60), QColor(0x5A, 0x3A, 0x10));
            break;
        }
        case Icon::Save: {
            p.setPen(QPen(ink, 1.0));
            p.setBrush(QColor(0x3A, 0x5C, 0xA8));
            p.drawRoundedRect(QRectF(1.5, 1.5, 13.0, 13.0), 1.5, 1.5);
            p.setBrush(QColor(0xE8, 0xEC, 0xF2));
            p.drawRect(QRectF(4.5, 1.5, 7.0, 5.0));
            p.setBrush(QColor(0xF8, 0xF8, 0xF8));
            p.drawRect(QRectF(3.5, 9.5, 9.0, 5.0));
            break;
        }
        case Icon::Receive:
            p.setPen(QPen(ink, 1.0));
            p.setBrush(QColor(0x30, 0x36, 0x44));
            p.drawRect(QRectF(1.5, 11.5, 13.0, 3.0));
            ArrowShape(p, QPointF(8, 0.5), QPointF(8, 11.0), QColor(0x30, 0xD0, 0x60));
            break;
        case Icon::Send:
            p.setPen(QPen(ink, 1.0));
            p.setBrush(QColor(0x30, 0x36, 0x44));
            p.drawRect(QRectF(1.5, 11.5, 13.0, 3.0));
            ArrowShape(p, QPointF(8, 11.0), QPointF(8, 0.5), QColor(0xF0, 0x8C, 0x30));
            break;
        case Icon::New: {
            Page(p, QRectF(2.5, 0.5, 10.0, 14.0), QColor(0xFC, 0xFC, 0xF6));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xF2, 0xC8, 0x30));
            p.drawEllipse(QPointF(12.0, 12.0), 3.2, 3.2);
            break;
        }
        case Icon::Copy:
            Page(p, QRectF(0.5, 0.5, 9.0, 11.0), QColor(0xD8, 0xDC, 0xE4));
            Page(p, QRectF(5.5, 4.5, 9.0, 11.0), QColor(0xFC, 0xFC, 0xF6));
            break;
        case Icon::Paste:
            p.setPen(QPen(ink, 1.0));
            p.setBrush(QColor(0xA8, 0x78, 0x40));
            p.drawRoundedRect(QRectF(1.5, 2.5, 11.0, 13.0), 1.5, 1.5);
            p.setBrush(QColor(0xB8, 0xBC, 0xC8));
            p.drawRect(QRectF(4.5, 0.5, 5.0, 3.0));
            Page(p, QRectF(6.5, 6.5, 9.0, 9.0), QColor(0xFC, 0xFC, 0xF6));
            break;
        case Icon::ToComputer:
            p.setPen(QPen(ink, 1.0));
            p.setBrush(QColor(0x40, 0x48, 0x5C));
            p.drawRect(QRectF(0.5, 0.5, 15.0, 10.0));
            p.setBrush(QColor(0x0A, 0x20, 0x40));
            p.drawRect(QRectF(2.0, 2.0, 12.0, 7.0));
            p.drawRect(QRectF(5.5, 12.5, 5.0, 2.5));
            ArrowShape(p, QPointF(8, 2.5), QPointF(8, 9.0), QColor(0x30, 0xD0, 0x60));
            break;
        case Icon::Dump:
            p.setPen(QPen(ink, 1.0));
            p.setBrush(QColor(0x30, 0x36, 0x44));
            p.drawRoundedRect(QRectF(0.5, 9.5, 15.0, 6.0), 1.0, 1.0);
            p.setBrush(kSignal);
            for (double x : {3.0, 6.5, 10.0}) p.drawEllipse(QPointF(x, 12.5), 1.2, 1.2);
            ArrowShape(p, QPointF(8, 0.5), QPointF(8, 9.0), QColor(0xF0, 0x8C, 0x30));
            break;
    }
    return img;
}

QImage CloseButton(int w, int h)
{
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen p(img);
    Led(*p, QPointF(w / 2.0, h / 2.0), std::min(w, h) / 2.0 - 1.5, QColor(0xE0, 0x30, 0x24), true);
    p->setPen(QPen(QColor(0x40, 0x06, 0x04), 1.8, Qt::SolidLine, Qt::RoundCap));
    const double c = w / 2.0, d = w / 5.0;
    p->drawLine(QPointF(c - d, c - d), QPointF(c + d, c + d));
    p->drawLine(QPointF(c + d, c - d), QPointF(c - d, c + d));
    return img;
}

QImage RedLeftArrow(int w, int h)
{
    return PolygonPicture(
        w, h,
        {QPointF(0.5, h / 2.0), QPointF(w / 2.0, 0.5), QPointF(w / 2.0, h * 0.3), QPointF(w - 0.5, h * 0.3),
         QPointF(w - 0.5, h * 0.7), QPointF(w / 2.0, h * 0.7), QPointF(w / 2.0, h - 0.5)},
        QColor(0xE8, 0x28, 0x18), QColor(0x50, 0x08, 0x04));
}

QImage LibraryMarker(int w, int h)
{
    return PolygonPicture(w, h, {QPointF(2.0, 1.5), QPointF(w - 1.5, h / 2.0), QPointF(2.0, h - 1.5)},
                          QColor(0xEE, 0xC1, 0x39), QColor(0x50, 0x38, 0x08));
}

QImage SendMark(int w, int h)
{
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen p(img);
    RaisedFace(*p, QRectF(0, 0, w, h), QColor(0x2C, 0x5C, 0x34), false, 3.0);
    Polygon(*p, {QPointF(w / 2.0 - 3.5, 3.5), QPointF(w / 2.0 + 4.5, h / 2.0), QPointF(w / 2.0 - 3.5, h - 3.5)},
            QColor(0x60, 0xFF, 0x80), QColor(0x0A, 0x30, 0x10));
    return img;
}

QImage VoiceMarker(int w, int h)
{
    return PolygonPicture(w, h, {QPointF(0.5, 0.5), QPointF(w - 0.5, h / 2.0), QPointF(0.5, h - 0.5)},
                          QColor(0x46, 0xBA, 0xFF), QColor(0x0A, 0x30, 0x60));
}

QImage ModelBadge(int w, int h)
{
    QImage img = NewPicture(w, h, kPlate, QImage::Format_RGB32);
    Pen p(img);
    p->setPen(QPen(QColor(0x08, 0x11, 0x28), 1.0));
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0.0, QColor(0x2A, 0x48, 0x86));
    g.setColorAt(1.0, QColor(0x12, 0x22, 0x48));
    p->setBrush(g);
    p->drawRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), 5.0, 5.0);
    // A signal trace under the name.
    QPainterPath wave;
    wave.moveTo(6, h - 8);
    for (int x = 6; x <= w - 6; ++x) wave.lineTo(x, h - 8 - 3.0 * std::sin((x - 6) * 0.35));
    p->setPen(QPen(kSignal, 1.2));
    p->setBrush(Qt::NoBrush);
    p->drawPath(wave);
    p->setPen(QPen(QColor(0xF4, 0xF4, 0xF8), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    Word(*p, "ROVOVEZ", QPointF(9.5, 6.5), 2.6, 12.0);
    return img;
}

}  // namespace SkinRecipes
