// Skin recipes for the knobs: the small-knob pictures, their mask and background, and the large strip.
#include <QRadialGradient>
#include <cmath>

#include "skin_art.h"
#include "skin_recipes.h"

namespace SkinRecipes {
namespace {
using namespace SkinArt;

constexpr double kPi = 3.14159265358979323846;
constexpr double kStartDeg = 35.0;  // sweep starts 35 degrees clockwise from straight down
constexpr double kStepDeg = 5.18;   // one knob position
constexpr double kRingRadius = 18.5;
constexpr double kBodyRadius = 14.0;
constexpr double kMaskRadius = 20.5;

// Direction of a knob angle measured clockwise on screen from straight down.
QPointF Direction(double screenDeg)
{
    const double a = screenDeg * kPi / 180.0;
    return {-std::sin(a), std::cos(a)};
}

// Qt arc angles run counter-clockwise from three o'clock, in sixteenths of a degree.
int QtAngle(double screenDeg)
{
    return static_cast<int>(std::lround((-90.0 - screenDeg) * 16.0));
}

// One knob at position k, centred at c, every length in units of u pixels.
void DrawKnob(QPainter& p, QPointF c, double u, int k)
{
    const double turn = kStartDeg + kStepDeg * k;
    const double ring = kRingRadius * u;
    const QRectF ringBox(c.x() - ring, c.y() - ring, 2 * ring, 2 * ring);

    // Scale: the dark track of the whole sweep, then the lit part up to the value.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x0B, 0x15, 0x30), 3.2 * u, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ringBox, QtAngle(kStartDeg), -290 * 16);
    if (k > 0) {
        p.setPen(QPen(kSignal, 3.2 * u, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(ringBox, QtAngle(kStartDeg), QtAngle(turn) - QtAngle(kStartDeg));
    }
    // End marks of the sweep.
    p.setPen(QPen(QColor(0x9F, 0xB4, 0xDA), 1.0 * u, Qt::SolidLine, Qt::FlatCap));
    for (double end : {kStartDeg, kStartDeg + 290.0}) {
        const QPointF d = Direction(end);
        p.drawLine(c + d * (ring - 2.0 * u), c + d * (ring + 2.0 * u));
    }

    // Body: soft shadow, knurled rim, dished cap.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawEllipse(c + QPointF(0.6 * u, 1.2 * u), kBodyRadius * u + 0.4 * u, kBodyRadius * u + 0.4 * u);
    MetalDisc(p, c, kBodyRadius * u, QColor(0x8A, 0x96, 0xB0), QColor(0x1A, 0x21, 0x33));
    p.setPen(QPen(QColor(0x05, 0x08, 0x10), 0.8 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, kBodyRadius * u, kBodyRadius * u);
    QRadialGradient cap(c + QPointF(2.5 * u, 3.5 * u), 12.0 * u);
    cap.setColorAt(0.0, QColor(0x4A, 0x55, 0x70));
    cap.setColorAt(1.0, QColor(0x22, 0x29, 0x3A));
    p.setPen(QPen(QColor(0x0C, 0x10, 0x1A), 0.6 * u));
    p.setBrush(cap);
    p.drawEllipse(c, 10.5 * u, 10.5 * u);

    // Pointer from the middle of the cap to the rim.
    const QPointF d = Direction(turn);
    p.setPen(QPen(QColor(0, 0, 0, 150), 3.2 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + d * (3.0 * u) + QPointF(0.3 * u, 0.6 * u), c + d * (12.8 * u) + QPointF(0.3 * u, 0.6 * u));
    p.setPen(QPen(QColor(0xF6, 0xF6, 0xF2), 2.4 * u, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + d * (3.0 * u), c + d * (12.8 * u));
}

// Small knob: centred so that the frame build, which drops the top 6 rows, leaves it at (25.5, 20.5).
const QPointF kSmallCentre(25.5, 26.5);
}  // namespace

QImage SmallKnob(int k)
{
    QImage img = NewPicture(51, 51, kPlate);
    Pen p(img);
    DrawKnob(*p, kSmallCentre, 1.0, k);
    return img;
}

QImage SmallKnobMask()
{
    // Black keeps the knob, white lets the background through.
    QImage img = NewPicture(51, 51, Qt::white);
    Pen p(img);
    p->setPen(Qt::NoPen);
    p->setBrush(Qt::black);
    p->drawEllipse(kSmallCentre, kMaskRadius, kMaskRadius);
    return img;
}

QImage SmallKnobBackground(int w, int h)
{
    return NewPicture(w, h, kPlate);
}

QImage LargeKnobStrip(int w, int h)
{
    // Position k occupies x 180 + 200k; its knob sits where the flow panel's 62-pixel
    // rendering puts the centre of a 51-pixel slot (slot x 25.5 is picture x 26.5).
    QImage img = NewPicture(w, h, Qt::transparent);
    Pen p(img);
    const double u = 200.0 / 62.0;
    for (int k = 0; k <= 56; ++k) {
        const double left = 180.0 + 200.0 * k;
        DrawKnob(*p, QPointF(left + 26.5 * u, 20.5 * u), u, k);
    }
    return img;
}

}  // namespace SkinRecipes
