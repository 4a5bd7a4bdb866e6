// Skin artwork: palette and drawing helpers shared by the generated skin pictures.
#include "skin_art.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace SkinArt {

QImage NewPicture(int w, int h, const QColor& fill, QImage::Format format)
{
    QImage img(w, h, format);
    img.fill(fill);
    return img;
}

QColor PlateAt(Edge edge, int inset)
{
    if (inset < 0 || inset >= kBevel) return kPlate;
    const bool lit = edge == Edge::Top || edge == Edge::Left;
    return lit ? kLitEdge[inset] : kShadeEdge[inset];
}

QColor CornerPixel(int x, int y, bool litHorizontal, bool litVertical)
{
    const double r = kCornerRadius;
    const double cx = x + 0.5, cy = y + 0.5;
    // Nearer to the horizontal edge (top or bottom) than to the vertical one?
    const bool horizontal = y <= x;
    const bool lit = horizontal ? litHorizontal : litVertical;
    double inset;
    double coverage = 1.0;
    if (cx < r && cy < r) {
        const double d = std::hypot(r - cx, r - cy);
        inset = r - d;
        coverage = std::clamp(r - d + 0.5, 0.0, 1.0);
    } else {
        inset = horizontal ? y : x;
    }
    const int step = static_cast<int>(std::floor(std::max(0.0, inset)));
    QColor c = PlateAt(lit ? Edge::Top : Edge::Bottom, step);
    c.setAlphaF(coverage);
    return c;
}

void PaintPlateEdge(QImage& img, const QRect& r, Edge edge, int edgeAt)
{
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            int inset = 0;
            switch (edge) {
                case Edge::Top:
                    inset = y - edgeAt;
                    break;
                case Edge::Bottom:
                    inset = edgeAt - y;
                    break;
                case Edge::Left:
                    inset = x - edgeAt;
                    break;
                case Edge::Right:
                    inset = edgeAt - x;
                    break;
            }
            if (inset >= 0) img.setPixelColor(x, y, PlateAt(edge, inset));
        }
    }
}

Pen::Pen(QImage& img) : p_(&img)
{
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    auto m = [t](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()), m(a.alpha(), b.alpha()));
}

void MetalDisc(QPainter& p, QPointF c, double r, const QColor& light, const QColor& dark)
{
    QRadialGradient g(c, r, c + QPointF(-r * 0.45, -r * 0.55));
    g.setColorAt(0.0, light);
    g.setColorAt(1.0, dark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void Led(QPainter& p, QPointF c, double r, const QColor& on, bool lit)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x05, 0x08, 0x10));
    p.drawEllipse(c, r + 1.0, r + 1.0);  // bezel
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.35), r * 1.2);
    if (lit) {
        g.setColorAt(0.0, Mix(on, Qt::white, 0.75));
        g.setColorAt(0.45, on);
        g.setColorAt(1.0, on.darker(170));
    } else {
        const QColor dim = Mix(on, QColor(0x10, 0x10, 0x14), 0.8);
        g.setColorAt(0.0, Mix(dim, Qt::white, 0.25));
        g.setColorAt(1.0, dim.darker(160));
    }
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void Polygon(QPainter& p, std::initializer_list<QPointF> points, const QBrush& fill, const QColor& edge)
{
    QPainterPath path;
    auto it = points.begin();
    path.moveTo(*it);
    for (++it; it != points.end(); ++it) path.lineTo(*it);
    path.closeSubpath();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(fill);
    p.drawPath(path);
}

void RaisedFace(QPainter& p, const QRectF& r, const QColor& face, bool pressed, double radius)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, pressed ? face.darker(130) : face.lighter(135));
    g.setColorAt(1.0, pressed ? face.darker(105) : face.darker(125));
    p.setPen(QPen(QColor(0x06, 0x0A, 0x16), 1.0));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    if (!pressed) {
        p.setPen(QPen(face.lighter(170), 1.0));
        p.drawLine(QPointF(r.left() + radius, r.top() + 1.5), QPointF(r.right() - radius, r.top() + 1.5));
    }
}

}  // namespace SkinArt
