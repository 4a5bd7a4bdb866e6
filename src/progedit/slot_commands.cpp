// ModPop: the program and combo slot commands, the shared clipboards they fill and read, and
// the slot context menus.
#include "progedit/slot_commands.h"

#include <cstdio>
#include <vector>

#include "controls/pop_click_menu.h"
#include "core/global_state.h"
#include "files/combo_files.h"
#include "files/file_dispatcher.h"
#include "files/file_types.h"
#include "files/program_files.h"
#include "progedit/program_window.h"
#include "progedit/program_window_links.h"
#include "progedit/window_menus.h"
#include "sysex/combo_clipboard.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/edit_buffer.h"
#include "sysex/initial_data.h"
#include "sysex/object_senders.h"
#include "sysex/program_clipboard.h"
#include "sysex/program_functions.h"
#include "sysex/slot_writes.h"

namespace ModPop {
namespace {

bool ProgramSlot(int bank, int slot)
{
    return bank >= 0 && bank <= 3 && slot >= 0 && slot <= 127;
}
bool ComboSlot(int bank, int slot)
{
    return bank >= 0 && bank <= 2 && slot >= 0 && slot <= 127;
}

// Asks for a single program or combo file; true when one was read.
bool LoadSingleFile(int kind)
{
    Files_Module::FILE_DATA_NAME.clear();
    Files_Module::FILE_DATA_RAW.clear();
    Files_Module::F_LOAD(kind, "", 0, 0);
    return !Files_Module::FILE_DATA_RAW.empty();
}

void Rename(const std::string& kind, int bank, int slot, const Bytes& name)
{
    auto& rename = ProgramWindowLinks::Installed().RenameSlot;
    if (rename) rename(kind, bank, slot, RenamePrompt(bank, slot), name);
}

// The items of a slot's context menu; paste names what pasting would bring.
std::vector<SlotMenuItem> SlotMenu(const Bytes& name, const std::string& paste, const char* load,
                                   const char* initialize)
{
    const std::string shown = Trimmed(name);
    return {{"Copy " + shown, SlotAction::Copy},
            {paste, SlotAction::Paste},
            {"Rename " + shown, SlotAction::Rename},
            {"-", std::nullopt},
            {"Save " + shown, SlotAction::Save},
            {load, SlotAction::Load},
            {"-", std::nullopt},
            {initialize, SlotAction::Initialize}};
}

}  // namespace

std::string Trimmed(const Bytes& name)
{
    const auto first = name.find_first_not_of(' ');
    if (first == Bytes::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

std::string RenamePrompt(int bank, int slot)
{
    char text[32];
    std::snprintf(text, sizeof text, "Bank %c: %03d", static_cast<char>('A' + bank), slot + 1);
    return text;
}

void ProgramListMenu(ProgramCommand command, int bank, int slot)
{
    using enum ProgramCommand;
    switch (command) {
        case CopyBankProgram:
            ProgramClipboard::CopyBankProgram(bank, slot);
            break;
        case CopyPhantomProgram:
            ProgramClipboard::CopyPhantomProgram(bank, slot);
            break;
        case CopyLibraryProgram:
            ProgramClipboard::CopyLibraryProgram(bank, slot);
            break;
        case CopySnapshot:
            ProgramClipboard::CopySnapshot(slot);
            break;
        case CopyEditBuffer:
            if (const auto program = EditBuffer::Of(bank).Take("Copy", "copied")) ProgramClipboard::CopyOnly(*program);
            break;
        case PasteIntoEditWindow:
            if (bank >= 0 && bank <= 3)
                if (PRGS* window = PrgWin[bank]) window->PasteMe();
            break;
        case PasteIntoBank:
            ProgramClipboard::PasteIntoBank(bank, slot);
            break;
        case SaveToFile: {
            if (!ProgramSlot(bank, slot)) break;
            const auto& program = Q_Declar::RVZ_PROG[bank][slot];
            if (program && program->OK())
                Files_Module::F_SAVE(FileKind::SingleProgram, Trimmed(program->Name), 0, program->Data);
            break;
        }
        case LoadFileIntoSlot:
            // Nothing asked for that could not be written.
            if (ProgramSlot(bank, slot) && !SlotWrites::Refused("Load") && LoadSingleFile(FileKind::SingleProgram))
                Load_Module::Zap_Program_File(bank, slot);
            break;
        case InitializeSlot: {
            if (!ProgramSlot(bank, slot)) break;
            Rovovez_Program program;
            RUV_Initial_Module::Initial_PRG(program);
            RUV_Prog_Module::Write_Program_To_Slot(program, bank, slot, "Initialize");
            break;
        }
        case InitializeEditBuffer:
            Window_Menus::Menu_Init_Program_Single(bank);
            break;
        case RenameSlot:
            if (ProgramSlot(bank, slot)) {
                const auto& program = Q_Declar::RVZ_PROG[bank][slot];
                Rename("PB", bank, slot, program ? program->Name : Bytes());
            }
            break;
        case EditCurrent:
            if (!ProgramSlot(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr)) break;
            if (const auto& program = Q_Declar::RVZ_PROG[Q_Declar::Cur_SBn][Q_Declar::Cur_SPr])
                Program_Functions::Program_Edit_Display(*program, true);
            break;
        case LoadFileIntoEditBuffer:
            if (bank >= 0 && bank <= 3 && LoadSingleFile(FileKind::SingleProgram)) Load_Module::Zap_Program_Voice(bank);
            break;
        case SaveEditBufferToFile:
            if (const auto program = EditBuffer::Of(bank).Take("Save Single Program", "saved"))
                Files_Module::F_SAVE(FileKind::SingleProgram, Trimmed(program->Name), 0, program->Data);
            break;
    }
}

void ComboListMenu(ComboCommand command, int bank, int slot)
{
    using enum ComboCommand;
    switch (command) {
        case CopyBankCombo:
            ComboClipboard::CopyBankCombo(bank, slot);
            break;
        case CopyEditBuffer:
            if (const auto combo = ComboEditBuffer::Take("Copy Combo", "copied")) ComboClipboard::CopyOnly(*combo);
            break;
        case PasteIntoEditBuffer:
            if (const Rovovez_Combis* first = ComboClipboard::Entry(0); first && first->OK)
                ZZZZZ::Send_Edit_Combo(first->Data, first->Name, true);
            break;
        case PasteIntoSlot:
            if (const Rovovez_Combis* first = ComboClipboard::Entry(0); first && first->OK && ComboSlot(bank, slot))
                SlotWrites::Combo(*first, bank, slot, "Paste");
            break;
        case SaveToFile: {
            if (!ComboSlot(bank, slot)) break;
            const auto& combo = Q_Declar::RVZ_COMB[bank][slot];
            if (combo && combo->Data.size() == 80)
                Files_Module::F_SAVE(FileKind::SingleCombo, combo->Name, 0, combo->Data);
            break;
        }
        case LoadFileIntoSlot:
            if (ComboSlot(bank, slot) && !SlotWrites::Refused("Load") && LoadSingleFile(FileKind::SingleCombo))
                Load_Module::Zap_Combo_File(bank, slot, true);
            break;
        case InitializeSlot: {
            if (!ComboSlot(bank, slot)) break;
            Rovovez_Combis combo;
            RUV_Initial_Module::Initial_CMB(combo);
            SlotWrites::Combo(combo, bank, slot, "Initialize");
            break;
        }
        case InitializeEditBuffer: {
            Rovovez_Combis combo;
            RUV_Initial_Module::Initial_CMB(combo);
            ZZZZZ::Send_Edit_Combo(combo.Data, "Initial Combo   ", true);
            break;
        }
        case RenameSlot:
            if (ComboSlot(bank, slot)) {
                const auto& combo = Q_Declar::RVZ_COMB[bank][slot];
                Rename("CB", bank, slot, combo ? combo->Name : Bytes());
            }
            break;
        case OpenEditor:
            if (auto& switchMode = ProgramWindowLinks::Installed().SwitchMode) switchMode(2);
            break;
        case SaveEditBufferToFile:
            if (const auto combo = ComboEditBuffer::Take("Save Single Combo", "saved"))
                Files_Module::F_SAVE(FileKind::SingleCombo, combo->Name, 0, combo->Data);
            break;
        case LoadFileIntoEditBuffer:
            if (LoadSingleFile(FileKind::SingleCombo))
                Load_Module::Zap_Combo_File(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr, false);
            break;
    }
}

std::vector<SlotMenuItem> ProgramSlotMenu(const Bytes& name)
{
    const Rovovez_Program* first = ProgramClipboard::Entry(0);
    const std::string paste = first && first->OK() ? "Paste " + Trimmed(first->Name) : "Paste Program";
    return SlotMenu(name, paste, "Load Program", "Initialize ");
}

std::vector<SlotMenuItem> ComboSlotMenu(const Bytes& name)
{
    const Rovovez_Combis* first = ComboClipboard::Entry(0);
    const std::string paste = first && first->OK ? "Paste " + Trimmed(first->Name) : "Paste Combo";
    return SlotMenu(name, paste, "Load Combo", "Initialize");
}

std::optional<SlotAction> PopSlotMenu(const std::vector<SlotMenuItem>& items)
{
    std::vector<std::string> captions;
    for (const SlotMenuItem& item : items) captions.push_back(item.action ? item.caption : "-");
    const int chosen = Migration_Module::PopClickMenu(captions, 0, 0);
    if (chosen < 0 || chosen >= static_cast<int>(items.size())) return std::nullopt;
    return items[static_cast<std::size_t>(chosen)].action;
}

void ProgramSlotAction(SlotAction action, int bank, int slot)
{
    switch (action) {
        case SlotAction::Copy:
            ProgramClipboard::Clear();
            return ProgramListMenu(ProgramCommand::CopyBankProgram, bank, slot);
        case SlotAction::Paste:
            return ProgramListMenu(ProgramCommand::PasteIntoBank, bank, slot);
        case SlotAction::Rename:
            return ProgramListMenu(ProgramCommand::RenameSlot, bank, slot);
        case SlotAction::Save:
            return ProgramListMenu(ProgramCommand::SaveToFile, bank, slot);
        case SlotAction::Load:
            return ProgramListMenu(ProgramCommand::LoadFileIntoSlot, bank, slot);
        case SlotAction::Initialize:
            return ProgramListMenu(ProgramCommand::InitializeSlot, bank, slot);
    }
}

void ComboSlotAction(SlotAction action, int bank, int slot)
{
    switch (action) {
        case SlotAction::Copy:
            ComboClipboard::Clear();
            return ComboListMenu(ComboCommand::CopyBankCombo, bank, slot);
        case SlotAction::Paste:
            return ComboListMenu(ComboCommand::PasteIntoSlot, bank, slot);
        case SlotAction::Rename:
            return ComboListMenu(ComboCommand::RenameSlot, bank, slot);
        case SlotAction::Save:
            return ComboListMenu(ComboCommand::SaveToFile, bank, slot);
        case SlotAction::Load:
            return ComboListMenu(ComboCommand::LoadFileIntoSlot, bank, slot);
        case SlotAction::Initialize:
            return ComboListMenu(ComboCommand::InitializeSlot, bank, slot);
    }
}

void SetQMQCMenuP(const Bytes& name, int bank, int slot)
{
    if (const auto action = PopSlotMenu(ProgramSlotMenu(name))) ProgramSlotAction(*action, bank, slot);
}

void SetQMQCMenuC(const Bytes& name, int bank, int slot)
{
    if (const auto action = PopSlotMenu(ComboSlotMenu(name))) ComboSlotAction(*action, bank, slot);
}

}  // namespace ModPop
