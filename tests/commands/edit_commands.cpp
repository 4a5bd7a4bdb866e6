// Edits from the windows that show a voice's program: a knob dragged with the mouse on the
// program edit window's panel, the zoom window of one of its sections (opened with a contextual
// click, edited with keys over its knobs), and the Sequencer (a step set, a template applied,
// templates loaded and saved).
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "commands/commands.h"
#include "controls/group_panel.h"
#include "controls/painted_list_box.h"
#include "core/global_state.h"
#include "flowpanel/flow_panel.h"
#include "flowpanel/zoom_window.h"
#include "progedit/program_window.h"
#include "sequencer/sequencer_window.h"
#include "support/test_env.h"

namespace Commands {
namespace {

PRGS* ShownProgramWindow()
{
    const int v = Q_Declar::CUR_CHANNEL;
    PRGS* w = v >= 0 && v < 4 ? ModPop::PrgWin[v] : nullptr;
    return w && w->isVisible() ? w : nullptr;
}

Flash* ShownZoom()
{
    Flash* w = Flash::existing();
    return w && w->isVisible() ? w : nullptr;
}

SeqF* ShownSequencer()
{
    SeqF* w = SeqF::existing();
    return w && w->isVisible() ? w : nullptr;
}

void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The knobs of a panel (slot numbers) that lie inside the part of it a window shows.
std::vector<int> Knobs(const Paramflow* panel, const QWidget* window)
{
    std::vector<int> knobs;
    const double s = panel->ScaleD;
    for (int n = 0; n < 128; ++n) {
        if (panel->CntType[n] != 3 || panel->WidthX[n] <= 0) continue;
        const QPoint centre(static_cast<int>((panel->LeftX[n] + panel->WidthX[n] / 2.0) * s),
                            static_cast<int>((panel->TopX[n] + panel->HeightX[n] / 2.0) * s));
        if (window->rect().contains(panel->mapTo(window, centre))) knobs.push_back(n);
    }
    return knobs;
}

QPoint Centre(const Paramflow* panel, int n)
{
    const double s = panel->ScaleD;
    return {static_cast<int>((panel->LeftX[n] + panel->WidthX[n] / 2.0) * s),
            static_cast<int>((panel->TopX[n] + panel->HeightX[n] / 2.0) * s)};
}

std::optional<Args> PickKnob(Driver& d, const Paramflow* panel, const QWidget* window)
{
    const std::vector<int> knobs = Knobs(panel, window);
    if (knobs.empty()) return std::nullopt;
    return Args{knobs[static_cast<std::size_t>(Draw(d, 0, static_cast<int>(knobs.size()) - 1))], Draw(d, -40, 40)};
}

void AddPanelEdits(std::vector<Command>& all)
{
    // A knob of the program edit window's panel dragged up or down with the mouse.
    all.push_back({"prog.drag", 3, 3,
                   [](Driver& d) -> std::optional<Args> {
                       PRGS* w = ShownProgramWindow();
                       if (!w) return std::nullopt;
                       return PickKnob(d, w->PRKC, w);
                   },
                   [](Driver& d, const Args& a) {
                       PRGS* w = ShownProgramWindow();
                       if (!w || a.size() < 2 || a[0] < 0 || a[0] > 127) return;
                       Activate(w);
                       Paramflow* panel = w->PRKC;
                       const QPoint from = Centre(panel, a[0]);
                       // A drag on a panel that shows no program (its notice in front) reaches nothing.
                       ExpectEditOf(d, w->cc_x, 1, "a knob dragged");
                       Mouse(panel, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
                       Mouse(panel, QEvent::MouseMove, from - QPoint(0, a[1] / 2), Qt::NoButton, Qt::LeftButton);
                       Mouse(panel, QEvent::MouseMove, from - QPoint(0, a[1]), Qt::NoButton, Qt::LeftButton);
                       Mouse(panel, QEvent::MouseButtonRelease, from - QPoint(0, a[1]), Qt::LeftButton, Qt::NoButton);
                   }});

    // A contextual click on a section of the program edit window's panel: the zoom window shows
    // that section of that voice.
    all.push_back({"zoom.open", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       PRGS* w = ShownProgramWindow();
                       if (!w) return std::nullopt;
                       return Args{Draw(d, 5, 95), Draw(d, 5, 95)};
                   },
                   [](Driver&, const Args& a) {
                       PRGS* w = ShownProgramWindow();
                       if (!w || a.size() < 2) return;
                       Activate(w);
                       Paramflow* panel = w->PRKC;
                       const QPoint at(panel->width() * std::clamp(a[0], 0, 100) / 100,
                                       panel->height() * std::clamp(a[1], 0, 100) / 100);
                       Mouse(panel, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
                       Mouse(panel, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
                   }});

    // An arrow key over a knob of the zoom window: the voice the zoom shows is edited, whichever
    // voice is current.
    all.push_back({"zoom.arrow", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       Flash* z = ShownZoom();
                       if (!z) return std::nullopt;
                       auto knob = PickKnob(d, z->PF, z);
                       if (knob) (*knob)[1] = (*knob)[1] > 0 ? 1 : 0;
                       return knob;
                   },
                   [](Driver& d, const Args& a) {
                       Flash* z = ShownZoom();
                       if (!z || a.size() < 2 || a[0] < 0 || a[0] > 127) return;
                       Activate(z);
                       const int v = z->Voice();
                       if (v < 0 || v > 3) return;
                       ExpectEditOf(d, v, 1, "an arrow key in the zoom window");
                       Paramflow* panel = z->PF;
                       const QPoint at = Centre(panel, a[0]);
                       Mouse(panel, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
                       QKeyEvent key(QEvent::KeyPress, a[1] ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier);
                       QApplication::sendEvent(z, &key);
                   }});

    all.push_back({"zoom.close", 3, 1, WhileShown(ShownZoom), [](Driver&, const Args&) {
                       if (Flash* z = ShownZoom()) z->hide();
                   }});
}

void AddSequencer(std::vector<Command>& all)
{
    // Sequencer of the program edit window's menu.
    all.push_back({"seq.open", 3, 3,
                   [](Driver&) -> std::optional<Args> {
                       if (!ShownProgramWindow() || ShownSequencer()) return std::nullopt;
                       return Args{};
                   },
                   [](Driver&, const Args&) {
                       if (PRGS* w = ShownProgramWindow()) {
                           Activate(w);
                           w->RunCommand("ProgramSequencer");
                       }
                   }});

    all.push_back({"seq.close", 3, 1, WhileShown(ShownSequencer), [](Driver&, const Args&) {
                       if (SeqF* w = ShownSequencer()) w->hide();
                   }});

    // A stroke of the pen along a row of the sequence's steps (drawn with the sliders): each step
    // it crosses takes its value on the line from the first value to the last, for the current
    // voice, on the synthesizer too. The steps are hidden while the voice holds no program. The
    // Sequencer's strokes are what a user does there, drawn as often as the strokes on the wave
    // canvas and the keys over the panel's knobs.
    all.push_back({"seq.step", 3, 4,
                   [](Driver& d) -> std::optional<Args> {
                       SeqF* w = ShownSequencer();
                       if (!w || !w->Panels[0]->isVisible()) return std::nullopt;
                       // Half of the strokes sweep the whole row, as a user draws a sequence's shape.
                       if (Draw(d, 0, 1) == 0) return Args{Draw(d, 0, 3), 0, 16, Draw(d, 0, 100), Draw(d, 0, 100)};
                       const int first = Draw(d, 0, 15);
                       return Args{Draw(d, 0, 3), first, Draw(d, 1, 16 - first), Draw(d, 0, 100), Draw(d, 0, 100)};
                   },
                   [](Driver& d, const Args& a) {
                       SeqF* w = ShownSequencer();
                       if (!w || a.size() < 3 || !w->Panels[0]->isVisible()) return;
                       Activate(w);
                       // Three numbers: one step (row, step, value).
                       const int row = a[0] & 3, first = a[1] & 15;
                       const int count = a.size() >= 5 ? std::clamp(a[2], 1, 16 - first) : 1;
                       const int from = std::clamp(a.size() >= 5 ? a[3] : a[2], 0, 100);
                       const int to = a.size() >= 5 ? std::clamp(a[4], 0, 100) : from;
                       const int v = Q_Declar::CUR_CHANNEL;
                       ExpectEditOf(d, v, static_cast<std::size_t>(count), "a stroke over the sequencer's steps");
                       std::vector<std::pair<int, int>> steps;  // (index in the program, value)
                       for (int i = 0; i < count; ++i)
                           steps.push_back(
                               {128 + row * 16 + first + i, count == 1 ? from : from + (to - from) * i / (count - 1)});
                       d.Then([&d, v, steps](const State& after) {
                           const Bytes& mine = after.at("ed.voice." + std::to_string(v));
                           for (const auto& [index, value] : steps)
                               if (U8(mine, static_cast<std::size_t>(index)) != value) {
                                   d.Fail("wrong-value", "step " + std::to_string((index - 128) % 16 + 1) + " of row " +
                                                             std::to_string((index - 128) / 16 + 1) + ", set to " +
                                                             std::to_string(value) + ", holds another value");
                                   return;
                               }
                       });
                       for (const auto& [index, value] : steps) w->SeqC_StepChange(row, (index - 128) % 16, value);
                   }});

    // A template of the list applied (its "->" cell): the current voice's sequences take it.
    all.push_back({"seq.template", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       SeqF* w = ShownSequencer();
                       if (!w || !w->Panels[0]->isVisible() || !Q_Declar::SEQ_COL || Q_Declar::SEQ_COL->empty())
                           return std::nullopt;
                       return Args{Draw(d, 0, static_cast<int>(Q_Declar::SEQ_COL->size()) - 1)};
                   },
                   [](Driver& d, const Args& a) {
                       SeqF* w = ShownSequencer();
                       if (!w || a.empty() || !w->Panels[0]->isVisible()) return;
                       Activate(w);
                       ExpectEditOf(d, Q_Declar::CUR_CHANNEL, 192, "a sequence template");
                       ClickRow(w->LBGrid, a[0], 2);
                   }});

    // Load From... and Save of the template list (a file of the run's, one that cannot be
    // written, or the dialog cancelled): a saved list loads back as it was saved.
    for (const bool save : {true, false})
        all.push_back(
            {save ? "seq.save" : "seq.load", 3, 1,
             [](Driver& d) -> std::optional<Args> {
                 if (!ShownSequencer()) return std::nullopt;
                 return Args{Draw(d, 0, 5) == 0 ? Draw(d, 2, 3) : Draw(d, 0, 1)};
             },
             [save](Driver& d, const Args& a) {
                 SeqF* w = ShownSequencer();
                 if (!w || a.empty()) return;
                 Activate(w);
                 const int f = std::clamp(a[0], 0, 3);
                 std::string path;
                 if (f == 2) {
                     TestEnv::WriteFile(d.FilePath("blocker"), "a file where a folder would be");
                     path = d.FilePath("blocker/templates.rsq");
                 } else if (f < 2) {
                     path = d.FilePath("templates" + std::to_string(f) + ".rsq");
                 }
                 d.AnswerFileDialogsWith([path](int) -> std::optional<std::string> {
                     if (path.empty()) return std::nullopt;
                     return path;
                 });
                 auto list = [] {
                     std::vector<Bytes> templates;
                     if (Q_Declar::SEQ_COL) templates = *Q_Declar::SEQ_COL;
                     return templates;
                 };
                 if (save) {
                     const std::vector<Bytes> kept = list();
                     d.Then([&d, f, path, kept](const State&) {
                         if (f == 2 && d.Boxes().empty())
                             d.Fail("file-told", "saving templates to a file that cannot be written said nothing");
                         if (f < 2 && !kept.empty() && TestEnv::ReadFile(path).empty())
                             d.Fail("file-written", "the templates were not written to " + path);
                         if (f < 2 && !kept.empty()) d.Expected().templates[f] = kept;
                     });
                     w->SaveList_Click();
                     return;
                 }
                 const auto found = d.Expected().templates.find(f);
                 const std::vector<Bytes> before = list();
                 d.Then([&d, found, before, list](const State&) {
                     if (found == d.Expected().templates.end()) return;
                     // The file's templates are in the list, after what it held (or in its place).
                     const std::vector<Bytes> now = list();
                     const std::vector<Bytes>& file = found->second;
                     const bool appended =
                         now.size() == before.size() + file.size() &&
                         std::equal(file.begin(), file.end(), now.begin() + static_cast<std::ptrdiff_t>(before.size()));
                     if (!appended && now != file)
                         d.Fail("wrong-value", "the templates loaded are not those saved to the file");
                 });
                 w->LoadFrom_Click();
             }});
}

}  // namespace

void AddEditCommands(std::vector<Command>& all)
{
    AddPanelEdits(all);
    AddSequencer(all);
}

}  // namespace Commands
