// WindowFront: showing, raising and activating a window, and keeping every window on its screen.
#include "controls/window_front.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace WindowFront {
namespace {

// The windows that are placed: everything the user sees as a window of its own.
bool Placed(const QWidget* w)
{
    if (!w || !w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) return false;
    return !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool Frameless(const QWidget* w)
{
    return w->windowFlags() & Qt::FramelessWindowHint;
}

QMargins FrameOf(const QWidget* w)
{
    const QRect frame = w->frameGeometry(), inside = w->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// The frame the platform draws around window: its own when known, else the largest one of the
// windows already shown (a window manager adds its frame only once a window is on the screen).
QMargins Frame(const QWidget* window)
{
    if (Frameless(window)) return {};
    QMargins frame = FrameOf(window);
    if (!frame.isNull()) return frame;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || !other->isVisible() || !Placed(other) || Frameless(other)) continue;
        const QMargins m = FrameOf(other);
        frame = QMargins(std::max(frame.left(), m.left()), std::max(frame.top(), m.top()),
                         std::max(frame.right(), m.right()), std::max(frame.bottom(), m.bottom()));
    }
    return frame;
}

constexpr const char* kCentred = "rvOpensCentred";

// The inside of a window of that size (without its frame) with its frame centred on screen.
QRect CentredOn(const QScreen* screen, QSize size, const QMargins& frame)
{
    QRect outer = QRect(QPoint(), size).marginsAdded(frame);
    outer.moveCenter(screen->availableGeometry().center());
    return QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size);
}

// Where the inside of the window goes when nothing placed it: centred over the window it belongs
// to, or on its screen.
QRect DefaultPlace(const QWidget* window, const QMargins& frame)
{
    QRect inside(QPoint(), window->size());
    const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible()) {
        inside.moveCenter(owner->geometry().center());
    } else if (const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen()) {
        inside = CentredOn(screen, inside.size(), frame);
    }
    return inside;
}

// One dimension: a length bigger than room shrinks to it within [least, most], then the start
// moves back into [from, from + room).
void Fit(int& start, int& length, int extra, int least, int most, int from, int room)
{
    if (length + extra > room) length = std::clamp(room - extra, least, std::max(least, most));
    start = std::max(std::min(start, from + room - (length + extra)), from);
}

class Keeper : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A spontaneous show is the platform's (a minimised window restored): it stays where it was.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType())
            if (auto* w = static_cast<QWidget*>(watched); w->isWindow()) FitOnScreen(w);
        return false;
    }
};

}  // namespace

void Show(QWidget* window)
{
    if (!window) return;
    if (window->isVisible()) FitOnScreen(window);
    window->show();
    window->raise();
    window->activateWindow();
}

void KeepWindowsOnScreen()
{
    static QPointer<Keeper> keeper;
    if (keeper || !qApp) return;
    keeper = new Keeper(qApp);
    qApp->installEventFilter(keeper);
}

void OpensCentred(QWidget* window)
{
    if (window) window->setProperty(kCentred, true);
}

void FitOnScreen(QWidget* window)
{
    if (!Placed(window)) return;
    // A position given before the window was made is its frame's; the framework turns it into
    // the inside's once it knows the frame, at the next change of size at the latest: now.
    if (window->testAttribute(Qt::WA_Moved)) window->resize(window->size());
    const QMargins frame = Frame(window);
    QRect inside = window->testAttribute(Qt::WA_Moved) ? window->geometry() : DefaultPlace(window, frame);
    if (window->property(kCentred).toBool() && QGuiApplication::primaryScreen()) {
        window->setProperty(kCentred, QVariant());
        inside = CentredOn(QGuiApplication::primaryScreen(), window->size(), frame);
    }
    const QScreen* screen = QGuiApplication::screenAt(inside.center());
    if (!screen) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();

    // The frame's top-left corner and the inside's size, fitted.
    int left = inside.left() - frame.left(), top = inside.top() - frame.top();
    int width = inside.width(), height = inside.height();
    Fit(left, width, frame.left() + frame.right(), window->minimumWidth(), window->maximumWidth(), area.left(),
        area.width());
    Fit(top, height, frame.top() + frame.bottom(), window->minimumHeight(), window->maximumHeight(), area.top(),
        area.height());
    const QRect fitted(left + frame.left(), top + frame.top(), width, height);
    if (fitted != window->geometry() || !window->testAttribute(Qt::WA_Moved)) window->setGeometry(fitted);
}

}  // namespace WindowFront
