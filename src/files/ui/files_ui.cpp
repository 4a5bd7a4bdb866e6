// The platform's Open and Save dialogs and plain message box, installed for the file code.
#include "files/ui/files_ui.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "core/global_state.h"
#include "files/file_dispatcher.h"
#include "files/plain_message.h"

namespace FilesUi {
namespace {

// The Save dialog completes the typed name with the kind's extension (when the editor would)
// before it asks about an existing file, so the question is about the file that is written.
class SaveDialog : public QFileDialog
{
public:
    SaveDialog(const QString& title, const QString& folder, const std::string& suggestedName, const ::FileType& type)
        : QFileDialog(QApplication::activeWindow(), title, folder, type.DialogFilter()),
          defaultExtension_(type.DefaultExtension())
    {
        setAcceptMode(AcceptSave);
        setFileMode(AnyFile);
        // Qt's own dialog, whose acceptance passes through accept() below.
        setOptions(DontConfirmOverwrite | DontUseNativeDialog);
        if (!suggestedName.empty()) selectFile(QString::fromStdString(suggestedName));
    }
    // The completed path of an accepted dialog.
    const std::string& Chosen() const { return chosen_; }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (files.isEmpty()) return;
        const QFileInfo typed(files.first());
        if (typed.isDir()) {
            QFileDialog::accept();  // opens the folder
            return;
        }
        const std::string completed = Files_Module::CompletedSavePath(
            QDir::toNativeSeparators(typed.absoluteFilePath()).toStdString(), defaultExtension_);
        const QFileInfo target(QString::fromStdString(completed));
        if (target.exists() &&
            QMessageBox::question(this, windowTitle(),
                                  "\"" + target.fileName() + "\" already exists.\nDo you want to replace it?",
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        chosen_ = completed;
        QFileDialog::accept();
    }

private:
    std::string defaultExtension_;
    std::string chosen_;
};

// The folder a dialog starts in: the one asked for while it is there, else the user's home (never
// the folder the editor happens to run in, nor the last one of another kind).
QString Folder(const std::string& startFolder)
{
    const QString folder = QString::fromStdString(startFolder);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

std::optional<std::string> PlatformDialog(int mode, const std::string& title, const FileType& type,
                                          const std::string& suggestedName, const std::string& startFolder)
{
    const QString qTitle = QString::fromStdString(title);
    if (mode == 2) {
        SaveDialog dialog(qTitle, Folder(startFolder), suggestedName, type);
        if (dialog.exec() != QDialog::Accepted || dialog.Chosen().empty()) return std::nullopt;
        return dialog.Chosen();
    }
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), qTitle, Folder(startFolder),
                                                      type.DialogFilter());
    if (path.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(path).toStdString();
}

void PlainMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::NoIcon, ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace

void Install()
{
    Files_Module::InstallDialogs(PlatformDialog);
    PlainBox::InstallBox(PlainMessage);
}

}  // namespace FilesUi
