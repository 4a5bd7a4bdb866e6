// Key state of the computer keyboard, kept from the application's key events.
#include "core/key_state.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <array>

namespace KeyState {
namespace {

std::array<bool, 257> held{};

int CodeOf(const QKeyEvent* event)
{
    const QString text = event->text().toLower();
    if (text.size() != 1) return -1;
    const int code = text.at(0).unicode();
    return code >= 0 && code < static_cast<int>(held.size()) ? code : -1;
}

class Watcher : public QObject
{
public:
    explicit Watcher(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            const int code = CodeOf(key);
            if (code >= 0 && !key->isAutoRepeat()) held[code] = event->type() == QEvent::KeyPress;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void Install(void (*whenLost)())
{
    static bool installed = false;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (installed || !app) return;
    installed = true;
    app->installEventFilter(new Watcher(app));
    // Losing the keyboard means no key is held any more, and nothing may keep sounding.
    QObject::connect(app, &QGuiApplication::applicationStateChanged, [whenLost](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) return;
        ReleaseAll();
        if (whenLost) whenLost();
    });
}

bool IsHeld(int code)
{
    return code >= 0 && code < static_cast<int>(held.size()) && held[code];
}

void ReleaseAll()
{
    held.fill(false);
}

void Set(int code, bool down)
{
    if (code >= 0 && code < static_cast<int>(held.size())) held[code] = down;
}

}  // namespace KeyState
