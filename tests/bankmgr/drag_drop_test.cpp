// Drag and drop between the bank list, the library list, the category rows and the genetics
// window's lists: what each drop takes, what it writes and sends, and what it refuses.
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "bank_manager_fixture.h"
#include "bankmgr/transfer_status_window.h"
#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/program_library.h"
#include "support/ui/screenshot.h"

namespace {

using namespace Dude_Lib_Module;

class DragDropTest : public BankManagerTest
{
protected:
    // A drag of the genetics window: one program in the buffer, tagged with its list.
    static QMimeData* GeneticsDrag(const std::string& tag, int seed, const std::string& name)
    {
        Rovovez_Program kid;
        kid.SetData(Records::Program(seed));
        kid.Name = Records::Name(name);
        New_Declarations::drag_prg_count = 0;
        EXPECT_TRUE(New_Declarations::DragProgram(kid));
        return New_Declarations::NewDragItem(tag);
    }
    // Six programs P0-P5 in category 3, shown.
    MBANK* WithCategoryThree()
    {
        for (int i = 0; i < 6; ++i) LibAdd(3, "P" + std::to_string(i), 100 + i);
        MBANK* w = Window();
        w->CatN_MouseDown(3);
        return w;
    }
};

TEST_F(DragDropTest, BankRowsDroppedOnACategoryOrTheLibraryListAreAppendedAsCopies)
{
    MBANK* w = Window();  // bank A shown
    Select(w->PrGrid, {1, 4, 8});
    ASSERT_TRUE(Drop(w->CatN[4], w->PrGrid_DragRow(4)));
    EXPECT_EQ(LibNames(4), (std::vector<std::string>{"A2 NAME", "A5 NAME", "A9 NAME"}));
    EXPECT_EQ(LIB_PRG[4][1]->Cat, 4);
    EXPECT_EQ(LIB_PRG[4][1]->Data, Records::Program(4));
    EXPECT_EQ(w->CatNu[4]->text(), "(3)");
    EXPECT_EQ(w->LbGrid->rowCount(), 0);  // category 0 is shown
    EXPECT_EQ(New_Declarations::drag_prg_count, 0);
    // The bank keeps its programs, which the library's copies do not share.
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][4]->Cat, 0);
    LIB_PRG[4][1]->Name = "CHANGED";
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][4]->Name, Records::Name("A5 NAME"));

    // On the library list: to the end of the current category, whatever row is under the pointer.
    LibAdd(2, "OLD", 1);
    w->CatN_MouseDown(2);
    Select(w->PrGrid, {1, 4, 8});
    ASSERT_TRUE(Drop(DropTarget(w->LbGrid), w->PrGrid_DragRow(1)));
    EXPECT_EQ(LibNames(2), (std::vector<std::string>{"OLD", "A2 NAME", "A5 NAME", "A9 NAME"}));
    EXPECT_EQ(Column(w->LbGrid, 0), (std::vector<std::string>{"001", "002", "003", "004"}));
    EXPECT_EQ(w->CatNu[2]->text(), "(4)");
    EXPECT_TRUE(sent->messages.empty());
}

TEST_F(DragDropTest, DragsThatStartOnlyWithAProgramAndTheBufferCopiesTheyMake)
{
    MBANK* w = Window();
    Q_Declar::RVZ_PROG[0][2]->Data.clear();
    // From the bank list a drag starts only when the last selected slot holds a program; an
    // empty slot before it is left out of the buffer.
    const struct {
        std::vector<int> rows;
        int buffered;  // -1: no drag
    } cases[] = {{{1, 2}, -1}, {{2}, -1}, {{}, -1}, {{2, 3}, 1}, {{1, 3}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rows));
        Select(w->PrGrid, c.rows);
        std::unique_ptr<QMimeData> item(w->PrGrid_DragRow(c.rows.empty() ? 0 : c.rows.front()));
        EXPECT_EQ(item != nullptr, c.buffered >= 0);
        if (item) {
            EXPECT_EQ(New_Declarations::drag_prg_count, c.buffered);
        }
    }

    Rovovez_Program incomplete;
    incomplete.SetData(Bytes(191, 'x'));
    New_Declarations::drag_prg_count = 0;
    EXPECT_FALSE(New_Declarations::DragProgram(incomplete));
    EXPECT_FALSE(New_Declarations::DragProgram(Rovovez_Program()));
    EXPECT_EQ(New_Declarations::drag_prg_count, 0);

    LibAdd(0, "ONE", 1);
    LibAdd(0, "TWO", 2);
    w->CatN_MouseDown(0);
    Select(w->LbGrid, {0, 1});
    std::unique_ptr<QMimeData> libItem(w->LbGrid_DragRow(1));
    ASSERT_TRUE(libItem);
    EXPECT_EQ(New_Declarations::drag_prg_count, 1);  // only the row dragged
    EXPECT_EQ(DragPosition, 1);
    EXPECT_EQ(New_Declarations::drag_prg[0]->Name, Records::Name("TWO"));
}

TEST_F(DragDropTest, APressOnAnyRowMayStartADragAndTheBankListNeverScrollsSideways)
{
    MBANK* w = Window();
    std::vector<int> dragged;
    w->PrGrid->dragRow = [&](int row) {
        dragged.push_back(row);
        return nullptr;
    };
    QWidget* view = w->PrGrid->viewport();
    auto gesture = [&](int row, QPoint by) {
        const QPoint at = w->PrGrid->visualRect(w->PrGrid->model()->index(row, 1)).center();
        auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(p), QPointF(view->mapToGlobal(p)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        };
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseMove, at + by / 2, Qt::LeftButton);
        send(QEvent::MouseMove, at + by, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at + by, Qt::NoButton);
        QApplication::processEvents();
    };

    // An unselected row pressed and dragged towards the right edge: the press selects it and
    // the move drags it, the list stays where it was.
    Select(w->PrGrid, {2});
    gesture(7, QPoint(view->width(), 40));
    EXPECT_EQ(dragged, std::vector<int>{7});
    EXPECT_EQ(w->PrGrid->SelectedRows(), std::vector<int>{7});
    // From a row of several selected ones: all of them stay selected for the drag.
    dragged.clear();
    Select(w->PrGrid, {1, 2, 3});
    gesture(2, QPoint(-60, 0));
    EXPECT_EQ(dragged, std::vector<int>{2});
    EXPECT_EQ(w->PrGrid->SelectedRows(), (std::vector<int>{1, 2, 3}));

    // Nothing moves the list sideways: the slot labels stay in view.
    QScrollBar* sideways = w->PrGrid->horizontalScrollBar();
    sideways->setValue(300);
    w->PrGrid->scrollTo(w->PrGrid->model()->index(40, 2));
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(w->PrGrid, &right);
    QWheelEvent wheel(QPointF(10, 10), QPointF(view->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(-120, 0),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    w->BankMenu->actions().at(1)->trigger();
    EXPECT_EQ(sideways->value(), 0);
    EXPECT_EQ(w->PrGrid->visualRect(w->PrGrid->model()->index(0, 0)).left(), 0);
    EXPECT_EQ(w->PrGrid->Cell(0, 0), "B001");
}

TEST_F(DragDropTest, AMoveFromAPressedRowNeverSweepsAndAClickSelectsThatRowAlone)
{
    MBANK* w = Window();
    QWidget* view = w->PrGrid->viewport();
    auto centre = [&](int row) { return w->PrGrid->visualRect(w->PrGrid->model()->index(row, 1)).center(); };
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), QPointF(view->mapToGlobal(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    };
    auto click = [&](int row) {
        send(QEvent::MouseButtonPress, centre(row), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, centre(row), Qt::NoButton);
    };

    // A002 and an incomplete A005: no drag starts from them. Pressing A002 and moving down
    // over A005, twice, leaves exactly those two selected.
    Q_Declar::RVZ_PROG[0][4]->Data.resize(100);
    Select(w->PrGrid, {1, 4});
    for (int gesture = 0; gesture < 2; ++gesture) {
        SCOPED_TRACE(gesture);
        send(QEvent::MouseButtonPress, centre(1), Qt::LeftButton);
        for (int y = centre(1).y(); y <= centre(4).y(); y += 5)
            send(QEvent::MouseMove, {centre(1).x(), y}, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, centre(4), Qt::NoButton);
        EXPECT_EQ(w->PrGrid->SelectedRows(), (std::vector<int>{1, 4}));
    }
    Screenshot::Take(w, "bank_manager_after_refused_drag");
    // A click on one of them then selects it alone.
    click(4);
    EXPECT_EQ(w->PrGrid->SelectedRows(), std::vector<int>{4});
    EXPECT_EQ(w->Cur_InBank, 4);

    // So does a click on any row of several selected ones.
    for (int row : {1, 2, 3}) {
        SCOPED_TRACE(row);
        Select(w->PrGrid, {1, 2, 3});
        click(row);
        EXPECT_EQ(w->PrGrid->SelectedRows(), std::vector<int>{row});
        EXPECT_EQ(w->Cur_InBank, row);
    }
    EXPECT_TRUE(sent->messages.empty());
}

TEST_F(DragDropTest, DropsThatTakeNothingAreRefused)
{
    MBANK* w = WithCategoryThree();
    Select(w->PrGrid, {0});
    Select(w->LbGrid, {0});
    // Rows on their own list, foreign items, and an item of a drag that is over.
    EXPECT_FALSE(Drop(DropTarget(w->PrGrid), w->PrGrid_DragRow(0)));
    EXPECT_FALSE(Drop(DropTarget(w->LbGrid), w->LbGrid_DragRow(0)));
    for (const char* text : {"Bank Preset", "Lib Panel", "Top Offspring", "file:///tmp/x.syx"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Drop(w->CatN[5], ForeignItem(text)));
        EXPECT_FALSE(Drop(DropTarget(w->LbGrid), ForeignItem(text)));
        EXPECT_FALSE(Drop(DropTarget(w->PrGrid), ForeignItem(text)));
    }
    QMimeData* stale = w->PrGrid_DragRow(0);
    std::unique_ptr<QMimeData> later(w->PrGrid_DragRow(0));
    EXPECT_FALSE(Drop(w->CatN[5], stale));
    // A library row dropped on its own category row.
    EXPECT_TRUE(Drop(w->CatN[3], w->LbGrid_DragRow(0)));
    EXPECT_EQ(LIB_SIZE[3], 6);
    EXPECT_EQ(LIB_SIZE[5], 0);
    EXPECT_TRUE(sent->messages.empty());
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Name, Records::Name("A1 NAME"));
}

TEST_F(DragDropTest, LibraryRowsDroppedOnAnotherCategoryMoveThere)
{
    MBANK* w = WithCategoryThree();
    Select(w->LbGrid, {4});
    ASSERT_TRUE(Drop(w->CatN[7], w->LbGrid_DragRow(4)));
    EXPECT_EQ(LibNames(7), (std::vector<std::string>{"P4"}));
    EXPECT_EQ(LIB_PRG[7][0]->Cat, 7);
    EXPECT_EQ(LibNames(3), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P5"}));
    EXPECT_EQ(Cur_Cat, 3);
    EXPECT_EQ(w->LbGrid->rowCount(), 5);
    EXPECT_EQ(w->LbGrid->FirstSelected(), -1);
    EXPECT_EQ(w->CatNu[7]->text(), "(1)");

    // Several selected rows move together, in list order, whichever of them is dragged.
    Select(w->LbGrid, {1, 3});
    ASSERT_TRUE(Drop(w->CatN[7], w->LbGrid_DragRow(3)));
    EXPECT_EQ(LibNames(7), (std::vector<std::string>{"P4", "P1", "P3"}));
    EXPECT_EQ(LibNames(3), (std::vector<std::string>{"P0", "P2", "P5"}));
    EXPECT_EQ(Column(w->LbGrid, 2), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(w->CatNu[3]->text(), "(3)");
    EXPECT_EQ(w->CatNu[7]->text(), "(3)");
}

TEST_F(DragDropTest, AMoveIntoAFullCategoryMovesWhatFitsAndSaysWhatDidNot)
{
    MBANK* w = WithCategoryThree();
    // Category 9 has room for one more.
    Rovovez_Program filler;
    filler.SetData(Records::Program(7));
    for (int i = 0; i < kCategoryCapacity - 1; ++i) AddPresetToLibLg(filler, 9);
    Select(w->LbGrid, {0, 2, 5});
    ASSERT_TRUE(Drop(w->CatN[9], w->LbGrid_DragRow(0)));
    EXPECT_EQ(LIB_SIZE[9], kCategoryCapacity);
    EXPECT_EQ(LIB_PRG[9][kCategoryCapacity - 1]->Name, Records::Name("P0"));
    // What did not fit stays where it was.
    EXPECT_EQ(LibNames(3), (std::vector<std::string>{"P1", "P2", "P3", "P4", "P5"}));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Library category \"Wind\" is full - 2 program(s) were not added.");
}

TEST_F(DragDropTest, OneLibraryProgramDroppedOnTheBankIsWrittenIntoTheRowItLandsOn)
{
    Q_Declar::Cur_SBn = 1;
    MBANK* w = WithCategoryThree();
    // B005 was highlighted earlier (as by the press that dragged it to the library): it stays as it is.
    Select(w->PrGrid, {4});
    const Bytes b005 = Q_Declar::RVZ_PROG[1][4]->Data;
    Select(w->LbGrid, {2});
    sent->clear();
    ASSERT_TRUE(DropOnRow(w->PrGrid, 9, w->LbGrid_DragRow(2)));
    EXPECT_TRUE(box->messages.empty());
    EXPECT_EQ(SentSlots(), (std::vector<std::string>{"02 1 9", "11 1 9"}));
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Data, Records::Program(102));
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Name, Records::Name("P2"));
    EXPECT_EQ(w->PrGrid->Cell(9, 1), Records::Name("P2"));
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][4]->Data, b005);
    EXPECT_EQ(w->Cur_InBank, 4);  // the drop selects nothing
    EXPECT_EQ(LIB_SIZE[3], 6);    // the library keeps it
    // The slot holds a copy of its own.
    LIB_PRG[3][2]->Name = "LATER";
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Name, Records::Name("P2"));
}

TEST_F(DragDropTest, SeveralLibraryProgramsOnTheBankAskFirstAndWriteConsecutiveSlots)
{
    struct Case {
        int first;              // the bank row dropped on (another row is highlighted)
        std::vector<int> rows;  // library rows selected
        int answer;             // 0 Cancel, 1 OK, 2 NO
        const char* question;
        std::vector<std::string> writes;
    };
    const Case cases[] = {
        {9,
         {0, 2, 4},
         1,
         "Write/Replace Programs: \n10 to 12\n in the Bank?",
         {"02 0 9", "11 0 9", "02 0 10", "11 0 10", "02 0 11", "11 0 11"}},
        {125,
         {0, 1, 2, 3, 4},
         1,
         "Write/Replace Programs: \n126 to 128\n in the Bank?",
         {"02 0 125", "11 0 125", "02 0 126", "11 0 126", "02 0 127", "11 0 127"}},
        {126,
         {1, 5},
         1,
         "Write/Replace Programs: \n127 to 128\n in the Bank?",
         {"02 0 126", "11 0 126", "02 0 127", "11 0 127"}},
        {0, {0, 1}, 2, "Write/Replace Programs: \n01 to 02\n in the Bank?", {}},
        {0, {0, 1}, 0, "Write/Replace Programs: \n01 to 02\n in the Bank?", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question + std::string(" answer ") + std::to_string(c.answer));
        Records::FillMemory();
        MBANK* w = WithCategoryThree();
        Select(w->PrGrid, {60});
        Select(w->LbGrid, c.rows);
        sent->clear();
        box->messages.clear();
        box->buttons = {c.answer};
        ASSERT_TRUE(DropOnRow(w->PrGrid, c.first, w->LbGrid_DragRow(c.rows.front())));
        ASSERT_EQ(box->messages.size(), 1u);
        EXPECT_EQ(box->messages[0], c.question);
        EXPECT_EQ(SentSlots(), c.writes);
        if (c.answer == 1) {
            EXPECT_EQ(Q_Declar::RVZ_PROG[0][c.first]->Name, Records::Name("P" + std::to_string(c.rows.front())));
            EXPECT_EQ(Q_Declar::RVZ_PROG[0][c.first + 1]->Name, Records::Name("P" + std::to_string(c.rows[1])));
        } else {
            EXPECT_EQ(Q_Declar::RVZ_PROG[0][c.first]->Name, Records::Name("A" + std::to_string(c.first + 1) + " NAME"));
        }
        EXPECT_EQ(MsgTr::existing(), nullptr);  // closed once the writes are done
        delete w;
        ClearLibrary();
    }
}

TEST_F(DragDropTest, GeneticsProgramsGoIntoTheLibraryOrStraightIntoTheBankSlot)
{
    MBANK* w = Window();
    ASSERT_TRUE(Drop(w->CatN[6], GeneticsDrag(New_Declarations::kTopOffspring, 50, "TOP KID")));
    EXPECT_EQ(LibNames(6), (std::vector<std::string>{"TOP KID"}));
    EXPECT_EQ(New_Declarations::drag_prg_count, 0);
    ASSERT_TRUE(Drop(DropTarget(w->LbGrid), GeneticsDrag(New_Declarations::kTheKid, 51, "KID")));
    EXPECT_EQ(LibNames(0), (std::vector<std::string>{"KID"}));

    // On the bank list: no question; into the row dropped on, whichever row is highlighted.
    ASSERT_TRUE(DropOnRow(w->PrGrid, 0, GeneticsDrag(New_Declarations::kTheKid, 52, "INTO A001")));
    EXPECT_TRUE(box->messages.empty());
    EXPECT_EQ(SentSlots(), (std::vector<std::string>{"02 0 0", "11 0 0"}));
    EXPECT_EQ(w->PrGrid->Cell(0, 1), Records::Name("INTO A001"));
    Select(w->PrGrid, {40});
    sent->clear();
    ASSERT_TRUE(DropOnRow(w->PrGrid, 41, GeneticsDrag(New_Declarations::kTopOffspring, 53, "INTO A042")));
    EXPECT_EQ(SentSlots(), (std::vector<std::string>{"02 0 41", "11 0 41"}));
}

TEST_F(DragDropTest, NamesWrittenToTheSynthAreSevenBitPrintable)
{
    MBANK* w = Window();
    Select(w->PrGrid, {3});
    sent->clear();
    ASSERT_TRUE(Drop(DropTarget(w->PrGrid), GeneticsDrag(New_Declarations::kTheKid, 9, "Caf\xE9\x01Kid")));
    ASSERT_EQ(sent->messages.size(), 2u);
    const Bytes& name = sent->messages[1];
    ASSERT_EQ(name.size(), 24u);
    EXPECT_EQ(name.substr(7, 16), "Caf  Kid        ");
}

}  // namespace
