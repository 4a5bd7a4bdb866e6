// The bank manager's frame: layout after opening, the bank list following the current bank,
// selections and auditions, the move arrow's rows, painting, hiding and the menu bar.
#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <memory>
#include <set>

#include "bank_manager_fixture.h"
#include "bankmgr/bank_manager_menu.h"
#include "controls/control_drawing.h"
#include "core/global_state.h"
#include "core/key_piano.h"
#include "core/program_library.h"
#include "midi/input_targets.h"
#include "midi/key_notes.h"
#include "support/ui/screenshot.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"

namespace {

using WindowTest = BankManagerTest;

TEST_F(WindowTest, OpensWithItsFrameTheCategoryRowsAndDefaultNames)
{
    MBANK* w = Window();
    EXPECT_EQ(w->windowTitle(), "Rovovez Bank Manager");
    EXPECT_EQ(w->Canvas->size(), QSize(979, 557));
    EXPECT_EQ(Q_Declar::Win_Lib, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(Dude_Lib_Module::CatLabel[0], "- Not Assigned -");
    EXPECT_EQ(Dude_Lib_Module::CatLabel[15], "Sound FX 4");
    EXPECT_EQ(Dude_Lib_Module::CatLabel[31], "- - - - - ");
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w->CatN[i]->geometry(), QRect(398, 75 + 18 * i, 140, 15));
        EXPECT_EQ(w->CatNu[i]->geometry(), QRect(562, 75 + 18 * i, 34, 13));
        EXPECT_EQ(w->CatNu[i]->text(), "-");
    }
    EXPECT_EQ(w->CatN[0]->text(), "Library (unassigned)");
    EXPECT_EQ(w->CatN[7]->text(), "Bass");
    EXPECT_TRUE(w->CatN[0]->font().bold());
    EXPECT_FALSE(w->CatN[1]->font().bold());
    EXPECT_EQ(w->Stat->text(), "-");
    EXPECT_EQ(w->Stat->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xFF));
    EXPECT_FALSE(w->EditCat->isVisible());
    // Both lists: three columns, the library's third of width 0; heights by the layout rule.
    EXPECT_EQ(w->LbGrid->columnCount(), 3);
    EXPECT_EQ(w->LbGrid->columnWidth(2), 0);
    EXPECT_EQ(w->PrGrid->columnCount(), 3);
    EXPECT_EQ(w->PrGrid->columnWidth(0), 70);
    EXPECT_EQ(w->PrGrid->height(), 452);
    EXPECT_EQ(w->LbGrid->height(), 452);
    // The category editor lies above the labels it is placed over.
    const QObjectList& order = w->Canvas->children();
    EXPECT_GT(order.indexOf(w->EditCat), order.indexOf(w->CatN[0]));
    EXPECT_GT(order.indexOf(w->EditCat), order.indexOf(w->CatNu[31]));

    // Growing the window grows the lists, nothing else.
    w->resize(w->width(), w->height() + 243);
    QApplication::processEvents();
    EXPECT_EQ(w->PrGrid->height(), 695);
    EXPECT_EQ(w->LbGrid->height(), 695);
    EXPECT_EQ(w->CatN[31]->y(), 633);
}

TEST_F(WindowTest, CategoryNamesOfThePreferencesStayEvenWhenTheFirstIsEmpty)
{
    Dude_Lib_Module::CatLabel = {};
    Dude_Lib_Module::CatLabel[5] = "Mine";
    Dude_Lib_Module::CatLabelsSet = true;  // as the preferences file read them
    MBANK* w = Window();
    EXPECT_EQ(Dude_Lib_Module::CatLabel[0], "");
    EXPECT_EQ(w->CatN[5]->text(), "Mine");
    EXPECT_EQ(w->CatN[1]->text(), "");
    EXPECT_EQ(w->CatN[0]->text(), "Library (unassigned)");
}

TEST_F(WindowTest, ActivationShowsTheCurrentBankAndProgramWithoutSending)
{
    Q_Declar::Cur_SBn = 2;
    Q_Declar::Cur_SPr = 9;
    MBANK* w = Window();
    ASSERT_EQ(w->PrGrid->rowCount(), 128);
    EXPECT_EQ(w->PrGrid->Cell(0, 0), "C001");
    EXPECT_EQ(w->PrGrid->Cell(127, 0), "C128");
    EXPECT_EQ(w->PrGrid->Cell(9, 1), Records::Name("C10 NAME"));
    EXPECT_EQ(w->PrGrid->Cell(127, 2), "127");
    EXPECT_EQ(w->PrGrid->FirstSelected(), 9);
    EXPECT_EQ(w->BankBut->text(), "Program Bank C");
    EXPECT_EQ(w->Menu()->Item("mnuLUD")->text(), "Load to Program Bank C");
    EXPECT_EQ(w->Menu()->Item("mnuSUD")->text(), "Save Program Bank C");
    EXPECT_EQ(w->Menu()->Item("mnuTR")->text(), "Transmit Program Bank C");
    EXPECT_EQ(w->Menu()->Item("mnuRC")->text(), "Receive Program Bank C");
    EXPECT_TRUE(sent->messages.empty());

    // The main window moves on while the bank manager is behind it: the bank manager follows,
    // and still shows it when it comes to the front.
    ProgramDisplay::ShowSelection(0, 3);
    w->Event_Activate();
    EXPECT_EQ(w->PrGrid->Cell(0, 0), "A001");
    EXPECT_EQ(w->PrGrid->FirstSelected(), 3);
    EXPECT_EQ(w->FindOutBank(), 0);
    EXPECT_EQ(w->Menu()->Item("mnuRC")->text(), "Receive Program Bank A");
    EXPECT_TRUE(sent->messages.empty());
}

TEST_F(WindowTest, BankChoiceShowsThatBankAndSelectsNothing)
{
    // The synthesizer plays A006. Another bank shown is a view of it: the editor's current slot
    // stays A006 (D006 is not what plays), and nothing goes to the synthesizer.
    Q_Declar::Cur_SBn = 0;
    Q_Declar::Cur_SPr = 5;
    MBANK* w = Window();
    w->BankMenu->actions().at(3)->trigger();
    EXPECT_EQ(Q_Declar::Cur_SBn, 0);
    EXPECT_EQ(Q_Declar::Cur_SPr, 5);
    EXPECT_EQ(w->PrGrid->Cell(0, 0), "D001");
    EXPECT_EQ(w->PrGrid->FirstSelected(), -1);
    EXPECT_EQ(w->BankBut->text(), "Program Bank D");
    EXPECT_EQ(w->FindOutBank(), 3);
    // Coming to the front again keeps the bank the user chose to look at.
    w->Event_Activate();
    EXPECT_EQ(w->FindOutBank(), 3);
    EXPECT_EQ(Q_Declar::Cur_SBn, 0);
    EXPECT_TRUE(sent->messages.empty());
}

TEST_F(WindowTest, ABankRowSelectedIsTheWindowsSlotAndAuditionedOnlyWithAutoAudition)
{
    std::vector<std::pair<int, int>> selected;
    MidiInputTargets::Installed().SelectPrg = [&](int bank, int program) { selected.emplace_back(bank, program); };
    Q_Declar::Cur_SBn = 1;
    Q_Declar::Cur_SPr = 0;
    MBANK* w = Window();
    selected.clear();

    // "Auto Audition" off: the row becomes the slot the window's commands act on, and that is all.
    Select(w->PrGrid, {9, 10, 11});
    EXPECT_EQ(w->Cur_InBank, 9);
    EXPECT_EQ(Q_Declar::Cur_SPr, 0);
    EXPECT_TRUE(selected.empty());
    EXPECT_TRUE(sent->messages.empty());

    // On: the first row is selected on the synthesizer, as the main window selects it.
    w->AutoLAA->SetValue(true);
    Select(w->PrGrid, {12, 13});  // several rows: the first counts
    EXPECT_EQ(Q_Declar::Cur_SPr, 12);
    EXPECT_EQ(w->Cur_InBank, 12);
    EXPECT_EQ(selected, (std::vector<std::pair<int, int>>{{1, 12}}));
    EXPECT_TRUE(sent->messages.empty());

    // "Use Loaded Data": the stored program goes to the edit buffer, the selection stays put.
    w->AutoBLD->SetValue(true);
    selected.clear();
    Select(w->PrGrid, {20});
    EXPECT_TRUE(selected.empty());
    EXPECT_EQ(SentCount(0x03), 1);  // the edit-buffer dump (its name is then asked for)
    EXPECT_EQ(Q_Declar::SoundName[0], Records::Name("B21 NAME"));
    EXPECT_FALSE(Q_Declar::GONOT);

    // An empty slot sends nothing but is still the slot.
    Q_Declar::RVZ_PROG[1][30]->Data.clear();
    sent->clear();
    Select(w->PrGrid, {30});
    EXPECT_TRUE(sent->messages.empty());
    EXPECT_EQ(w->Cur_InBank, 30);

    // Nothing is recorded or sent while the echo guard is set.
    Q_Declar::GONOT = true;
    Select(w->PrGrid, {40});
    Q_Declar::GONOT = false;
    EXPECT_EQ(w->Cur_InBank, 30);
    EXPECT_TRUE(sent->messages.empty());
}

TEST_F(WindowTest, LibraryRowSelectionAuditionsOnlyWithAutoAudition)
{
    LibAdd(0, "FIRST", 1);
    LibAdd(0, "SECOND", 2);
    MBANK* w = Window();
    Select(w->LbGrid, {1});
    EXPECT_EQ(Dude_Lib_Module::Cur_InLib, 1);
    EXPECT_TRUE(sent->messages.empty());
    w->AutoLAA->SetValue(true);
    Select(w->LbGrid, {0, 1});
    EXPECT_EQ(SentCount(0x03), 1);
    EXPECT_EQ(Q_Declar::SoundName[0], Records::Name("FIRST"));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][5], U8(Records::Program(1), 5));
}

// The mouse on either list: a press that goes on into a drag, and a click, each with "Auto
// Audition" off and on. The row pressed is the list's selection and the window's slot or entry
// in every case; only a click with the switch on auditions it, never the press of a drag.
TEST_F(WindowTest, OnlyAClickWithAutoAuditionAuditionsNeverThePressThatStartsADrag)
{
    LibAdd(0, "FIRST", 1);
    LibAdd(0, "SECOND", 2);
    std::vector<std::pair<int, int>> selected;
    MidiInputTargets::Installed().SelectPrg = [&](int bank, int program) { selected.emplace_back(bank, program); };
    MBANK* w = Window();
    w->CatN_MouseDown(0);
    // The drag item each drag start made; the platform's drag itself is left out.
    std::unique_ptr<QMimeData> dragged;
    for (MBankList* list : {w->PrGrid, w->LbGrid}) {
        const auto start = list->dragRow;
        list->dragRow = [&dragged, start](int row) {
            dragged.reset(start(row));
            return nullptr;
        };
    }
    auto gesture = [](MBankList* list, int row, bool drag) {
        QWidget* view = list->viewport();
        const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
        const QPoint to = drag ? at + QPoint(60, 30) : at;
        auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(p), QPointF(view->mapToGlobal(p)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        };
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        if (drag) {
            send(QEvent::MouseMove, at + (to - at) / 2, Qt::LeftButton);
            send(QEvent::MouseMove, to, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    };

    for (const bool bankList : {true, false})
        for (const bool drag : {true, false})
            for (const bool autoAudition : {false, true}) {
                SCOPED_TRACE(std::string(bankList ? "bank list" : "library list") + (drag ? ", drag" : ", click") +
                             (autoAudition ? ", Auto Audition on" : ", Auto Audition off"));
                MBankList* list = bankList ? w->PrGrid : w->LbGrid;
                Select(list, {});
                w->AutoLAA->SetValue(autoAudition);
                selected.clear();
                sent->clear();
                dragged.reset();
                Q_Declar::Cur_SPr = 0;
                const int countBefore = Dude_Lib_Module::LIB_SIZE[5];

                gesture(list, 1, drag);
                EXPECT_EQ(list->SelectedRows(), std::vector<int>{1});
                EXPECT_EQ(bankList ? w->Cur_InBank : Dude_Lib_Module::Cur_InLib, 1);
                EXPECT_EQ(dragged != nullptr, drag);
                // The bank row dragged to the library lands there, and is all that happens.
                if (drag && bankList) {
                    ASSERT_TRUE(Drop(w->CatN[5], dragged.release()));
                    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[5], countBefore + 1);
                    if (!autoAudition) Screenshot::Take(w, "bank_manager_row_dragged_to_the_library");
                }
                const bool auditioned = bankList ? !selected.empty() : SentCount(0x03) > 0;
                EXPECT_EQ(auditioned, !drag && autoAudition);
                if (bankList) {
                    EXPECT_EQ(Q_Declar::Cur_SPr, !drag && autoAudition ? 1 : 0);
                }
                if (!(!drag && autoAudition)) {
                    EXPECT_TRUE(sent->messages.empty());
                }
            }

    // Keys complete a selection at once.
    w->AutoLAA->SetValue(true);
    gesture(w->LbGrid, 0, false);
    sent->clear();
    w->LbGrid->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(w->LbGrid, &down);
    EXPECT_EQ(w->LbGrid->SelectedRows(), std::vector<int>{1});
    EXPECT_EQ(SentCount(0x03), 1);
    EXPECT_EQ(Q_Declar::SoundName[0], Records::Name("SECOND"));
}

TEST_F(WindowTest, PressesBesideTheCountsMoveTheArrowToARow)
{
    MBANK* w = Window();
    struct Case {
        int x, y;
        int top;  // the arrow's top afterwards
        int moveTo;
    };
    // Row 0 spans 75-88, row 1 starts at 93; the arrow's column is 616-646.
    const Case cases[] = {
        {630, 75, 76, 0},   {630, 91, 76, 0},   {630, 76, 75, 0},       {630, 90, 75, 0},
        {630, 92, 75, 0},   {630, 137, 129, 3}, {630, 129, 129, 3},     {630, 145, 129, 3},
        {616, 200, 129, 3}, {646, 200, 129, 3}, {617, 165 + 8, 165, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_FALSE(w->Event_MouseDown(c.x, c.y));
        EXPECT_EQ(w->SSCommand1_2->y(), c.top);
        EXPECT_EQ(w->Cur_MoveTo, c.moveTo);
    }
    // A press on a count label moves it there too, and leaves the current category alone.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w->CatNu[12], &press);
    EXPECT_EQ(w->SSCommand1_2->y(), 75 + 18 * 12);
    EXPECT_EQ(w->Cur_MoveTo, 12);
    EXPECT_EQ(Dude_Lib_Module::Cur_Cat, 0);
}

TEST_F(WindowTest, CategoryRowsMarkTheCurrentCategoryAndFollowThePointer)
{
    MBANK* w = Window();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w->CatN[4], &press);
    EXPECT_EQ(Dude_Lib_Module::Cur_Cat, 4);
    EXPECT_TRUE(w->CatN[4]->font().bold());
    EXPECT_FALSE(w->CatN[0]->font().bold());
    EXPECT_EQ(w->CatArr->y(), 75 + 18 * 4 + 4);

    w->CatN_MouseEnter(4);
    EXPECT_EQ(w->CatN[4]->palette().color(QPalette::WindowText), QColor(0xFC, 0xD3, 0x96));
    EXPECT_TRUE(w->CatN[4]->font().bold());
    w->CatN_MouseExit(4);
    EXPECT_EQ(w->CatN[4]->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
}

TEST_F(WindowTest, PaintsItsGroundUnlessDarkAndTheBarsAlways)
{
    MBANK* w = Window();
    QImage light = w->Canvas->grab().toImage();
    EXPECT_EQ(light.pixelColor(300, 20), QColor(0x28, 0x28, 0x28));
    EXPECT_EQ(light.pixelColor(393, 75 + 18 * 3 + 5), QColor(0x4F, 0x4F, 0x4F));
    EXPECT_EQ(light.pixelColor(391, 75 + 18 * 3 + 5), QColor(0x28, 0x28, 0x28));
    ControlDraw::ForceDarkMode(true);
    QImage dark = w->Canvas->grab().toImage();
    EXPECT_NE(dark.pixelColor(300, 20), QColor(0x28, 0x28, 0x28));
    EXPECT_EQ(dark.pixelColor(393, 75 + 18 * 3 + 5), QColor(0x4F, 0x4F, 0x4F));
}

TEST_F(WindowTest, ClosingHidesItAndItKeepsFollowingRenames)
{
    LibAdd(3, "KEPT", 1);
    Q_Declar::Cur_SBn = 1;
    MBANK* w = Window();
    w->CatN_MouseDown(3);
    w->AutoLAA->SetValue(true);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(MBANK::existing(), w);
    EXPECT_EQ(Q_Declar::Win_Lib, 1);
    RUV_Prog_Module::BankList(1, 6, "RENAMED");
    RUV_Prog_Module::BankList(2, 6, "OTHER BANK");  // not the bank shown
    EXPECT_EQ(w->PrGrid->Cell(6, 1), Records::Name("RENAMED"));
    EXPECT_EQ(MBANK::get(), w);
    w->show();
    EXPECT_EQ(w->LbGrid->Cell(0, 1), Records::Name("KEPT"));
    EXPECT_TRUE(w->AutoLAA->Value);
}

TEST_F(WindowTest, TheBankEditDoesNothingWhileACategoryNameIsBeingEdited)
{
    MBANK* w = Window();
    Activate(w);
    Select(w->PrGrid, {3});
    w->RunMenuCommand("mnuRenCat");
    ASSERT_TRUE(w->EditCat->hasFocus());
    sent->clear();
    auto clickEdit = [&] {
        const QPoint mid = w->PushB1->rect().center();
        SystemMouse(w->PushB1, QEvent::MouseButtonPress, mid, Qt::LeftButton);
        SystemMouse(w->PushB1, QEvent::MouseButtonRelease, mid, Qt::NoButton);
    };
    // The press reaches the window before the button: the name stays in editing, Edit does nothing.
    clickEdit();
    EXPECT_TRUE(sent->messages.empty());
    EXPECT_TRUE(w->EditCat->isVisible());
    EXPECT_TRUE(w->EditCat->hasFocus());
    // A menu takes the focus only while it is open: its Edit item does nothing either.
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(w->EditCat, &toMenu);
    w->Menu()->Item("EditEditProgramFromBank")->trigger();
    EXPECT_TRUE(sent->messages.empty());
    EXPECT_TRUE(w->EditCat->isVisible());

    // A press on the window's ground ends the editing; then Edit edits.
    SystemMouse(w->Canvas, QEvent::MouseButtonPress, QPoint(300, 500), Qt::LeftButton);
    SystemMouse(w->Canvas, QEvent::MouseButtonRelease, QPoint(300, 500), Qt::NoButton);
    EXPECT_FALSE(w->EditCat->isVisible());
    clickEdit();
    EXPECT_EQ(SentCount(0x03), 1);
    EXPECT_EQ(Q_Declar::SoundName[0], Records::Name("A4 NAME"));
}

TEST_F(WindowTest, TypedKeysPlayTheComputerKeyboardPiano)
{
    Key_Piano_Module::MIDIVolume = 100;
    Key_Piano_Module::octave = 48;
    MBANK* w = Window();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z");
    QApplication::sendEvent(w->PrGrid, &key);
    EXPECT_TRUE(key.isAccepted());
    ASSERT_EQ(sent->messages.size(), 1u);
    EXPECT_EQ(sent->messages[0], MakeBytes({0x90, 48, 100}));
    Key_Piano_Module::ReleaseAllNotes();
}

TEST_F(WindowTest, MenuBarItemsShortcutsAndEnabling)
{
    MBANK* w = Window();
    MenuBank* bar = w->Menu();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar, MenuBank::get());
    struct Case {
        const char* code;
        const char* text;
        const char* keys;  // as the platform writes them ("Ctrl" for the menu modifier)
        bool enabled;
    };
    const Case cases[] = {
        {"mnuCopy", "Copy", "Ctrl+C", true},
        {"mnuPaste", "Paste", "Ctrl+V", true},
        {"mnuRen", "Rename", "Ctrl+N", true},
        {"mnuIni", "Initialize", "Ctrl+I", false},  // it has nothing to do
        {"EditEditProgramFromBank", "Edit Program From Bank", "Ctrl+E", true},
        {"BankNewBank", "New Bank", "", true},
        {"CloseMenu", "Close", "Ctrl+W", true},
        {"mnuLCopy", "Copy", "Ctrl+Alt+Shift+C", true},
        {"mnuLPaste", "Paste", "Ctrl+Alt+Shift+V", true},
        {"mnuLCut", "Cut", "Ctrl+Alt+X", true},
        {"mnuLDel", "Delete", "Ctrl+Alt+B", true},
        {"EditEditProgramFromLib", "Edit Program From Lib", "Ctrl+Alt+Shift+E", true},
        {"mnuLRen", "Rename Program", "Ctrl+Alt+Shift+N", true},
        {"EditWrite", "Write", "Ctrl+Y", false},
        {"mnuNEWL", "New Library", "", true},
        {"mnuRenCat", "Rename Category", "", true},
        {"EditClearCategory", "Clear Category", "", true},
        {"mnuLibLoad", "Load Rovovez File", "Ctrl+Alt+Shift+L", true},
        {"mnuLibSave", "Save Rovovez File As", "Ctrl+Alt+Shift+S", true},
        {"mnuLFUB", "Load From User Bank Data", "", true},
        {"mnuAFT", "Add From Top Offspring", "", true},
        {"OptionsGenetics", "Program Genetics", "Ctrl+G", true},  // the shell installs its opener
        {"OptionsPiano", "V-Piano", "Ctrl+P", true},              // the shell installs its opener
        {"FileAbout", "About", "", true},
        {"mnuUOS", "Rovovez OS Update", "", true},
    };
    std::set<QString> shortcuts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        QAction* item = bar->Item(c.code);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), c.text);
        EXPECT_EQ(item->shortcut().toString(), c.keys);
        EXPECT_EQ(item->isEnabled(), c.enabled);
        if (*c.keys) {
            EXPECT_TRUE(shortcuts.insert(c.keys).second) << "shortcut used twice";
        }
    }
    EXPECT_EQ(bar->Item("FileMenu")->text(), "&Bank");
    EXPECT_EQ(bar->actions().size(), 4);

    // The item calls what is installed, and is disabled while nothing is.
    const auto installed = BankManagerReach::Installed().ShowGenetics;
    bool shown = false;
    BankManagerReach::Installed().ShowGenetics = [&] { shown = true; };
    w->UpdateMenuEnabling();
    EXPECT_TRUE(bar->Item("OptionsGenetics")->isEnabled());
    bar->Item("OptionsGenetics")->trigger();
    EXPECT_TRUE(shown);
    BankManagerReach::Installed().ShowGenetics = nullptr;
    w->UpdateMenuEnabling();
    EXPECT_FALSE(bar->Item("OptionsGenetics")->isEnabled());
    BankManagerReach::Installed().ShowGenetics = installed;

    // Close hides the window; the menu bar stays with it.
    bar->Item("CloseMenu")->trigger();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Menu(), bar);
}

}  // namespace
