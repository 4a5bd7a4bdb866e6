// UserStart: the executable's start inside the test's process.
#include "support/ui/user_start.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "app/application.h"
#include "app/splash_window.h"
#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "progedit/program_window.h"

namespace UserStart {

std::string Platform()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const std::string size =
        screen ? std::to_string(screen->size().width()) + " x " + std::to_string(screen->size().height()) : "none";
    const QString platform = QGuiApplication::platformName();
    if (platform == "xcb")
        return "the X server at DISPLAY " + qEnvironmentVariable("DISPLAY").toStdString() + " (screen " + size + ")";
    std::string text = "the " + platform.toStdString() + " platform (screen " + size + ")";
    if (platform == "offscreen")
        text += qEnvironmentVariableIsEmpty("DISPLAY") ? ": no X server (DISPLAY is not set)"
                                                       : ": an X server is set, but not asked for";
    return text;
}

namespace {
// Runs the event loop, as the running editor does, until the condition holds or ms have passed.
bool RunUntil(const std::function<bool()>& condition, int ms)
{
    QEventLoop loop;
    QTimer look;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        if (condition() || waited.elapsed() > ms) loop.quit();
    });
    look.start(10);
    if (!condition()) loop.exec();
    return condition();
}
}  // namespace

bool Start(int modelCode)
{
    // A user who has started the editor before: the model's variant is in the settings.
    if (Q_Declar::RUVKEY == 0) Q_Declar::RUVKEY = 1;
    RovovezEdition::Start(modelCode);
    // The splash counts its ticks to 7 and closes, which takes it away.
    return RunUntil(
        [] {
            const QMQ* main = QMQ::existing();
            return !intr::existing() && main && main->isVisible();
        },
        60000);
}

void Stop()
{
    for (auto& window : ModPop::PrgWin) {
        delete window;
        window = nullptr;
    }
    delete intr::existing();
    if (QMQ* main = QMQ::existing()) main->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace UserStart
