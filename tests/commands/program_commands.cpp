// Commands on the voices' programs: receive and send the edit buffer, choose a slot, EDIT
// PROGRAM, the program edit window and its panel's keys, Initialize, Write Program, Add Snapshot.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "commands/commands.h"
#include "core/global_state.h"
#include "flowpanel/flow_panel.h"
#include "mainwin/main_menu_bars.h"
#include "mainwin/main_window.h"
#include "mainwin/program_banks_panel.h"
#include "phantom/snapshots_window.h"
#include "progedit/program_menu_bar.h"
#include "progedit/program_window.h"
#include "support/test_env.h"
#include "sysex/edit_buffer.h"
#include "transfer/write_program_dialog.h"

namespace Commands {
namespace {

Bytes Fitted(const Bytes& name)
{
    return name.size() >= 16 ? name.substr(name.size() - 16) : name + Bytes(16 - name.size(), ' ');
}

const char* const kNames[] = {"MY EDIT", "FRESH", "X", "", "A NAME LONGER THAN SIXTEEN"};

std::string V(int voice)
{
    return std::to_string(voice);
}

// Whatever goes to the synthesizer's edit buffer from voice v: that voice's (see SynthEditOf).
void AllowEditBufferSend(Driver& d, int voice)
{
    AllowVoiceEdit(d, voice);
}

// A program that was refused: a notice says why, and nothing of it reached anything.
void ExpectRefused(Driver& d, const std::string& done)
{
    d.Then([&d, done](const State&) {
        bool told = false;
        for (const std::string& text : d.Boxes()) told = told || text.find("Nothing was " + done) != std::string::npos;
        if (told) return;
        std::string seen;
        for (const std::string& text : d.Boxes()) seen += " \"" + text + "\"";
        d.Fail("refusal", "the command was refused without a word (no \"Nothing was " + done +
                              "\"; shown:" + (seen.empty() ? std::string(" nothing") : seen) + ")");
    });
}

// Nothing that holds no program reaches the synthesizer, a slot or a snapshot as one.
void NoProgramDumps(Driver& d, const std::string& what)
{
    NothingTaken(d, what, "empty-program-taken", {"ed.prog.", "ed.name.", "syn.prog.", "syn.edit.", "ed.snapshots"},
                 {0x02, 0x03});
}

// After a program went to the synthesizer's edit buffer from the editor's voice: the synthesizer
// holds what the voice holds (the raw bytes where given).
void ExpectSentProgram(Driver& d, int voice, std::optional<Bytes> raw = std::nullopt)
{
    if (!d.Expected().plugged) return;
    const std::string target = SynthEditOf(d, voice);
    d.Then([&d, voice, raw, target](const State& after) {
        const Bytes& synth = after.at(target);
        const Bytes want = raw ? *raw : after.at("ed.voice." + V(voice));
        if (synth != want)
            d.Fail("wrong-value", "the synthesizer's edit buffer is not the program sent: " +
                                      Describe(target, want, synth) + " (was: the program sent)");
    });
}

// A write the synthesizer's ports cannot carry: the user is told (when OK was pressed), and
// neither the editor's slot nor its name, the voice's name or the current slot changes (the
// synthesizer's cannot).
void WrittenNowhere(Driver& d, const std::string& what, const std::string& slot, int voice, bool told)
{
    const std::vector<std::string> places = {"ed.prog." + slot, "ed.name." + slot, "ed.vname." + V(voice), "ed.slot"};
    for (const std::string& place : places) d.Allow(place);
    d.Then([&d, what, places, told](const State& after) {
        for (const std::string& place : places)
            if (after.at(place) != d.Before().at(place))
                d.Fail("written-unsent", what + " to an unplugged synthesizer changed the editor's " +
                                             Describe(place, d.Before().at(place), after.at(place)));
        if (told && d.Boxes().empty())
            d.Fail("write-unsaid", what + " to an unplugged synthesizer was refused without a word");
    });
}

PRGS* ShownProgramWindow()
{
    const int v = Q_Declar::CUR_CHANNEL;
    PRGS* w = v >= 0 && v < 4 ? ModPop::PrgWin[v] : nullptr;
    return w && w->isVisible() ? w : nullptr;
}

// The current slot's program to the edit buffer and the synthesizer (EDIT PROGRAM).
void ExpectEditCurrent(Driver& d)
{
    const int v = Q_Declar::CUR_CHANNEL;
    const std::string slot = CurrentSlot();
    const Bytes data = d.Before().at("ed.prog." + slot);
    const Bytes name = d.Before().at("ed.name." + slot);
    if (data.size() != 192) return;
    d.Allow("ed.voice." + V(v));
    d.Allow("ed.held." + V(v));
    d.Expect("ed.vname." + V(v), Fitted(name));
    AllowEditBufferSend(d, v);
    ExpectSentProgram(d, v, data);
    d.Expect("ed.voice." + V(v), Clamped(data));
    NoNameWithoutDump(d, slot);
    d.Expected().held[v] = true;
}

}  // namespace

bool ProgramFirst(Driver& d, const Args& a, std::size_t at)
{
    const int v = Q_Declar::CUR_CHANNEL;
    QMQ* main = Shown(QMQ::existing());
    if (a.size() <= at || a[at] == 0 || v < 0 || v > 3 || d.Expected().held[v] || !Answers(d) || !main) return false;
    Activate(main);
    // What the receive changes; what it holds is the prog.receive command's to check.
    AllowVoiceEdit(d, v, false);
    d.Allow("ed.voice." + V(v));
    d.Allow("ed.held." + V(v));
    d.Allow("ed.vname." + V(v));
    main->ToolBr[9]->click();
    if (!d.WaitFor([v] { return EditBuffer::Of(v).Held(); }, "the program received before the command")) return false;
    d.Expected().held[v] = true;
    return true;
}

int DrawProgramFirst(Driver& d)
{
    const int v = Q_Declar::CUR_CHANNEL;
    const bool none = v >= 0 && v < 4 && !d.Expected().held[static_cast<std::size_t>(v)];
    return none && Draw(d, 0, 2) != 0 ? 1 : 0;
}

void ExpectProgramChosen(Driver& d, int b, int n)
{
    const int v = Q_Declar::CUR_CHANNEL;
    const std::string slot = Slot(b, n);
    d.Expect("ed.slot", slot);
    d.Allow("ed.voice." + V(v));
    d.Allow("ed.held." + V(v));
    d.Allow("ed.vname." + V(v));
    d.Allow(SynthEditOf(d, v));
    if (Q_Declar::CUR_MODE == 1) {
        d.Allow("ed.cedit");
        d.Allow("syn.cedit");
    } else {
        d.Expect("ed.global.1", std::to_string(b));
        d.Expect("ed.global.0", std::to_string(n));
        if (d.Expected().plugged) {
            d.Expect("syn.global.1", std::to_string(b));
            d.Expect("syn.global.0", std::to_string(n));
        }
    }
    d.Expected().held[v] = true;
    if (Answers(d)) {
        const Bytes synth = d.Before().at("syn.prog." + slot);
        d.Expect("ed.prog." + slot, synth);
        d.Expect("ed.name." + slot, d.Before().at("syn.name." + slot));
        d.Expect("ed.voice." + V(v), Clamped(synth));
        d.Expect("ed.vname." + V(v), d.Before().at("syn.name." + slot));
    } else if (d.Before().at("ed.prog." + slot).size() == 192) {
        d.Expect("ed.voice." + V(v), Clamped(d.Before().at("ed.prog." + slot)));
    }
}

namespace {

// The knobs of a program edit window's panel.
std::vector<int> Knobs(PRGS* w)
{
    std::vector<int> knobs;
    for (int n = 0; n < 128; ++n)
        if (w->PRKC->CntType[n] == 3 && w->PRKC->WidthX[n] > 0) knobs.push_back(n);
    return knobs;
}

// Whether the main menu's Edit Program can open the current voice's window now (in Combo mode).
bool EditsVoiceAsItIs()
{
    QMQ* main = Shown(QMQ::existing());
    return main && Q_Declar::CUR_MODE == EditorMode::Combo && MainItem("ProgramEditProgram");
}

// The current voice's window opened with the main menu's Edit Program, as the first part of a
// step: what it edits (the current slot's program, when the program banks decide) may reach the
// voice and the synthesizer; the prog.window command holds it to its values. True when it opened.
bool OpenVoiceWindow(Driver& d)
{
    QMQ* main = Shown(QMQ::existing());
    if (!main || !EditsVoiceAsItIs()) return false;
    const int v = Q_Declar::CUR_CHANNEL;
    QWidget* chosen = main->Router().ChosenView("ProgramEditProgram");
    if (chosen == main->PRGX) {
        if (d.Before().at("ed.prog." + CurrentSlot()).size() != 192) return false;
        d.Allow("ed.voice." + V(v));
        d.Allow("ed.held." + V(v));
        d.Allow("ed.vname." + V(v));
        AllowEditBufferSend(d, v);
        NoNameWithoutDump(d, CurrentSlot());
        d.Expected().held[v] = true;
    } else if (chosen != main) {
        return false;
    }
    ChooseMain("ProgramEditProgram");
    return ShownProgramWindow() != nullptr;
}

void AddPrograms(std::vector<Command>& all)
{
    // The main window's Receive: the synthesizer's edit buffer into the current voice.
    all.push_back({"prog.receive", 3, 3,
                   [](Driver&) -> std::optional<Args> {
                       if (!Shown(QMQ::existing())) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main) return;
                       Activate(main);
                       const int v = Q_Declar::CUR_CHANNEL;
                       const std::string slot = CurrentSlot();
                       AllowVoiceEdit(d, v, false);
                       const std::string target = SynthEditOf(d, v);
                       if (Answers(d)) {
                           d.Then([&d, v, target](const State& after) {
                               const Bytes want = Clamped(after.at(target));
                               if (after.at("ed.voice." + V(v)) != want)
                                   d.Fail("wrong-value",
                                          "the edit buffer received is not the synthesizer's: " +
                                              Describe("ed.voice." + V(v), d.Before().at("ed.voice." + V(v)),
                                                       after.at("ed.voice." + V(v))));
                           });
                           d.Allow("ed.voice." + V(v));
                           d.Allow("ed.held." + V(v));
                           NoNameWithoutDump(d, slot);
                           // The voice is named as the synthesizer's slot; the editor's slot, whose
                           // program did not come, keeps its name.
                           d.Expect("ed.vname." + V(v), d.Before().at("syn.name." + slot));
                           d.Expected().held[v] = true;
                       }
                       main->ToolBr[9]->click();
                   }});

    // The main window's Send: the current voice's program to the synthesizer's edit buffer.
    all.push_back({"prog.send", 3, 3,
                   [](Driver&) -> std::optional<Args> {
                       if (!Shown(QMQ::existing())) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main) return;
                       Activate(main);
                       const int v = Q_Declar::CUR_CHANNEL;
                       if (!d.Expected().held[v]) {
                           ExpectRefused(d, "sent");
                           NoProgramDumps(d, "Send");
                       } else {
                           AllowEditBufferSend(d, v);
                           d.Allow("ed.voice." + V(v));  // steps above their maximum are lowered
                           d.Expect("ed.vname." + V(v), Fitted(d.Before().at("ed.vname." + V(v))));
                           ExpectSentProgram(d, v);
                           NoNameWithoutDump(d, CurrentSlot());
                       }
                       main->ToolBr[10]->click();
                   }});

    // A slot of the program-banks panel clicked: the synthesizer plays it, the edit buffer takes it.
    all.push_back({"prog.select", 3, 4,
                   [](Driver& d) -> std::optional<Args> {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !main->PRGX->isVisible()) return std::nullopt;
                       return Args{Draw(d, 0, 3), Draw(d, 0, 5) < 4 ? Draw(d, 0, 7) : Draw(d, 0, 127)};
                   },
                   [](Driver& d, const Args& a) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !main->PRGX->isVisible() || a.size() < 2) return;
                       Activate(main);
                       const int b = a[0] & 3, n = a[1] & 127;
                       ExpectProgramChosen(d, b, n);
                       ClickRow(main->PRGX->PrgGrd[b], n, 1);
                   }});

    // EDIT PROGRAM of the program-banks panel: the current slot's program to the edit buffer, the
    // synthesizer and the program edit window.
    all.push_back({"prog.editprogram", 3, 2,
                   [](Driver&) -> std::optional<Args> {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !main->PRGX->isVisible()) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !main->PRGX->isVisible()) return;
                       Activate(main);
                       ExpectEditCurrent(d);
                       main->PRGX->PRBEDITPC_Click();
                   }});

    // The main menu's Edit Program: the panel in view decides what it edits (the program banks:
    // the current slot, as EDIT PROGRAM; otherwise the edit buffer as it is).
    all.push_back({"prog.window", 3, 3,
                   [](Driver&) -> std::optional<Args> {
                       if (!MainItem("ProgramEditProgram")) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !MainItem("ProgramEditProgram")) return;
                       Activate(main);
                       QWidget* chosen = main->Router().ChosenView("ProgramEditProgram");
                       if (chosen == main->PRGX)
                           ExpectEditCurrent(d);
                       else if (chosen != main)
                           return;
                       ChooseMain("ProgramEditProgram");
                   }});

    // The program edit window closed (it hides).
    all.push_back({"prog.close", 3, 1, WhileShown(ShownProgramWindow), [](Driver&, const Args&) {
                       if (PRGS* w = ShownProgramWindow()) {
                           Activate(w);
                           w->RunCommand("FileClose");
                       }
                   }});

    // An arrow key over a knob of the program edit window's panel.
    all.push_back({"prog.arrow", 3, 4,
                   [](Driver& d) -> std::optional<Args> {
                       PRGS* w = ShownProgramWindow();
                       // In Combo mode a user who means to edit the current voice's program opens
                       // its window first (Edit Program), as the first part of the step: then the
                       // knob is the first argument less 128, counted among the panel's knobs.
                       if (!w) {
                           if (!EditsVoiceAsItIs()) return std::nullopt;
                           return Args{128 + Draw(d, 0, 999), Draw(d, 0, 1), DrawProgramFirst(d)};
                       }
                       const std::vector<int> knobs = Knobs(w);
                       if (knobs.empty()) return std::nullopt;
                       return Args{knobs[static_cast<std::size_t>(Draw(d, 0, static_cast<int>(knobs.size()) - 1))],
                                   Draw(d, 0, 1), DrawProgramFirst(d)};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.size() < 2 || a[0] < 0) return;
                       const bool opened = a[0] > 127 && !ShownProgramWindow() && OpenVoiceWindow(d);
                       if (!ShownProgramWindow()) return;
                       const bool received = ProgramFirst(d, a, 2) || opened;
                       PRGS* w = ShownProgramWindow();
                       if (!w) return;
                       Activate(w);
                       int n = a[0];
                       if (n > 127) {
                           const std::vector<int> knobs = Knobs(w);
                           if (knobs.empty()) return;
                           n = knobs[static_cast<std::size_t>(n - 128) % knobs.size()];
                       }
                       const int v = w->cc_x;
                       // The key's change is counted from the program the voice holds as it is pressed.
                       const Bytes was = received ? d.Now().at("ed.voice." + V(v)) : d.Before().at("ed.voice." + V(v));
                       Paramflow* panel = w->PRKC;
                       const double s = panel->ScaleD;
                       const QPoint centre(static_cast<int>((panel->LeftX[n] + panel->WidthX[n] / 2.0) * s),
                                           static_cast<int>((panel->TopX[n] + panel->HeightX[n] / 2.0) * s));
                       d.Allow("ed.voice." + V(v));
                       AllowVoiceEdit(d, v);
                       const std::string target = SynthEditOf(d, v);
                       // One key changes one parameter (the one under the mouse; while the notice
                       // covers the panel, the one it rested on before), and the synthesizer follows.
                       d.Then([&d, v, target, was](const State& after) {
                           const Bytes& mine = after.at("ed.voice." + V(v));
                           std::vector<std::size_t> changed;
                           for (std::size_t i = 0; i < mine.size(); ++i)
                               if (mine[i] != was[i]) changed.push_back(i);
                           if (changed.size() > 1)
                               d.Fail("wrong-value",
                                      "one arrow key changed " + std::to_string(changed.size()) + " parameters");
                           for (std::size_t i : changed)
                               if (d.Expected().plugged && after.at(target)[i] != mine[i])
                                   d.Fail("wrong-value", "the synthesizer did not get parameter " + std::to_string(i) +
                                                             " as the panel set it");
                       });
                       // The mouse rests over the knob, in whatever the window shows there.
                       const QPoint inWindow = panel->mapTo(w, centre);
                       QWidget* under = w->childAt(inWindow);
                       if (!under) under = w;
                       const QPoint at = under->mapFrom(w, inWindow);
                       QMouseEvent move(QEvent::MouseMove, at, under->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                                        Qt::NoModifier);
                       QApplication::sendEvent(under, &move);
                       QKeyEvent key(QEvent::KeyPress, a[1] ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
                       QApplication::sendEvent(w, &key);
                   }});

    // Initialize in the program edit window: the initial program to the voice and the synthesizer.
    all.push_back({"prog.initialize", 3, 2, WhileShown(ShownProgramWindow), [](Driver& d, const Args&) {
                       PRGS* w = ShownProgramWindow();
                       if (!w) return;
                       Activate(w);
                       const int v = w->cc_x;
                       d.Allow("ed.voice." + V(v));
                       d.Allow("ed.held." + V(v));
                       d.Expect("ed.vname." + V(v), Fitted("Initial Program"));
                       AllowEditBufferSend(d, v);
                       ExpectSentProgram(d, v);
                       NoNameWithoutDump(d, CurrentSlot());
                       d.Expected().held[v] = true;
                       w->RunCommand("EditInit");
                   }});

    // Write Program: the dialog, a bank, a slot, a name and OK (or Cancel).
    all.push_back(
        {"prog.write", 3, 3,
         [](Driver& d) -> std::optional<Args> {
             if (!MainItem("ProgramWriteProgram")) return std::nullopt;
             return Args{Draw(d, 0, 3), Draw(d, 0, 9), Draw(d, 0, 4), Draw(d, 0, 9) == 0 ? 0 : 1, DrawProgramFirst(d)};
         },
         [](Driver& d, const Args& a) {
             if (a.size() < 4 || !MainItem("ProgramWriteProgram")) return;
             ProgramFirst(d, a, 4);
             Activate(QMQ::existing());
             const int v = Q_Declar::CUR_CHANNEL;
             const int b = a[0] & 3, n = a[1] & 127;
             const Bytes name = kNames[std::clamp(a[2], 0, 4)];
             const bool ok = a[3] != 0;
             if (!d.Expected().held[v]) {
                 ExpectRefused(d, "written");
                 NoProgramDumps(d, "Write Program");
                 ChooseMain("ProgramWriteProgram");
                 return;
             }
             const std::string slot = Slot(b, n);
             const bool plugged = d.Expected().plugged;
             // The synthesizer cannot get it: refused with the reason (as the menu item
             // is chosen or as OK is pressed), and the editor's slot stays as the
             // synthesizer's is.
             if (!plugged) WrittenNowhere(d, "Write Program", slot, v, ok);
             ChooseMain("ProgramWriteProgram");
             writesnd* w = writesnd::existing();
             if (!w || !w->isVisible()) {
                 if (plugged)
                     d.Fail("refusal", "Write Program did not open its dialog for a voice that holds a program");
                 return;
             }
             Activate(w);
             if (!ok) {
                 w->scl->click();
                 return;
             }
             w->Combo2->setCurrentIndex(b);
             ClickRow(w->BankCombo, n, 0);
             if (w->BankCombo->ListIndex() != n) w->BankCombo->SetListIndex(n);
             w->sper->setText(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
             const Bytes fitted = Fitted(name);
             d.Allow("ed.voice." + V(v));  // steps above their maximum are lowered
             if (!plugged) {
                 w->oks->click();
                 return;
             }
             d.Expect("ed.name." + slot, fitted);
             d.Expect("ed.vname." + V(v), fitted);
             d.Expect("ed.slot", slot);
             if (d.Expected().plugged) d.Expect("syn.name." + slot, fitted);
             d.Allow("ed.prog." + slot);
             d.Allow("syn.prog." + slot);
             d.Then([&d, slot, v](const State& after) {
                 if (after.at("ed.prog." + slot) != after.at("ed.voice." + V(v)))
                     d.Fail("wrong-value", "the slot written does not hold the voice's program");
                 if (d.Expected().plugged && after.at("syn.prog." + slot) != after.at("ed.prog." + slot))
                     d.Fail("wrong-value", "the synthesizer's slot " + slot + " is not the program written");
             });
             w->oks->click();
         }});

    // Add Snapshot (the main window's Snap button).
    all.push_back({"prog.snapshot", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!Shown(QMQ::existing())) return std::nullopt;
                       return Args{DrawProgramFirst(d)};
                   },
                   [](Driver& d, const Args& a) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main) return;
                       ProgramFirst(d, a, 0);
                       Activate(main);
                       const int v = Q_Declar::CUR_CHANNEL;
                       if (!d.Expected().held[v]) {
                           ExpectRefused(d, "added");
                           NoProgramDumps(d, "Add Snapshot");
                       } else {
                           d.Allow("ed.snapshots");
                           d.Allow("ed.voice." + V(v));
                           d.Expected().snapshotsUnsaved = true;
                           d.Then([&d, v](const State& after) {
                               const Bytes& list = after.at("ed.snapshots");
                               const Bytes& was = d.Before().at("ed.snapshots");
                               if (list.size() != was.size() + 208 ||
                                   list.substr(was.size(), 192) != after.at("ed.voice." + V(v)))
                                   d.Fail("wrong-value", "the snapshot added is not the voice's program");
                           });
                       }
                       main->PButt->click();
                   }});
}

SNAP* ShownSnapshots()
{
    SNAP* w = SNAP::existing();
    return w && w->isVisible() ? w : nullptr;
}

int SnapshotCount(const State& s)
{
    return static_cast<int>(s.at("ed.snapshots").size() / 208);
}

void AddSnapshots(std::vector<Command>& all)
{
    // View Snap Shots.
    all.push_back({"snap.view", 3, 2,
                   [](Driver&) -> std::optional<Args> {
                       if (ShownSnapshots() || !MainItem("SnapShotViewSnapShots")) return std::nullopt;
                       return Args{};
                   },
                   [](Driver&, const Args&) { ChooseMain("SnapShotViewSnapShots"); }});

    // A snapshot chosen and Edit: its program to the edit buffer, the synthesizer and the program
    // edit window.
    all.push_back(
        {"snap.edit", 3, 2,
         [](Driver& d) -> std::optional<Args> {
             SNAP* w = ShownSnapshots();
             const int count = SnapshotCount(d.Now());
             if (!w || count == 0) return std::nullopt;
             return Args{Draw(d, 0, count - 1)};
         },
         [](Driver& d, const Args& a) {
             SNAP* w = ShownSnapshots();
             if (!w || a.empty() || a[0] < 0 || a[0] >= SnapshotCount(d.Before()) || a[0] >= w->SnGrid->rowCount())
                 return;
             Activate(w);
             const int v = Q_Declar::CUR_CHANNEL;
             const Bytes entry = d.Before().at("ed.snapshots").substr(static_cast<std::size_t>(a[0]) * 208, 208);
             d.Expect("ed.voice." + V(v), Clamped(entry.substr(0, 192)));
             d.Expect("ed.vname." + V(v), Fitted(entry.substr(192)));
             AllowEditBufferSend(d, v);
             ExpectSentProgram(d, v, entry.substr(0, 192));
             NoNameWithoutDump(d, CurrentSlot());
             d.Expected().held[v] = true;
             ClickRow(w->SnGrid, a[0], 1);
             w->PushEdit->click();
         }});

    // File > Save of the Snapshots window: the list to a file (or the dialog cancelled).
    all.push_back({"snap.save", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownSnapshots()) return std::nullopt;
                       return Args{Draw(d, 0, 3) ? 1 : 0};
                   },
                   [](Driver& d, const Args& a) {
                       SNAP* w = ShownSnapshots();
                       if (!w || a.empty()) return;
                       Activate(w);
                       const std::string path = d.FilePath("list.rls");
                       const bool save = a[0] != 0;
                       d.AnswerFileDialogsWith([save, path](int) -> std::optional<std::string> {
                           if (!save) return std::nullopt;
                           return path;
                       });
                       const bool any = SnapshotCount(d.Before()) > 0;
                       d.Then([&d, path, save, any](const State&) {
                           // Written: no snapshot is unsaved any more.
                           if (save && !TestEnv::ReadFile(path).empty()) d.Expected().snapshotsUnsaved = false;
                           if (save && any && TestEnv::ReadFile(path).empty())
                               d.Fail("file-written", "the snapshot list was not written to " + path);
                       });
                       w->PushFile_Command(1);
                   }});

    // File > Clear of the Snapshots window: the list emptied.
    all.push_back({"snap.clear", 3, 1, WhileShown(ShownSnapshots), [](Driver& d, const Args&) {
                       SNAP* w = ShownSnapshots();
                       if (!w) return;
                       Activate(w);
                       d.Expect("ed.snapshots", "");
                       d.Expected().snapshotsUnsaved = false;
                       w->PushFile_Command(3);
                   }});
}

}  // namespace

void AddProgramCommands(std::vector<Command>& all)
{
    AddPrograms(all);
    AddSnapshots(all);
}

}  // namespace Commands
