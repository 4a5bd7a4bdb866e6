// Skin artwork: the palette and drawing helpers shared by every generated skin picture.
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <initializer_list>

namespace SkinArt {

// The panel plate and the diagram around it.
inline const QColor kPlate{0x1E, 0x37, 0x6D};        // face of every skinned plate
inline const QColor kDiagramBack{0x00, 0x00, 0x2F};  // flow-diagram background between the plates
inline const QColor kSignal{0xE7, 0xAD, 0x58};       // signal lines and their joints
inline const QColor kSignalDark{0x8A, 0x5E, 0x22};   // shaded side of the joints
inline const QColor kSignalLight{0xFF, 0xE2, 0xA8};  // lit side of the joints

// Plate edge, outermost pixel first: the raised bevel lit from the top left.
inline constexpr int kBevel = 5;
inline const QColor kLitEdge[kBevel] = {
    {0x08, 0x11, 0x28}, {0x64, 0x86, 0xC6}, {0x48, 0x69, 0xA8}, {0x31, 0x50, 0x8D}, {0x24, 0x42, 0x7C}};
inline const QColor kShadeEdge[kBevel] = {
    {0x08, 0x11, 0x28}, {0x0E, 0x1C, 0x3D}, {0x13, 0x26, 0x50}, {0x18, 0x2E, 0x5E}, {0x1B, 0x33, 0x66}};
inline constexpr double kCornerRadius = 7.0;  // rounding of the plate's corners

// Which edge of a plate a piece of artwork lies on.
enum class Edge { Top, Bottom, Left, Right };

// A new picture of the given size, filled with a colour (never left uninitialised).
QImage NewPicture(int w, int h, const QColor& fill, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// Colour of the plate at a distance (in whole pixels) inward from one of its straight edges.
QColor PlateAt(Edge edge, int inset);

// Colour of the plate near a rounded corner: x, y are pixel offsets from the corner's outer
// point towards the plate's inside, and the corner is lit when both of its edges are lit.
// Alpha is the plate's coverage of that pixel (0 outside the rounding).
QColor CornerPixel(int x, int y, bool litHorizontal, bool litVertical);

// Paints the strip of plate edge that a connector picture straddles: the rectangle r of the
// picture holds the plate, its edge on the given side at offset 'edgeAt' (the first plate pixel
// row or column counted in picture coordinates, or the last one for bottom and right edges).
void PaintPlateEdge(QImage& img, const QRect& r, Edge edge, int edgeAt);

// Antialiased painter over an image, with the usual settings of the skin.
class Pen
{
public:
    explicit Pen(QImage& img);
    QPainter& operator*() { return p_; }
    QPainter* operator->() { return &p_; }

private:
    QPainter p_;
};

// Mixes two colours, t = 0 gives a, t = 1 gives b.
QColor Mix(const QColor& a, const QColor& b, double t);

// A lit metal disc (knob cap, LED body) of radius r centred at c.
void MetalDisc(QPainter& p, QPointF c, double r, const QColor& light, const QColor& dark);

// A round LED of radius r at c: lit glows in 'on', unlit shows a dark lens of the same hue.
void Led(QPainter& p, QPointF c, double r, const QColor& on, bool lit);

// A closed polygon through the points, filled and outlined with a one-pixel pen.
void Polygon(QPainter& p, std::initializer_list<QPointF> points, const QBrush& fill, const QColor& edge);

// A raised rectangular key face (buttons, thumbs) with a one-pixel bevel.
void RaisedFace(QPainter& p, const QRectF& r, const QColor& face, bool pressed, double radius = 2.0);

}  // namespace SkinArt
