// Skin recipes for the skinned plate pieces, the flow-diagram joints and the envelope plate.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "skin_art.h"
#include "skin_recipes.h"

namespace SkinRecipes {
namespace {
using namespace SkinArt;

constexpr int kPiece = 20;

// Offsets of a corner piece's pixel from the corner's outer point, and how its edges are lit.
struct CornerGeometry {
    bool flipX, flipY;  // the corner lies at the right / bottom of the plate
};
CornerGeometry Geometry(Corner c)
{
    switch (c) {
        case Corner::LeftTop:
            return {false, false};
        case Corner::RightTop:
            return {true, false};
        case Corner::LeftBottom:
            return {false, true};
        case Corner::RightBottom:
            return {true, true};
    }
    return {false, false};
}

QColor CornerAt(Corner c, int x, int y)
{
    const CornerGeometry g = Geometry(c);
    const int ox = g.flipX ? kPiece - 1 - x : x;
    const int oy = g.flipY ? kPiece - 1 - y : y;
    return CornerPixel(ox, oy, !g.flipY, !g.flipX);
}

// The oval pad that marks where a line leaves a plate.
void Pad(QPainter& p, QPointF c, double rx, double ry)
{
    p.setPen(QPen(kSignalDark, 1.0));
    QRadialGradient g(c + QPointF(-rx * 0.35, -ry * 0.45), std::max(rx, ry) * 1.3);
    g.setColorAt(0.0, kSignalLight);
    g.setColorAt(0.6, kSignal);
    g.setColorAt(1.0, kSignalDark);
    p.setBrush(g);
    p.drawEllipse(c, rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2A, 0x17, 0x05));
    p.drawEllipse(c, rx * 0.38, ry * 0.38);
}

// A filled arrow head given by its three points.
void Head(QPainter& p, QPointF a, QPointF b, QPointF tip)
{
    QLinearGradient g(a, b);
    g.setColorAt(0.0, kSignalLight);
    g.setColorAt(1.0, kSignal);
    Polygon(p, {a, tip, b}, g, kSignalDark);
}

// A plate piece of plate colour whose bevel runs along one edge, 'edgeAt' its outermost pixel row or column.
QImage EdgePiece(int w, int h, Edge edge, int edgeAt)
{
    QImage img = NewPicture(w, h, kPlate, QImage::Format_RGB32);
    PaintPlateEdge(img, img.rect(), edge, edgeAt);
    return img;
}

// A pad where a line leaves a plate: the picture holds the strip of plate edge under it and
// the piece of line that runs off into the gutter.
struct OvalLayout {
    QSize size;
    QRect plate;
    Edge edge;
    int edgeAt;
    QRect line;
    QPointF centre;
    double rx, ry;
};
QImage Oval(const OvalLayout& o)
{
    QImage img = NewPicture(o.size.width(), o.size.height(), kDiagramBack);
    PaintPlateEdge(img, o.plate, o.edge, o.edgeAt);
    QPainter(&img).fillRect(o.line, kSignal);
    Pen p(img);
    Pad(*p, o.centre, o.rx, o.ry);
    return img;
}

// An arrow head inside a plate's edge, pointing into the plate.
QImage ArrowIn(int w, int h, Edge edge, int edgeAt, QPointF a, QPointF b, QPointF tip)
{
    QImage img = NewPicture(w, h, kPlate);
    PaintPlateEdge(img, img.rect(), edge, edgeAt);
    Pen p(img);
    Head(*p, a, b, tip);
    return img;
}
}  // namespace

QImage PlateCorner(Corner c)
{
    QImage img = NewPicture(kPiece, kPiece, kPlate, QImage::Format_RGB32);
    for (int y = 0; y < kPiece; ++y) {
        for (int x = 0; x < kPiece; ++x) {
            QColor col = CornerAt(c, x, y);
            col.setAlpha(255);  // the mask piece carries the rounding
            img.setPixelColor(x, y, col);
        }
    }
    return img;
}

QImage PlateCornerMask(Corner c)
{
    QImage img = NewPicture(kPiece, kPiece, Qt::black, QImage::Format_RGB32);
    for (int y = 0; y < kPiece; ++y) {
        for (int x = 0; x < kPiece; ++x) {
            const int grey = 255 - CornerAt(c, x, y).alpha();
            img.setPixelColor(x, y, QColor(grey, grey, grey));
        }
    }
    return img;
}

QImage PlateLeftEdge()
{
    return EdgePiece(kPiece, kPiece, Edge::Left, 0);
}

QImage PlateRightEdge()
{
    return EdgePiece(kPiece, kPiece, Edge::Right, kPiece - 1);
}

QImage PlateTopStrip()
{
    return EdgePiece(60, 90, Edge::Top, 0);
}

QImage PlateBottomStrip()
{
    return EdgePiece(60, 90, Edge::Bottom, 89);
}

QImage PlateFill()
{
    return NewPicture(60, 90, kPlate, QImage::Format_RGB32);
}

// The joints are opaque and drawn where they straddle a plate edge and the dark gutter
// beside it, so each one carries the strip of plate and line that lies under it.

QImage OvalDown()
{
    // The last 6 plate rows above, the gutter below with the line leaving downwards.
    return Oval({{15, 12}, QRect(0, 0, 15, 6), Edge::Bottom, 5, QRect(6, 6, 4, 6), QPointF(7.5, 6.0), 6.5, 4.5});
}

QImage OvalUp()
{
    // The gutter above with the line leaving upwards, the first 8 plate rows below.
    return Oval({{15, 12}, QRect(0, 4, 15, 8), Edge::Top, 4, QRect(7, 0, 3, 4), QPointF(8.0, 5.0), 6.5, 4.5});
}

QImage OvalEast()
{
    // The last 6 plate columns on the left, the gutter on the right with the line.
    return Oval({{12, 15}, QRect(0, 0, 6, 15), Edge::Right, 5, QRect(6, 6, 6, 3), QPointF(6.0, 7.5), 4.5, 6.5});
}

QImage ArrowDown()
{
    // 13 x 10 inside the top edge of a plate.
    return ArrowIn(13, 10, Edge::Top, 0, QPointF(1.0, 0.5), QPointF(12.0, 0.5), QPointF(6.5, 9.5));
}

QImage ArrowUp()
{
    // 17 x 10 inside the bottom edge of a plate.
    return ArrowIn(17, 10, Edge::Bottom, 9, QPointF(2.5, 9.5), QPointF(14.5, 9.5), QPointF(8.5, 0.5));
}

QImage ArrowRight()
{
    // 10 x 17 inside the left edge of a plate.
    return ArrowIn(10, 17, Edge::Left, 0, QPointF(0.5, 2.5), QPointF(0.5, 14.5), QPointF(9.5, 8.5));
}

QImage JointRight(bool endOfVoice)
{
    // 16 x 17 over two neighbouring plates: the right edge of the left one (columns 0-5),
    // the 4-pixel gutter, the left edge of the right one (columns 10-15).
    QImage img = NewPicture(16, 17, kDiagramBack);
    PaintPlateEdge(img, QRect(0, 0, 6, 17), Edge::Right, 5);
    PaintPlateEdge(img, QRect(10, 0, 6, 17), Edge::Left, 10);
    Pen p(img);
    Pad(*p, QPointF(4.5, 8.5), 4.0, 6.0);
    Head(*p, QPointF(8.5, 2.5), QPointF(8.5, 14.5), QPointF(15.5, 8.5));
    if (endOfVoice) {
        // The voice ends here and the effects chain begins: a second, lighter chevron.
        p->setPen(QPen(kSignalLight, 1.4, Qt::SolidLine, Qt::RoundCap));
        p->drawLine(QPointF(10.0, 5.5), QPointF(13.0, 8.5));
        p->drawLine(QPointF(13.0, 8.5), QPointF(10.0, 11.5));
    }
    return img;
}

QImage EnvelopePlate(int w, int h)
{
    // A recessed screen: the envelope graph covers (10, 10) to (w - 10, h - 10).
    QImage img = NewPicture(w, h, kPlate);
    Pen p(img);
    const QRectF bezel(3.5, 3.5, w - 7.0, h - 7.0);
    p->setPen(QPen(QColor(0x0E, 0x1A, 0x36), 1.0));
    p->setBrush(QColor(0x17, 0x2B, 0x58));
    p->drawRoundedRect(bezel, 4.0, 4.0);
    p->setPen(QPen(QColor(0x3A, 0x5A, 0x98), 1.0));
    p->drawLine(QPointF(6.0, h - 3.5), QPointF(w - 6.0, h - 3.5));
    p->drawLine(QPointF(w - 3.5, 6.0), QPointF(w - 3.5, h - 6.0));
    const QRectF screen(8.0, 8.0, w - 16.0, h - 16.0);
    QLinearGradient g(screen.topLeft(), screen.bottomLeft());
    g.setColorAt(0.0, QColor(0x04, 0x0B, 0x1A));
    g.setColorAt(1.0, QColor(0x08, 0x14, 0x2C));
    p->setPen(QPen(QColor(0x02, 0x05, 0x0C), 1.0));
    p->setBrush(g);
    p->drawRect(screen.adjusted(0.5, 0.5, -0.5, -0.5));
    // Faint graticule under the graph.
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QColor(0x12, 0x24, 0x44));
    for (int x = 30; x < w - 10; x += 20) p->drawLine(x, 10, x, h - 11);
    for (int y = 10 + 58 / 4; y < h - 10; y += 58 / 4) p->drawLine(10, y, w - 11, y);
    return img;
}

}  // namespace SkinRecipes
