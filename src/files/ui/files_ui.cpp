// The platform's Open and Save dialogs and plain message box, installed for the file code.
#include "files/ui/files_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "files/file_dispatcher.h"
#include "files/plain_message.h"

namespace FilesUi {
namespace {

std::optional<std::string> PlatformDialog(int mode, const std::string& title, const FileType& type,
                                          const std::string& suggestedName)
{
    const QString qTitle = QString::fromStdString(title);
    const QString filter = type.DialogFilter();
    const QString path = mode == 2
                             ? QFileDialog::getSaveFileName(QApplication::activeWindow(), qTitle,
                                                            QString::fromStdString(suggestedName), filter)
                             : QFileDialog::getOpenFileName(QApplication::activeWindow(), qTitle, QString(), filter);
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path).toStdString();
}

void PlainMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), QString::fromStdString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

}  // namespace

void Install()
{
    Files_Module::InstallDialogs(PlatformDialog);
    PlainBox::InstallBox(PlainMessage);
}

}  // namespace FilesUi
