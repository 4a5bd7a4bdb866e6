// Test support for the custom controls: synthesized mouse, wheel and key events,
// a folder of small known skin pictures, and rendering a control to an image.
#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

#include "support/ui/stand_in_resources.h"

namespace ControlTest {

// Mouse events at control coordinates, delivered through the application
// (so that unhandled events travel to the parent as they would on screen).
void Press(QWidget* w, int x, int y, Qt::MouseButton button = Qt::LeftButton);
void DoubleClick(QWidget* w, int x, int y);
void Drag(QWidget* w, int x, int y, Qt::MouseButton held = Qt::LeftButton);
void Release(QWidget* w, int x, int y, Qt::MouseButton button = Qt::LeftButton);
// Press, then release at the same or another point.
void Click(QWidget* w, int x, int y, int releaseX, int releaseY);
// One wheel notch with Qt's sign: positive is away from the user (up).
// Returns whether the control or one of its parents accepted the event.
bool Wheel(QWidget* w, int qtDeltaY, int x = 1, int y = 1);
// Returns whether the control or one of its parents accepted the key.
bool Key(QWidget* w, int qtKey, const QString& text = {});

// What the widget shows, painted into an image of its size.
QImage Render(QWidget* w);
QRgb At(const QImage& img, int x, int y);

// Colours of the fixture pictures (each picture is one flat colour unless noted).
namespace Colour {
constexpr QRgb SlidHL = 0xFF102030, SlidHR = 0xFF203040, SlidHX = 0xFFE0E000;
constexpr QRgb SlidVT = 0xFF301020, SlidVB = 0xFF402030, SlidVX = 0xFF00E0E0;
constexpr QRgb SmallArr = 0xFFFF00FF, LedOff = 0xFF400000, LedOn = 0xFFFF2020;
constexpr QRgb Lcd = 0xFF003300, SkinAm = 0xFF505050;
constexpr QRgb HkL = 0xFF111111, HkR = 0xFF222222, HkC = 0xFF333333, HkX = 0xFFAA5500;
constexpr QRgb WheelTrack = 0xFF0000AA, WheelThumb = 0xFFAAAAFF;
constexpr QRgb BarrRight = 0xFF10A010, BarrRightDn = 0xFF107010, BarrLeft = 0xFFA01010, BarrLeftDn = 0xFF701010;
constexpr QRgb ArrowL = 0xFFFFA000, ArrowR = 0xFF00A0FF;
constexpr QRgb Led0 = 0xFF202020, Led1 = 0xFF20FF20;
constexpr QRgb Octave = 0xFFF0F0F0;
constexpr QRgb EnvBk = 0xFF101010, EnvBkMark = 0xFF0080FF;  // mark at (10, 10)
constexpr QRgb PanelFill = 0xFF445566;
}  // namespace Colour

// Points the Resources folder at a temporary folder of small pictures of known
// sizes and colours for the life of the object, then restores it.
class SkinFixture : public StandInResources
{
public:
    SkinFixture();
};

// Records every emission of a signal as "name arg1 arg2 ..." in a log.
using EventLog = std::vector<std::string>;
inline std::string ArgText(int v)
{
    return std::to_string(v);
}
inline std::string ArgText(bool v)
{
    return v ? "true" : "false";
}
template <class Sender, class... Args>
void Record(EventLog& log, Sender* sender, void (Sender::*signal)(Args...), const std::string& name)
{
    QObject::connect(sender, signal, [&log, name](Args... args) {
        std::string line = name;
        ((line += " " + ArgText(args)), ...);
        log.push_back(line);
    });
}

// Solid picture helper.
QImage Solid(int w, int h, QRgb colour, QImage::Format format = QImage::Format_RGB32);

// Fills the knob frames with 51 x 51 pictures whose colour encodes the frame
// (red = frame number x 4), so a pixel tells which frame was drawn.
void FillKnobFrames();
int FrameOfColour(QRgb c);

// Fresh editor state and control preferences (wheel step 1, circular knobs).
void ResetEditor();

}  // namespace ControlTest
