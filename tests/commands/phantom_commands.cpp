// Phantom banks (the window opened and closed, a bank switched to, the current program added, the
// initial program inserted, a bank file or a synthesizer bank loaded, the bank removed, the Top
// Offspring placed, a bank saved to a file), the genetics window's Top Offspring, and the snapshot
// list's load, rename and send.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <set>

#include "bankmgr/rename_window.h"
#include "commands/commands.h"
#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "core/program_genetics.h"
#include "core/program_record.h"
#include "core/snapshots.h"
#include "genetics/genetics_window.h"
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
// (`from`: the bank as the command found it, when the step opened the window first.)
void ChangesShownBank(Driver& d, const std::optional<Bytes>& from = std::nullopt)
{
    const int bank = Phantom_Module::PhantomBank;
    if (bank < 0 || bank >= kBanks) return;
    const std::string key = "ed.phantom." + std::to_string(bank);
    d.Allow(key);
    d.Then([&d, key, bank, from](const State& after) {
        if (after.at(key) != (from ? *from : d.Before().at(key))) d.Expected().phantomChanged.insert(bank);
    });
}

SNAP* ShownSnapshots()
{
    SNAP* w = SNAP::existing();
    return w && w->isVisible() ? w : nullptr;
}

// A phantom slot as the state holds it: its program and name.
Bytes SlotText(const Rovovez_Program& program)
{
    return program.Data + program.Name + "|";
}

// The answers a user gives the question asked before the changes no file keeps are replaced.
const char* const kQuestionAnswers[] = {"OK", "Cancel"};

// A command that replaces what the shown bank holds (a bank file or a synthesizer bank loaded
// over it, the bank removed). When the bank holds changes no file keeps, it asks first, and only
// OK lets it go on: without the question, or after Cancel, the bank must be as it was. True when
// the command may go on.
bool AskedBeforeReplacing(Driver& d, int bank, int answer)
{
    const std::string key = "ed.phantom." + std::to_string(bank);
    const bool changed = d.Expected().phantomChanged.count(bank) != 0;
    const bool ok = answer == 0;
    d.AnswerBoxesWith(kQuestionAnswers[ok ? 0 : 1]);
    d.Allow(key);
    d.Then([&d, key, changed, ok, bank](const State& after) {
        if (!changed || after.at(key) == d.Before().at(key)) return;
        if (d.Boxes().empty())
            d.Fail("work-replaced",
                   "phantom bank " + std::to_string(bank + 1) + "'s changes were replaced without a question");
        else if (!ok)
            d.Fail("work-replaced",
                   "phantom bank " + std::to_string(bank + 1) + "'s changes were replaced though the user said Cancel");
    });
    return !changed || ok;
}

// A command that changes the shown bank (the current program added, the initial program
// inserted) is met wherever the user is: with the window closed, its step first opens it (File >
// Phantom Banks), as a user who means to do it does. The argument: 1 when the window is to be
// opened first.
std::optional<Args> ChangingPick(Driver& d, Args args)
{
    if (ShownPhantom()) return args.push_back(0), args;
    if ((PhanSnd::existing() && PhanSnd::existing()->isVisible()) || !MainItem("FilePhantomBanks")) return std::nullopt;
    (void)d;
    return args.push_back(1), args;
}

// Opens the window for such a command: the bank shown is read from its file (one with changes no
// file keeps stays as it is, which is checked as the window is up, before the command acts). The
// shown bank as the window opened it; none when the window was open already.
std::optional<Bytes> OpenFirst(Driver& d, const Args& a, std::size_t at)
{
    if (a.size() <= at || a[at] != 1 || ShownPhantom() || !MainItem("FilePhantomBanks")) return std::nullopt;
    for (int b = 0; b < kBanks; ++b) d.Allow("ed.phantom." + std::to_string(b));
    ChooseMain("FilePhantomBanks");
    const State now = d.Now();
    for (int b : d.Expected().phantomChanged) {
        const std::string key = "ed.phantom." + std::to_string(b);
        const auto is = now.find(key), was = d.Before().find(key);
        if (is != now.end() && was != d.Before().end() && is->second != was->second)
            d.Fail("work-replaced", "phantom bank " + std::to_string(b + 1) + "'s changes went as the window opened");
    }
    const auto shown = now.find("ed.phantom." + std::to_string(Phantom_Module::PhantomBank));
    if (shown == now.end()) return std::nullopt;
    return shown->second;
}

void AddPhantom(std::vector<Command>& all)
{
    // The window opens on bank 1, read afresh from its file (a bank file a new start finds in the
    // list); one with changes no file keeps shows them unchanged.
    all.push_back({"ph.open", 3, 3,
                   [](Driver&) -> std::optional<Args> {
                       if (PhanSnd::existing() && PhanSnd::existing()->isVisible()) return std::nullopt;
                       if (!MainItem("FilePhantomBanks")) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       // The bank shown is read from its file as the window opens (after a new
                       // start the banks are read only then); one with changes no file keeps stays.
                       std::set<int> kept;
                       for (int b = 0; b < kBanks; ++b) {
                           d.Allow("ed.phantom." + std::to_string(b));
                           if (d.Expected().phantomChanged.count(b)) kept.insert(b);
                       }
                       d.Then([&d, kept](const State& after) {
                           for (int b : kept) {
                               const std::string key = "ed.phantom." + std::to_string(b);
                               const auto now = after.find(key), was = d.Before().find(key);
                               if (now != after.end() && was != d.Before().end() && now->second != was->second)
                                   d.Fail("work-replaced", "phantom bank " + std::to_string(b + 1) +
                                                               "'s changes went as the window opened");
                           }
                       });
                       ChooseMain("FilePhantomBanks");
                   }});

    all.push_back(
        {"ph.close", 3, 1, WhileShown(ShownPhantom), [](Driver&, const Args&) { ChooseInPhantom("FileClose"); }});

    // Another bank of the list chosen. A bank with changes no file keeps is asked about first:
    // Yes saves it, No lets the changes go, Cancel stays.
    all.push_back({"ph.switch", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownPhantom()) return std::nullopt;
                       // Mostly another bank than the one shown (choosing that one again does nothing).
                       const int shown = Phantom_Module::mPhantomBank;
                       const int next = shown >= 0 && shown < kBanks && Draw(d, 0, 4)
                                            ? (shown + Draw(d, 1, kBanks - 1)) % kBanks
                                            : Draw(d, 0, kBanks - 1);
                       return Args{next, Draw(d, 0, 2)};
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
                               // Without the question nothing of the changes may go: neither the bank's
                               // programs nor its mark as work no file keeps.
                               const bool asked = !d.Boxes().empty();
                               const bool marked = Phantom_Module::PhantomBankChg[shown];
                               const bool kept = after.at(key) == d.Before().at(key);
                               if (!asked && (!kept || !marked))
                                   d.Fail("work-replaced", "phantom bank " + std::to_string(shown + 1) +
                                                               "'s changes went without a question");
                               // Saved (Yes), or let go after the question (No): no longer work the quit
                               // must name.
                               if (!asked || !kept || (a[1] == 0 && !marked) || a[1] == 1)
                                   d.Expected().phantomChanged.erase(shown);
                           });
                       }
                       // The bank shown next is read afresh from its file (changes let go at the
                       // question before are gone then); one with changes no file keeps stays.
                       if (a[0] != shown) {
                           const std::string next = "ed.phantom." + std::to_string(a[0]);
                           const bool kept = d.Expected().phantomChanged.count(a[0]) != 0;
                           d.Allow(next);
                           d.Then([&d, next, kept, a](const State& after) {
                               if (kept && after.at(next) != d.Before().at(next))
                                   d.Fail("work-replaced", "phantom bank " + std::to_string(a[0] + 1) +
                                                               "'s changes went as it was shown");
                           });
                       }
                       ClickRow(w->pathList, a[0], 0);
                   }});

    // Add Current Program: the current voice's program into the current slot of the shown bank;
    // refused while the voice holds none.
    all.push_back({"ph.add", 3, 1, [](Driver& d) { return ChangingPick(d, Args{DrawProgramFirst(d)}); },
                   [](Driver& d, const Args& a) {
                       ProgramFirst(d, a, 0);
                       const std::optional<Bytes> opened = OpenFirst(d, a, 1);
                       PhanSnd* w = ShownPhantom();
                       if (!w) return;
                       Activate(w);
                       if (!d.Expected().held[Q_Declar::CUR_CHANNEL]) {
                           d.Then([&d](const State&) {
                               if (d.Boxes().empty())
                                   d.Fail("refusal", "Add Current Program of a voice that holds nothing said nothing");
                           });
                       } else {
                           ChangesShownBank(d, opened);
                           d.Allow("ed.voice.");  // steps above their maximum are lowered
                       }
                       w->AddBT->click();
                   }});

    // Insert Initial Program: every empty slot of the shown bank takes the initial program.
    all.push_back({"ph.insert", 3, 1, [](Driver& d) { return ChangingPick(d, Args{}); },
                   [](Driver& d, const Args& a) {
                       const std::optional<Bytes> opened = OpenFirst(d, a, 0);
                       if (!ShownPhantom()) return;
                       ChangesShownBank(d, opened);
                       ChooseInPhantom("EditInsterInitialProgram");
                   }});

    // Load Rovovez Bank: a program bank file (a phantom bank's, or a bank the user saved) into the
    // shown bank, which is then bound to it; changes no file keeps are replaced only after the
    // question, answered OK or Cancel.
    all.push_back({"ph.load", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownPhantom()) return std::nullopt;
                       return Args{Draw(d, 0, 4), Draw(d, 0, 1)};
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
                       const bool there = !TestEnv::ReadFile(path).empty();
                       const bool goesOn = AskedBeforeReplacing(d, bank, a.size() > 1 ? a[1] : 0);
                       d.Then([&d, key, there, bank, path, goesOn](const State& after) {
                           if (!there && d.Boxes().empty())
                               d.Fail("file-told", "loading a phantom bank from a file that is not there said nothing");
                           if (!goesOn) return;
                           // A file this run saved, as it was saved: the bank holds what it keeps, even
                           // where that is what the bank held already.
                           const auto saved = d.Expected().phantomSaved.find(path);
                           const bool known = saved != d.Expected().phantomSaved.end() &&
                                              saved->second.first == TestEnv::ReadFile(path);
                           if (known && after.at(key) != saved->second.second)
                               d.Fail("wrong-value", "phantom bank " + std::to_string(bank + 1) +
                                                         " does not hold what the file loaded into it keeps");
                           if (!known && after.at(key) == d.Before().at(key)) return;
                           // The file keeps what the bank holds now, and the bank is bound to it.
                           d.Expected().phantomChanged.erase(bank);
                           d.Expected().phantomFiles[bank] = path;
                       });
                       ChooseInPhantom("FileLoadRovovezBank");
                   }});

    // Load From > Program Bank A-D: the editor's copy of that synthesizer bank into the shown bank
    // (changes no file keeps replaced only after the question), kept in the file the save dialog
    // is answered with; without a file (cancelled, or nothing to save) the bank is as it was.
    all.push_back({"ph.loadfrom", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownPhantom()) return std::nullopt;
                       return Args{Draw(d, 0, 3), Draw(d, 0, 3), Draw(d, 0, 1)};
                   },
                   [](Driver& d, const Args& a) {
                       if (!ShownPhantom() || a.size() < 3) return;
                       const int synthBank = std::clamp(a[0], 0, 3);
                       const int bank = Phantom_Module::PhantomBank;
                       if (bank < 0 || bank >= kBanks) return;
                       const std::string path = a[1] < 3 ? d.FilePath("phantom" + std::to_string(a[1]) + ".rbp") : "";
                       d.AnswerFileDialogsWith([path](int) -> std::optional<std::string> {
                           if (path.empty()) return std::nullopt;
                           return path;
                       });
                       const std::string key = "ed.phantom." + std::to_string(bank);
                       // What the bank holds once kept in a file: a copy of each slot of the synthesizer bank.
                       Bytes loaded;
                       bool any = false;
                       for (int n = 0; n < 128; ++n) {
                           Rovovez_Program copy;
                           if (const auto& source = Q_Declar::RVZ_PROG[synthBank][n]) copy.CopyFrom(*source);
                           any = any || copy.OK();
                           loaded += SlotText(copy);
                       }
                       const bool goesOn = AskedBeforeReplacing(d, bank, a[2]);
                       if (goesOn && (path.empty() || !any)) {
                           d.Expect(key, d.Before().at(key));
                       } else if (goesOn) {
                           d.Expect(key, loaded);
                           d.Expected().phantomChanged.erase(bank);
                           d.Expected().phantomFiles[bank] = path;
                           d.Then([&d, path](const State&) {
                               if (TestEnv::ReadFile(path).size() != 32256)
                                   d.Fail("disk",
                                          "a synthesizer bank loaded into a phantom bank was not kept in its file");
                           });
                       }
                       ChooseInPhantom("LoadFromProgramBank", synthBank);
                   }});

    // Remove Bank: the shown bank emptied and bound to no file (changes no file keeps let go only
    // after the question).
    all.push_back({"ph.remove", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownPhantom()) return std::nullopt;
                       return Args{Draw(d, 0, 1)};
                   },
                   [](Driver& d, const Args& a) {
                       if (!ShownPhantom() || a.empty()) return;
                       const int bank = Phantom_Module::PhantomBank;
                       if (bank < 0 || bank >= kBanks) return;
                       if (AskedBeforeReplacing(d, bank, a[0])) {
                           Bytes empty;
                           for (int n = 0; n < 128; ++n) empty += SlotText(Rovovez_Program());
                           d.Expect("ed.phantom." + std::to_string(bank), empty);
                           d.Expected().phantomChanged.erase(bank);
                           d.Expected().phantomFiles.erase(bank);
                       }
                       ChooseInPhantom("EditClearBank");
                   }});

    // Load From > Genetics Top OffSpring: the Top Offspring programs into the shown bank from its
    // current slot on (those beyond the last slot dropped), which is then changed as any placing
    // makes it; with none, the user is told and nothing changes.
    all.push_back({"ph.topoff", 3, 1, WhileShown(ShownPhantom), [](Driver& d, const Args&) {
                       if (!ShownPhantom()) return;
                       const int bank = Phantom_Module::PhantomBank;
                       const std::vector<Bytes>& top = d.Expected().topOffspring;
                       if (top.empty()) {
                           d.Then([&d](const State&) {
                               if (d.Boxes().empty())
                                   d.Fail("refusal", "Genetics Top OffSpring without Top Offspring said nothing");
                           });
                       } else if (bank >= 0 && bank < kBanks) {
                           Bytes expected;
                           const int first = Phantom_Module::PhantomProg;
                           for (int n = 0; n < 128; ++n) {
                               const auto& slot = Phantom_Module::PHANP[bank][n];
                               const std::size_t i = static_cast<std::size_t>(n - first);
                               expected += n >= first && i < top.size() ? top[i] : slot ? SlotText(*slot) : Bytes("|");
                           }
                           ChangesShownBank(d);
                           d.Expect("ed.phantom." + std::to_string(bank), expected);
                       }
                       ChooseInPhantom("LoadFromGeneticsTopOffSpring");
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
                       d.Then([&d, f, path, bank](const State& after) {
                           if (f == 3 && d.Boxes().empty())
                               d.Fail("file-told",
                                      "saving a phantom bank to a file that cannot be written said nothing");
                           // A bank holding no program is not written ("Nothing to save."): a file
                           // there is one an earlier command wrote.
                           bool nothing = false;
                           for (const std::string& text : d.Boxes())
                               nothing = nothing || text.find("Nothing to save.") != std::string::npos;
                           if (f < 3 && !nothing && !TestEnv::ReadFile(path).empty() && bank >= 0 && bank < kBanks) {
                               d.Expected().phantomChanged.erase(bank);
                               d.Expected().phantomFiles[bank] = path;
                               d.Expected().phantomSaved[path] = {TestEnv::ReadFile(path),
                                                                  after.at("ed.phantom." + std::to_string(bank))};
                           }
                       });
                       ChooseInPhantom("FileSaveAs");
                   }});

    // The Program Genetics window (opened from the main window when it is not shown): Auto
    // Audition off, two parents of bank A chosen, offspring bred, one chosen and added to the Top
    // Offspring with the arrow. Nothing of the editor's banks or the synthesizer changes; the Top
    // Offspring gains that program once both parents hold one.
    all.push_back(
        {"gen.top", 3, 1,
         [](Driver& d) -> std::optional<Args> {
             if (!Shown(SndMut::existing()) && !MainItem("OptionsProgramGenetics")) return std::nullopt;
             return Args{Draw(d, 0, 127), Draw(d, 0, 127), Draw(d, 0, 3), Draw(d, 0, ProgramGenetics::kOffspring - 1)};
         },
         [](Driver& d, const Args& a) {
             if (a.size() < 4) return;
             if (!Shown(SndMut::existing())) ChooseMain("OptionsProgramGenetics");
             SndMut* w = Shown(SndMut::existing());
             if (!w) return;
             Activate(w);
             if (w->AutoA->isChecked()) w->AutoA->click();
             const int count = New_Declarations::TopKidsCount;
             const auto& mommy = Q_Declar::RVZ_PROG[w->GemBankM][std::clamp(a[0], 0, 127)];
             const auto& daddy = Q_Declar::RVZ_PROG[w->GemBankD][std::clamp(a[1], 0, 127)];
             const bool parents = mommy && mommy->OK() && daddy && daddy->OK();
             d.Then([&d, count, parents](const State&) {
                 const int added = New_Declarations::TopKidsCount - count;
                 if (added == 1) {
                     const auto& kid = New_Declarations::TopKids[static_cast<std::size_t>(count)];
                     if (kid) d.Expected().topOffspring.push_back(SlotText(*kid));
                 }
                 if (parents ? added != 1 : added != 0)
                     d.Fail("wrong-value", "the Top Offspring gained " + std::to_string(added) + " program(s), " +
                                               (parents ? "1" : "none") + " expected");
                 if (!parents && d.Boxes().empty())
                     d.Fail("refusal", "breeding from parents that hold no program said nothing");
             });
             ClickRow(w->PrList[0], std::clamp(a[0], 0, 127), 1);
             ClickRow(w->PrList[1], std::clamp(a[1], 0, 127), 1);
             w->GenR[static_cast<std::size_t>(std::clamp(a[2], 0, 3))]->click();
             if (w->Kids->rowCount() == 0) return;
             ClickRow(w->Kids, std::clamp(a[3], 0, w->Kids->rowCount() - 1), 1);
             Click(w->ArrowToTop, w->ArrowToTop->rect().center());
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
