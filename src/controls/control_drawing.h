// Drawing helpers shared by the custom controls: fonts in pixels, exact pixel
// lines and frames, rounded fills, clamped colours, skin pictures.
#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <optional>
#include <string>

namespace ControlDraw {

// The captions' font ("System"), sized in pixels; size 0 keeps the default size.
QFont CaptionFont(int pixelSize, bool bold = false);

// An opaque colour from #RRGGBB.
inline QColor Hex(unsigned rgb)
{
    return QColor::fromRgb(0xFF000000u | rgb);
}
// An opaque colour whose components are brought into 0-255.
QColor ClampedRgb(int r, int g, int b);

// One-pixel lines that include both end points; only horizontal or vertical.
void Line(QPainter& g, int x1, int y1, int x2, int y2, const QColor& c);
void Pixel(QPainter& g, int x, int y, const QColor& c);
// The outline of a w x h rectangle, exactly w x h pixels.
void FrameRect(QPainter& g, int x, int y, int w, int h, const QColor& c);
void FillRect(QPainter& g, int x, int y, int w, int h, const QColor& c);
// A filled rectangle with rounded corners, arcW x arcH being the corner arcs.
void FillRoundRect(QPainter& g, int x, int y, int w, int h, int arcW, int arcH, const QColor& c);
void FillOval(QPainter& g, int x, int y, int w, int h, const QColor& c);

// Text with its left end at x and its baseline at y.
void Text(QPainter& g, double x, double y, const std::string& text);

// A new picture of w x h, filled (transparent unless a ground colour is given).
QImage NewPicture(int w, int h, const QColor& fill = Qt::transparent);

// The background of a value menu box, width x 18: a black box in a two-tone frame with
// the small menu arrow at its right end (the value text is drawn over it).
QImage MenuFieldPicture(int width);

// A skin picture of the Resources folder; null when missing (drawing a null
// picture draws nothing).
const QImage& Skin(const char* fileName);

// Whether the application is drawn in dark mode (tests may force either).
bool IsDarkMode();
void ForceDarkMode(std::optional<bool> dark);

// Whether a point in a control's coordinates lies on the control (edges included):
// a release counts as a click only there.
inline bool Inside(const QWidget& w, int x, int y)
{
    return x >= 0 && x <= w.width() && y >= 0 && y <= w.height();
}

}  // namespace ControlDraw
