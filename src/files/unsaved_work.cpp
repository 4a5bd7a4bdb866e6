// UnsavedWork: the stores' changed marks, their savers and letting them go.
#include "files/unsaved_work.h"

#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/file_dispatcher.h"
#include "files/phantom_bank_files.h"
#include "sysex/wave_store.h"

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

// A store written whole to a file of its own kind, offered the file it was last kept in.
bool SaveToFile(int kind)
{
    return Files_Module::F_SAVE(kind, Files_Module::WorkFile(kind), 0, "");
}

}  // namespace

std::vector<std::string> Pending()
{
    std::vector<std::string> pending;
    if (LibraryPending()) pending.push_back("the program library");
    if (SnapshotsPending()) pending.push_back("the snapshot list");
    for (int bank : Phantom_Module::ChangedBanks()) pending.push_back(Phantom_Module::BankCaption(bank));
    for (int wave : WaveStore::UnsentWaves()) pending.push_back("unsent drawing of " + WaveStore::WaveName(wave));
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
    if (LibraryPending() && !SaveToFile(FileKind::Library)) return false;
    if (SnapshotsPending() && !SaveToFile(FileKind::SnapshotsSave)) return false;
    // Only what fails is told: a quit that saved everything ends without a box to click.
    for (int bank : Phantom_Module::ChangedBanks())
        if (!Phantom_Module::SaveBank(bank, false)) return false;
    return WaveStore::KeepCanvasDrawing();
}

void DiscardAll()
{
    Dude_Lib_Module::LibraryChanged = false;
    QSnapShots::Changed = false;
    for (int bank : Phantom_Module::ChangedBanks()) Phantom_Module::DiscardBank(bank);
    WaveStore::LetCanvasDrawingGo();
}

}  // namespace UnsavedWork
