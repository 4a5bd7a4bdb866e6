// Files_Module::ShowMeOpen: the platform's Open and Save dialogs (or the tests' answers).
#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "core/global_state.h"
#include "files/file_dispatcher.h"
#include "midi/midi_send.h"

namespace Files_Module {
namespace {
DialogAnswer& Hook()
{
    static DialogAnswer hook;
    return hook;
}
}  // namespace

void SetDialogHook(DialogAnswer hook)
{
    Hook() = std::move(hook);
}

bool ShowMeOpen(int mode, const FileType& type, const std::string& suggestedName)
{
    if (mode != 1 && mode != 2) return false;
    const std::string title = Q_Declar::FILEMANDialogTitle;
    std::optional<std::string> chosen;
    if (Hook()) {
        chosen = Hook()(mode, title, type, suggestedName);
    } else {
        const QString qTitle = QString::fromStdString(title);
        const QString filter = type.DialogFilter();
        const QString path =
            mode == 2 ? QFileDialog::getSaveFileName(QApplication::activeWindow(), qTitle,
                                                     QString::fromStdString(suggestedName), filter)
                      : QFileDialog::getOpenFileName(QApplication::activeWindow(), qTitle, QString(), filter);
        if (!path.isEmpty()) chosen = QDir::toNativeSeparators(path).toStdString();
    }
    if (!chosen || chosen->empty()) return false;
    Q_Declar::FILEMANFileName = *chosen;
    if (mode == 2 && Midi_Rovovez_Module::MACX) {
        // A name without one of the editor's extensions gets the kind's own.
        const std::string& path = Q_Declar::FILEMANFileName;
        const std::size_t n = DefExt.size();
        const std::string tail = path.size() >= n ? path.substr(path.size() - n) : path;
        if (!CheckExtensions(tail)) Q_Declar::FILEMANFileName += DefExt;
    }
    return true;
}

}  // namespace Files_Module
