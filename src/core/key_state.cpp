// Key state of the computer keyboard, kept from the application's key events.
#include "core/key_state.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <array>

#include "core/test_reset.h"

namespace KeyState {
namespace {

std::array<bool, 257> held{};
bool modifierHeld = false;
void (*lostHandler)() = nullptr;

// The character code a key stands for: letters by the key itself (lower case), so that a letter
// pressed plainly and released with Control or Shift held is still seen to come up.
int CodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'a' + (key - Qt::Key_A);
    if (key == Qt::Key_Space) return ' ';
    const QString text = event->text().toLower();
    if (text.size() != 1) return -1;
    const int code = text.at(0).unicode();
    return code >= 0 && code < static_cast<int>(held.size()) ? code : -1;
}

void Lost()
{
    ReleaseAll();
    if (lostHandler) lostHandler();
}

class Watcher : public QObject
{
public:
    explicit Watcher(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        Seen(event);
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

bool Install(void (*whenLost)())
{
    static bool installed = false;
    lostHandler = whenLost;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (installed || !app) return false;
    installed = true;
    app->installEventFilter(new Watcher(app));
    // Losing the keyboard means no key is held any more, and nothing may keep sounding.
    QObject::connect(app, &QGuiApplication::applicationStateChanged, app, [](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) Lost();
    });
    QObject::connect(app, &QGuiApplication::focusWindowChanged, app, [](QWindow* window) {
        if (!window) Lost();
    });
    return true;
}

void Seen(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return;
    auto* key = static_cast<const QKeyEvent*>(event);
    // The same event reaches the watch once per object it is offered to; the state is the same each time.
    modifierHeld = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    const int code = CodeOf(key);
    if (code >= 0 && !key->isAutoRepeat()) held[code] = event->type() == QEvent::KeyPress;
}

bool IsHeld(int code)
{
    return code >= 0 && code < static_cast<int>(held.size()) && held[code];
}

bool OptionOrCommandHeld()
{
    return modifierHeld;
}

void ReleaseAll()
{
    held.fill(false);
    modifierHeld = false;
}

void Set(int code, bool down)
{
    if (code >= 0 && code < static_cast<int>(held.size())) held[code] = down;
}

void SetOptionOrCommand(bool down)
{
    modifierHeld = down;
}

}  // namespace KeyState

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { KeyState::ReleaseAll(); });
}  // namespace
