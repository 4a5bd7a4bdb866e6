// The mapping window: the map in its grid, every field edited by a click, the File menu, and the
// default map written when the window closes.
#include "ccmap/mapping_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include "ccmap/ccmap_windows.h"
#include "ccmap/pickers.h"
#include "core/controller_map.h"
#include "core/controller_map_file.h"
#include "core/controller_names.h"
#include "core/global_state.h"
#include "files/file_dispatcher.h"
#include "files/working_set.h"
#include "midi/midi_state.h"
#include "midi/midi_test_support.h"
#include "params/tables_fixture.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
#include "support/ui/screenshot.h"

namespace {

using namespace CNtMapModule;

void DeleteWindows()
{
    delete CntSetup::existing();
    delete ControlSel::existing();
    delete ParSelect::existing();
}

class MappingWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        BuildParamTables();
        ControllerNames::Fill();
    }
    void SetUp() override
    {
        DeleteWindows();
        TestEnv::ClearFolders();
        Q_Declar::ROVOVEZ_TYPE = 10;
        cc_map_module::ClearMap();
        Midi_Module::CCMapActive = false;
    }
    void TearDown() override
    {
        DeleteWindows();
        Files_Module::SetDialogHook(nullptr);
        cc_map_module::ClearMap();
        Midi_Module::CCMapActive = false;
    }
    static std::string DefaultMapPath(const std::string& name) { return NewRejModule::app_App_Path() + name; }
    std::vector<std::string> RowTexts(int row)
    {
        std::vector<std::string> out;
        for (int c = 0; c < 8; ++c) out.push_back(w()->PrGrid->Cell(row, c));
        return out;
    }
    static CntSetup* w() { return CntSetup::existing(); }
};

TEST_F(MappingWindowTest, GridShowsEveryRowOfTheMap)
{
    CCMapNo[0] = 7;
    CCMapCh[0] = 15;
    CCMapPar[0][0] = 1;
    CCMapPar[2][0] = 129;
    CCMapPar[3][0] = 193;  // only from an odd source: the first name character
    CCMapOn[0] = 1;
    CCMapNo[1] = 200;  // a number no controller has
    CCMapOn[1] = 2;
    CcMapWindows::ShowControllerMap();
    ASSERT_TRUE(w());
    EXPECT_EQ(w()->windowTitle(), "Continuous Controllers Mapping ");
    EXPECT_EQ(w()->PrGrid->ListCount(), 128);
    EXPECT_EQ(RowTexts(0),
              (std::vector<std::string>{"001", "007 Main Volume", "16", "000 " + Q_Declar::SndLab[0], "     -",
                                        "128 Seq 1 Step 1", "192 " + Q_Declar::SndLab[192], "ON"}));
    EXPECT_EQ(RowTexts(1)[1], "200 ");
    EXPECT_EQ(RowTexts(1)[7], "-");
    EXPECT_EQ(RowTexts(127),
              (std::vector<std::string>{"128", "000 Bank Change", "1", "     -", "     -", "     -", "     -", "-"}));
    EXPECT_EQ(w()->PrGrid->horizontalHeaderItem(1)->text(), "Controller No.");

    const QImage shot = Screenshot::Take(w(), "controller_map");
    EXPECT_FALSE(shot.isNull());
}

TEST_F(MappingWindowTest, ATargetReadsTheSameInThePickerAndTheGrid)
{
    CcMapWindows::ShowControllerMap();
    w()->PrGrid_Click(2, 4);
    ParSelect* targets = ParSelect::existing();
    ASSERT_TRUE(targets);
    // Every choice: the grid shows the row of the picker that was clicked, number and name.
    for (int r = 1; r <= 192; ++r) {
        emit targets->CntPar->cellClicked(r, 1);
        ASSERT_EQ(w()->PrGrid->Cell(2, 4), targets->CntPar->Cell(r, 0) + " " + targets->CntPar->Cell(r, 1)) << r;
    }
    // The number is the parameter's own: the first program parameter 000, the last step 191.
    EXPECT_EQ(targets->CntPar->Cell(1, 0), "000");
    EXPECT_EQ(targets->CntPar->Cell(192, 0), "191");
}

TEST_F(MappingWindowTest, ClicksEditTheRowTheyWereMadeIn)
{
    CCMapNo[3] = 64;
    CcMapWindows::ShowControllerMap();
    // Controller column (0 and 1 alike): the picker opens on the row's controller.
    w()->PrGrid_Click(3, 0);
    ControlSel* controllers = ControlSel::existing();
    ASSERT_TRUE(controllers && controllers->isVisible());
    EXPECT_EQ(controllers->CntNo->ListIndex(), 64);
    EXPECT_EQ(controllers->CntNo->Cell(64, 0), "064");
    EXPECT_EQ(CCMapNo[3], 64);  // opening chooses nothing
    emit controllers->CntNo->cellClicked(7, 1);
    EXPECT_EQ(CCMapNo[3], 7);
    EXPECT_EQ(w()->PrGrid->Cell(3, 1), "007 Main Volume");
    emit controllers->CntNo->cellDoubleClicked(9, 1);
    EXPECT_FALSE(controllers->isVisible());

    // Target columns: the slot of the column, in that row only.
    w()->PrGrid_Click(10, 6);
    ParSelect* targets = ParSelect::existing();
    ASSERT_TRUE(targets && targets->isVisible());
    EXPECT_EQ(targets->CntPar->ListIndex(), 0);
    EXPECT_EQ(targets->CntPar->ListCount(), 193);
    EXPECT_EQ(targets->CntPar->Cell(0, 1), "    -");
    EXPECT_EQ(targets->CntPar->Cell(192, 1), "Seq 4 Step 16");
    EXPECT_EQ(Screenshot::Take(targets, "parameter_picker").size(), QSize(210, 376));
    emit targets->CntPar->cellClicked(5, 1);
    EXPECT_EQ(CCMapPar[3][10], 5);
    EXPECT_EQ(w()->PrGrid->Cell(10, 6), "004 " + Q_Declar::SndLab[4]);
    w()->PrGrid_Click(10, 3);
    EXPECT_EQ(targets->CntPar->ListIndex(), 0);  // slot 0 of the row, not the last choice
    emit targets->CntPar->cellClicked(129, 1);
    emit targets->CntPar->cellClicked(0, 1);  // several clicks: the last one stays
    EXPECT_EQ(CCMapPar[0][10], 0);
    EXPECT_EQ(CCMapPar[3][10], 5);
    EXPECT_EQ(w()->PrGrid->Cell(10, 3), "     -");

    // The on/off column toggles; a foreign flag becomes 0 at the first click.
    CCMapOn[20] = 2;
    w()->PrGrid_Click(20, 7);
    EXPECT_EQ(CCMapOn[20], 0);
    w()->PrGrid_Click(20, 7);
    EXPECT_EQ(CCMapOn[20], 1);
    EXPECT_EQ(w()->PrGrid->Cell(20, 7), "ON");
    w()->PrGrid_Click(20, 7);
    EXPECT_EQ(w()->PrGrid->Cell(20, 7), "-");
    w()->PrGrid_Click(-1, 7);
    EXPECT_EQ(CCMapOn[20], 0);
}

TEST_F(MappingWindowTest, ChannelMenuOpensShortlyAfterTheClick)
{
    CcMapWindows::ShowControllerMap();
    ModalAnswer::Next([](QWidget* menu) {
        auto* m = qobject_cast<QMenu*>(menu);
        ASSERT_TRUE(m);
        ASSERT_EQ(m->actions().size(), 16);
        EXPECT_EQ(m->actions()[15]->text(), "Channel 16");
        m->setActiveAction(m->actions()[15]);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(m, &enter);
    });
    w()->PrGrid_Click(6, 2);
    EXPECT_TRUE(w()->TimerCH.isActive());
    EXPECT_EQ(CCMapCh[6], 0);  // not from within the click
    ASSERT_TRUE(WaitFor([] { return CCMapCh[6] == 15; }));
    EXPECT_EQ(w()->PrGrid->Cell(6, 2), "16");
    EXPECT_FALSE(w()->TimerCH.isActive());

    // A dismissed menu changes nothing; "Channel 1" is channel 0.
    ModalAnswer::Next([](QWidget* menu) { menu->close(); });
    w()->PrGrid_Click(6, 2);
    ASSERT_TRUE(WaitFor([] { return ModalAnswer::Pending() == 0 && !CntSetup::existing()->TimerCH.isActive(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(CCMapCh[6], 15);
    w()->ChNo_Click("Channel 1");
    EXPECT_EQ(CCMapCh[6], 0);
    EXPECT_EQ(w()->PrGrid->Cell(6, 2), "1");
}

TEST_F(MappingWindowTest, FileMenuEmptiesLoadsAndSavesTheMap)
{
    CCMapNo[4] = 12;
    CCMapPar[1][4] = 77;
    CCMapOn[4] = 1;
    CcMapWindows::ShowControllerMap();
    CntSetupMenu* menu = CntSetupMenu::get();
    ASSERT_TRUE(w()->menuBar()->actions().contains(menu->FileMenu->menuAction()));

    std::string answer;
    Files_Module::SetDialogHook([&](int, const std::string&, const FileType&, const std::string&) {
        return answer.empty() ? std::optional<std::string>() : std::optional<std::string>(answer);
    });
    answer = TestEnv::SettingsDir() + "/mine._cc";
    menu->FileSave->trigger();
    const Bytes saved = TestEnv::ReadFile(answer);
    EXPECT_EQ(saved, cc_map_module::MapImage());

    menu->FileNew->trigger();
    EXPECT_EQ(cc_map_module::MapImage(), Bytes(896, '\0'));
    EXPECT_EQ(w()->PrGrid->Cell(4, 1), "000 Bank Change");
    EXPECT_EQ(w()->PrGrid->Cell(4, 4), "     -");

    menu->FileLoad->trigger();
    EXPECT_EQ(CCMapPar[1][4], 77);
    EXPECT_EQ(w()->PrGrid->Cell(4, 4), "076 " + Q_Declar::SndLab[76]);  // shown at once
    // A file that is no map, and a cancelled dialog, leave map and grid as they were.
    Bytes bad = saved;
    bad[4 * 7 + 3] = static_cast<char>(200);
    answer = TestEnv::WriteFile(TestEnv::SettingsDir() + "/bad._cc", bad);
    QString told;
    ModalAnswer::Next([&told](QWidget* box) {
        if (auto* b = qobject_cast<QMessageBox*>(box)) told = b->text();
        ModalAnswer::Click(box, "OK");
    });
    menu->FileLoad->trigger();
    EXPECT_EQ(told, "This CC Map file holds values out of range - nothing was loaded.");
    answer.clear();
    menu->FileLoad->trigger();
    menu->FileSave->trigger();
    EXPECT_EQ(CCMapPar[1][4], 77);
    EXPECT_EQ(w()->PrGrid->Cell(4, 4), "076 " + Q_Declar::SndLab[76]);
}

TEST_F(MappingWindowTest, ClosingWritesTheDefaultMapOfTheModel)
{
    const struct {
        int model;
        const char* written;  // "" none
    } cases[] = {{10, "defult._cc"}, {11, "defultp._cc"}, {12, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        TestEnv::ClearFolders();
        Q_Declar::ROVOVEZ_TYPE = c.model;
        CcMapWindows::ShowControllerMap();
        w()->close();  // unchanged, written all the same
        EXPECT_EQ(w(), nullptr);
        for (const char* name : {"defult._cc", "defultp._cc"})
            EXPECT_EQ(QFile::exists(QString::fromStdString(DefaultMapPath(name))), std::string(name) == c.written);
    }
    // Ctrl+W (the Close item) closes the window for good; the next opening builds a new one
    // from the map, with the same menu.
    Q_Declar::ROVOVEZ_TYPE = 10;
    TestEnv::ClearFolders();
    CcMapWindows::ShowControllerMap();
    QMenu* menu = CntSetupMenu::get()->FileMenu;
    CCMapOn[0] = 1;
    CntSetupMenu::get()->FileClosr->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(cc_map_module::MapImage(), TestEnv::ReadFile(DefaultMapPath("defult._cc")));
    CcMapWindows::ShowControllerMap();
    EXPECT_NE(w(), nullptr);
    EXPECT_EQ(w()->PrGrid->Cell(0, 7), "ON");
    EXPECT_EQ(CntSetupMenu::get()->FileMenu, menu);
    EXPECT_EQ(CntSetupMenu::get()->FileClosr->shortcut(), QKeySequence("Ctrl+W"));
}

TEST_F(MappingWindowTest, CheckBoxSwitchesTheMapAndTheGridFollowsTheWindow)
{
    Midi_Module::CCMapActive = true;
    CcMapWindows::ShowControllerMap();
    EXPECT_TRUE(w()->Check1->isChecked());
    w()->Check1->setChecked(false);
    EXPECT_FALSE(Midi_Module::CCMapActive);
    Midi_Module::CCMapActive = true;  // switched elsewhere (MIDI Setup) meanwhile
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w(), &activate);
    EXPECT_TRUE(w()->Check1->isChecked());

    w()->resize(600, 300);
    const QWidget* content = w()->centralWidget();
    EXPECT_EQ(w()->PrGrid->geometry(), QRect(1, 22, content->width() - 2, content->height() - 23));
    w()->resize(2000, 900);
    EXPECT_EQ(w()->width(), 834);
    EXPECT_EQ(w()->PrGrid->width(), content->width() - 2);
}

}  // namespace
