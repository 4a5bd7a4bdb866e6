// Every entry of the three menu bars (the main window's program-mode and combo-mode bars, the
// program edit window's bar) as it is built: name, caption, shortcut, menu role and kind, in
// order, submenus indented under their item. Handlers, tests and the platform's menu places find
// items by these, so none may change when the bars' construction does.
#include <gtest/gtest.h>

#include <QMenu>
#include <QWidget>

#include "mainwin/main_menu_bars.h"
#include "progedit/program_menu_bar.h"

namespace {

QString RoleName(QAction::MenuRole role)
{
    switch (role) {
        case QAction::NoRole:
            return "none";
        case QAction::TextHeuristicRole:
            return "text";
        case QAction::AboutRole:
            return "about";
        case QAction::PreferencesRole:
            return "preferences";
        case QAction::QuitRole:
            return "quit";
        case QAction::ApplicationSpecificRole:
            return "application";
        default:
            return QString::number(role);
    }
}

// One line per entry: name "caption" shortcut role kind. Kind: menu (a submenu's item, whose
// entries follow one level in), separator, inert (a row that runs nothing), checkable, command.
void List(const QAction* a, int depth, QStringList& out)
{
    QString kind;
    if (a->menu()) {
        kind = "menu";
    } else if (a->isSeparator()) {
        kind = "separator";
    } else if (!a->isEnabled()) {
        kind = "inert";
    } else {
        kind = a->isCheckable() ? "checkable" : "command";
    }
    const QString caption = a->menu() ? a->menu()->title() : a->text();
    out << QString(depth * 2, ' ') + QString("%1 \"%2\" %3 %4 %5")
                                         .arg(a->objectName(), caption,
                                              a->shortcut().toString(QKeySequence::PortableText),
                                              RoleName(a->menuRole()), kind)
                                         .replace("  ", " ");
    if (a->menu() && a->menu()->objectName() != a->objectName()) out << "menu named " + a->menu()->objectName();
    if (a->menu())
        for (const QAction* item : a->menu()->actions()) List(item, depth + 1, out);
}

QString Listing(const QList<QAction*>& menus)
{
    QStringList out;
    for (const QAction* menu : menus) List(menu, 0, out);
    return out.join('\n') + '\n';
}

// The names of the rows of a listing that run a command, sorted.
QStringList CommandRows(const QString& listing)
{
    QStringList out;
    for (const QString& line : listing.split('\n'))
        if (line.endsWith(" command") || line.endsWith(" checkable")) out << line.trimmed().section(' ', 0, 0);
    out.sort();
    return out;
}

// The names of the items a bar's handlers are bound to, sorted.
QStringList Names(const QList<QAction*>& items)
{
    QStringList out;
    for (const QAction* a : items) out << a->objectName();
    out.sort();
    return out;
}

QList<QAction*> MenuActions(const MainMenuBar& bar)
{
    QList<QAction*> out;
    for (QMenu* menu : bar.Menus()) out << menu->menuAction();
    return out;
}

}  // namespace

TEST(MenuListingTest, TheMainWindowsProgramBar)
{
    QWidget owner;
    MenuMainP bar(&owner);
    const QString listing = Listing(MenuActions(bar));
    EXPECT_EQ(listing.toStdString(), R"(FileMenu "&File" text menu
  FileLoadAllRovovezData "Load All Rovovez Data" Ctrl+O none command
  FileSaveAllRovovezData "Save All Rovovez Data" Ctrl+S none command
  FileLoadFactoryPresets "Load Factory Presets" none menu
    LoadFactoryRovovez "Rovovez" none command
    LoadFactoryRovovezP "Zivi-Rovovez Rack" none command
    LoadFactoryPresetsPolyRovovezKbd "Zivi-Rovovez Kbd" none command
    UntitledMenu27 "" none inert
  UntitledMenu19 "" none separator
  FileProgramPhantomBanks "Rovovez Bank Manager/Librarian" Ctrl+L none command
  FilePhantomBanks "Phantom Program Banks" Ctrl+Alt+Shift+L none command
  FilePatchView "Patch View" none command
  UntitledMenu18 "" none separator
  FilePreferences "Preferences" Ctrl+, preferences command
  UntitledSeparator "" none separator
  FileQuit "Quit" Ctrl+Q quit command
EditMenu "&Edit" text menu
  meuCopyP "Copy Program" Ctrl+C none command
  meuPasteP "Paste/Write Program" Ctrl+V none command
  UntitledMenu17 "" none separator
  meuRenP "Rename Program" Ctrl+N none command
  meuIniP "Initialize Program" Ctrl+I none command
Midimnu "MIDI" text menu
  meuMidiSet "MIDI Setup" Ctrl+M none command
  mueMainSet "Global Settings" Ctrl+Shift+M none command
  UntitledMenu14 "" none separator
  meuReceiveALL "Receive All Data" Ctrl+R none command
  mueTransmitALL "Transmit All Data" Ctrl+T none command
mueProgram "Program" text menu
  ProgramEditProgram "Edit Program" Ctrl+E none command
  ProgramWriteProgram "Write Program" Ctrl+W none command
  UntitledMenu12 "" none separator
  ProgramReceiveBank "Receive Bank" none menu
    ReceiveBankProgramBankA "Program Bank A" none command
    ReceiveBankProgramBankB "Program Bank B" none command
    ReceiveBankProgramBankC "Program Bank C" none command
    ReceiveBankProgramBankD "Program Bank D" none command
    UntitledMenu11 "" none separator
    ReceiveBankAllProgramBanks "All Program Banks " none command
    UntitledMenu23 "" none inert
  ProgramTransmitBank "Transmit Bank" none menu
    TransmitBankProgramBankA "Program Bank A" none command
    TransmitBankProgramBankB "Program Bank B" none command
    TransmitBankProgramBankC "Program Bank C" none command
    TransmitBankProgramBankD "Program Bank D" none command
    UntitledMenu10 "" none separator
    TransmitBankAllProgramBanks "All Program Banks" none command
    UntitledMenu22 "" none inert
  UntitledMenu9 "" none separator
  ProgramLoadProgramBankTo "Load Program Bank To" none menu
    LoadProgramBankToProgramBankA "Program Bank A" none command
    LoadProgramBankToProgramBankB "Program Bank B" none command
    LoadProgramBankToProgramBankC "Program Bank C" none command
    LoadProgramBankToProgramBankD "Program Bank D" none command
    UntitledMenu21 "" none inert
  ProgramSaveProgramBank "Save Program Bank" none menu
    SaveProgramBankProgramBankA "Program Bank A" none command
    SaveProgramBankProgramBankB "Program Bank B" none command
    SaveProgramBankProgramBankC "Program Bank C" none command
    SaveProgramBankProgramBankD "Program Bank D" none command
    UntitledMenu16 "" none inert
  UntitledMenu8 "" none separator
  ProgramLoadSingleProgram "Load Single Program" none command
  ProgramSaveSingleProgram "Save Single Program" none command
  UntitledMenu7 "" none separator
  ProgramInitialize "Initialize" none menu
    InitializeProgramBankA "Program Bank A" none command
    InitializeProgramBankB "Program Bank B" none command
    InitializeProgramBankC "Program Bank C" none command
    InitializeProgramBankD "Program Bank D" none command
    UntitledMenu15 "" none inert
OptionMenu "Options" text menu
  OptionsProgramGenetics "Program Genetics" Ctrl+G none command
  OptionsMorpher "Morpher" none command
  UntitledMenu1 "" none separator
  OptionsVPiano "V-Piano" Ctrl+P none command
  OptionsCCCliders "CC Sliders" none command
  OptionsControllerMap "Controller Map" none command
SnapShotMenu "Snap Shots" text menu
  SnapShotAddSnapshot "Add Snapshot" Ctrl+A none command
  SnapShotViewSnapShots "View Snap Shots" Ctrl+Alt+Shift+A none command
ModelMenu "Model" text menu
  ModelType "Type" none checkable
  ModelType "Typr" none checkable
HelpMenu "Help" text menu
  HelpTarvelloHelp "Tarvello Help" none command
  AppleAbout "About" about command
  FileRovovezOSUpdate "Rovovez OS Update" application command
)");
    EXPECT_EQ(Names(bar.Commands()), CommandRows(listing));
}

TEST(MenuListingTest, TheMainWindowsComboBar)
{
    QWidget owner;
    MenuMainC bar(&owner);
    const QString listing = Listing(MenuActions(bar));
    EXPECT_EQ(listing.toStdString(), R"(FileMenu "&File" text menu
  FileLoadAllRovovezData "Load All Rovovez Data" Ctrl+O none command
  FileSaveAllRovovezData "Save All Rovovez Data" Ctrl+S none command
  FileLoadFactoryPresets "Load Factory Presets" none menu
    LoadFactoryRovovez "Rovovez" none command
    LoadFactoryRovovezP "Zivi-Rovovez Rack" none command
    LoadFactoryPresetsPolyRovovezKbd "Zivi-Rovovez Kbd" none command
    UntitledMenu40 "" none inert
  UntitledMenu19 "" none separator
  FileProgramPhantomBanks "Rovovez Bank Manager/Librarian" Ctrl+L none command
  FilePhantomBanks "Phantom Program Banks" Ctrl+Alt+Shift+L none command
  FilePatchView "Patch View" none command
  UntitledSeparator "" none separator
  FilePreferences "Preferences" Ctrl+, preferences command
  UntitledMenu18 "" none separator
  FileQuit "Quit" Ctrl+Q quit command
EditMenu "&Edit" text menu
  meuCopyP "Copy Program" Ctrl+C none command
  meuPasteP "Paste/Write Program" Ctrl+V none command
  UntitledMenu17 "" none separator
  meuRenP "Rename Program" Ctrl+N none command
  meuIniP "Initialize Program" Ctrl+I none command
  UntitledMenu16 "" none separator
  EditCopyCombo "Copy Combo" Ctrl+Alt+Shift+C none command
  EditPasteCombo "Paste/Write Combo" Ctrl+Alt+Shift+V none command
  UntitledMenu15 "" none separator
  EditRenameCombo "Rename Combo" Ctrl+Alt+Shift+N none command
  EditInitialCombo "Initialize Combo" Ctrl+Alt+Shift+I none command
Midimnu "MIDI" text menu
  meuMidiSet "MIDI Setup" Ctrl+M none command
  mueMainSet "Global Settings" Ctrl+Shift+M none command
  UntitledMenu14 "" none separator
  meuReceiveALL "Receive All Data" Ctrl+R none command
  mueTransmitALL "Transmit All Data" Ctrl+T none command
mueCombo "Combo" text menu
  ComboWriteCombo "Write Combo" Ctrl+Shift+W none command
  ComboEditCombo "Edit Combo" Ctrl+Shift+E none command
  ComboReceiveBank "Receive Bank" none menu
    ReceiveBankComboBankA "Combo Bank A" none command
    ReceiveBankComboBankB "Combo Bank B" none command
    ReceiveBankComboBankC "Combo Bank C" none command
    UntitledMenu6 "" none separator
    ReceiveBankAllComboBanks "All Combo Banks" none command
    UntitledMenu36 "" none inert
  ComboTransmitBank "Transmit Bank" none menu
    TransmitBankComboBankA "Combo Bank A" none command
    TransmitBankComboBankB "Combo Bank B" none command
    TransmitBankComboBankC "Combo Bank C" none command
    UntitledMenu5 "" none separator
    TransmitBankAllComboBanks "All Combo Banks" none command
    UntitledMenu35 "" none inert
  UntitledMenu4 "" none separator
  ComboLoadComboBanks "Load Combo Bank To" none menu
    LoadComboBankToComboBankA "Combo Bank A" none command
    LoadComboBankToComboBankB "Combo Bank B" none command
    LoadComboBankToComboBankC "Combo Bank C" none command
    UntitledMenu34 "" none inert
  ComboSaveComboBank "Save Combo Bank " none menu
    SaveComboBankComboBankA "Combo Bank A" none command
    SaveComboBankComboBankB "Combo Bank B" none command
    SaveComboBankComboBankC "Combo Bank C" none command
    UntitledMenu33 "" none inert
  UntitledMenu3 "" none separator
  ComboLoadSingleCombo "Load Single Combo" none command
  ComboSaveSingleCombo "Save Single Combo" none command
  UntitledMenu2 "" none separator
  ComboInitilize "Initialize" none menu
    InitilizeComboBankA "Combo Bank A" none command
    InitilizeComboBankB "Combo Bank B" none command
    InitilizeComboBankC "Combo Bank C" none command
    UntitledMenu32 "" none inert
mueProgram "Program" text menu
  ProgramEditProgram "Edit Program" Ctrl+E none command
  ProgramWriteProgram "Write Program" Ctrl+W none command
  UntitledMenu12 "" none separator
  ProgramReceiveBank "Receive Bank" none menu
    ReceiveBankProgramBankA "Program Bank A" none command
    ReceiveBankProgramBankB "Program Bank B" none command
    ReceiveBankProgramBankC "Program Bank C" none command
    ReceiveBankProgramBankD "Program Bank D" none command
    UntitledMenu11 "" none separator
    ReceiveBankAllProgramBanks "All Program Banks " none command
    UntitledMenu30 "" none inert
  ProgramTransmitBank "Transmit Bank" none menu
    TransmitBankProgramBankA "Program Bank A" none command
    TransmitBankProgramBankB "Program Bank B" none command
    TransmitBankProgramBankC "Program Bank C" none command
    TransmitBankProgramBankD "Program Bank D" none command
    UntitledMenu10 "" none separator
    TransmitBankAllProgramBanks "All Program Banks" none command
    UntitledMenu29 "" none inert
  UntitledMenu9 "" none separator
  ProgramLoadProgramBankTo "Load Program Bank To" none menu
    LoadProgramBankToProgramBankA "Program Bank A" none command
    LoadProgramBankToProgramBankB "Program Bank B" none command
    LoadProgramBankToProgramBankC "Program Bank C" none command
    LoadProgramBankToProgramBankD "Program Bank D" none command
    UntitledMenu28 "" none inert
  ProgramSaveProgramBank "Save Program Bank" none menu
    SaveProgramBankProgramBankA "Program Bank A" none command
    SaveProgramBankProgramBankB "Program Bank B" none command
    SaveProgramBankProgramBankC "Program Bank C" none command
    SaveProgramBankProgramBankD "Program Bank D" none command
    UntitledMenu27 "" none inert
  UntitledMenu8 "" none separator
  ProgramLoadSingleProgram "Load Single Program" none command
  ProgramSaveSingleProgram "Save Single Program" none command
  UntitledMenu7 "" none separator
  ProgramInitialize "Initialize" none menu
    InitializeProgramBankA "Program Bank A" none command
    InitializeProgramBankB "Program Bank B" none command
    InitializeProgramBankC "Program Bank C" none command
    InitializeProgramBankD "Program Bank D" none command
    UntitledMenu26 "" none inert
OptionMenu "Options" text menu
  OptionsProgramGenetics "Program Genetics" Ctrl+G none command
  OptionsMorpher "Morpher" none command
  UntitledMenu1 "" none separator
  OptionsVPiano "V-Piano" Ctrl+P none command
  OptionsCCCliders "CC Sliders" none command
  OptionsControllerMap "Controller Map" none command
SnapShotMenu "Snap Shots" text menu
  SnapShotAddSnapshot "Add Snapshot" Ctrl+A none command
  SnapShotViewSnapShots "View Snap Shots" Ctrl+Alt+Shift+A none command
ModelMenu "Model" text menu
  ModelType "Type" none checkable
  ModelType "Type" none checkable
HelpMenu "Help" text menu
  HelpTarvelloHelp "Tarvello Help" none command
  AppleAbout "About" about command
  FileRovovezOSUpdate "Rovovez OS Update" application command
)");
    EXPECT_EQ(Names(bar.Commands()), CommandRows(listing));
}

TEST(MenuListingTest, TheProgramWindowsBar)
{
    PrgBar bar;
    const QString listing = Listing(bar.actions());
    EXPECT_EQ(listing.toStdString(), R"(FileMenu "&File" text menu
  FileLoadSingleProgram "Load Single Program" text command
  FileSaveSingleProgram "Save Single Program" text command
  UntitledSeparator "" text separator
  FileProgramLibrarian "Rovovez Bank Manager/Librarian" Ctrl+L text command
  FilePhantomBanks "Phantom Program Banks" Ctrl+Alt+Shift+L text command
  UntitledMenu3 "" text separator
  FileClose "Close" Ctrl+W text command
EditMenu "&Edit" text menu
  EditCopy "Copy" Ctrl+C text command
  EditPaste "Paste" Ctrl+V text command
  UntitledMenu2 "" text separator
  EditInit "Initialize" Ctrl+I text command
  EditWrite "Write" Ctrl+Y text command
GeneticsMenu "Options" text menu
  GeneticsProgramGenetics "Program Genetics" Ctrl+G text command
  OptionsMorpher "Morpher" text command
  OptionsPiano "V-Piano" Ctrl+P text command
  OptionsCCSliders "CC Sliders" text command
  OptionsControllerMap "Controller Map" text command
ProgramMenu "Program" text menu
  ProgramAddSnapshot "Add Snapshot" Ctrl+A text command
  ProgramViewSnapshots "View Snapshots" Ctrl+Alt+Shift+A text command
  UntitledMenu1 "" text separator
  ProgramSequencer "Sequencer" Ctrl+S text command
  ProgramWaveShapes "Wave Shapes" Ctrl+J text command
ResolutionMenu "Resolution" text menu
  ResolutionFit "Fit to window" text command
  Resolution100 "100%" text command
  Resolution90 "90%" text command
  Resolution80 "80%" text command
  Resolution75 "75%" text command
  Resolution60 "60%" text command
  Resolution50 "50%" text command
  Resolution40 "40%" text command
  Resolution30 "30%" text command
  Resolution25 "25%" text command
ViewMenu "View" text menu
  ViewFullScreen "Full Screen" text command
)");
    EXPECT_EQ(Names(bar.Commands()), CommandRows(listing));
}
