// FileMenu: menu items that call the load/save dispatcher.
#include "files/ui/file_menu.h"

#include "controls/window_front.h"
#include "core/global_state.h"
#include "files/combo_files.h"
#include "files/file_dispatcher.h"
#include "files/program_files.h"
#include "files/ui/os_update_prompts.h"
#include "files/ui/patch_view_window.h"
#include "files/ui/preferences_window.h"

namespace FileMenu {
namespace {

Bytes Trimmed(const Bytes& name)
{
    const auto first = name.find_first_not_of(' ');
    if (first == Bytes::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

void LoadSingleProgram()
{
    Files_Module::FILE_DATA_RAW.clear();
    Files_Module::FILE_DATA_NAME.clear();
    Files_Module::F_LOAD(FileKind::SingleProgram, "", 0, 0);
    if (!Files_Module::FILE_DATA_RAW.empty()) Load_Module::Zap_Program_File(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
}

void SaveSingleProgram()
{
    const int bank = Q_Declar::Cur_SBn, number = Q_Declar::Cur_SPr;
    if (bank < 0 || bank > 3 || number < 0 || number > 127) return;
    const auto& program = Q_Declar::RVZ_PROG[bank][number];
    if (program) Files_Module::F_SAVE(FileKind::SingleProgram, Trimmed(program->Name), 0, program->Data);
}

void LoadSingleCombo()
{
    Files_Module::FILE_DATA_RAW.clear();
    Files_Module::FILE_DATA_NAME.clear();
    Files_Module::F_LOAD(FileKind::SingleCombo, "", 0, 0);
    if (!Files_Module::FILE_DATA_RAW.empty()) Load_Module::Zap_Combo_File(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr, true);
}

void SaveSingleCombo()
{
    const int bank = Q_Declar::Cur_CBn, number = Q_Declar::Cur_CPr;
    if (bank < 0 || bank > 2 || number < 0 || number > 127) return;
    const auto& combo = Q_Declar::RVZ_COMB[bank][number];
    if (combo) Files_Module::F_SAVE(FileKind::SingleCombo, Trimmed(combo->Name), 0, combo->Data);
}

// A submenu with one item per bank letter.
void BankItems(QMenu* menu, const QString& title, int banks, int kind, bool save)
{
    QMenu* sub = menu->addMenu(title);
    const QString prefix = kind == FileKind::ComboBank ? "Combo Bank " : "Program Bank ";
    for (int b = 0; b < banks; ++b) {
        sub->addAction(prefix + QChar('A' + b), [kind, b, save] {
            if (save)
                Files_Module::F_SAVE(kind, "", b, "");
            else
                Files_Module::F_LOAD(kind, "", b, 0);
        });
    }
}

}  // namespace

void Populate(QMenuBar* bar)
{
    QMenu* file = bar->addMenu("&File");
    file->addAction("Load All Rovovez Data", [] { Files_Module::F_LOAD(FileKind::AllData, "", 0, 0); });
    file->addAction("Save All Rovovez Data", [] { Files_Module::F_SAVE(FileKind::AllData, "", 0, ""); });
    file->addSeparator();
    file->addAction("Patch View", [] {
        PatchView* view = PatchView::get();
        view->show();
        view->raise();
    });
    QAction* prefs = file->addAction("Preferences", [] {
        PrefWin* win = PrefWin::get();
        WindowFront::Show(win);
    });
    prefs->setMenuRole(QAction::PreferencesRole);
    file->addSeparator();
    file->addAction("Rovovez OS Update", [] { RUV_FileL_Module::OSUPDATER(); });

    QMenu* program = bar->addMenu("Program");
    BankItems(program, "Load Program Bank To", 4, FileKind::ProgramBank, false);
    BankItems(program, "Save Program Bank", 4, FileKind::ProgramBank, true);
    program->addSeparator();
    program->addAction("Load Single Program", &LoadSingleProgram);
    program->addAction("Save Single Program", &SaveSingleProgram);

    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev) {
        QMenu* combo = bar->addMenu("Combo");
        BankItems(combo, "Load Combo Bank To", 3, FileKind::ComboBank, false);
        BankItems(combo, "Save Combo Bank", 3, FileKind::ComboBank, true);
        combo->addSeparator();
        combo->addAction("Load Single Combo", &LoadSingleCombo);
        combo->addAction("Save Single Combo", &SaveSingleCombo);
    }
}

}  // namespace FileMenu
