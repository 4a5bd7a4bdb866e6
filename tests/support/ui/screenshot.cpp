// Screenshot: grabbing a window to a picture and, on request, to a file.
#include "support/ui/screenshot.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace Screenshot {

namespace {
void Keep(const QImage& picture, const std::string& name)
{
    const QByteArray folder = qgetenv("RV_SHOTS_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        picture.save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) + ".png");
    }
}
}  // namespace

QImage Take(QWidget* window, const std::string& name)
{
    const QImage picture = window->grab().toImage();
    Keep(picture, name);
    return picture;
}

void Screen(const std::string& name)
{
    if (qEnvironmentVariableIsEmpty("RV_SHOTS_DIR")) return;
    // A window just shown is on the screen once the platform has exposed it and it has painted:
    // a picture taken sooner shows what was there before.
    QElapsedTimer waited;
    waited.start();
    const auto allExposed = [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && (!window->windowHandle() || !window->windowHandle()->isExposed())) return false;
        return true;
    };
    while (!allExposed() && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage picture = screen ? screen->grabWindow(0).toImage() : QImage();
    if (!picture.isNull()) Keep(picture, name);
}

}  // namespace Screenshot
