// Files_Module::ShowMeOpen: the Open and Save step, answered by the tests' hook or the installed dialogs.
#include "core/global_state.h"
#include "core/test_reset.h"
#include "files/file_dispatcher.h"
#include "midi/midi_send.h"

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

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { Files_Module::SetDialogHook(nullptr); });
}  // namespace
