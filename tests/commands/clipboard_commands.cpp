// Copy and Paste of programs and combos (the main window's Edit menu, the program edit window's),
// and Initialize of a combo slot and of the combo edit buffer.
#include <QAction>

#include "bankmgr/rename_window.h"
#include "combos/combo_banks_panel.h"
#include "commands/commands.h"
#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "progedit/program_window.h"
#include "sysex/combo_clipboard.h"
#include "sysex/program_clipboard.h"

namespace Commands {
namespace {

Bytes Fitted(const Bytes& name)
{
    return name.size() >= 16 ? name.substr(name.size() - 16) : name + Bytes(16 - name.size(), ' ');
}

Bytes Stored(const Bytes& value)
{
    return value == "-" ? Bytes() : value;
}

PRGS* ShownProgramWindow()
{
    const int v = Q_Declar::CUR_CHANNEL;
    PRGS* w = v >= 0 && v < 4 ? ModPop::PrgWin[v] : nullptr;
    return w && w->isVisible() ? w : nullptr;
}

// A command that takes a program from an edit buffer holding none is refused with a word, and
// nothing of it reaches the clipboard.
void RefusedWithAWord(Driver& d, const std::string& what)
{
    d.Then([&d, what](const State&) {
        if (d.Boxes().empty()) d.Fail("refusal", what + " of an edit buffer that holds nothing said nothing");
    });
}

void AddPrograms(std::vector<Command>& all)
{
    // Edit > Copy of the main window: the current slot alone in the clipboard.
    all.push_back({"edit.copy", 3, 2,
                   [](Driver&) -> std::optional<Args> {
                       if (!MainItem("meuCopyP")) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       if (!MainItem("meuCopyP")) return;
                       const std::string slot = CurrentSlot();
                       d.Expect("ed.clip", Stored(d.Before().at("ed.prog." + slot)) +
                                               Stored(d.Before().at("ed.name." + slot)) + "|");
                       ChooseMain("meuCopyP");
                   }});

    // Edit > Paste of the main window: the clipboard into the current bank from the current slot
    // on, each program into the editor's slot and the synthesizer's.
    all.push_back({"edit.paste", 3, 2,
                   [](Driver&) -> std::optional<Args> {
                       if (!MainItem("meuPasteP")) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       if (!MainItem("meuPasteP")) return;
                       std::vector<Written> written;
                       const std::vector<Rovovez_Program> entries = ProgramClipboard::Snapshot();
                       for (std::size_t i = 0; i < entries.size() && Q_Declar::Cur_SPr + static_cast<int>(i) < 128; ++i)
                           if (entries[i].OK())
                               written.push_back({Slot(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr + static_cast<int>(i)),
                                                  false, entries[i].Data, Fitted(entries[i].Name)});
                       ExpectSlotsWritten(d, "Paste", written);
                       d.Allow("ed.slot");
                       ChooseMain("meuPasteP");
                   }});

    // Edit > Copy of the program edit window: its voice's program alone in the clipboard.
    all.push_back({"prog.copy", 3, 2, WhileShown(ShownProgramWindow), [](Driver& d, const Args&) {
                       PRGS* w = ShownProgramWindow();
                       if (!w) return;
                       Activate(w);
                       const int v = w->cc_x;
                       const std::string n = std::to_string(v);
                       if (!d.Expected().held[v]) {
                           RefusedWithAWord(d, "Copy");
                       } else {
                           d.Allow("ed.voice." + n);  // steps above their maximum are lowered
                           d.Allow("ed.clip");
                           d.Then([&d, n](const State& after) {
                               const Bytes want = after.at("ed.voice." + n) + Fitted(after.at("ed.vname." + n)) + "|";
                               if (after.at("ed.clip") != want)
                                   d.Fail("wrong-value",
                                          "Copy did not put the voice's program alone in the clipboard: " +
                                              Describe("ed.clip", d.Before().at("ed.clip"), after.at("ed.clip")));
                           });
                       }
                       w->RunCommand("EditCopy");
                   }});

    // Edit > Paste of the program edit window: the clipboard's first program into its voice and
    // the synthesizer's edit buffer.
    all.push_back({"prog.paste", 3, 2, WhileShown(ShownProgramWindow), [](Driver& d, const Args&) {
                       PRGS* w = ShownProgramWindow();
                       if (!w) return;
                       Activate(w);
                       const int v = w->cc_x;
                       const std::string n = std::to_string(v);
                       const Rovovez_Program* first = ProgramClipboard::Entry(0);
                       if (first && first->OK()) {
                           d.Expect("ed.voice." + n, Clamped(first->Data));
                           d.Expect("ed.vname." + n, Fitted(first->Name));
                           d.Allow("ed.held." + n);
                           AllowVoiceEdit(d, v);
                           if (d.Expected().plugged) {
                               const std::string target = SynthEditOf(d, v);
                               const Bytes data = first->Data;
                               d.Then([&d, target, data](const State& after) {
                                   if (after.at(target) != data)
                                       d.Fail("wrong-value",
                                              "the synthesizer's edit buffer is not the program pasted: " +
                                                  Describe(target, d.Before().at(target), after.at(target)));
                               });
                           }
                           NoNameWithoutDump(d, CurrentSlot());
                           d.Expected().held[v] = true;
                       }
                       w->RunCommand("EditPaste");
                   }});
}

void AddCombos(std::vector<Command>& all)
{
    // Edit > Copy Combo: the current combo slot alone in the combo clipboard.
    all.push_back({"combo.copy", 2, 1,
                   [](Driver&) -> std::optional<Args> {
                       if (!MainItem("EditCopyCombo")) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       if (!MainItem("EditCopyCombo")) return;
                       const std::string slot = Slot(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
                       d.Expect("ed.cclip", Stored(d.Before().at("ed.combo." + slot)) + "|");
                       ChooseMain("EditCopyCombo");
                   }});

    // Edit > Paste/Write Combo: the clipboard's first combo into the current combo slot (the combo
    // banks shown) or into the combo edit buffer.
    all.push_back({"combo.paste", 2, 1,
                   [](Driver&) -> std::optional<Args> {
                       if (!MainItem("EditPasteCombo")) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       QMQ* main = Shown(QMQ::existing());
                       if (!main || !MainItem("EditPasteCombo")) return;
                       const Rovovez_Combis* first = ComboClipboard::Entry(0);
                       const bool any = first && first->OK && first->Data.size() == 80;
                       if (main->CRGX->isVisible()) {
                           if (any)
                               ExpectSlotsWritten(
                                   d, "Paste/Write Combo",
                                   {{Slot(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr), true, first->Data, {}}});
                       } else if (any) {
                           // The combo edit buffer takes a whole combo: it holds one from now on.
                           d.Allow("ed.cedit");
                           d.Allow("syn.cedit");
                           d.Allow("syn.edit.");
                           d.Allow("ed.held.");
                           d.Expect("ed.cedit", first->Data.substr(0, 64));
                           d.Expected().comboHeld = true;
                           d.Then([&d](const State& after) {
                               for (int v = 0; v < 4; ++v)
                                   if (after.at("ed.held." + std::to_string(v)) == "none") d.Expected().held[v] = false;
                           });
                       }
                       d.Allow("ed.cslot");
                       ChooseMain("EditPasteCombo");
                   }});

    // Edit > Rename Combo: the current combo slot under a new name, in the editor and the
    // synthesizer (the combo goes whole, under that name).
    all.push_back({"combo.rename", 2, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!MainItem("EditRenameCombo")) return std::nullopt;
                       return Args{Draw(d, 0, 2)};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.empty() || !MainItem("EditRenameCombo")) return;
                       static const char* const kNames[] = {"RENAMED COMBO", "Z", "ANOTHER"};
                       const Bytes name = Fitted(kNames[std::clamp(a[0], 0, 2)]);
                       const std::string slot = Slot(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
                       const Bytes before = d.Before().at("ed.combo." + slot);
                       if (before.size() == 80)
                           ExpectSlotsWritten(d, "Rename Combo", {{slot, true, before.substr(0, 64) + name, {}}});
                       ChooseMain("EditRenameCombo");
                       renwin* r = renwin::existing();
                       if (!r || !r->isVisible()) return;
                       Activate(r);
                       r->EText->setText(QString::fromLatin1(name.data(), static_cast<int>(name.size())).trimmed());
                       r->PushButton2->click();
                   }});

    // Edit > Initialize Combo: the initial combo into the current combo slot.
    all.push_back(
        {"combo.init", 2, 1,
         [](Driver&) -> std::optional<Args> {
             if (!MainItem("EditInitialCombo")) return std::nullopt;
             return Args{};
         },
         [](Driver& d, const Args&) {
             if (!MainItem("EditInitialCombo")) return;
             ExpectSlotsWritten(d, "Initialize Combo", {{Slot(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr), true, {}, {}}});
             ChooseMain("EditInitialCombo");
         }});
}

}  // namespace

void AddClipboardCommands(std::vector<Command>& all)
{
    AddPrograms(all);
    AddCombos(all);
}

}  // namespace Commands
