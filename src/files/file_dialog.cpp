// Files_Module::ShowMeOpen: the Open and Save step, answered by the tests' hook or the installed dialogs.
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
DialogAnswer& Dialogs()
{
    static DialogAnswer dialogs;
    return dialogs;
}
}  // namespace

void SetDialogHook(DialogAnswer hook)
{
    Hook() = std::move(hook);
}

void InstallDialogs(DialogAnswer dialogs)
{
    Dialogs() = std::move(dialogs);
}

bool ShowMeOpen(int mode, const FileType& type, const std::string& suggestedName)
{
    if (mode != 1 && mode != 2) return false;
    const std::string title = Q_Declar::FILEMANDialogTitle;
    std::optional<std::string> chosen;
    if (Hook())
        chosen = Hook()(mode, title, type, suggestedName);
    else if (Dialogs())
        chosen = Dialogs()(mode, title, type, suggestedName);
    if (!chosen || chosen->empty()) return false;
    // A name without one of the editor's extensions gets the kind's own (the platform's save
    // dialog has completed it already, before asking about an existing file).
    Q_Declar::FILEMANFileName = mode == 2 ? CompletedSavePath(*chosen, DefExt) : *chosen;
    return true;
}

}  // namespace Files_Module

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { Files_Module::SetDialogHook(nullptr); });
}  // namespace
