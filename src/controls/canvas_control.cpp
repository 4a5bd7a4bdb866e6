// CanvasControl: Qt events turned into the canvas events of the custom controls.
#include "controls/canvas_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

CanvasControl::CanvasControl(QWidget* parent) : QWidget(parent) {}

void CanvasControl::Open()
{
    if (opened_) return;
    opened_ = true;
    Event_Open();
}

void CanvasControl::reDraw(bool)
{
    update();
}

void CanvasControl::reDrawRect(int x, int y, int width, int height, bool)
{
    update(x, y, width, height);
}

bool CanvasControl::Event_MouseDown(int, int)
{
    return false;
}
void CanvasControl::Event_MouseDrag(int, int) {}
void CanvasControl::Event_MouseUp(int, int) {}
bool CanvasControl::Event_MouseWheel(int, int, int, int)
{
    return false;
}
bool CanvasControl::Event_KeyDown(int)
{
    return false;
}
void CanvasControl::Event_Paint(QPainter&) {}

void CanvasControl::showEvent(QShowEvent* event)
{
    Open();
    QWidget::showEvent(event);
}

void CanvasControl::paintEvent(QPaintEvent*)
{
    Open();
    QPainter g(this);
    Event_Paint(g);
}

bool CanvasControl::ContextualPress(const QMouseEvent& event)
{
    if (event.button() == Qt::RightButton) return true;
#ifdef Q_OS_MACOS
    // Control-click is the contextual click there (Qt reports Control as Meta).
    if (event.button() == Qt::LeftButton && (event.modifiers() & Qt::MetaModifier)) return true;
#endif
    return false;
}

void CanvasControl::Press(QMouseEvent* event)
{
    Open();
    const Qt::MouseButton button = event->button();
    const bool contextual = ContextualPress(*event);
    event->accept();
    if (button != Qt::LeftButton && !contextual) return;
    // A second button pressed during a drag does not start another press.
    if (taken_ && pressButton_ != Qt::NoButton) return;
    contextual_ = contextual;
    const QPoint p = event->position().toPoint();
    const bool taken = Event_MouseDown(p.x(), p.y());
    contextual_ = false;
    taken_ = taken;
    pressButton_ = taken ? button : Qt::NoButton;
}

void CanvasControl::mousePressEvent(QMouseEvent* event)
{
    Press(event);
}

// Each press of a double click counts as a press of its own.
void CanvasControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    Press(event);
}

void CanvasControl::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!taken_ || !(event->buttons() & pressButton_)) return;
    const QPoint p = event->position().toPoint();
    Event_MouseDrag(p.x(), p.y());
}

void CanvasControl::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!taken_ || event->button() != pressButton_) return;
    taken_ = false;
    pressButton_ = Qt::NoButton;
    const QPoint p = event->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}

void CanvasControl::wheelEvent(QWheelEvent* event)
{
    Open();
    QPoint delta = event->angleDelta();
    if (delta.isNull()) delta = event->pixelDelta();
    const QPoint p = event->position().toPoint();
    // Qt counts away from the user as positive; the controls count down as positive.
    const bool handled = Event_MouseWheel(p.x(), p.y(), -delta.x(), -delta.y());
    event->setAccepted(handled);
}

void CanvasControl::keyPressEvent(QKeyEvent* event)
{
    Open();
    const bool handled = Event_KeyDown(CanvasKeyCode(*event));
    event->setAccepted(handled);
}

int CanvasKeyCode(const QKeyEvent& event)
{
    switch (event.key()) {
        case Qt::Key_Left:
            return CanvasControl::KeyLeft;
        case Qt::Key_Right:
            return CanvasControl::KeyRight;
        case Qt::Key_Up:
            return CanvasControl::KeyUp;
        case Qt::Key_Down:
            return CanvasControl::KeyDown;
        default:
            break;
    }
    const QByteArray text = event.text().toUtf8();
    return text.isEmpty() ? 0 : static_cast<unsigned char>(text[0]);
}
