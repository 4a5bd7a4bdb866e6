// UnsavedWork: the stores' changed marks, their savers and letting them go.
#include "files/unsaved_work.h"

#include "core/display_registry.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/file_dispatcher.h"
#include "files/phantom_bank_files.h"

namespace UnsavedWork {
namespace {

bool LibraryPending()
{
    return Dude_Lib_Module::LibraryChanged && Dude_Lib_Module::HoldsPrograms();
}

bool SnapshotsPending()
{
    if (!QSnapShots::Changed) return false;
    for (int i = 0; i < QSnapShots::SnapPrgCount; ++i)
        if (QSnapShots::HoldsProgram(i)) return true;
    return false;
}

// Calls f for each window's work that is pending.
template <class F>
void EachHeld(F&& f)
{
    Displays<Held>::Each([&](Held& held) {
        if (!held.HeldCaption().empty()) f(held);
    });
}

void DiscardStores()
{
    Dude_Lib_Module::LibraryChanged = false;
    QSnapShots::Changed = false;
    Phantom_Module::DiscardShownBank();
}

}  // namespace

std::vector<std::string> Pending()
{
    std::vector<std::string> pending;
    if (LibraryPending()) pending.push_back("the program library");
    if (SnapshotsPending()) pending.push_back("the snapshot list");
    if (Phantom_Module::ShownBankChanged()) pending.push_back(Phantom_Module::ShownBankCaption());
    EachHeld([&](Held& held) { pending.push_back(held.HeldCaption()); });
    return pending;
}

std::string Listed(const std::vector<std::string>& captions)
{
    std::string text;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (i > 0) text += i + 1 == captions.size() ? " and " : ", ";
        text += captions[i];
    }
    return text;
}

bool SaveAll()
{
    bool all = true;
    if (LibraryPending()) all = Files_Module::F_SAVE(FileKind::Library, "", 0, "") && all;
    if (SnapshotsPending()) all = Files_Module::F_SAVE(FileKind::SnapshotsSave, "", 0, "") && all;
    // Only what fails is told: a quit that saved everything ends without a box to click.
    if (Phantom_Module::ShownBankChanged()) all = Phantom_Module::SaveShownBank(false) && all;
    EachHeld([&](Held& held) { all = held.SaveHeld() && all; });
    return all;
}

void DiscardAll()
{
    DiscardStores();
    Displays<Held>::Each([](Held& held) { held.DiscardHeld(); });
}

std::function<void()> DiscardAllForNow()
{
    const bool library = Dude_Lib_Module::LibraryChanged;
    const bool snapshots = QSnapShots::Changed;
    const int bank = Phantom_Module::mPhantomBank;
    const bool bankChanged = bank >= 0 && bank < static_cast<int>(Phantom_Module::PhantomBankChg.size()) &&
                             Phantom_Module::PhantomBankChg[bank];
    // A window's own work is left as it is: it goes with its window or with the editor, and a
    // quit that is stopped still finds it.
    DiscardStores();
    return [=] {
        Dude_Lib_Module::LibraryChanged = library;
        QSnapShots::Changed = snapshots;
        if (bankChanged) Phantom_Module::PhantomBankChg[bank] = true;
    };
}

}  // namespace UnsavedWork
