// Phantom banks (the window opened and closed, a bank switched to, the current program added, the
// initial program inserted, a bank saved to a file) and the snapshot list's load, rename and send.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "bankmgr/rename_window.h"
#include "commands/commands.h"
#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "core/snapshots.h"
#include "phantom/phantom_window.h"
#include "phantom/snapshots_window.h"
#include "support/test_env.h"

namespace Commands {
namespace {

PhanSnd* ShownPhantom()
{
    PhanSnd* w = PhanSnd::existing();
    return w && w->isVisible() && w->TabNo == 0 ? w : nullptr;
}

bool ChooseInPhantom(const std::string& code, int index = -1)
{
    PhanSnd* w = ShownPhantom();
    if (!w || !w->Bar) return false;
    QAction* item = w->Bar->Item(code, index);
    if (!item || !item->isEnabled()) return false;
    Activate(w);
    item->trigger();
    return true;
}

// The phantom banks the checker uses (the first five), as the state holds them.
constexpr int kBanks = 5;

// Whatever changes the shown phantom bank marks it changed: the quit names it until it is saved.
void ChangesShownBank(Driver& d)
{
    const int bank = Phantom_Module::PhantomBank;
    if (bank < 0 || bank >= kBanks) return;
    d.Allow("ed.phantom." + std::to_string(bank));
    d.Then([&d, bank](const State& after) {
        if (after.at("ed.phantom." + std::to_string(bank)) != d.Before().at("ed.phantom." + std::to_string(bank)))
            d.Expected().phantomChanged.insert(bank);
    });
}

// A bank shown is read afresh from its file (changes let go at a question before are gone then);
// one with changes no file keeps stays.
void ShowsBank(Driver& d, int bank)
{
    const std::string key = "ed.phantom." + std::to_string(bank);
    const bool kept = d.Expected().phantomChanged.count(bank) != 0;
    d.Allow(key);
    d.Then([&d, key, kept, bank](const State& after) {
        if (kept && after.at(key) != d.Before().at(key))
            d.Fail("work-replaced", "phantom bank " + std::to_string(bank + 1) + "'s changes went as it was shown");
    });
}

SNAP* ShownSnapshots()
{
    SNAP* w = SNAP::existing();
    return w && w->isVisible() ? w : nullptr;
}

void AddPhantom(std::vector<Command>& all)
{
    all.push_back({"ph.open", 3, 3,
                   [](Driver&) -> std::optional<Args> {
                       if (PhanSnd::existing() && PhanSnd::existing()->isVisible()) return std::nullopt;
                       if (!MainItem("FilePhantomBanks")) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       // The window opens on the first bank.
                       ShowsBank(d, 0);
                       ChooseMain("FilePhantomBanks");
                   }});

    all.push_back(
        {"ph.close", 3, 1, WhileShown(ShownPhantom), [](Driver&, const Args&) { ChooseInPhantom("FileClose"); }});

    // Another bank of the list chosen. A bank with changes no file keeps is asked about first:
    // Yes saves it, No lets the changes go, Cancel stays.
    all.push_back({"ph.switch", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownPhantom()) return std::nullopt;
                       return Args{Draw(d, 0, kBanks - 1), Draw(d, 0, 2)};
                   },
                   [](Driver& d, const Args& a) {
                       PhanSnd* w = ShownPhantom();
                       if (!w || a.size() < 2 || a[0] < 0 || a[0] >= kBanks) return;
                       Activate(w);
                       const int shown = Phantom_Module::mPhantomBank;
                       const bool changed = shown >= 0 && d.Expected().phantomChanged.count(shown) != 0;
                       static const char* const kAnswers[] = {"Yes", "No", "Cancel"};
                       d.AnswerBoxesWith(kAnswers[std::clamp(a[1], 0, 2)]);
                       if (changed) {
                           // The changes go only where the user said No, after a question.
                           const std::string key = "ed.phantom." + std::to_string(shown);
                           d.Allow(key);
                           d.Then([&d, key, shown, a](const State& after) {
                               if (after.at(key) == d.Before().at(key)) {
                                   // Saved (Yes), or let go after the question (No): no longer work
                                   // the quit must name.
                                   if ((a[1] == 0 && !Phantom_Module::PhantomBankChg[shown]) ||
                                       (a[1] == 1 && !d.Boxes().empty()))
                                       d.Expected().phantomChanged.erase(shown);
                                   return;
                               }
                               if (d.Boxes().empty())
                                   d.Fail("work-replaced", "phantom bank " + std::to_string(shown + 1) +
                                                               "'s changes went without a question");
                               d.Expected().phantomChanged.erase(shown);
                           });
                       }
                       if (a[0] != shown) ShowsBank(d, a[0]);
                       ClickRow(w->pathList, a[0], 0);
                   }});

    // Add Current Program: the current voice's program into the current slot of the shown bank;
    // refused while the voice holds none.
    all.push_back({"ph.add", 3, 1, WhileShown(ShownPhantom), [](Driver& d, const Args&) {
                       PhanSnd* w = ShownPhantom();
                       if (!w) return;
                       Activate(w);
                       if (!d.Expected().held[Q_Declar::CUR_CHANNEL]) {
                           d.Then([&d](const State&) {
                               if (d.Boxes().empty())
                                   d.Fail("refusal", "Add Current Program of a voice that holds nothing said nothing");
                           });
                       } else {
                           ChangesShownBank(d);
                           d.Allow("ed.voice.");  // steps above their maximum are lowered
                       }
                       w->AddBT->click();
                   }});

    // Insert Initial Program: every empty slot of the shown bank takes the initial program.
    all.push_back({"ph.insert", 3, 1, WhileShown(ShownPhantom), [](Driver& d, const Args&) {
                       if (!ShownPhantom()) return;
                       ChangesShownBank(d);
                       ChooseInPhantom("EditInsterInitialProgram");
                   }});

    // Load Rovovez Bank: a program bank file (a phantom bank's, or a bank the user saved) into the
    // shown bank; changes no file keeps are replaced only after a question.
    all.push_back({"ph.load", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownPhantom()) return std::nullopt;
                       return Args{Draw(d, 0, 4)};
                   },
                   [](Driver& d, const Args& a) {
                       if (!ShownPhantom() || a.empty()) return;
                       const int f = std::clamp(a[0], 0, 4);
                       const std::string path = f < 3 ? d.FilePath("phantom" + std::to_string(f) + ".rbp")
                                                      : d.FilePath("file" + std::to_string(f - 3) + ".syx");
                       d.AnswerFileDialogsWith([path](int) -> std::optional<std::string> { return path; });
                       const int bank = Phantom_Module::PhantomBank;
                       if (bank < 0 || bank >= kBanks) return;
                       const std::string key = "ed.phantom." + std::to_string(bank);
                       const bool changed = d.Expected().phantomChanged.count(bank) != 0;
                       const bool there = !TestEnv::ReadFile(path).empty();
                       d.Allow(key);
                       d.Then([&d, key, changed, there, bank, path](const State& after) {
                           if (!there && d.Boxes().empty())
                               d.Fail("file-told", "loading a phantom bank from a file that is not there said nothing");
                           if (after.at(key) == d.Before().at(key)) return;
                           if (changed && d.Boxes().empty())
                               d.Fail("work-replaced", "phantom bank " + std::to_string(bank + 1) +
                                                           "'s changes were replaced by a file without a question");
                           d.Expected().phantomChanged.erase(bank);
                           // The bank loaded is the file's from now on (the quit names it by that file).
                           d.Expected().phantomFiles[bank] = path;
                       });
                       ChooseInPhantom("FileLoadRovovezBank");
                   }});

    // Save As: the shown bank to a file (or a file that cannot be written, or the dialog cancelled);
    // a bank written whole holds no unsaved changes any more.
    all.push_back({"ph.save", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownPhantom()) return std::nullopt;
                       return Args{Draw(d, 0, 5) == 0 ? Draw(d, 3, 4) : Draw(d, 0, 2)};
                   },
                   [](Driver& d, const Args& a) {
                       if (!ShownPhantom() || a.empty()) return;
                       const int f = std::clamp(a[0], 0, 4);
                       const int bank = Phantom_Module::PhantomBank;
                       std::string path;
                       if (f == 3) {
                           TestEnv::WriteFile(d.FilePath("blocker"), "a file where a folder would be");
                           path = d.FilePath("blocker/phantom.rbp");
                       } else if (f < 3) {
                           path = d.FilePath("phantom" + std::to_string(f) + ".rbp");
                       }
                       d.AnswerFileDialogsWith([path](int) -> std::optional<std::string> {
                           if (path.empty()) return std::nullopt;
                           return path;
                       });
                       d.Then([&d, f, path, bank](const State&) {
                           if (f == 3 && d.Boxes().empty())
                               d.Fail("file-told",
                                      "saving a phantom bank to a file that cannot be written said nothing");
                           if (f < 3 && !TestEnv::ReadFile(path).empty() && bank >= 0 && bank < kBanks) {
                               d.Expected().phantomChanged.erase(bank);
                               d.Expected().phantomFiles[bank] = path;
                           }
                       });
                       ChooseInPhantom("FileSaveAs");
                   }});
}

// A row of the Snapshots window shown, when it lists any.
std::optional<Args> DrawSnapshotRow(Driver& d)
{
    if (!ShownSnapshots() || QSnapShots::SnapPrgCount == 0) return std::nullopt;
    return Args{Draw(d, 0, QSnapShots::SnapPrgCount - 1)};
}

void AddSnapshots(std::vector<Command>& all)
{
    // Load Programs of the Snapshots window: a snapshot file's programs added to the list's end.
    all.push_back({"snap.load", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownSnapshots()) return std::nullopt;
                       return Args{Draw(d, 0, 3) ? 0 : 1};
                   },
                   [](Driver& d, const Args& a) {
                       SNAP* w = ShownSnapshots();
                       if (!w || a.empty()) return;
                       Activate(w);
                       const std::string path = d.FilePath(a[0] ? "missing.rls" : "list.rls");
                       d.AnswerFileDialogsWith([path](int) -> std::optional<std::string> { return path; });
                       const Bytes file = TestEnv::ReadFile(path);
                       d.Allow("ed.snapshots");
                       d.Then([&d, file](const State& after) {
                           const Bytes& was = d.Before().at("ed.snapshots");
                           const Bytes& now = after.at("ed.snapshots");
                           if (file.empty()) {
                               if (now != was)
                                   d.Fail("wrong-value", "a snapshot file that is not there changed the list");
                               if (d.Boxes().empty())
                                   d.Fail("file-told", "loading a missing snapshot file said nothing");
                               return;
                           }
                           if (now.size() < was.size() || now.substr(0, was.size()) != was)
                               d.Fail("wrong-value", "loading snapshots did not keep the list and add to its end");
                       });
                       w->PushFile_Command(2);
                   }});

    // Rename of a snapshot: the list's entry takes the name; nothing reaches the synthesizer.
    all.push_back({"snap.rename", 3, 1, DrawSnapshotRow, [](Driver& d, const Args& a) {
                       SNAP* w = ShownSnapshots();
                       if (!w || a.empty() || a[0] < 0 || a[0] >= w->SnGrid->rowCount()) return;
                       Activate(w);
                       ClickRow(w->SnGrid, a[0], 1);
                       d.Allow("ed.snapshots");
                       w->mnuRename();
                       renwin* r = renwin::existing();
                       if (!r || !r->isVisible()) return;
                       Activate(r);
                       r->EText->setText("SNAP NAME");
                       // A name given to a snapshot is a change no file keeps.
                       if (QSnapShots::HoldsProgram(a[0])) d.Expected().snapshotsUnsaved = true;
                       r->PushButton2->click();
                   }});

    // Send of a snapshot (its row's Send cell): the program to the edit buffer and the
    // synthesizer; "Sent" is said only of what the synthesizer received.
    all.push_back({"snap.send", 3, 1, DrawSnapshotRow, [](Driver& d, const Args& a) {
                       SNAP* w = ShownSnapshots();
                       if (!w || a.empty() || a[0] < 0 || a[0] >= w->SnGrid->rowCount()) return;
                       Activate(w);
                       const int v = Q_Declar::CUR_CHANNEL;
                       d.Allow("ed.voice." + std::to_string(v));
                       d.Allow("ed.held." + std::to_string(v));
                       d.Allow("ed.vname." + std::to_string(v));
                       AllowVoiceEdit(d, v);
                       NoNameWithoutDump(d, CurrentSlot());
                       d.Expected().held[v] = true;
                       const bool plugged = d.Expected().plugged;
                       d.Then([&d, w, plugged](const State&) {
                           if (!plugged && w->Stat->text().startsWith("Sent"))
                               d.Fail("sent-unreceived", "the Snapshots window says \"" +
                                                             w->Stat->text().toStdString() +
                                                             "\" with the synthesizer unplugged");
                       });
                       ClickRow(w->SnGrid, a[0], 3);
                   }});
}

}  // namespace

void AddPhantomCommands(std::vector<Command>& all)
{
    AddPhantom(all);
    AddSnapshots(all);
}

}  // namespace Commands
