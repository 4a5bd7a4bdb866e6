// Files_Module::ShowMeOpen: the Open and Save step, answered by the tests' hook or the installed dialogs.
#include <QDir>
#include <QFileInfo>
#include <map>

#include "core/global_state.h"
#include "core/test_reset.h"
#include "files/file_dispatcher.h"

namespace Files_Module {
namespace {
DialogAnswer& Hook()
{
    static DialogAnswer hook;
    return hook;
}
PlatformDialogs& Dialogs()
{
    static PlatformDialogs dialogs;
    return dialogs;
}
// The folder of the file last chosen, by folder key.
std::map<std::string, std::string>& LastFolders()
{
    static std::map<std::string, std::string> folders;
    return folders;
}
}  // namespace

void SetDialogHook(DialogAnswer hook)
{
    Hook() = std::move(hook);
}

void InstallDialogs(PlatformDialogs dialogs)
{
    Dialogs() = std::move(dialogs);
}

std::string StartFolder(const std::string& folderKey)
{
    const auto found = LastFolders().find(folderKey);
    return found == LastFolders().end() ? std::string() : found->second;
}

bool ShowMeOpen(int mode, const FileType& type, const std::string& suggestedName, const std::string& folderKey,
                const std::string& startFolder)
{
    if (mode != 1 && mode != 2) return false;
    const std::string title = Q_Declar::FILEMANDialogTitle;
    const std::string key = folderKey.empty() ? type.Name : folderKey;
    std::optional<std::string> chosen;
    if (Hook())
        chosen = Hook()(mode, title, type, suggestedName);
    else if (Dialogs())
        chosen = Dialogs()(mode, title, type, suggestedName, startFolder.empty() ? StartFolder(key) : startFolder);
    if (!chosen || chosen->empty()) return false;
    // A name without one of the editor's extensions gets the kind's own (the platform's save
    // dialog has completed it already, before asking about an existing file).
    Q_Declar::FILEMANFileName = mode == 2 ? CompletedSavePath(*chosen, DefExt) : *chosen;
    LastFolders()[key] =
        QDir::toNativeSeparators(QFileInfo(QString::fromStdString(Q_Declar::FILEMANFileName)).absolutePath())
            .toStdString();
    return true;
}

}  // namespace Files_Module

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    Files_Module::SetDialogHook(nullptr);
    Files_Module::LastFolders().clear();
});
}  // namespace
