// The Program Genetics window: first showing, breeding from the lists, exclusions by grid and group,
// auditions, the Top Offspring store with its drops and bound, and hiding.
#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QTableWidgetItem>

#include "bankmgr/bank_manager_window.h"
#include "core/bank_manager_state.h"
#include "genetics_fixture.h"
#include "support/test_env.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_module.h"

namespace {

using GeneticsTest::EditDump;
using GeneticsTest::EditDumps;

bool Checked(SndMut* w, int row)
{
    return w->PPGrid->item(row, 1)->checkState() == Qt::Checked;
}

std::vector<int> ExcludedRows(SndMut* w)
{
    std::vector<int> rows;
    for (int j = 0; j < 192; ++j) {
        EXPECT_EQ(w->ExcFPar[j], Checked(w, j)) << "row " << j;
        if (w->ExcFPar[j]) rows.push_back(j);
    }
    return rows;
}

SndMut* Bred(int mode, int row1 = 3, int row2 = 9)
{
    SndMut* w = SndMut::get();
    w->PrList[0]->SetListIndex(row1);
    w->PrList[1]->SetListIndex(row2);
    w->GenR_Action(mode);
    return w;
}

TEST_F(GeneticsWindowTest, FirstShowingHasBankAInBothParentsAndAnEmptyGrid)
{
    SndMut* w = SndMut::get();
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Program Genetics");
    EXPECT_EQ(Q_Declar::Win_GENE, 1);
    for (MBankList* list : w->PrList) {
        ASSERT_EQ(list->ListCount(), 128);
        EXPECT_EQ(list->Cell(0, 0), "A001");
        EXPECT_EQ(list->Cell(127, 1), Q_Declar::RVZ_PROG[0][127]->Name);
        EXPECT_EQ(list->ListIndex(), -1);
    }
    EXPECT_EQ(w->MBSelect->text(), "Mommy: Bank A");
    EXPECT_EQ(w->DBSelect->text(), "Daddy: Bank A");
    ASSERT_EQ(w->PPGrid->ListCount(), 192);
    EXPECT_EQ(w->PPGrid->Cell(0, 0), "000");
    EXPECT_EQ(w->PPGrid->Cell(191, 0), "191");
    EXPECT_EQ(w->PPGrid->Cell(10, 2), Q_Declar::SndLab[10]);
    EXPECT_TRUE(ExcludedRows(w).empty());
    EXPECT_EQ(w->EXCLF.size(), 24u);
    for (const auto& [index, led] : w->EXCLF) EXPECT_FALSE(led->Value) << index;
    EXPECT_TRUE(w->AutoA->isChecked());
    EXPECT_FALSE(w->ArrowToTop->isVisible());
    EXPECT_EQ(w->PPGrid->height(), 464);
    EXPECT_EQ(w->Kids->height(), 311);
    EXPECT_EQ(w->TopList->height(), 311);
    Screenshot::Take(w, "genetics_window");
    // The smallest window: the lists follow its height, nothing moves sideways.
    w->resize(800, 1);
    QApplication::processEvents();
    EXPECT_EQ(w->PPGrid->height(), 426);
    EXPECT_EQ(w->Kids->height(), 273);
    EXPECT_EQ(w->PPGrid->x(), 684);
}

TEST_F(GeneticsWindowTest, BreedingNeedsTwoParentsWithData)
{
    SndMut* w = Bred(1);
    ASSERT_EQ(w->Kids->ListCount(), 128);
    const auto first = Q_Declar::MW_Kid[0];
    // No row in parent list 2: told, offspring untouched.
    w->PrList[1]->SetListIndex(-1);
    w->GenR_Action(0);
    EXPECT_EQ(told, std::vector<std::string>{"Please select Parent 1 and 2!"});
    EXPECT_EQ(w->Kids->ListCount(), 128);
    // Parent 2 without data: told, the list emptied, the store keeps the earlier offspring.
    Q_Declar::RVZ_PROG[0][9] = std::make_shared<Rovovez_Program>();
    w->PrList[1]->SetListIndex(9);
    w->GenR_Action(0);
    EXPECT_EQ(told.back(), "No Data, Dump the Program first!");
    EXPECT_EQ(w->Kids->ListCount(), 0);
    EXPECT_EQ(Q_Declar::MW_Kid[0], first);
}

TEST_F(GeneticsWindowTest, MorphOffspringGoFromParentOneTowardsParentTwo)
{
    SndMut* w = Bred(1, 10, 60);  // bytes 10 and 60
    ASSERT_EQ(w->Kids->ListCount(), 128);
    EXPECT_EQ(w->Kids->Cell(0, 0), "001");
    EXPECT_EQ(w->Kids->Cell(127, 0), "128");
    EXPECT_TRUE(w->ArrowToTop->isVisible());
    EXPECT_EQ(U8(Q_Declar::MW_Kid[0]->Data, 100), 10);
    EXPECT_EQ(U8(Q_Declar::MW_Kid[64]->Data, 100), 35);
    EXPECT_EQ(U8(Q_Declar::MW_Kid[127]->Data, 100), 59);
    EXPECT_EQ(w->Kids->Cell(5, 1), Q_Declar::MW_Kid[5]->Name);
}

TEST_F(GeneticsWindowTest, GroupsGridClicksAndResetSetTheExclusions)
{
    SndMut* w = SndMut::get();
    auto range = [](int a, int b) {
        std::vector<int> r;
        for (int j = a; j <= b; ++j) r.push_back(j);
        return r;
    };
    LedCheckClass* seq3 = w->EXCLF.at(12);
    seq3->SetValue(true);
    w->EXCLF_Clicked(12);
    EXPECT_EQ(ExcludedRows(w), range(160, 175));
    seq3->SetValue(false);
    w->EXCLF_Clicked(12);
    EXPECT_TRUE(ExcludedRows(w).empty());
    w->EXCLF.at(5)->SetValue(true);
    w->EXCLF_Clicked(5);
    EXPECT_EQ(ExcludedRows(w), (std::vector<int>{30, 31, 32, 33, 34, 39, 54, 55, 60, 65, 69, 71, 84, 88, 103}));
    // A click on a name cell toggles; the box itself is recorded by its cell action.
    w->PPGrid_CellClick(10, 2);
    EXPECT_TRUE(w->ExcFPar[10] && Checked(w, 10));
    w->PPGrid_CellClick(10, 0);
    EXPECT_FALSE(w->ExcFPar[10] || Checked(w, 10));
    w->PPGrid->item(0, 1)->setCheckState(Qt::Checked);
    EXPECT_TRUE(w->ExcFPar[0]);
    // A group sets all its members whatever they were; off includes them all again.
    LedCheckClass* osc1 = w->EXCLF.at(1);
    osc1->SetValue(true);
    w->EXCLF_Clicked(1);
    osc1->SetValue(false);
    w->EXCLF_Clicked(1);
    EXPECT_FALSE(w->ExcFPar[0]);
    w->ResetC_Action();
    EXPECT_TRUE(ExcludedRows(w).empty());
    for (const auto& [index, led] : w->EXCLF) EXPECT_FALSE(led->Value);
}

TEST_F(GeneticsWindowTest, EveryGroupOnBreedsOnlyTheNames)
{
    SndMut* w = SndMut::get();
    for (auto& [index, led] : w->EXCLF) {
        led->SetValue(true);
        w->EXCLF_Clicked(index);
    }
    Q_Declar::RVZ_PROG[0][3]->Data[50] = static_cast<char>(150);  // above its limit: kept as it is
    Bred(3);
    for (const auto& kid : Q_Declar::MW_Kid) EXPECT_EQ(kid->Data, Q_Declar::RVZ_PROG[0][3]->Data);
    bool namesBred = false;
    for (const auto& kid : Q_Declar::MW_Kid) namesBred |= kid->Name != Q_Declar::RVZ_PROG[0][3]->Name;
    EXPECT_TRUE(namesBred);
}

TEST_F(GeneticsWindowTest, SelectingAuditionsParentsOffspringAndTopOffspring)
{
    SndMut* w = SndMut::get();
    w->DBSelect_Action(1);
    EXPECT_EQ(w->DBSelect->text(), "DADDY: Bank B");
    EXPECT_EQ(w->GemBankD, 1);
    EXPECT_EQ(w->PrList[1]->Cell(5, 0), "B006");
    SentLog sent;
    w->PrList_CellClick(1, 5);
    w->PrList_CellClick(1, 5);  // again: sent again
    ASSERT_EQ(EditDumps(sent.messages).size(), 2u);
    EXPECT_EQ(EditDumps(sent.messages)[1], EditDump(*Q_Declar::RVZ_PROG[1][5]));
    EXPECT_FALSE(Q_Declar::GONOT);

    Bred(0);
    sent.clear();
    w->Kids->SetListIndex(16);
    ASSERT_EQ(EditDumps(sent.messages).size(), 1u);
    EXPECT_EQ(EditDumps(sent.messages)[0], EditDump(*Q_Declar::MW_Kid[16]));
    EXPECT_EQ(Q_Declar::SoundName[0], Q_Declar::MW_Kid[16]->Name);
    // Auto Audition off: the current offspring follows, nothing is sent; the arrow copies it.
    w->AutoA->setChecked(false);
    sent.clear();
    w->Kids->SetListIndex(20);
    EXPECT_EQ(w->kdrow, 20);
    w->ArrowToTop_Action();
    w->ArrowToTop_Action();
    EXPECT_TRUE(sent.messages.empty());
    ASSERT_EQ(New_Declarations::TopKidsCount, 2);
    ASSERT_EQ(w->TopList->ListCount(), 2);
    EXPECT_EQ(w->TopList->Cell(1, 0), "002");
    EXPECT_EQ(w->TopList->Cell(1, 1), Q_Declar::MW_Kid[20]->Name);
    EXPECT_NE(New_Declarations::TopKids[0], New_Declarations::TopKids[1]);  // records of their own
    EXPECT_NE(New_Declarations::TopKids[0], Q_Declar::MW_Kid[20]);
    w->AutoA->setChecked(true);
    w->TopList->SetListIndex(1);
    EXPECT_EQ(w->torow, 1);
    ASSERT_EQ(EditDumps(sent.messages).size(), 1u);
    EXPECT_EQ(EditDumps(sent.messages)[0], EditDump(*New_Declarations::TopKids[1]));
    // A selection the editor makes under its echo guard stays silent.
    {
        Q_Declar::EchoGuard guard;
        w->Kids->SetListIndex(30);
    }
    EXPECT_EQ(w->kdrow, 20);
    EXPECT_EQ(EditDumps(sent.messages).size(), 1u);
}

// "Auto Audition" ticked: an offspring pressed only to drag it to the Top Offspring is not
// auditioned (it becomes the current offspring all the same); a click on it is, and so is a
// second click on the row already selected.
TEST_F(GeneticsWindowTest, ThePressThatStartsADragAuditionsNothingAClickDoes)
{
    SndMut* w = Bred(0);
    ASSERT_TRUE(w->AutoA->isChecked());
    QMimeData* dragged = nullptr;
    const auto start = w->Kids->dragRow;
    w->Kids->dragRow = [&dragged, start](int row) {
        delete dragged;
        dragged = start(row);
        return nullptr;  // the platform's drag itself is left out
    };
    QWidget* view = w->Kids->viewport();
    auto gesture = [&](int row, QPoint by) {
        const QPoint at = w->Kids->visualRect(w->Kids->model()->index(row, 1)).center();
        auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
            QMouseEvent e(type, QPointF(p), QPointF(view->mapToGlobal(p)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(view, &e);
        };
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        if (!by.isNull()) {
            send(QEvent::MouseMove, at + by / 2, Qt::LeftButton);
            send(QEvent::MouseMove, at + by, Qt::LeftButton);
        }
        send(QEvent::MouseButtonRelease, at + by, Qt::NoButton);
    };
    SentLog sent;
    gesture(4, QPoint(90, 20));
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(w->kdrow, 4);
    EXPECT_TRUE(sent.messages.empty());
    w->TopList_DropObject(dragged);
    delete dragged;
    dragged = nullptr;
    EXPECT_EQ(New_Declarations::TopKidsCount, 1);
    EXPECT_TRUE(sent.messages.empty());

    gesture(4, QPoint());
    gesture(4, QPoint());
    ASSERT_EQ(EditDumps(sent.messages).size(), 2u);
    EXPECT_EQ(EditDumps(sent.messages)[1], EditDump(*Q_Declar::MW_Kid[4]));
}

TEST_F(GeneticsWindowTest, TopOffspringTakesOnlyTheEditorsOwnProgramDrags)
{
    SndMut* w = Bred(0);
    // A bank manager drag of three programs: appended in order, the buffer emptied.
    New_Declarations::drag_prg_count = 0;
    for (int p : {7, 2, 9}) New_Declarations::DragProgram(*Q_Declar::RVZ_PROG[2][p]);
    std::unique_ptr<QMimeData> bank(New_Declarations::NewDragItem(New_Declarations::kBankPreset));
    w->TopList_DropObject(bank.get());
    ASSERT_EQ(w->TopList->ListCount(), 3);
    EXPECT_EQ(w->TopList->Cell(0, 1), Q_Declar::RVZ_PROG[2][7]->Name);
    EXPECT_EQ(w->TopList->Cell(2, 1), Q_Declar::RVZ_PROG[2][9]->Name);
    EXPECT_EQ(New_Declarations::drag_prg_count, 0);
    // A Top Offspring dragged back onto its own list adds nothing.
    w->torow = 1;
    std::unique_ptr<QMimeData> own(w->TopList_DragRow(1));
    ASSERT_TRUE(own);
    EXPECT_EQ(New_Declarations::drag_prg_count, 1);
    w->TopList_DropObject(own.get());
    EXPECT_EQ(w->TopList->ListCount(), 3);
    EXPECT_EQ(New_Declarations::drag_prg_count, 0);
    // An offspring drag carries only its own offspring; another application's text adds nothing.
    std::unique_ptr<QMimeData> kid(w->Kids_DragRow(4));
    ASSERT_TRUE(kid);
    EXPECT_EQ(New_Declarations::drag_prg_count, 1);
    QMimeData foreign;
    foreign.setText("The Kid");
    w->TopList_DropObject(&foreign);
    EXPECT_EQ(w->TopList->ListCount(), 3);
    w->TopList_DropObject(kid.get());
    ASSERT_EQ(w->TopList->ListCount(), 4);
    EXPECT_EQ(New_Declarations::TopKids[3]->Data, Q_Declar::MW_Kid[4]->Data);
    EXPECT_EQ(w->TopList->ListCount(), New_Declarations::TopKidsCount);
}

TEST_F(GeneticsWindowTest, AFullTopOffspringSaysSoAndStaysInStepWithItsList)
{
    SndMut* w = Bred(0);
    const Rovovez_Program& kid = *Q_Declar::MW_Kid[0];
    for (int i = 0; i < SndMut::kTopCapacity; ++i) ASSERT_TRUE(w->AddToTopOf(kid));
    EXPECT_EQ(w->TopList->Cell(999, 0), "1000");
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(w->AddToTopOf(kid));
    EXPECT_EQ(told.size(), 1u);
    EXPECT_EQ(New_Declarations::TopKidsCount, SndMut::kTopCapacity);
    EXPECT_EQ(w->TopList->ListCount(), SndMut::kTopCapacity);
    // "Clear Top Offspring" empties the store and the list together.
    w->_EditClearTopOffspring_Action();
    EXPECT_EQ(New_Declarations::TopKidsCount, 0);
    EXPECT_EQ(w->TopList->ListCount(), 0);
    EXPECT_FALSE(New_Declarations::TopKids[0]);
}

TEST_F(GeneticsWindowTest, ClosingHidesAndTheModeSwitchHidesItToo)
{
    SndMut* w = Bred(2);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(SndMut::existing(), w);
    // The bank manager's Options item opens it again as it was (the shell installs the opener).
    ASSERT_TRUE(BankManagerReach::Installed().ShowGenetics);
    BankManagerReach::Installed().ShowGenetics();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Kids->ListCount(), 128);
    EXPECT_EQ(Q_Declar::Win_GENE, 1);
    RUV_Combo_Module::Change_MODE(1);
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
