// The four-voice edition's modes and combos: Program and Combo mode, a combo chosen, EDIT COMBO,
// a voice chosen in the combo editor, Write Combo.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "combos/combo_banks_panel.h"
#include "combos/combo_editor_panel.h"
#include "commands/commands.h"
#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "transfer/write_combo_dialog.h"

namespace Commands {
namespace {

Bytes Fitted(const Bytes& name)
{
    return name.size() >= 16 ? name.substr(name.size() - 16) : name + Bytes(16 - name.size(), ' ');
}

const char* const kNames[] = {"FRESH", "MY COMBO", "", "C"};

// A voice that held a program may lose it to the combo chosen (one that gives it another
// program); none gains one by it.
void VoicesMayLetGo(Driver& d)
{
    for (int v = 0; v < 4; ++v) d.Allow("ed.held." + std::to_string(v));
    d.Then([&d](const State& after) {
        for (int v = 0; v < 4; ++v)
            if (after.at("ed.held." + std::to_string(v)) == "none") d.Expected().held[v] = false;
    });
}

void AddCombos(std::vector<Command>& all)
{
    // The tool bar's Program and Combo.
    for (int mode : {0, 1}) {
        all.push_back({mode ? "mode.combo" : "mode.program", 2, mode ? 3 : 1,
                       [mode](Driver&) -> std::optional<Args> {
                           QMQ* main = Shown(QMQ::existing());
                           if (!main || Q_Declar::CUR_MODE == mode) return std::nullopt;
                           return Args{};
                       },
                       [mode](Driver& d, const Args&) {
                           QMQ* main = Shown(QMQ::existing());
                           if (!main) return;
                           Activate(main);
                           d.Allow("ed.mode");
                           d.Allow("syn.mode");
                           d.Allow("ed.slot");
                           main->ToolBr[static_cast<std::size_t>(mode)]->click();
                       }});
    }

    // A combo slot of the combo-banks panel clicked: the synthesizer plays it, the combo edit
    // buffer takes it.
    all.push_back({"combo.select", 2, 3,
                   [](Driver& d) -> std::optional<Args> {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !main->CRGX->isVisible()) return std::nullopt;
                       return Args{Draw(d, 0, 2), Draw(d, 0, 3) ? Draw(d, 0, 7) : Draw(d, 0, 127)};
                   },
                   [](Driver& d, const Args& a) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !main->CRGX->isVisible() || a.size() < 2) return;
                       Activate(main);
                       const int b = std::clamp(a[0], 0, 2), n = a[1] & 127;
                       const std::string slot = Slot(b, n);
                       d.Expect("ed.cslot", slot);
                       d.Expect("ed.global.17", std::to_string(b));
                       d.Expect("ed.global.16", std::to_string(n));
                       if (d.Expected().plugged) {
                           d.Expect("syn.global.17", std::to_string(b));
                           d.Expect("syn.global.16", std::to_string(n));
                       }
                       d.Allow("syn.cedit");
                       d.Allow("syn.edit.");
                       if (Answers(d)) {
                           const Bytes combo = d.Before().at("syn.combo." + slot);
                           d.Expect("ed.combo." + slot, combo);
                           Bytes edit;
                           for (int i = 0; i < 64; ++i) edit += combo[i];
                           d.Expect("ed.cedit", edit);
                           d.Expected().comboHeld = true;
                           VoicesMayLetGo(d);
                       }
                       ClickRow(main->CRGX->CmbGrd[b], n, 1);
                   }});

    // EDIT COMBO: the combo editor comes into view.
    all.push_back({"combo.edit", 2, 1,
                   [](Driver&) -> std::optional<Args> {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !main->CRGX->isVisible() || main->CBEdit->isVisible()) return std::nullopt;
                       return Args{};
                   },
                   [](Driver&, const Args&) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !main->CRGX->isVisible()) return;
                       Activate(main);
                       main->CRGX->PRBEDITPC_Click();
                   }});

    // A voice row of the combo editor clicked: that voice becomes the current one.
    // (The combo editor brought into view first with EDIT COMBO, when it is not.) A user in
    // Program mode who means to work on another voice switches to Combo mode first (the tool
    // bar's Combo, as the first part of the step: the second argument 1).
    all.push_back({"combo.voice", 2, 3,
                   [](Driver& d) -> std::optional<Args> {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main) return std::nullopt;
                       // From Program mode half as often as the mode's own button.
                       if (Q_Declar::CUR_MODE != 1 && Draw(d, 0, 1)) return std::nullopt;
                       // Mostly another voice than the current one.
                       const int v = Q_Declar::CUR_CHANNEL;
                       const int voice = Draw(d, 0, 3) && v >= 0 && v < 4 ? (v + Draw(d, 1, 3)) % 4 : Draw(d, 0, 3);
                       return Args{voice, Q_Declar::CUR_MODE != 1 ? 1 : 0};
                   },
                   [](Driver& d, const Args& a) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || a.empty()) return;
                       if (Q_Declar::CUR_MODE != 1 && a.size() > 1 && a[1] == 1) {
                           Activate(main);
                           d.Allow("ed.mode");
                           d.Allow("syn.mode");
                           d.Allow("ed.slot");
                           main->ToolBr[1]->click();
                       }
                       if (Q_Declar::CUR_MODE != 1) return;
                       Activate(main);
                       if (!main->CBEdit->isVisible() && main->CRGX->isVisible()) main->CRGX->PRBEDITPC_Click();
                       if (!main->CBEdit->isVisible()) return;
                       const int v = std::clamp(a[0], 0, 3);
                       d.Expect("ed.current", std::to_string(v));
                       d.Allow("ed.slot");
                       main->CBEdit->CBGrid_Click(v, 0);
                   }});

    // A voice's slider of the combo editor moved: the combo parameter the editor shows, for that
    // voice. An edit alone never makes a combo of the combo edit buffer.
    all.push_back({"combo.param", 2, 2,
                   [](Driver& d) -> std::optional<Args> {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !main->CBEdit->isVisible()) return std::nullopt;
                       return Args{Draw(d, 0, 3), Draw(d, 0, 100)};
                   },
                   [](Driver& d, const Args& a) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !main->CBEdit->isVisible() || a.size() < 2) return;
                       Activate(main);
                       const int v = std::clamp(a[0], 0, 3);
                       HSlider* slider = main->CBEdit->qSv[static_cast<std::size_t>(v)];
                       const std::int64_t low = slider->Min(), high = slider->Max();
                       const int value = static_cast<int>(low + (high - low) * std::clamp(a[1], 0, 100) / 100);
                       const int p = Q_Declar::EditCParNo;
                       d.Allow("ed.cedit");
                       d.Allow("syn.cedit");
                       d.Allow("syn.edit." + std::to_string(v));  // the voice's program chosen
                       d.Allow("ed.slot");
                       // Another program for the voice: its edit buffer no longer holds what it plays.
                       d.Then([&d, v](const State& after) {
                           if (after.at("ed.held." + std::to_string(v)) == "none") d.Expected().held[v] = false;
                       });
                       d.Then([&d, v, p, value](const State& after) {
                           const Bytes& edit = after.at("ed.cedit");
                           if (p >= 0 && p < 16 && U8(edit, static_cast<std::size_t>(v * 16 + p)) != value)
                               d.Fail("wrong-value", "the combo editor's slider did not set combo parameter " +
                                                         std::to_string(p) + " of voice " + std::to_string(v + 1));
                       });
                       main->CBEdit->qSv_Change(v, value);
                   }});

    // Write Combo: the dialog, a bank, a slot, a name and OK (or Cancel).
    all.push_back({"combo.write", 2, 2,
                   [](Driver& d) -> std::optional<Args> {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || Q_Declar::CUR_MODE != 1) return std::nullopt;
                       return Args{Draw(d, 0, 2), Draw(d, 0, 9), Draw(d, 0, 3), Draw(d, 0, 9) == 0 ? 0 : 1};
                   },
                   [](Driver& d, const Args& a) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || Q_Declar::CUR_MODE != 1 || a.size() < 4) return;
                       Activate(main);
                       const int b = std::clamp(a[0], 0, 2), n = a[1] & 127;
                       const Bytes name = kNames[std::clamp(a[2], 0, 3)];
                       const std::string slot = Slot(b, n);
                       const bool held = d.Expected().comboHeld;
                       if (!held)
                           NothingTaken(d, "Write Combo of a combo edit buffer that holds no combo",
                                        "empty-combo-taken", {"ed.combo.", "syn.combo."}, {0x22, 0x37});
                       main->ToolBr[2]->click();
                       WriteCmb* w = WriteCmb::existing();
                       if (!w || !w->isVisible()) {
                           if (held)
                               d.Fail("refusal",
                                      "Write Combo did not open its dialog for a combo edit buffer that "
                                      "holds a combo");
                           return;
                       }
                       Activate(w);
                       if (!a[3]) {
                           w->scl->click();
                           return;
                       }
                       w->Combo2->setCurrentIndex(b);
                       ClickRow(w->BankCombo, n, 0);
                       if (w->BankCombo->ListIndex() != n) w->BankCombo->SetListIndex(n);
                       w->sper->setText(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
                       if (held && d.Expected().plugged) {
                           Bytes record = d.Before().at("ed.cedit") + Fitted(name);
                           d.Expect("ed.combo." + slot, record);
                           d.Expect("syn.combo." + slot, record);
                           d.Expect("ed.cslot", slot);
                       } else if (held) {
                           // The synthesizer cannot get it: refused with the reason, nothing changes.
                           ExpectSlotsWritten(d, "Write Combo", {{slot, true, std::nullopt, {}}});
                       }
                       w->oks->click();
                   }});
}

}  // namespace

void AddComboCommands(std::vector<Command>& all)
{
    AddCombos(all);
}

}  // namespace Commands
