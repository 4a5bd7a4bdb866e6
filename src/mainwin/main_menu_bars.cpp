// MenuMainP, MenuMainC: building the main window's menus item by item.
#include "mainwin/main_menu_bars.h"

#include "progedit/program_menu_bar.h"

namespace {
constexpr const char* kCommandProperty = "rvCommand";
constexpr const char* kModelProperty = "rvModelIndex";
}  // namespace

MainMenuBar::MainMenuBar(QWidget* owner) : QObject(owner), owner_(owner) {}

QMenu* MainMenuBar::AddMenu(const char* name, const char* caption)
{
    auto* menu = new QMenu(QString::fromLatin1(caption), owner_);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menus_.push_back(menu);
    all_.push_back(menu);
    return menu;
}

QMenu* MainMenuBar::AddSubmenu(QMenu* parent, const char* name, const char* caption)
{
    QMenu* sub = parent->addMenu(QString::fromLatin1(caption));
    sub->setObjectName(QString::fromLatin1(name));
    sub->menuAction()->setObjectName(QString::fromLatin1(name));
    sub->menuAction()->setMenuRole(QAction::NoRole);
    all_.push_back(sub);
    return sub;
}

QAction* MainMenuBar::AddItem(QMenu* menu, const char* name, const char* caption, const char* shortcut,
                              QAction::MenuRole role)
{
    const QString text = QString::fromLatin1(caption);
    QAction* item = text == "-" ? menu->addSeparator() : menu->addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    // Only the items given a role move to the platform's own places (macOS application menu).
    item->setMenuRole(role);
    if (*shortcut) item->setShortcut(PrgBar::Shortcut(QString::fromLatin1(shortcut)));
    // A row with an empty caption is inert.
    const bool command = text != "-" && !text.isEmpty();
    item->setProperty(kCommandProperty, command);
    if (!command) item->setEnabled(false);
    return item;
}

bool MainMenuBar::IsCommand(const QAction* item)
{
    return item && item->property(kCommandProperty).toBool();
}

int MainMenuBar::ModelIndex(const QAction* item)
{
    return item ? item->property(kModelProperty).toInt() : 0;
}

QMenu* MainMenuBar::Menu(const QString& name) const
{
    for (QMenu* m : all_)
        if (m->objectName() == name) return m;
    return nullptr;
}

QAction* MainMenuBar::Item(const QString& name) const
{
    for (QMenu* m : all_)
        for (QAction* item : m->actions())
            if (item->objectName() == name) return item;
    return nullptr;
}

QAction* MainMenuBar::ModelType(int index) const
{
    if (QMenu* model = Menu("ModelMenu"))
        for (QAction* item : model->actions())
            if (ModelIndex(item) == index) return item;
    return nullptr;
}

QList<QAction*> MainMenuBar::Commands() const
{
    QList<QAction*> out;
    for (QMenu* m : all_)
        for (QAction* item : m->actions())
            if (IsCommand(item)) out.push_back(item);
    return out;
}

void MainMenuBar::FileMenu(const char* emptyRow, const char* separatorA, const char* separatorB)
{
    QMenu* m = AddMenu("FileMenu", "&File");
    AddItem(m, "FileLoadAllRovovezData", "Load All Rovovez Data", "Cmd+O");
    AddItem(m, "FileSaveAllRovovezData", "Save All Rovovez Data", "Cmd+S");
    QMenu* factory = AddSubmenu(m, "FileLoadFactoryPresets", "Load Factory Presets");
    AddItem(factory, "LoadFactoryRovovez", "Rovovez");
    AddItem(factory, "LoadFactoryRovovezP", "Zivi-Rovovez Rack");
    AddItem(factory, "LoadFactoryPresetsPolyRovovezKbd", "Zivi-Rovovez Kbd");
    AddItem(factory, emptyRow, "");
    AddItem(m, "UntitledMenu19", "-");
    AddItem(m, "FileProgramPhantomBanks", "Rovovez Bank Manager/Librarian", "Cmd+L");
    AddItem(m, "FilePhantomBanks", "Phantom Program Banks", "Cmd+Shift+Option+L");
    AddItem(m, "FilePatchView", "Patch View");
    AddItem(m, separatorA, "-");
    AddItem(m, "FilePreferences", "Preferences", "Cmd+,", QAction::PreferencesRole);
    AddItem(m, separatorB, "-");
    AddItem(m, "FileQuit", "Quit", "Cmd+Q", QAction::QuitRole);
}

void MainMenuBar::EditMenu(bool comboItems)
{
    QMenu* m = AddMenu("EditMenu", "&Edit");
    AddItem(m, "meuCopyP", "Copy Program", "Cmd+C");
    AddItem(m, "meuPasteP", "Paste/Write Program", "Cmd+V");
    AddItem(m, "UntitledMenu17", "-");
    AddItem(m, "meuRenP", "Rename Program", "Cmd+N");
    AddItem(m, "meuIniP", "Initialize Program", "Cmd+I");
    if (!comboItems) return;
    AddItem(m, "UntitledMenu16", "-");
    AddItem(m, "EditCopyCombo", "Copy Combo", "Cmd+Shift+Option+C");
    AddItem(m, "EditPasteCombo", "Paste/Write Combo", "Cmd+Shift+Option+V");
    AddItem(m, "UntitledMenu15", "-");
    AddItem(m, "EditRenameCombo", "Rename Combo", "Cmd+Shift+Option+N");
    AddItem(m, "EditInitialCombo", "Initialize Combo", "Cmd+Shift+Option+I");
}

void MainMenuBar::MidiMenu()
{
    QMenu* m = AddMenu("Midimnu", "MIDI");
    AddItem(m, "meuMidiSet", "MIDI Setup", "Cmd+M");
    AddItem(m, "mueMainSet", "Global Settings", "Cmd+Shift+M");
    AddItem(m, "UntitledMenu14", "-");
    AddItem(m, "meuReceiveALL", "Receive All Data", "Cmd+R");
    AddItem(m, "mueTransmitALL", "Transmit All Data", "Cmd+T");
}

void MainMenuBar::ProgramMenu(const char* receiveEnd, const char* transmitEnd, const char* loadEnd, const char* saveEnd,
                              const char* initializeEnd)
{
    QMenu* m = AddMenu("mueProgram", "Program");
    AddItem(m, "ProgramEditProgram", "Edit Program", "Cmd+E");
    AddItem(m, "ProgramWriteProgram", "Write Program", "Cmd+W");
    AddItem(m, "UntitledMenu12", "-");
    QMenu* receive = AddSubmenu(m, "ProgramReceiveBank", "Receive Bank");
    AddItem(receive, "ReceiveBankProgramBankA", "Program Bank A");
    AddItem(receive, "ReceiveBankProgramBankB", "Program Bank B");
    AddItem(receive, "ReceiveBankProgramBankC", "Program Bank C");
    AddItem(receive, "ReceiveBankProgramBankD", "Program Bank D");
    AddItem(receive, "UntitledMenu11", "-");
    AddItem(receive, "ReceiveBankAllProgramBanks", "All Program Banks ");
    AddItem(receive, receiveEnd, "");
    QMenu* transmit = AddSubmenu(m, "ProgramTransmitBank", "Transmit Bank");
    AddItem(transmit, "TransmitBankProgramBankA", "Program Bank A");
    AddItem(transmit, "TransmitBankProgramBankB", "Program Bank B");
    AddItem(transmit, "TransmitBankProgramBankC", "Program Bank C");
    AddItem(transmit, "TransmitBankProgramBankD", "Program Bank D");
    AddItem(transmit, "UntitledMenu10", "-");
    AddItem(transmit, "TransmitBankAllProgramBanks", "All Program Banks");
    AddItem(transmit, transmitEnd, "");
    AddItem(m, "UntitledMenu9", "-");
    QMenu* load = AddSubmenu(m, "ProgramLoadProgramBankTo", "Load Program Bank To");
    AddItem(load, "LoadProgramBankToProgramBankA", "Program Bank A");
    AddItem(load, "LoadProgramBankToProgramBankB", "Program Bank B");
    AddItem(load, "LoadProgramBankToProgramBankC", "Program Bank C");
    AddItem(load, "LoadProgramBankToProgramBankD", "Program Bank D");
    AddItem(load, loadEnd, "");
    QMenu* save = AddSubmenu(m, "ProgramSaveProgramBank", "Save Program Bank");
    AddItem(save, "SaveProgramBankProgramBankA", "Program Bank A");
    AddItem(save, "SaveProgramBankProgramBankB", "Program Bank B");
    AddItem(save, "SaveProgramBankProgramBankC", "Program Bank C");
    AddItem(save, "SaveProgramBankProgramBankD", "Program Bank D");
    AddItem(save, saveEnd, "");
    AddItem(m, "UntitledMenu8", "-");
    AddItem(m, "ProgramLoadSingleProgram", "Load Single Program");
    AddItem(m, "ProgramSaveSingleProgram", "Save Single Program");
    AddItem(m, "UntitledMenu7", "-");
    QMenu* init = AddSubmenu(m, "ProgramInitialize", "Initialize");
    AddItem(init, "InitializeProgramBankA", "Program Bank A");
    AddItem(init, "InitializeProgramBankB", "Program Bank B");
    AddItem(init, "InitializeProgramBankC", "Program Bank C");
    AddItem(init, "InitializeProgramBankD", "Program Bank D");
    AddItem(init, initializeEnd, "");
}

void MainMenuBar::OptionsMenu()
{
    QMenu* m = AddMenu("OptionMenu", "Options");
    AddItem(m, "OptionsProgramGenetics", "Program Genetics", "Cmd+G");
    AddItem(m, "OptionsMorpher", "Morpher");
    AddItem(m, "UntitledMenu1", "-");
    AddItem(m, "OptionsVPiano", "V-Piano", "Cmd+P");
    AddItem(m, "OptionsCCCliders", "CC Sliders");
    AddItem(m, "OptionsControllerMap", "Controller Map");
}

void MainMenuBar::SnapShotsMenu()
{
    QMenu* m = AddMenu("SnapShotMenu", "Snap Shots");
    AddItem(m, "SnapShotAddSnapshot", "Add Snapshot", "Cmd+A");
    AddItem(m, "SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A");
}

void MainMenuBar::ModelMenu(const char* secondCaption)
{
    QMenu* m = AddMenu("ModelMenu", "Model");
    // One item array: the handler gets the item's index, the model variant. Every bar switch
    // gives the items the edition's model names before the bar is shown.
    int index = 1;
    for (const char* caption : {"Type", secondCaption}) {
        QAction* item = AddItem(m, "ModelType", caption);
        item->setCheckable(true);
        item->setProperty(kModelProperty, index++);
    }
}

void MainMenuBar::HelpMenu()
{
    QMenu* m = AddMenu("HelpMenu", "Help");
    AddItem(m, "HelpTarvelloHelp", "Tarvello Help");
    AddItem(m, "AppleAbout", "About", "", QAction::AboutRole);
    AddItem(m, "FileRovovezOSUpdate", "Rovovez OS Update", "", QAction::ApplicationSpecificRole);
}

void MainMenuBar::ComboMenu()
{
    QMenu* m = AddMenu("mueCombo", "Combo");
    AddItem(m, "ComboWriteCombo", "Write Combo", "Cmd+Shift+W");
    AddItem(m, "ComboEditCombo", "Edit Combo", "Cmd+Shift+E");
    QMenu* receive = AddSubmenu(m, "ComboReceiveBank", "Receive Bank");
    AddItem(receive, "ReceiveBankComboBankA", "Combo Bank A");
    AddItem(receive, "ReceiveBankComboBankB", "Combo Bank B");
    AddItem(receive, "ReceiveBankComboBankC", "Combo Bank C");
    AddItem(receive, "UntitledMenu6", "-");
    AddItem(receive, "ReceiveBankAllComboBanks", "All Combo Banks");
    AddItem(receive, "UntitledMenu36", "");
    QMenu* transmit = AddSubmenu(m, "ComboTransmitBank", "Transmit Bank");
    AddItem(transmit, "TransmitBankComboBankA", "Combo Bank A");
    AddItem(transmit, "TransmitBankComboBankB", "Combo Bank B");
    AddItem(transmit, "TransmitBankComboBankC", "Combo Bank C");
    AddItem(transmit, "UntitledMenu5", "-");
    AddItem(transmit, "TransmitBankAllComboBanks", "All Combo Banks");
    AddItem(transmit, "UntitledMenu35", "");
    AddItem(m, "UntitledMenu4", "-");
    QMenu* load = AddSubmenu(m, "ComboLoadComboBanks", "Load Combo Bank To");
    AddItem(load, "LoadComboBankToComboBankA", "Combo Bank A");
    AddItem(load, "LoadComboBankToComboBankB", "Combo Bank B");
    AddItem(load, "LoadComboBankToComboBankC", "Combo Bank C");
    AddItem(load, "UntitledMenu34", "");
    QMenu* save = AddSubmenu(m, "ComboSaveComboBank", "Save Combo Bank ");
    AddItem(save, "SaveComboBankComboBankA", "Combo Bank A");
    AddItem(save, "SaveComboBankComboBankB", "Combo Bank B");
    AddItem(save, "SaveComboBankComboBankC", "Combo Bank C");
    AddItem(save, "UntitledMenu33", "");
    AddItem(m, "UntitledMenu3", "-");
    AddItem(m, "ComboLoadSingleCombo", "Load Single Combo");
    AddItem(m, "ComboSaveSingleCombo", "Save Single Combo");
    AddItem(m, "UntitledMenu2", "-");
    QMenu* init = AddSubmenu(m, "ComboInitilize", "Initialize");
    AddItem(init, "InitilizeComboBankA", "Combo Bank A");
    AddItem(init, "InitilizeComboBankB", "Combo Bank B");
    AddItem(init, "InitilizeComboBankC", "Combo Bank C");
    AddItem(init, "UntitledMenu32", "");
}

MenuMainP::MenuMainP(QWidget* owner) : MainMenuBar(owner)
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
    Untitled7();
}

void MenuMainP::Untitled0()
{
    FileMenu("UntitledMenu27", "UntitledMenu18", "UntitledSeparator");
}
void MenuMainP::Untitled1()
{
    EditMenu(false);
}
void MenuMainP::Untitled2()
{
    MidiMenu();
}
void MenuMainP::Untitled3()
{
    ProgramMenu("UntitledMenu23", "UntitledMenu22", "UntitledMenu21", "UntitledMenu16", "UntitledMenu15");
}
void MenuMainP::Untitled4()
{
    OptionsMenu();
}
void MenuMainP::Untitled5()
{
    SnapShotsMenu();
}
void MenuMainP::Untitled6()
{
    ModelMenu("Typr");
}
void MenuMainP::Untitled7()
{
    HelpMenu();
}

MenuMainC::MenuMainC(QWidget* owner) : MainMenuBar(owner)
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
    Untitled7();
    Untitled8();
}

void MenuMainC::Untitled0()
{
    FileMenu("UntitledMenu40", "UntitledSeparator", "UntitledMenu18");
}
void MenuMainC::Untitled1()
{
    EditMenu(true);
}
void MenuMainC::Untitled2()
{
    MidiMenu();
}
void MenuMainC::Untitled3()
{
    ComboMenu();
}
void MenuMainC::Untitled4()
{
    ProgramMenu("UntitledMenu30", "UntitledMenu29", "UntitledMenu28", "UntitledMenu27", "UntitledMenu26");
}
void MenuMainC::Untitled5()
{
    OptionsMenu();
}
void MenuMainC::Untitled6()
{
    SnapShotsMenu();
}
void MenuMainC::Untitled7()
{
    ModelMenu("Type");
}
void MenuMainC::Untitled8()
{
    HelpMenu();
}
