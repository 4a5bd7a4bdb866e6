// MainCommands: the main menu commands, each handing over to the window or service that does
// the work.
#include "mainwin/main_commands.h"

#include <QWidget>

#include "bankmgr/bank_manager_window.h"
#include "ccmap/ccmap_windows.h"
#include "controls/window_front.h"
#include "core/combo_record.h"
#include "core/global_state.h"
#include "core/help_page.h"
#include "core/program_record.h"
#include "core/snapshots.h"
#include "files/factory_presets.h"
#include "files/file_dispatcher.h"
#include "files/file_types.h"
#include "files/ui/os_update_prompts.h"
#include "files/ui/patch_view_window.h"
#include "files/ui/preferences_window.h"
#include "keyboard/keyboard_windows.h"
#include "mainwin/hub_links.h"
#include "midi/ui/midi_setup_window.h"
#include "progedit/program_window_links.h"
#include "progedit/slot_commands.h"
#include "sysex/combo_clipboard.h"
#include "sysex/combo_module.h"
#include "sysex/edit_buffer.h"
#include "sysex/initial_data.h"
#include "sysex/program_clipboard.h"
#include "transfer/global_settings_window.h"
#include "transfer/transfer_openers.h"
#include "transfer/write_program_dialog.h"

namespace MainCommands {
namespace {

// A command that opens a window through a link: available while the link is installed.
Command Link(const char* name, std::function<void()> ProgramWindowLinks::Entries::*entry)
{
    return {name, [entry] { (ProgramWindowLinks::Installed().*entry)(); },
            [entry] { return static_cast<bool>(ProgramWindowLinks::Installed().*entry); }};
}

Command HubLink(const char* name, std::function<void()> HubLinks::Entries::*entry)
{
    return {name, [entry] { (HubLinks::Installed().*entry)(); },
            [entry] { return static_cast<bool>(HubLinks::Installed().*entry); }};
}

using PC = ModPop::ProgramCommand;
using CC = ModPop::ComboCommand;

std::vector<Command> Build()
{
    using PL = ProgramWindowLinks::Entries;
    std::vector<Command> all = {
        // File
        {"FileLoadAllRovovezData", [] { Files_Module::F_LOAD(FileKind::AllData, "", 0, 0); }, {}},
        {"FileSaveAllRovovezData", [] { Files_Module::F_SAVE(FileKind::AllData, "", 0, ""); }, {}},
        {"LoadFactoryRovovez", [] { FactoryPresets::Load("presetrvl.rvl"); }, {}},
        {"LoadFactoryRovovezP", [] { FactoryPresets::Load("RackPresets.rvl"); }, {}},
        {"LoadFactoryPresetsPolyRovovezKbd", [] { FactoryPresets::Load("KeyPresets.rvl"); }, {}},
        {"FileProgramPhantomBanks", [] { WindowFront::Show(MBANK::get()); }, {}},
        Link("FilePhantomBanks", &PL::ShowPhantomBanks),
        {"FilePatchView", [] { WindowFront::Show(PatchView::get()); }, {}},
        {"FilePreferences", [] { WindowFront::Show(PrefWin::get()); }, {}},
        HubLink("FileQuit", &HubLinks::Entries::RequestQuit),
        // Help
        {"HelpTarvelloHelp", [] { HelpPage::Open(); }, {}},
        HubLink("AppleAbout", &HubLinks::Entries::ShowAbout),
        {"FileRovovezOSUpdate", [] { RUV_FileL_Module::OSUPDATER(); }, {}},
        // Edit
        {"meuCopyP",
         [] {
             ProgramClipboard::Clear();
             ModPop::ProgramListMenu(PC::CopyBankProgram, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
         },
         {}},
        {"meuPasteP", [] { ModPop::ProgramListMenu(PC::PasteIntoBank, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr); }, {}},
        {"meuRenP", [] { ModPop::ProgramListMenu(PC::RenameSlot, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr); },
         [] { return static_cast<bool>(ProgramWindowLinks::Installed().RenameSlot); }},
        {"meuIniP", [] { ModPop::ProgramListMenu(PC::InitializeSlot, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr); }, {}},
        {"EditCopyCombo",
         [] {
             ComboClipboard::Clear();
             ModPop::ComboListMenu(CC::CopyBankCombo, Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
         },
         {}},
        {"EditRenameCombo", [] { ModPop::ComboListMenu(CC::RenameSlot, Q_Declar::Cur_CBn, Q_Declar::Cur_CPr); },
         [] { return static_cast<bool>(ProgramWindowLinks::Installed().RenameSlot); }},
        {"EditInitialCombo",
         [] { ModPop::ComboListMenu(CC::InitializeSlot, Q_Declar::Cur_CBn, Q_Declar::Cur_CPr); },
         {}},
        // MIDI
        {"meuMidiSet", [] { Midi_Module::Show_Midi_Setup(); }, {}},
        {"mueMainSet", [] { WindowFront::Show(Glb::get()); }, {}},
        {"meuReceiveALL", [] { TransferWindows::OpenReceive(ReceiveType::AllData); }, {}},
        {"mueTransmitALL", [] { TransferWindows::OpenTransmit(ReceiveType::AllData); }, {}},
        // Combo
        {"ComboEditCombo", [] { ModPop::ComboListMenu(CC::OpenEditor, Q_Declar::Cur_CBn, Q_Declar::Cur_CPr); }, {}},
        {"ReceiveBankAllComboBanks", [] { TransferWindows::OpenReceive(ReceiveType::AllComboBanks); }, {}},
        {"TransmitBankAllComboBanks", [] { TransferWindows::OpenTransmit(ReceiveType::AllComboBanks); }, {}},
        {"ComboLoadSingleCombo",
         [] { ModPop::ComboListMenu(CC::LoadFileIntoSlot, Q_Declar::Cur_CBn, Q_Declar::Cur_CPr); },
         {}},
        {"ComboSaveSingleCombo",
         [] { ModPop::ComboListMenu(CC::SaveToFile, Q_Declar::Cur_CBn, Q_Declar::Cur_CPr); },
         {}},
        // Program
        {"ProgramWriteProgram", &writesnd::Open, {}},
        {"ReceiveBankAllProgramBanks", [] { TransferWindows::OpenReceive(ReceiveType::AllProgramBanks); }, {}},
        {"TransmitBankAllProgramBanks", [] { TransferWindows::OpenTransmit(ReceiveType::AllProgramBanks); }, {}},
        {"ProgramLoadSingleProgram",
         [] { ModPop::ProgramListMenu(PC::LoadFileIntoSlot, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr); },
         {}},
        {"ProgramSaveSingleProgram", &SaveSingleProgram, {}},
        // Options
        Link("OptionsProgramGenetics", &PL::ShowGenetics),
        Link("OptionsMorpher", &PL::ShowMorpher),
        {"OptionsVPiano", &KeyboardWindows::ShowVPiano, {}},
        {"OptionsCCCliders", &CcMapWindows::ShowCCSliders, {}},
        {"OptionsControllerMap", &CcMapWindows::ShowControllerMap, {}},
        // Snap Shots
        {"SnapShotAddSnapshot", &AddSnapshot, {}},
        Link("SnapShotViewSnapShots", &PL::ShowSnapshots),
    };

    // The bank families, A-D (combo banks A-C).
    static const char* const kProgramBank[4][5] = {
        {"ReceiveBankProgramBankA", "TransmitBankProgramBankA", "LoadProgramBankToProgramBankA",
         "SaveProgramBankProgramBankA", "InitializeProgramBankA"},
        {"ReceiveBankProgramBankB", "TransmitBankProgramBankB", "LoadProgramBankToProgramBankB",
         "SaveProgramBankProgramBankB", "InitializeProgramBankB"},
        {"ReceiveBankProgramBankC", "TransmitBankProgramBankC", "LoadProgramBankToProgramBankC",
         "SaveProgramBankProgramBankC", "InitializeProgramBankC"},
        {"ReceiveBankProgramBankD", "TransmitBankProgramBankD", "LoadProgramBankToProgramBankD",
         "SaveProgramBankProgramBankD", "InitializeProgramBankD"},
    };
    for (int b = 0; b < 4; ++b) {
        const auto& n = kProgramBank[b];
        all.push_back({n[0], [b] { TransferWindows::OpenReceive(ReceiveType::ProgramBankA + b); }, {}});
        all.push_back({n[1], [b] { TransferWindows::OpenTransmit(ReceiveType::ProgramBankA + b); }, {}});
        all.push_back({n[2], [b] { Files_Module::F_LOAD(FileKind::ProgramBank, "", b, 0); }, {}});
        all.push_back({n[3], [b] { Files_Module::F_SAVE(FileKind::ProgramBank, "", b, ""); }, {}});
        all.push_back({n[4], [b] { RUV_Initial_Module::initial_PRG_bank(b, true); }, {}});
    }
    static const char* const kComboBank[3][5] = {
        {"ReceiveBankComboBankA", "TransmitBankComboBankA", "LoadComboBankToComboBankA", "SaveComboBankComboBankA",
         "InitilizeComboBankA"},
        {"ReceiveBankComboBankB", "TransmitBankComboBankB", "LoadComboBankToComboBankB", "SaveComboBankComboBankB",
         "InitilizeComboBankB"},
        {"ReceiveBankComboBankC", "TransmitBankComboBankC", "LoadComboBankToComboBankC", "SaveComboBankComboBankC",
         "InitilizeComboBankC"},
    };
    for (int b = 0; b < 3; ++b) {
        const auto& n = kComboBank[b];
        all.push_back({n[0], [b] { TransferWindows::OpenReceive(ReceiveType::ComboBankA + b); }, {}});
        all.push_back({n[1], [b] { TransferWindows::OpenTransmit(ReceiveType::ComboBankA + b); }, {}});
        all.push_back({n[2], [b] { Files_Module::F_LOAD(FileKind::ComboBank, "", b, 0); }, {}});
        all.push_back({n[3], [b] { Files_Module::F_SAVE(FileKind::ComboBank, "", b, ""); }, {}});
        all.push_back({n[4], [b] { InitializeComboBank(b); }, {}});
    }
    return all;
}

}  // namespace

const std::vector<Command>& All()
{
    static const std::vector<Command> all = Build();
    return all;
}

const Command* Find(const QString& name)
{
    for (const Command& c : All())
        if (name == QLatin1String(c.name)) return &c;
    return nullptr;
}

void SaveSingleProgram()
{
    ModPop::ProgramListMenu(PC::SaveEditBufferToFile, Q_Declar::CUR_CHANNEL, 0);
}

void AddSnapshot()
{
    if (const auto program = EditBuffer::Current().Take("Add Snapshot", "added")) QSnapShots::AddSnapShot(*program);
}

void InitializeComboBank(int bank)
{
    if (bank < 0 || bank > 2) return;
    for (int n = 0; n < 128; ++n) {
        auto& combo = Q_Declar::RVZ_COMB[bank][n];
        if (!combo) combo = std::make_shared<Rovovez_Combis>();
        Q_Declar::BULL = RUV_Initial_Module::Initial_CMB(*combo);
        RUV_Combo_Module::ShowComboName(bank, n, combo->Name);
    }
}

}  // namespace MainCommands
