// MenuMainP, MenuMainC: the table of the main window's two menu bars and their lookups.
#include "mainwin/main_menu_bars.h"

#include "controls/menu_table.h"
#include "progedit/editor_menu_items.h"

namespace {

constexpr const char* kModelProperty = "rvModelIndex";

using MenuTable::Checkable;
using MenuTable::Command;
using MenuTable::Entry;
using MenuTable::Inert;
using MenuTable::Separator;
using MenuTable::Submenu;

// The names of the rows the two bars name differently (separators and the empty rows that end
// the submenus), and the second model item's placeholder caption.
struct BarNames {
    const char* factoryEnd;
    const char* fileSeparatorA;
    const char* fileSeparatorB;
    const char* programReceiveEnd;
    const char* programTransmitEnd;
    const char* programLoadEnd;
    const char* programSaveEnd;
    const char* programInitializeEnd;
    const char* secondModel;
};

constexpr BarNames kProgramBar = {"UntitledMenu27", "UntitledMenu18", "UntitledSeparator",
                                  "UntitledMenu23", "UntitledMenu22", "UntitledMenu21",
                                  "UntitledMenu16", "UntitledMenu15", "Typr"};
constexpr BarNames kComboBar = {"UntitledMenu40", "UntitledSeparator", "UntitledMenu18",
                                "UntitledMenu30", "UntitledMenu29",    "UntitledMenu28",
                                "UntitledMenu27", "UntitledMenu26",    "Type"};

// A bank family's rows: prefix + "ProgramBankA" "Program Bank A", ... for each bank.
struct Family {
    const char* kind;  // "Program" or "Combo"
    int banks;
};
constexpr Family kPrograms = {"Program", 4};
constexpr Family kCombos = {"Combo", 3};

std::vector<Entry> BankRows(const QString& prefix, Family family)
{
    std::vector<Entry> rows;
    for (int bank = 0; bank < family.banks; ++bank) {
        const QString letter(QChar('A' + bank));
        const QString kind = QString::fromLatin1(family.kind);
        rows.push_back(Command(prefix + kind + "Bank" + letter, kind + " Bank " + letter));
    }
    return rows;
}

// A submenu of one row per bank, then (when all is given) a separator and the row for every
// bank, and the empty row every submenu ends with.
Entry BankMenu(const QString& name, const QString& caption, const QString& prefix, Family family, const char* end,
               const char* separator = nullptr, const Entry* all = nullptr)
{
    std::vector<Entry> rows = BankRows(prefix, family);
    if (all) {
        rows.push_back(Separator(separator));
        rows.push_back(*all);
    }
    rows.push_back(Inert(end));
    return Submenu(name, caption, std::move(rows));
}

Entry FileMenu(const BarNames& n)
{
    return Submenu(
        "FileMenu", "&File",
        {Command("FileLoadAllRovovezData", "Load All Rovovez Data", "Cmd+O"),
         Command("FileSaveAllRovovezData", "Save All Rovovez Data", "Cmd+S"),
         Submenu("FileLoadFactoryPresets", "Load Factory Presets",
                 {Command("LoadFactoryRovovez", "Rovovez"), Command("LoadFactoryRovovezP", "Zivi-Rovovez Rack"),
                  Command("LoadFactoryPresetsPolyRovovezKbd", "Zivi-Rovovez Kbd"), Inert(n.factoryEnd)}),
         Separator("UntitledMenu19"), EditorMenuItems::BankManager(), EditorMenuItems::PhantomBanks(),
         Command("FilePatchView", "Patch View"), Separator(n.fileSeparatorA),
         Command("FilePreferences", "Preferences", "Cmd+,", QAction::PreferencesRole), Separator(n.fileSeparatorB),
         Command("FileQuit", "Quit", "Cmd+Q", QAction::QuitRole)});
}

Entry EditMenu(bool comboItems)
{
    std::vector<Entry> rows = {Command("meuCopyP", "Copy Program", "Cmd+C"),
                               Command("meuPasteP", "Paste/Write Program", "Cmd+V"), Separator("UntitledMenu17"),
                               Command("meuRenP", "Rename Program", "Cmd+N"),
                               Command("meuIniP", "Initialize Program", "Cmd+I")};
    if (comboItems)
        rows.insert(rows.end(),
                    {Separator("UntitledMenu16"), Command("EditCopyCombo", "Copy Combo", "Cmd+Shift+Option+C"),
                     Command("EditPasteCombo", "Paste/Write Combo", "Cmd+Shift+Option+V"), Separator("UntitledMenu15"),
                     Command("EditRenameCombo", "Rename Combo", "Cmd+Shift+Option+N"),
                     Command("EditInitialCombo", "Initialize Combo", "Cmd+Shift+Option+I")});
    return Submenu("EditMenu", "&Edit", std::move(rows));
}

Entry MidiMenu()
{
    return Submenu(
        "Midimnu", "MIDI",
        {Command("meuMidiSet", "MIDI Setup", "Cmd+M"), Command("mueMainSet", "Global Settings", "Cmd+Shift+M"),
         Separator("UntitledMenu14"), Command("meuReceiveALL", "Receive All Data", "Cmd+R"),
         Command("mueTransmitALL", "Transmit All Data", "Cmd+T")});
}

Entry ComboMenu()
{
    const Entry receiveAll = Command("ReceiveBankAllComboBanks", "All Combo Banks");
    const Entry transmitAll = Command("TransmitBankAllComboBanks", "All Combo Banks");
    return Submenu("mueCombo", "Combo",
                   {Command("ComboWriteCombo", "Write Combo", "Cmd+Shift+W"),
                    Command("ComboEditCombo", "Edit Combo", "Cmd+Shift+E"),
                    BankMenu("ComboReceiveBank", "Receive Bank", "ReceiveBank", kCombos, "UntitledMenu36",
                             "UntitledMenu6", &receiveAll),
                    BankMenu("ComboTransmitBank", "Transmit Bank", "TransmitBank", kCombos, "UntitledMenu35",
                             "UntitledMenu5", &transmitAll),
                    Separator("UntitledMenu4"),
                    BankMenu("ComboLoadComboBanks", "Load Combo Bank To", "LoadComboBankTo", kCombos, "UntitledMenu34"),
                    BankMenu("ComboSaveComboBank", "Save Combo Bank ", "SaveComboBank", kCombos, "UntitledMenu33"),
                    Separator("UntitledMenu3"), Command("ComboLoadSingleCombo", "Load Single Combo"),
                    Command("ComboSaveSingleCombo", "Save Single Combo"), Separator("UntitledMenu2"),
                    BankMenu("ComboInitilize", "Initialize", "Initilize", kCombos, "UntitledMenu32")});
}

Entry ProgramMenu(const BarNames& n)
{
    const Entry receiveAll = Command("ReceiveBankAllProgramBanks", "All Program Banks ");
    const Entry transmitAll = Command("TransmitBankAllProgramBanks", "All Program Banks");
    return Submenu(
        "mueProgram", "Program",
        {Command("ProgramEditProgram", "Edit Program", "Cmd+E"),
         Command("ProgramWriteProgram", "Write Program", "Cmd+W"), Separator("UntitledMenu12"),
         BankMenu("ProgramReceiveBank", "Receive Bank", "ReceiveBank", kPrograms, n.programReceiveEnd, "UntitledMenu11",
                  &receiveAll),
         BankMenu("ProgramTransmitBank", "Transmit Bank", "TransmitBank", kPrograms, n.programTransmitEnd,
                  "UntitledMenu10", &transmitAll),
         Separator("UntitledMenu9"),
         BankMenu("ProgramLoadProgramBankTo", "Load Program Bank To", "LoadProgramBankTo", kPrograms, n.programLoadEnd),
         BankMenu("ProgramSaveProgramBank", "Save Program Bank", "SaveProgramBank", kPrograms, n.programSaveEnd),
         Separator("UntitledMenu8"), EditorMenuItems::LoadSingleProgram(), EditorMenuItems::SaveSingleProgram(),
         Separator("UntitledMenu7"),
         BankMenu("ProgramInitialize", "Initialize", "Initialize", kPrograms, n.programInitializeEnd)});
}

Entry OptionsMenu()
{
    return Submenu("OptionMenu", "Options",
                   {EditorMenuItems::ProgramGenetics(), EditorMenuItems::Morpher(), Separator("UntitledMenu1"),
                    EditorMenuItems::VPiano(), EditorMenuItems::CCSliders(), EditorMenuItems::ControllerMap()});
}

Entry SnapShotsMenu()
{
    return Submenu(
        "SnapShotMenu", "Snap Shots",
        {EditorMenuItems::AddSnapshot(), Command("SnapShotViewSnapShots", "View Snap Shots", "Cmd+Shift+Option+A")});
}

// One item name for both models: the handler gets the item's index, the model variant. Every bar
// switch gives the items the edition's model names before the bar is shown.
Entry ModelMenu(const char* secondCaption)
{
    return Submenu("ModelMenu", "Model", {Checkable("ModelType", "Type"), Checkable("ModelType", secondCaption)});
}

Entry HelpMenu()
{
    return Submenu(
        "HelpMenu", "Help",
        {Command("HelpTarvelloHelp", "Tarvello Help"), Command("AppleAbout", "About", {}, QAction::AboutRole),
         Command("FileRovovezOSUpdate", "Rovovez OS Update", {}, QAction::ApplicationSpecificRole)});
}

// The bar's menus in order. Only the rows given a role move to the platform's own places.
MenuTable::Bar MainBar(bool comboBar)
{
    const BarNames& n = comboBar ? kComboBar : kProgramBar;
    MenuTable::Bar bar{{FileMenu(n), EditMenu(comboBar), MidiMenu()}, QAction::NoRole, QAction::NoRole};
    if (comboBar) bar.menus.push_back(ComboMenu());
    bar.menus.insert(bar.menus.end(),
                     {ProgramMenu(n), OptionsMenu(), SnapShotsMenu(), ModelMenu(n.secondModel), HelpMenu()});
    return bar;
}

}  // namespace

MainMenuBar::MainMenuBar(QWidget* owner, bool comboBar) : QObject(owner)
{
    const MenuTable::Bar bar = MainBar(comboBar);
    for (const Entry& menu : bar.menus) menus_.push_back(MenuTable::Build(menu, bar, owner));
    int index = 1;
    for (QAction* item : Menu("ModelMenu")->actions()) item->setProperty(kModelProperty, index++);
}

MenuMainP::MenuMainP(QWidget* owner) : MainMenuBar(owner, false) {}

MenuMainC::MenuMainC(QWidget* owner) : MainMenuBar(owner, true) {}

int MainMenuBar::ModelIndex(const QAction* item)
{
    return item ? item->property(kModelProperty).toInt() : 0;
}

QMenu* MainMenuBar::Menu(const QString& name) const
{
    for (QMenu* m : MenuTable::AllMenus(menus_))
        if (m->objectName() == name) return m;
    return nullptr;
}

QAction* MainMenuBar::Item(const QString& name) const
{
    return MenuTable::Find(menus_, name);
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
    return MenuTable::Commands(menus_);
}
