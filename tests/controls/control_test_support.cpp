// Test support for the custom controls.
#include "control_test_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "core/global_state.h"
#include "files/startup_files.h"
#include "skin/knob_frames.h"
#include "skin/skin_pictures.h"

// Events from the window system are "spontaneous", and only those travel on to
// the parent when a control leaves them unhandled; the application lets this
// function deliver a synthesized event the same way.
bool qt_sendSpontaneousEvent(QObject* receiver, QEvent* event)
{
    return QCoreApplication::sendSpontaneousEvent(receiver, event);
}

namespace ControlTest {
namespace {
void SendMouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    const QPointF local(x, y);
    QMouseEvent e(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
}  // namespace

void Press(QWidget* w, int x, int y, Qt::MouseButton button)
{
    SendMouse(w, QEvent::MouseButtonPress, x, y, button, button);
}

void DoubleClick(QWidget* w, int x, int y)
{
    SendMouse(w, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
}

void Drag(QWidget* w, int x, int y, Qt::MouseButton held)
{
    SendMouse(w, QEvent::MouseMove, x, y, Qt::NoButton, held);
}

void Release(QWidget* w, int x, int y, Qt::MouseButton button)
{
    SendMouse(w, QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
}

void Click(QWidget* w, int x, int y, int releaseX, int releaseY)
{
    Press(w, x, y);
    Release(w, releaseX, releaseY);
}

bool Wheel(QWidget* w, int qtDeltaY, int x, int y)
{
    const QPointF local(x, y);
    QWheelEvent e(local, w->mapToGlobal(local), QPoint(), QPoint(0, qtDeltaY), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    e.setAccepted(false);
    qt_sendSpontaneousEvent(w, &e);
    return e.isAccepted();
}

bool Key(QWidget* w, int qtKey, const QString& text)
{
    QKeyEvent e(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    qt_sendSpontaneousEvent(w, &e);
    return e.isAccepted();
}

QImage Render(QWidget* w)
{
    QImage img(w->size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

QRgb At(const QImage& img, int x, int y)
{
    return img.pixel(x, y);
}

QImage Solid(int w, int h, QRgb colour, QImage::Format format)
{
    QImage img(w, h, format);
    img.fill(QColor::fromRgba(colour));
    return img;
}

SkinFixture::SkinFixture()
{
    using namespace Colour;
    Put("slidHL.bmp", Solid(120, 18, SlidHL));
    Put("slidHR.bmp", Solid(69, 18, SlidHR));
    Put("slidHX.bmp", Solid(20, 18, SlidHX));
    Put("slidVT.bmp", Solid(18, 120, SlidVT));
    Put("slidVB.bmp", Solid(18, 69, SlidVB));
    Put("slidVX.bmp", Solid(18, 20, SlidVX));
    Put("SmallArr.png", Solid(9, 8, SmallArr));
    Put("LedOvR0.png", Solid(14, 14, LedOff));
    Put("LedOvR1.png", Solid(14, 14, LedOn));
    Put("LCD.bmp", Solid(184, 25, Lcd));
    Put("SkinAm.bmp", Solid(60, 90, SkinAm));
    Put("SlidHKL.png", Solid(20, 18, HkL));
    Put("SlidHKR.png", Solid(20, 18, HkR));
    Put("SlidHKC.bmp", Solid(20, 18, HkC));
    Put("SlidHKX.bmp", Solid(44, 17, HkX));
    Put("SliderVBlue.bmp", Solid(19, 90, WheelTrack));
    Put("ThumbBlue.bmp", Solid(11, 20, WheelThumb));
    // The LCD strip: a different blue in every one of its first 240 columns.
    QImage lcd(260, 22, QImage::Format_RGB32);
    for (int x = 0; x < lcd.width(); ++x)
        for (int y = 0; y < lcd.height(); ++y) lcd.setPixel(x, y, qRgb(0, y, x < 240 ? x : 255));
    Put("MoLCD.bmp", lcd);
    Put("barrright.bmp", Solid(28, 14, BarrRight));
    Put("barrrightdn.bmp", Solid(28, 14, BarrRightDn));
    Put("barrLeft.bmp", Solid(28, 14, BarrLeft));
    Put("barrleftdn.bmp", Solid(28, 14, BarrLeftDn));
    Put("Arrowleft.png", Solid(28, 31, ArrowL));
    Put("Arrowright.png", Solid(28, 31, ArrowR));
    Put("LED_Ch0.bmp", Solid(12, 12, Led0));
    Put("LED_Ch1.bmp", Solid(12, 12, Led1));
    Put("OctaveSM127.bmp", Solid(263, 30, Octave));
    QImage env = Solid(220, 78, EnvBk);
    env.setPixel(10, 10, EnvBkMark);
    Put("EnvBk.bmp", env);
}

void FillKnobFrames()
{
    for (int k = 0; k < 58; ++k)
        GraphicsMod::KNOBimg.Get()[static_cast<std::size_t>(k)] = Solid(51, 51, qRgb(k * 4, 77, 99));
}

int FrameOfColour(QRgb c)
{
    return qGreen(c) == 77 && qBlue(c) == 99 ? qRed(c) / 4 : -1;
}

void ResetEditor()
{
    Q_Declar::ResetAll();
    Pref_Module::Pref_Control.fill(0);
    Pref_Module::Pref_Control[0] = 1;
    for (auto& f : GraphicsMod::KNOBimg.Get()) f = QImage();
}

}  // namespace ControlTest
