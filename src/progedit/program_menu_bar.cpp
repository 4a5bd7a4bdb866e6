// PrgBar: the table of the program edit window's six menus.
#include "progedit/program_menu_bar.h"

#include "controls/menu_table.h"
#include "progedit/editor_menu_items.h"

namespace {

using MenuTable::Command;
using MenuTable::Entry;
using MenuTable::Separator;
using MenuTable::Submenu;

// The bar's menus in order. Its rows keep Qt's own role, as the bar always has.
MenuTable::Bar ProgramBar()
{
    std::vector<Entry> resolutions = {Command("ResolutionFit", "Fit to window")};
    for (int percent : {100, 90, 80, 75, 60, 50, 40, 30, 25})
        resolutions.push_back(Command(QString("Resolution%1").arg(percent), QString("%1%").arg(percent)));
    return {
        {Submenu("FileMenu", "&File",
                 {EditorMenuItems::LoadSingleProgram().Named("FileLoadSingleProgram"),
                  EditorMenuItems::SaveSingleProgram().Named("FileSaveSingleProgram"), Separator("UntitledSeparator"),
                  EditorMenuItems::BankManager().Named("FileProgramLibrarian"), EditorMenuItems::PhantomBanks(),
                  Separator("UntitledMenu3"), Command("FileClose", "Close", "Cmd+W")}),
         Submenu(
             "EditMenu", "&Edit",
             {Command("EditCopy", "Copy", "Cmd+C"), Command("EditPaste", "Paste", "Cmd+V"), Separator("UntitledMenu2"),
              Command("EditInit", "Initialize", "Cmd+I"), Command("EditWrite", "Write", "Cmd+Y")}),
         Submenu("GeneticsMenu", "Options",
                 {EditorMenuItems::ProgramGenetics().Named("GeneticsProgramGenetics"), EditorMenuItems::Morpher(),
                  EditorMenuItems::VPiano().Named("OptionsPiano"),
                  EditorMenuItems::CCSliders().Named("OptionsCCSliders"), EditorMenuItems::ControllerMap()}),
         Submenu(
             "ProgramMenu", "Program",
             {EditorMenuItems::AddSnapshot().Named("ProgramAddSnapshot"),
              Command("ProgramViewSnapshots", "View Snapshots", "Cmd+Shift+Option+A"), Separator("UntitledMenu1"),
              Command("ProgramSequencer", "Sequencer", "Cmd+S"), Command("ProgramWaveShapes", "Wave Shapes", "Cmd+J")}),
         Submenu("ResolutionMenu", "Resolution", std::move(resolutions)),
         Submenu("ViewMenu", "View", {Command("ViewFullScreen", "Full Screen")})},
        QAction::TextHeuristicRole,
        std::nullopt};
}

}  // namespace

PrgBar::PrgBar(QWidget* parent) : QMenuBar(parent)
{
    const MenuTable::Bar bar = ProgramBar();
    for (const Entry& menu : bar.menus) {
        QMenu* built = MenuTable::Build(menu, bar, this);
        addMenu(built);
        menus_.push_back(built);
    }
}

QMenu* PrgBar::Menu(const QString& name) const
{
    for (QMenu* m : menus_)
        if (m->objectName() == name) return m;
    return nullptr;
}

QAction* PrgBar::Item(const QString& name) const
{
    return MenuTable::Find(menus_, name);
}

QList<QAction*> PrgBar::Commands() const
{
    return MenuTable::Commands(menus_);
}
