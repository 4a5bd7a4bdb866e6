// The two main menu bars: their menus and items, the bar that follows the mode, the Model menu,
// the platform places of About, Preferences and Quit, enabling, and which one handler a command
// reaches.
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <functional>

#include "controls/menu_table.h"
#include "mainwin/main_window_fixture.h"
#include "params/global_value_texts.h"
#include "params/param_tables.h"
#include "progedit/program_menu_bar.h"
#include "support/test_env.h"
#include "transfer/global_settings_window.h"
#include "transfer/transmit_window.h"

namespace {

using MenuBarTest = MainTest::Base;

QStringList Titles(const MainMenuBar& bar)
{
    QStringList out;
    for (QMenu* m : bar.Menus()) out << m->title();
    return out;
}

// Item names and captions of a menu, separators and submenus included, in order.
QStringList Rows(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions()) out << a->objectName() + "=" + (a->isSeparator() ? "-" : a->text());
    return out;
}

TEST_F(MenuBarTest, TheTwoBarsHoldTheirMenusInOrderAndTheComboBarAddsTheComboItems)
{
    Open(11);
    MenuMainP& p = *w->MenuBarP();
    MenuMainC& c = *w->MenuBarC();
    EXPECT_EQ(Titles(p), (QStringList{"&File", "&Edit", "MIDI", "Program", "Options", "Snap Shots", "Model", "Help"}));
    EXPECT_EQ(Titles(c),
              (QStringList{"&File", "&Edit", "MIDI", "Combo", "Program", "Options", "Snap Shots", "Model", "Help"}));

    // The program bar has no combo item; the combo bar's Edit menu starts with the program bar's.
    EXPECT_EQ(p.Item("EditCopyCombo"), nullptr);
    EXPECT_EQ(p.Menu("mueCombo"), nullptr);
    const QStringList editP = Rows(p.Menu("EditMenu")), editC = Rows(c.Menu("EditMenu"));
    EXPECT_EQ(editP.size(), 5);
    EXPECT_EQ(editC.mid(0, 5), editP);
    EXPECT_EQ(editC.mid(5),
              (QStringList{"UntitledMenu16=-", "EditCopyCombo=Copy Combo", "EditPasteCombo=Paste/Write Combo",
                           "UntitledMenu15=-", "EditRenameCombo=Rename Combo", "EditInitialCombo=Initialize Combo"}));
    // MIDI, Options and Snap Shots are the same in both, item names included.
    for (const char* menu : {"Midimnu", "OptionMenu", "SnapShotMenu"})
        EXPECT_EQ(Rows(p.Menu(menu)), Rows(c.Menu(menu)));
    // Program and File differ only in the names of their separators and empty rows.
    EXPECT_EQ(Rows(p.Menu("mueProgram")).size(), Rows(c.Menu("mueProgram")).size());
    EXPECT_EQ(Rows(p.Menu("ProgramReceiveBank")),
              (QStringList{"ReceiveBankProgramBankA=Program Bank A", "ReceiveBankProgramBankB=Program Bank B",
                           "ReceiveBankProgramBankC=Program Bank C", "ReceiveBankProgramBankD=Program Bank D",
                           "UntitledMenu11=-", "ReceiveBankAllProgramBanks=All Program Banks ", "UntitledMenu23="}));
    EXPECT_EQ(p.Item("TransmitBankAllProgramBanks")->text(), "All Program Banks");
    EXPECT_EQ(c.Item("UntitledMenu30")->text(), "");
    EXPECT_EQ(c.Menu("ComboSaveComboBank")->title(), "Save Combo Bank ");
    EXPECT_EQ(c.Menu("ComboInitilize")->title(), "Initialize");
}

TEST_F(MenuBarTest, EverySubmenuEndsInAnInertEmptyRow)
{
    Open(11);
    for (MainMenuBar* bar : {static_cast<MainMenuBar*>(w->MenuBarP()), static_cast<MainMenuBar*>(w->MenuBarC())}) {
        for (QMenu* top : bar->Menus()) {
            for (QAction* a : top->actions()) {
                if (!a->menu()) continue;
                QAction* last = a->menu()->actions().back();
                EXPECT_EQ(last->text(), "") << a->text().toStdString();
                EXPECT_FALSE(last->isEnabled());
                EXPECT_FALSE(MenuTable::IsCommand(last));
            }
        }
    }
}

struct ShortcutCase {
    const char* item;
    const char* keys;  // as the platform's key sequence ("Ctrl" is Command on macOS)
};

TEST_F(MenuBarTest, ShortcutsUseThePlatformsCommandKey)
{
    Open(11);
    const ShortcutCase cases[] = {
        {"ProgramEditProgram", "Ctrl+E"},
        {"ProgramWriteProgram", "Ctrl+W"},
        {"FileLoadAllRovovezData", "Ctrl+O"},
        {"FilePhantomBanks", "Ctrl+Alt+Shift+L"},
        {"FilePreferences", "Ctrl+,"},
        {"FileQuit", "Ctrl+Q"},
        {"meuCopyP", "Ctrl+C"},
        {"EditCopyCombo", "Ctrl+Alt+Shift+C"},
        {"mueMainSet", "Ctrl+Shift+M"},
        {"ComboWriteCombo", "Ctrl+Shift+W"},
        {"OptionsProgramGenetics", "Ctrl+G"},
        {"OptionsVPiano", "Ctrl+P"},
        {"SnapShotViewSnapShots", "Ctrl+Alt+Shift+A"},
        {"ReceiveBankProgramBankA", ""},
    };
    for (const ShortcutCase& c : cases)
        EXPECT_EQ(w->MenuBarC()->Item(c.item)->shortcut(), QKeySequence(c.keys)) << c.item;
}

TEST_F(MenuBarTest, AboutPreferencesAndQuitGoToThePlatformsPlaces)
{
    Open();
    MainMenuBar* bar = w->ShownBar();
    EXPECT_EQ(bar->Item("AppleAbout")->menuRole(), QAction::AboutRole);
    EXPECT_EQ(bar->Item("FilePreferences")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(bar->Item("FileQuit")->menuRole(), QAction::QuitRole);
    EXPECT_EQ(bar->Item("FileRovovezOSUpdate")->menuRole(), QAction::ApplicationSpecificRole);
    // No other item is moved by a guess from its text.
    for (QAction* item : bar->Commands())
        if (item->menuRole() != QAction::NoRole) {
            EXPECT_TRUE(QStringList({"AppleAbout", "FilePreferences", "FileQuit", "FileRovovezOSUpdate"})
                            .contains(item->objectName()))
                << item->objectName().toStdString();
        }
    // Where menus belong to windows the items stay in File and Help.
    if (!w->menuBar()->isNativeMenuBar()) {
        EXPECT_TRUE(bar->Menu("FileMenu")->actions().contains(bar->Item("FileQuit")));
        EXPECT_TRUE(bar->Menu("HelpMenu")->actions().contains(bar->Item("AppleAbout")));
    }
}

TEST_F(MenuBarTest, TheApplicationMenuBarsItemsJoinTheEditMenuOfBothBars)
{
    Open(11);
    QAction banks("Banks"), manager("Rovovez Bank Manager/Librarian");
    w->JoinApplicationItems({&banks, &manager});
    w->JoinApplicationItems({&banks, &manager});  // joined once only
    for (MainMenuBar* bar : {static_cast<MainMenuBar*>(w->MenuBarP()), static_cast<MainMenuBar*>(w->MenuBarC())}) {
        const QList<QAction*> edit = bar->Menu("EditMenu")->actions();
        EXPECT_EQ(edit.count(&banks), 1);
        EXPECT_EQ(edit.back(), &manager);
    }
}

TEST_F(MenuBarTest, TheBarFollowsTheModeAndTheModelItemsNameTheEditionsModels)
{
    struct Case {
        int model;
        const char* first;
        const char* second;
    };
    for (const Case c : {Case{10, "Rovovez Keyboard", "Rovovez Desktop"}, Case{11, "Zivi Keyboard", "Zodo Vavi"}}) {
        SCOPED_TRACE(c.model);
        Open(c.model);
        Q_Declar::RUVKEY = 2;
        for (const int mode : {1, 0, 1}) {
            RUV_Combo_Module::Change_MODE(mode);
            EXPECT_EQ(w->ShownBar(),
                      mode == 1 ? static_cast<MainMenuBar*>(w->MenuBarC()) : static_cast<MainMenuBar*>(w->MenuBarP()));
            EXPECT_EQ(w->menuBar()->actions().size(), w->ShownBar()->Menus().size());
            // The placeholders never show: every switch names the models and marks the variant.
            EXPECT_EQ(w->ModelType(1)->text().toStdString(), c.first);
            EXPECT_EQ(w->ModelType(2)->text().toStdString(), c.second);
            EXPECT_FALSE(w->ModelType(1)->isChecked());
            EXPECT_TRUE(w->ModelType(2)->isChecked());
        }
        delete QMQ::existing();
    }
}

TEST_F(MenuBarTest, TheModelCommandChoosesTheVariantClosesGlobalSettingsAndRebuildsItsTexts)
{
    Open();
    Q_Declar::RUVKEY = 1;
    RUV_Labels_Module::LOAD_MAIN_DESC();
    ASSERT_EQ(RUV_Main::MAIN_DESC[9][0], "NO CHAINING");
    Glb::get()->show();
    w->ModelType(2)->trigger();
    EXPECT_EQ(Q_Declar::RUVKEY, 2);
    EXPECT_EQ(RUV_Main::MAIN_DESC[9][0], "NORMAL MIDI");
    EXPECT_TRUE(Glb::existing() == nullptr || !Glb::existing()->isVisible());
    EXPECT_TRUE(w->ModelType(2)->isChecked());
    EXPECT_FALSE(w->ModelType(1)->isChecked());
    w->ModelType(1)->trigger();
    EXPECT_TRUE(w->ModelType(1)->isChecked());
    EXPECT_FALSE(w->ModelType(2)->isChecked());
    // The other bar learns the variant at its next showing.
    RUV_Combo_Module::Change_MODE(1);
    EXPECT_TRUE(w->ModelType(1)->isChecked());
    EXPECT_FALSE(w->ModelType(2)->isChecked());
    delete Glb::existing();
}

// The Transmit window is modal and takes every key while it is open: after a transfer, Quit and
// Global Settings still answer their keys there, and the idle window steps aside so that what
// they open can be used.
TEST_F(MenuBarTest, QuitAndGlobalSettingsAnswerTheirKeysWhileTheTransmitWindowIsOpen)
{
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> done;
    };
    const Case cases[] = {
        {"Global Settings", Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier,
         [] { return Glb::existing() && Glb::existing()->isVisible(); }},
        {"Quit", Qt::Key_Q, Qt::ControlModifier,
         [this] { return std::count(opened.begin(), opened.end(), "RequestQuit") == 1; }},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Choose("mueTransmitALL");
        const QPointer<M_TRN> transmit = M_TRN::existing();
        ASSERT_TRUE(transmit && transmit->isVisible());
        // A whole transfer first, run within the press of Start.
        transmit->PaceByWire = false;
        transmit->Period = 0;
        transmit->StartCom->click();
        ASSERT_EQ(transmit->Stat->text(), "Program Banks A - B - C - D Sent!");
        transmit->activateWindow();
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == transmit; }));
        QWidget* typedInto = transmit->focusWidget() ? transmit->focusWidget() : transmit.data();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(typedInto, &press);
        EXPECT_TRUE(c.done());
        EXPECT_TRUE(!transmit || !transmit->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        delete Glb::existing();
    }
}

TEST_F(MenuBarTest, AnItemIsEnabledWhileAHandlerCanRunIt)
{
    Open();
    auto& links = ProgramWindowLinks::Installed();
    links.ShowGenetics = nullptr;
    QMenu* options = w->ShownBar()->Menu("OptionMenu");
    emit options->aboutToShow();
    EXPECT_FALSE(w->ShownBar()->Item("OptionsProgramGenetics")->isEnabled());
    EXPECT_TRUE(w->ShownBar()->Item("OptionsMorpher")->isEnabled());
    EXPECT_FALSE(w->Route("OptionsProgramGenetics"));
    links.ShowGenetics = [this] { opened.push_back("ShowGenetics"); };
    emit options->aboutToShow();
    EXPECT_TRUE(w->ShownBar()->Item("OptionsProgramGenetics")->isEnabled());
    Choose("OptionsProgramGenetics");
    EXPECT_EQ(opened, std::vector<std::string>{"ShowGenetics"});
}

TEST_F(MenuBarTest, EditProgramReachesThePanelWhileItIsShownAndTheWindowOtherwise)
{
    Open(11);
    w->PRGX->SelectPrg(2, 3);
    FlowTest::FillVoice(0, 9);
    Rovovez_Program buffer;
    buffer.Collect_PRG(Q_Declar::CUR_CHANNEL);
    sent.clear();
    // Combo banks alone: the window's Edit Program shows the edit buffer as it is, sending nothing.
    RUV_Combo_Module::Change_MODE(1);
    sent.clear();
    Choose("ProgramEditProgram");
    EXPECT_TRUE(sent.messages.empty());
    Rovovez_Program after;
    after.Collect_PRG(Q_Declar::CUR_CHANNEL);
    EXPECT_EQ(after.Data, buffer.Data);
    EXPECT_TRUE(win->isVisible());
    // Program banks shown: the panel's Edit Program sends the selected slot to the edit buffer.
    win->hide();
    RUV_Combo_Module::Change_MODE(0);
    sent.clear();
    Choose("ProgramEditProgram");
    ASSERT_GE(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].substr(0, 5), FromHex("F0 01 20 01 03"));
    after.Collect_PRG(Q_Declar::CUR_CHANNEL);
    EXPECT_EQ(after.Data, Q_Declar::RVZ_PROG[2][3]->Data);
    EXPECT_TRUE(win->isVisible());
}

TEST_F(MenuBarTest, CommandsThePanelSharesRunOnceWhicheverHandlerIsChosen)
{
    Open();
    EXPECT_EQ(w->Router().ChosenView("FilePhantomBanks"), w->PRGX);
    EXPECT_EQ(w->Router().ChosenView("OptionsMorpher"), w);  // only the window answers it
    Choose("FilePhantomBanks");
    EXPECT_EQ(opened, std::vector<std::string>{"ShowPhantomBanks"});
    RUV_Combo_Module::Change_MODE(1);
    EXPECT_EQ(w->Router().ChosenView("FilePhantomBanks"), w->CRGX);
    Choose("FilePhantomBanks");
    EXPECT_EQ(opened, (std::vector<std::string>{"ShowPhantomBanks", "ShowPhantomBanks"}));
    // The combo editor shown alone answers its four items; the banks' other items go to the window.
    w->Switch_Mode(2);
    for (const char* item : {"EditCopyCombo", "EditPasteCombo", "EditInitialCombo"})
        EXPECT_EQ(w->Router().ChosenView(item), w->CBEdit) << item;
    EXPECT_EQ(w->Router().ChosenView("TransmitBankComboBankA"), w);
    // Banks beside the editor: the shown bank panel comes first.
    w->Switch_Mode(3);
    if (w->CRGX->isVisible()) {
        EXPECT_EQ(w->Router().ChosenView("EditCopyCombo"), w->CRGX);
    }
}

}  // namespace
