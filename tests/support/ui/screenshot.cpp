// Screenshot: grabbing a window to a picture and, on request, to a file.
#include "support/ui/screenshot.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

namespace Screenshot {

QImage Take(QWidget* window, const std::string& name)
{
    const QImage picture = window->grab().toImage();
    const QByteArray folder = qgetenv("RV_SHOTS_DIR");
    if (!folder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(folder));
        picture.save(QString::fromLocal8Bit(folder) + "/" + QString::fromStdString(name) + ".png");
    }
    return picture;
}

}  // namespace Screenshot
