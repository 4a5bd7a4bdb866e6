// Renaming: the rename dialog for every kind of entry, and category names edited in place.
#include <QApplication>
#include <QKeyEvent>

#include "bank_manager_fixture.h"
#include "bankmgr/bank_manager_menu.h"
#include "bankmgr/rename_window.h"
#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/text_lines.h"
#include "files/working_set.h"

namespace {

using namespace Dude_Lib_Module;

class RenameTest : public BankManagerTest
{
protected:
    void TearDown() override
    {
        RenameFollowUps::Installed() = {};
        Phantom_Module::ClearAll();
        QSnapShots::ClearSnapShots();
        BankManagerTest::TearDown();
    }
    // Types text into the open dialog and presses OK.
    static void Answer(const QString& text)
    {
        renwin* dialog = renwin::existing();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        dialog->EText->setText(text);
        dialog->PushButton2->click();
        EXPECT_EQ(renwin::existing(), nullptr);
    }
    static void Type(QWidget* w, Qt::Key key, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }
};

TEST_F(RenameTest, BankProgramRenameStoresTheFittedNameAndWritesIt)
{
    Q_Declar::Cur_SBn = 1;
    Q_Declar::Cur_SPr = 6;
    MBANK* w = Window();
    EXPECT_TRUE(w->RunMenuCommand("mnuRen"));
    renwin* dialog = renwin::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Rename ");
    EXPECT_EQ(dialog->size(), QSize(291, 88));
    EXPECT_EQ(dialog->SText->text(), "Bank B: 007");
    EXPECT_EQ(dialog->EText->text(), "B7 NAME");  // without its trailing blanks
    sent->clear();
    Answer("Lead");
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][6]->Name, "Lead" + Bytes(12, ' '));
    EXPECT_EQ(w->PrGrid->Cell(6, 1), "Lead" + Bytes(12, ' '));
    ASSERT_EQ(sent->messages.size(), 1u);
    EXPECT_EQ(sent->messages[0], FromHex("F0 01 20 01 11 01 06") + "Lead" + Bytes(12, ' ') + FromHex("F7"));
}

// The synthesizer shows printable 7-bit characters only: whatever else is typed or pasted never
// reaches the name, so the lists and the synthesizer read the same name.
TEST_F(RenameTest, OnlyWhatTheSynthesizerCanShowBecomesTheName)
{
    Q_Declar::Cur_SBn = 0;
    Q_Declar::Cur_SPr = 2;
    MBANK* w = Window();
    ASSERT_TRUE(w->RunMenuCommand("mnuRen"));
    renwin* dialog = renwin::existing();
    ASSERT_NE(dialog, nullptr);
    dialog->EText->setText("");
    dialog->EText->insert(QString::fromUtf8("B\u00e4ss \u2192 Lead\t!"));
    EXPECT_EQ(dialog->EText->text(), "Bss  Lead!");
    sent->clear();
    Answer(QString::fromUtf8("Caf\u00e9 \u00dcber"));
    const Bytes expected = "Caf ber" + Bytes(9, ' ');
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][2]->Name, expected);
    EXPECT_EQ(w->PrGrid->Cell(2, 1), expected);
    ASSERT_EQ(sent->messages.size(), 1u);
    EXPECT_EQ(sent->messages[0], FromHex("F0 01 20 01 11 00 02") + expected + FromHex("F7"));
}

TEST_F(RenameTest, NamesAreFittedToSixteenBytes)
{
    struct Case {
        const char* typed;
        Bytes stored;
    };
    const Case cases[] = {
        {"", Bytes(16, ' ')},
        {"ABCDEFGHIJKLMNOPQRS", "DEFGHIJKLMNOPQRS"},
        {" pad ", " pad " + Bytes(11, ' ')},
    };
    MBANK* w = Window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Select(w->PrGrid, {3});
        w->RenameB();  // the double click's rename: no prompt
        ASSERT_NE(renwin::existing(), nullptr);
        EXPECT_EQ(renwin::existing()->SText->text(), "");
        Answer(c.typed);
        EXPECT_EQ(Q_Declar::RVZ_PROG[0][3]->Name, c.stored);
    }
}

TEST_F(RenameTest, CancelAndTheCloseBoxChangeNothing)
{
    MBANK* w = Window();
    Select(w->PrGrid, {3});
    sent->clear();
    w->RenameB();
    renwin::existing()->EText->setText("NOT KEPT");
    renwin::existing()->PushButton1->click();
    EXPECT_EQ(renwin::existing(), nullptr);
    w->RenameB();
    renwin::existing()->EText->setText("NOT KEPT");
    renwin::existing()->close();
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][3]->Name, Records::Name("A4 NAME"));
    EXPECT_TRUE(sent->messages.empty());
}

TEST_F(RenameTest, ComboPhantomSnapshotAndLibraryEntries)
{
    MBANK* w = Window();
    // A combo slot: its record is rebuilt with the name and written.
    renwin::RenameComboSlot(2, 5, w);
    EXPECT_EQ(renwin::existing()->SText->text(), "Bank C: 006");
    sent->clear();
    Answer("Split");
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][5]->Name, Records::Name("Split"));
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][5]->Data.substr(64), Records::Name("Split"));
    ASSERT_EQ(sent->messages.size(), 1u);
    EXPECT_EQ(U8(sent->messages[0], 4), 0x22);

    // A phantom-bank program and a snapshot: stored and shown by their windows, nothing sent.
    std::vector<std::string> shown;
    RenameFollowUps::Installed().PhantomRenamed = [&](int b, int s) {
        shown.push_back("PH " + std::to_string(b) + " " + std::to_string(s));
    };
    RenameFollowUps::Installed().SnapshotRenamed = [&](int p) { shown.push_back("SN " + std::to_string(p)); };
    auto phantom = std::make_shared<Rovovez_Program>();
    phantom->SetData(Records::Program(1));
    phantom->Name = Records::Name("GHOST");
    Phantom_Module::PHANP[4][11] = phantom;
    renwin::get()->Set_Rename("PH", 4, 11, "S: 012", phantom->Name, w);
    EXPECT_EQ(renwin::existing()->EText->text(), "GHOST");
    Answer("Spirit");
    Rovovez_Program snap;
    snap.SetData(Records::Program(2));
    QSnapShots::AddSnapShot(snap);
    QSnapShots::AddSnapShot(snap);
    renwin::get()->Set_Rename("SN", 0, 1, "", snap.Name, w);
    Answer("Second");
    EXPECT_EQ(Phantom_Module::PHANP[4][11]->Name, Records::Name("Spirit"));
    EXPECT_EQ(QSnapShots::SnapPrg[1]->Name, Records::Name("Second"));
    EXPECT_EQ(shown, (std::vector<std::string>{"PH 4 11", "SN 1"}));
    EXPECT_EQ(sent->messages.size(), 1u);

    // A library program: the selected entry takes the name; its row shows it and stays selected.
    LibAdd(6, "  Old Pad  ", 3);
    LibAdd(6, "Other", 4);
    w->CatN_MouseDown(6);
    Select(w->LbGrid, {0});
    EXPECT_TRUE(w->RunMenuCommand("mnuLRen"));
    EXPECT_EQ(renwin::existing()->EText->text(), "Old Pad");
    Answer("New Pad");
    EXPECT_EQ(LIB_PRG[6][0]->Name, Records::Name("New Pad"));
    EXPECT_EQ(LIB_PRG[6][1]->Name, Records::Name("Other"));
    EXPECT_EQ(w->LbGrid->Cell(0, 1), Records::Name("New Pad"));
    EXPECT_EQ(w->LbGrid->FirstSelected(), 0);
    EXPECT_EQ(sent->messages.size(), 1u);
}

TEST_F(RenameTest, EmptyListsOpenNoDialog)
{
    MBANK* w = Window();
    w->RenameL();
    Select(w->PrGrid, {});
    w->RenameB();
    EXPECT_FALSE(w->RunMenuCommand("mnuRen"));
    EXPECT_EQ(renwin::existing(), nullptr);
}

TEST_F(RenameTest, CategoryNamesAreEditedInPlaceAndKeptInThePreferences)
{
    MBANK* w = Window();
    w->activateWindow();
    QApplication::processEvents();
    w->CatN_MouseDown(7);
    w->CatN_ContextualMenu(7);
    ASSERT_TRUE(w->EditCat->isVisible());
    EXPECT_EQ(w->EditCat->geometry(), QRect(398, 75 + 18 * 7, 140, 22));
    EXPECT_EQ(w->EditCat->text(), "Bass");
    EXPECT_TRUE(w->NoGo);
    // The name follows every key; Return ends the editing.
    w->EditCat->end(false);
    Type(w->EditCat, Qt::Key_Space, " ");
    Type(w->EditCat, Qt::Key_X, "x");
    EXPECT_EQ(CatLabel[7], "Bass x");
    EXPECT_EQ(w->CatN[7]->text(), "Bass x");
    Type(w->EditCat, Qt::Key_Return, "\r");
    EXPECT_FALSE(w->EditCat->isVisible());
    EXPECT_FALSE(w->NoGo);
    const auto lines = TextLines::Split(TestEnv::ReadFile(NewRejModule::app_App_Path() + "rovovprf.ini"));
    ASSERT_EQ(lines.size(), 59u);
    EXPECT_EQ(lines[27 + 7], "Bass x");
    EXPECT_EQ(lines[27 + 0], "- Not Assigned -");

    // Category 0 starts from what its row shows; an empty name stays empty.
    w->CatN_MouseDown(0);
    w->RunMenuCommand("mnuRenCat");
    EXPECT_EQ(w->EditCat->text(), "Library (unassigned)");
    w->EditCat->selectAll();
    Type(w->EditCat, Qt::Key_Backspace, "");
    EXPECT_EQ(CatLabel[0], "");
    w->CatN_MouseDown(3);  // a press on a row ends the editing too
    EXPECT_FALSE(w->EditCat->isVisible());
    EXPECT_EQ(CatLabel[0], "");
    EXPECT_EQ(CatLabel[1], "Piano");
}

}  // namespace
