// HelpPage: where the help file is, and opening it.
#include "core/help_page.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include "core/app_folders.h"
#include "core/user_notice.h"

namespace HelpPage {

std::string Path()
{
    return AppFolders::Join(AppFolders::ResourcesFolder(), "README.md");
}

bool Exists()
{
    return QFileInfo(QString::fromStdString(Path())).isFile();
}

bool Open()
{
    const std::string path = Path();
    if (!Exists()) {
        UserNotice::Tell("The help of Rovovez Pelvarin, \"" + path +
                         "\", is not there. It comes with the editor: install the editor again to have it.");
        return false;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)))) return true;
    UserNotice::Tell("No program could be started to show the help of Rovovez Pelvarin. The help is the file \"" +
                     path + "\": open it with a web browser or a text viewer.");
    return false;
}

}  // namespace HelpPage
