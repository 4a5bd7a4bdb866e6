// The snapshot list and the "Snapshots" window: rows that follow the list, auditions, the
// context menu's copy, paste and rename, and the File pop-up's save, load and clear.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "bankmgr/rename_window.h"
#include "midi/recording_back_end.h"
#include "phantom_fixture.h"
#include "support/test_env.h"

namespace {

class SnapshotsTest : public PhantomTest
{
protected:
    void Add(int seed, const std::string& name) { QSnapShots::AddSnapShot(*Make(seed, name)); }
};

TEST_F(SnapshotsTest, RowsFollowTheListFromTheFirstOpeningOnAlsoWhileHidden)
{
    Add(1, "ONE");
    Add(2, "TWO");
    EXPECT_EQ(notices.beeps, 2);
    EXPECT_EQ(SNAP::existing(), nullptr) << "adding makes no window";
    SNAP* w = SNAP::get();
    ASSERT_EQ(w->SnGrid->rowCount(), 2);
    EXPECT_EQ(w->SnGrid->Cell(1, 0), "2");
    EXPECT_EQ(w->SnGrid->Cell(1, 1), Records::Name("TWO"));
    w->close();
    EXPECT_TRUE(SNAP::existing()) << "closing only hides it";
    // Escape closes it as its close button does, wherever the focus is.
    for (QWidget* focus : {static_cast<QWidget*>(w->SnGrid), static_cast<QWidget*>(w)}) {
        w->show();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &escape);
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(SNAP::existing(), w);
    }
    Add(3, "THREE");
    ASSERT_EQ(w->SnGrid->rowCount(), 3);
    EXPECT_EQ(w->SnGrid->Cell(2, 1), Records::Name("THREE"));
    EXPECT_EQ(w->size(), QSize(387, 389));
}

TEST_F(SnapshotsTest, ContextCopyTakesTheNamedSnapshotAndPasteAppendsTheClipboard)
{
    Add(1, "ONE");
    Add(2, "TWO");
    Add(3, "THREE");
    Add(4, "FOUR");
    SNAP* w = SNAP::get();
    w->SnGrid->SetListIndex(1);
    w->CurSnap = 3;  // a right-click on row 4 while row 2 is selected
    const auto items = w->SnGrid_MenuItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].second.toStdString(), "Copy 004 " + Records::Name("FOUR"));
    EXPECT_EQ(items[2].second.toStdString(), "Rename 004 " + Records::Name("FOUR"));
    w->SnGrid_ContextualMenuAction(1);
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 1);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Name, Records::Name("FOUR"));
    Q_Declar::PROGRAMCOPY[1] = Make(9, "NINE");
    Q_Declar::COPY_PROG_COUNT = 2;
    EXPECT_EQ(w->SnGrid_MenuItems()[1].second.toStdString(),
              "Paste " + Records::Name("FOUR") + "..." + Records::Name("NINE"));
    w->SnGrid_ContextualMenuAction(2);
    ASSERT_EQ(QSnapShots::SnapPrgCount, 6);
    EXPECT_EQ(w->SnGrid->Cell(5, 1), Records::Name("NINE"));
    EXPECT_EQ(Q_Declar::COPY_PROG_COUNT, 2);
    // Rename through the dialog rewrites the row.
    w->SnGrid_ContextualMenuAction(3);
    ASSERT_TRUE(renwin::existing());
    renwin::existing()->EText->setText("Renamed");
    renwin::existing()->PushButton2_Action();
    EXPECT_EQ(QSnapShots::SnapPrg[3]->Name, Records::Name("Renamed"));
    EXPECT_EQ(w->SnGrid->Cell(3, 1), Records::Name("Renamed"));
}

TEST_F(SnapshotsTest, SendColumnAuditionsAndShowsItsStatusForASecond)
{
    Add(1, "ONE");
    SNAP* w = SNAP::get();
    DeliveringBackEnd synthesizer;
    SentLog sent;
    EXPECT_FALSE(w->SnGrid_CellClick(0, 3, false));
    ASSERT_GE(sent.messages.size(), 17u);
    EXPECT_EQ(static_cast<unsigned char>(sent.messages[0][4]), 0x03);
    EXPECT_EQ(w->Stat->text().toStdString(), "Sent: " + Records::Name("ONE"));
    EXPECT_TRUE(w->TimerStat->isActive());
    EXPECT_EQ(w->TimerStat->interval(), 1000);
    EXPECT_FALSE(Q_Declar::GONOT);
    // "Send" before any row was chosen does nothing.
    w->CurSnap = -1;
    sent.messages.clear();
    w->SendOne();
    EXPECT_TRUE(sent.messages.empty());
}

// "Sent:" only for a dump the synthesizer's port took: with its ports closed, or the dump lost on
// the way, the window says why it was not sent.
TEST_F(SnapshotsTest, ASnapshotTheSynthesizerDidNotGetIsNotCalledSent)
{
    Add(1, "ONE");
    SNAP* w = SNAP::get();
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "ports closed" : "dump lost");
        DeliveringBackEnd synthesizer;
        if (closed) synthesizer.backEnd.synthPortClosed = "No MIDI output port to the synthesizer is connected";
        synthesizer.backEnd.loses = [](const Bytes&) { return true; };
        w->Stat->clear();
        w->SnGrid_CellClick(0, 3, false);
        const std::string text = w->Stat->text().toStdString();
        EXPECT_EQ(text.find("Sent"), std::string::npos) << text;
        EXPECT_NE(text.find("not sent"), std::string::npos) << text;
        if (closed) {
            EXPECT_NE(text.find("No MIDI output port"), std::string::npos) << text;
        }
    }
}

TEST_F(SnapshotsTest, SaveLoadAndClearTheWholeList)
{
    Add(1, "ONE");
    Add(2, "TWO");
    QSnapShots::SnapPrg[1]->SetData(Bytes(100, '\x01'));  // not a whole program: never written
    SNAP* w = SNAP::get();
    Answer(Path("snaps.lib"));
    w->PushFile_Command(1);
    const std::string written = Q_Declar::FILEMANFileName;  // the kind's extension may have been added
    const Bytes file = TestEnv::ReadFile(written);
    EXPECT_EQ(file.size(), 208u);
    w->PushFile_Command(3);
    EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
    EXPECT_EQ(w->SnGrid->rowCount(), 0);
    Answer(written);
    w->PushFile_Command(2);
    ASSERT_EQ(QSnapShots::SnapPrgCount, 1);
    EXPECT_EQ(w->SnGrid->Cell(0, 1), Records::Name("ONE").substr(0, 15));
    w->PushFile_Command(3);
    w->PushFile_Command(1);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), "Nothing to save.");
}

}  // namespace
