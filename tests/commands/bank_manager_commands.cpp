// The bank manager and the program library: the window opened and closed, a bank shown, a bank
// row clicked, a bank row pressed and dragged to a category (the press sends nothing), a library
// row dragged onto a bank row, Copy and Paste of bank rows, a slot renamed, and the library saved
// to and loaded from a file.
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

#include "bankmgr/bank_manager_menu.h"
#include "bankmgr/bank_manager_window.h"
#include "bankmgr/rename_window.h"
#include "commands/commands.h"
#include "core/global_state.h"
#include "core/program_library.h"
#include "support/test_env.h"
#include "sysex/program_clipboard.h"

namespace Commands {
namespace {

Bytes Fitted(const Bytes& name)
{
    return name.size() >= 16 ? name.substr(name.size() - 16) : name + Bytes(16 - name.size(), ' ');
}

MBANK* ShownBankManager()
{
    MBANK* w = MBANK::existing();
    return w && w->isVisible() ? w : nullptr;
}

bool ChooseInBankManager(const std::string& code)
{
    MBANK* w = ShownBankManager();
    if (!w || !w->Menu()) return false;
    w->UpdateMenuEnabling();
    QAction* item = w->Menu()->Item(code);
    if (!item || !item->isEnabled()) return false;
    Activate(w);
    item->trigger();
    return true;
}

// A drag item dropped on a widget as the platform hands it over: it enters, then drops.
bool DropOn(QWidget* target, QMimeData* item, QPoint at)
{
    std::unique_ptr<QMimeData> owned(item);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, item, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, item, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return true;
}

// A left press on a list row, with no release: the start of a drag.
void PressRow(QAbstractItemView* list, int row)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    const QPoint at = list->visualRect(index).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
}

// A press that starts a drag changes nothing of the synthesizer, the edit buffers or the current
// slot.
void PressActsNot(Driver& d)
{
    static const char* const kPlaces[] = {"syn.",     "ed.voice.", "ed.held.", "ed.vname.", "ed.slot",   "ed.global.",
                                          "ed.prog.", "ed.name.",  "ed.cedit", "ed.cslot",  "ed.current"};
    for (const char* place : kPlaces) d.Allow(place);
    d.Then([&d](const State& after) {
        for (const auto& [key, value] : after)
            for (const char* place : kPlaces)
                if (key.rfind(place, 0) == 0 && d.Before().at(key) != value) {
                    d.Fail("press-acted",
                           "a press that started a drag changed " + Describe(key, d.Before().at(key), value));
                    return;
                }
    });
}

// The library's programs of a category, as the state holds them.
std::vector<std::pair<Bytes, Bytes>> Category(int cat)
{
    std::vector<std::pair<Bytes, Bytes>> entries;
    for (int p = 0; p < Dude_Lib_Module::LIB_SIZE[cat]; ++p)
        if (const auto& program = Dude_Lib_Module::LIB_PRG[cat][p]) entries.push_back({program->Data, program->Name});
    return entries;
}

// The library's programs (their data) by category.
std::vector<std::vector<Bytes>> Library()
{
    std::vector<std::vector<Bytes>> library(32);
    for (int c = 0; c < 32; ++c)
        for (int p = 0; p < Dude_Lib_Module::LIB_SIZE[c]; ++p)
            if (const auto& program = Dude_Lib_Module::LIB_PRG[c][p]) library[c].push_back(program->Data);
    return library;
}

// A row of the bank shown, as a user picks one to drag, copy or click: mostly one that holds a
// program (what the list shows; the slot chosen last first), else any of the first rows.
int ShownRow(Driver& d, MBANK* w)
{
    const int bank = w->FindOutBank();
    std::vector<int> holding;
    for (int n = 0; bank >= 0 && bank < 4 && n < 128; ++n)
        if (const auto& program = Q_Declar::RVZ_PROG[bank][n]; program && program->OK()) holding.push_back(n);
    const int kind = Draw(d, 0, 3);
    if (holding.empty() || kind == 0) return Draw(d, 0, 7);
    if (kind == 1 && Q_Declar::Cur_SBn == bank && Q_Declar::Cur_SPr >= 0 && Q_Declar::Cur_SPr < 128) {
        const auto& current = Q_Declar::RVZ_PROG[bank][Q_Declar::Cur_SPr];
        if (current && current->OK()) return Q_Declar::Cur_SPr;
    }
    return holding[static_cast<std::size_t>(Draw(d, 0, static_cast<int>(holding.size()) - 1))];
}

constexpr int kFiles = 3;  // library files "lib0.rlb" ... ; 3 a path that cannot be written, 4 cancelled

void AddBankManager(std::vector<Command>& all)
{
    // File > Program Librarian of the main window.
    all.push_back({"bm.open", 3, 3,
                   [](Driver&) -> std::optional<Args> {
                       if (ShownBankManager() || !MainItem("FileProgramPhantomBanks")) return std::nullopt;
                       return Args{};
                   },
                   [](Driver&, const Args&) { ChooseMain("FileProgramPhantomBanks"); }});

    all.push_back({"bm.close", 3, 1, WhileShown(ShownBankManager),
                   [](Driver&, const Args&) { ChooseInBankManager("CloseMenu"); }});

    // The bank selector: the list shows another bank; nothing is chosen or sent.
    all.push_back({"bm.bank", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownBankManager()) return std::nullopt;
                       return Args{Draw(d, 0, 3)};
                   },
                   [](Driver&, const Args& a) {
                       MBANK* w = ShownBankManager();
                       if (!w || a.empty()) return;
                       Activate(w);
                       w->BankBut_Action(a[0] & 3);
                   }});

    // A bank row clicked: with Auto Audition on, that program is chosen, as a row of the main
    // window's banks; with it off the row is only selected, and nothing changes or is sent.
    all.push_back({"bm.click", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       MBANK* w = ShownBankManager();
                       if (!w) return std::nullopt;
                       return Args{Draw(d, 0, 3) ? ShownRow(d, w) : Draw(d, 0, 127)};
                   },
                   [](Driver& d, const Args& a) {
                       MBANK* w = ShownBankManager();
                       if (!w || a.empty() || w->AutoBLD->Value) return;
                       Activate(w);
                       const int n = a[0] & 127;
                       if (w->AutoLAA->Value) ExpectProgramChosen(d, w->FindOutBank(), n);
                       ClickRow(w->PrGrid, n, 1);
                   }});

    // Auto Audition switched on or off: nothing changes or is sent.
    all.push_back({"bm.audition", 2, 1,
                   [](Driver&) -> std::optional<Args> {
                       if (!ShownBankManager()) return std::nullopt;
                       return Args{};
                   },
                   [](Driver&, const Args&) {
                       MBANK* w = ShownBankManager();
                       if (!w) return;
                       Activate(w);
                       Click(w->AutoLAA, w->AutoLAA->rect().center());
                   }});

    // A bank row pressed and dragged onto a category: the press sends and loads nothing, the drop
    // adds the slot's program to the category's end.
    all.push_back({"bm.tolib", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       // A user who means to keep a program in the library opens the window for it
                       // (File > Program Librarian) as the first part of the step.
                       if (MBANK* w = ShownBankManager()) return Args{ShownRow(d, w), Draw(d, 0, 3), 0};
                       if (!MainItem("FileProgramPhantomBanks")) return std::nullopt;
                       return Args{Draw(d, 0, 1) ? Q_Declar::Cur_SPr & 127 : Draw(d, 0, 7), Draw(d, 0, 3), 1};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.size() > 2 && a[2] == 1 && !ShownBankManager()) ChooseMain("FileProgramPhantomBanks");
                       MBANK* w = ShownBankManager();
                       if (!w || a.size() < 2) return;
                       Activate(w);
                       const int n = a[0] & 127, cat = a[1] & 31;
                       const std::string slot = Slot(w->FindOutBank(), n);
                       d.Allow("ed.library");
                       const std::vector<std::pair<Bytes, Bytes>> before = Category(cat);
                       // The drag carries the rows selected once the press is done (a press on a
                       // row of a selection keeps it), those holding a program, when the last does.
                       auto want = std::make_shared<std::vector<std::pair<Bytes, Bytes>>>(before);
                       d.Then([&d, before, cat, slot, want](const State&) {
                           const std::vector<std::pair<Bytes, Bytes>> now = Category(cat);
                           if (now != *want)
                               d.Fail("wrong-value", "dragged to category " + std::to_string(cat + 1) + ", " + slot +
                                                         " left it with " + std::to_string(now.size()) +
                                                         " programs, not the " + std::to_string(want->size()) +
                                                         " it held and those dragged");
                       });
                       // The press that starts the drag chooses nothing and sends nothing.
                       PressActsNot(d);
                       PressRow(w->PrGrid, n);
                       bool last = false;
                       for (int r : w->PrGrid->SelectedRows()) {
                           const std::string s = Slot(w->FindOutBank(), r & 127);
                           const Bytes data = d.Before().at("ed.prog." + s);
                           last = data.size() == 192;
                           if (last) want->push_back({data, Fitted(d.Before().at("ed.name." + s))});
                       }
                       if (!last) *want = before;
                       // A program added is a change no file keeps.
                       if (want->size() > before.size()) d.Expected().libraryUnsaved = true;
                       QMimeData* item = w->PrGrid_DragRow(n);
                       if (item) DropOn(w->CatN[static_cast<std::size_t>(cat)], item, {5, 5});
                   }});

    // A library row of the category shown dragged onto a bank row: the program is written into
    // that slot, of the editor and of the synthesizer.
    all.push_back({"bm.tobank", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       MBANK* w = ShownBankManager();
                       if (!w || w->LbGrid->rowCount() == 0) return std::nullopt;
                       return Args{Draw(d, 0, w->LbGrid->rowCount() - 1), Draw(d, 0, 7)};
                   },
                   [](Driver& d, const Args& a) {
                       MBANK* w = ShownBankManager();
                       if (!w || a.size() < 2 || a[0] < 0 || a[0] >= w->LbGrid->rowCount()) return;
                       Activate(w);
                       const int row = a[0], n = a[1] & 127;
                       const int position = std::atoi(w->LbGrid->Cell(row, 2).c_str());
                       const int cat = Dude_Lib_Module::Cur_Cat;
                       if (position < 0 || position >= Dude_Lib_Module::LIB_SIZE[cat]) return;
                       const auto& program = Dude_Lib_Module::LIB_PRG[cat][position];
                       if (!program) return;
                       ExpectSlotsWritten(d, "A library program dropped on a bank row",
                                          {{Slot(w->FindOutBank(), n), false, program->Data, Fitted(program->Name)}});
                       d.Allow("ed.slot");
                       // Only a selected row starts a drag: the row the user clicked before, pressed
                       // again. The press chooses and sends nothing.
                       {
                           const QSignalBlocker quiet(w->LbGrid);
                           w->LbGrid->selectionModel()->select(
                               w->LbGrid->model()->index(row, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                       }
                       PressRow(w->LbGrid, row);
                       QMimeData* item = w->LbGrid_DragRow(row);
                       if (!item) return;
                       const QModelIndex index = w->PrGrid->model()->index(n, 0);
                       w->PrGrid->scrollTo(index);
                       DropOn(w->PrGrid->viewport(), item, w->PrGrid->visualRect(index).center());
                   }});

    // Copy of the bank manager: the selected bank rows (one to three) into the clipboard.
    all.push_back({"bm.copy", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       MBANK* w = ShownBankManager();
                       if (!w) return std::nullopt;
                       return Args{ShownRow(d, w), Draw(d, 1, 3)};
                   },
                   [](Driver& d, const Args& a) {
                       MBANK* w = ShownBankManager();
                       if (!w || a.size() < 2) return;
                       Activate(w);
                       const int first = a[0] & 127, count = std::clamp(a[1], 1, 3);
                       const int bank = w->FindOutBank();
                       Bytes want;
                       QItemSelection selection;
                       for (int n = first; n < first + count && n < 128; ++n) {
                           want += d.Before().at("ed.prog." + Slot(bank, n)) +
                                   d.Before().at("ed.name." + Slot(bank, n)) + "|";
                           selection.select(w->PrGrid->model()->index(n, 0), w->PrGrid->model()->index(n, 0));
                       }
                       d.Expect("ed.clip", want);
                       {
                           const QSignalBlocker quiet(w->PrGrid);
                           w->PrGrid->selectionModel()->select(
                               selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                       }
                       ChooseInBankManager("mnuCopy");
                   }});

    // Paste of the bank manager on the highlighted row: asked, then the clipboard written there.
    all.push_back({"bm.paste", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       MBANK* w = ShownBankManager();
                       if (!w || ProgramClipboard::Count() == 0 || w->PrGrid->FirstSelected() < 0) return std::nullopt;
                       return Args{Draw(d, 0, 3) ? 1 : 0};
                   },
                   [](Driver& d, const Args& a) {
                       MBANK* w = ShownBankManager();
                       if (!w || a.empty() || ProgramClipboard::Count() == 0) return;
                       const int first = w->PrGrid->FirstSelected();
                       if (first < 0) return;
                       Activate(w);
                       const int bank = w->FindOutBank();
                       const bool ok = a[0] != 0;
                       d.AnswerBoxesWith(ok ? "OK" : "Cancel");
                       std::vector<Written> written;
                       if (ok) {
                           const std::vector<Rovovez_Program> entries = ProgramClipboard::Snapshot();
                           for (std::size_t i = 0; i < entries.size() && first + static_cast<int>(i) < 128; ++i)
                               if (entries[i].OK())
                                   written.push_back({Slot(bank, first + static_cast<int>(i)), false, entries[i].Data,
                                                      Fitted(entries[i].Name)});
                       }
                       ExpectSlotsWritten(d, "Paste of the bank manager", written);
                       ChooseInBankManager("mnuPaste");
                   }});

    // Rename of the bank manager: the highlighted slot's name, in the editor and the synthesizer.
    all.push_back(
        {"bm.rename", 3, 1,
         [](Driver& d) -> std::optional<Args> {
             MBANK* w = ShownBankManager();
             if (!w || w->PrGrid->FirstSelected() < 0 || w->Cur_InBank < 0) return std::nullopt;
             return Args{Draw(d, 0, 2)};
         },
         [](Driver& d, const Args& a) {
             MBANK* w = ShownBankManager();
             if (!w || a.empty() || w->PrGrid->FirstSelected() < 0 || w->Cur_InBank < 0) return;
             Activate(w);
             const int n = w->Cur_InBank;
             const int bank = w->FindOutBank();
             static const char* const kNames[] = {"RENAMED", "A", "ANOTHER NAME"};
             const Bytes name = kNames[std::clamp(a[0], 0, 2)];
             const std::string slot = Slot(bank, n);
             // Only the name goes: the slot's program stays, in the editor and the synthesizer (each
             // may hold another program there), and the editor's name changes only to the one the
             // synthesizer's slot received.
             const std::string mine = "ed.name." + slot, theirs = "syn.name." + slot;
             d.Allow(mine);
             d.Allow(theirs);
             const bool plugged = d.Expected().plugged;
             d.Then([&d, mine, theirs, plugged, fitted = Fitted(name)](const State& after) {
                 if (after.at(theirs) != d.Before().at(theirs) && after.at(theirs) != fitted)
                     d.Fail("wrong-value", "Rename left the synthesizer's " +
                                               Describe(theirs, d.Before().at(theirs), after.at(theirs)));
                 if (after.at(mine) != d.Before().at(mine) && after.at(mine) != after.at(theirs))
                     d.Fail("written-unsent",
                            "Rename changed the editor's name to one the synthesizer did not receive: " +
                                Describe(mine, d.Before().at(mine), after.at(mine)));
                 else if (plugged && after.at(theirs) == fitted && after.at(mine) != fitted)
                     d.Fail("written-unstored", "Rename: the synthesizer's slot took the name, the editor's did not");
                 if (!plugged && d.Boxes().empty())
                     d.Fail("write-unsaid", "Rename with the synthesizer unplugged was refused without a word");
             });
             d.Allow("ed.vname.");
             if (!ChooseInBankManager("mnuRen")) return;
             renwin* r = renwin::existing();
             if (!r || !r->isVisible()) return;
             Activate(r);
             r->EText->setText(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
             r->PushButton2->click();
         }});

    // The library saved to a file, or loaded from one (or a file that cannot be written or read,
    // or the dialog cancelled).
    for (const bool save : {true, false})
        all.push_back(
            {save ? "lib.save" : "lib.load", 3, 1,
             [](Driver& d) -> std::optional<Args> {
                 if (!ShownBankManager()) return std::nullopt;
                 return Args{Draw(d, 0, 6) == 0 ? Draw(d, kFiles, kFiles + 1) : Draw(d, 0, kFiles - 1)};
             },
             [save](Driver& d, const Args& a) {
                 if (!ShownBankManager() || a.empty()) return;
                 const int f = std::clamp(a[0], 0, kFiles + 1);
                 std::string path;
                 if (f == kFiles) {
                     TestEnv::WriteFile(d.FilePath("blocker"), "a file where a folder would be");
                     path = d.FilePath("blocker/lib.rls");
                 } else if (f < kFiles) {
                     path = d.FilePath("lib" + std::to_string(f) + ".rls");
                 }
                 d.AnswerFileDialogsWith([path](int) -> std::optional<std::string> {
                     if (path.empty()) return std::nullopt;
                     return path;
                 });
                 auto& files = d.Expected().libraries;
                 if (save) {
                     if (f == kFiles)
                         d.Then([&d](const State&) {
                             if (d.Boxes().empty()) d.Fail("file-told", "saving the library failed without a word");
                         });
                     if (f < kFiles) {
                         const Bytes library = d.Before().at("ed.library");
                         const std::vector<std::vector<Bytes>> kept = Library();
                         d.Then([&d, f, path, library, kept](const State&) {
                             // An empty library is nothing to save: the user is told so.
                             if (library.find('|') == Bytes::npos && TestEnv::ReadFile(path).empty()) {
                                 if (d.Boxes().empty())
                                     d.Fail("file-told", "saving an empty library did nothing, without a word");
                                 return;
                             }
                             if (TestEnv::ReadFile(path).empty()) {
                                 d.Fail("file-written", "the library was not written to " + path);
                                 return;
                             }
                             d.Expected().libraries[f] = kept;
                             d.Expected().libraryUnsaved = false;
                         });
                     }
                     ChooseInBankManager("mnuLibSave");
                     return;
                 }
                 // Loading adds the file's programs to the end of their categories; what the
                 // library held stays, as unsaved as it was.
                 d.Allow("ed.library");
                 const auto found = files.find(f);
                 if (found != files.end()) {
                     std::vector<std::vector<Bytes>> want = Library();
                     for (std::size_t c = 0; c < want.size() && c < found->second.size(); ++c)
                         want[c].insert(want[c].end(), found->second[c].begin(), found->second[c].end());
                     d.Then([&d, want](const State&) {
                         if (Library() != want)
                             d.Fail("wrong-value",
                                    "the library loaded is not the one it held with the "
                                    "file's programs added to their categories");
                     });
                 } else if (f != kFiles + 1) {
                     d.Then([&d](const State&) {
                         if (d.Boxes().empty())
                             d.Fail("file-told", "loading a library from a file that holds none said nothing");
                     });
                 }
                 ChooseInBankManager("mnuLibLoad");
             }});
}

}  // namespace

void AddBankManagerCommands(std::vector<Command>& all)
{
    AddBankManager(all);
}

}  // namespace Commands
