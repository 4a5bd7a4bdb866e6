// The "Phantom Program Banks" window: layout and tabs, clicks and auditions, in-place rename,
// the context menu, the factory tab and its images.
#include <QContextMenuEvent>
#include <QDir>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "controls/refusal_box.h"
#include "core/bank_manager_state.h"
#include "files/all_data_image.h"
#include "phantom_fixture.h"
#include "support/edit_buffer_testing.h"
#include "support/test_env.h"

using namespace Phantom_Module;

namespace {

class PhantomWindowTest : public PhantomTest
{
protected:
    void Click(SendList* list, int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        const QRect cell = list->visualRect(list->model()->index(row, column));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(cell.center()),
                          list->viewport()->mapToGlobal(cell.center()), button, button, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(cell.center()),
                            list->viewport()->mapToGlobal(cell.center()), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &release);
    }
    static Bytes SilenceMessages()
    {
        Bytes all;
        for (int ch = 0; ch < 16; ++ch) all += Bytes{static_cast<char>(0xB0 + ch), 123, 0};
        return all;
    }
    static Bytes Joined(const std::vector<Bytes>& messages, std::size_t from = 0)
    {
        Bytes all;
        for (std::size_t i = from; i < messages.size(); ++i) all += messages[i];
        return all;
    }
};

TEST_F(PhantomWindowTest, OpensOnThePhantomTabWithItsGeometryAndSwitchesTabs)
{
    PhanSnd* w = Window();
    EXPECT_EQ(w->windowTitle(), "Phantom Program Banks");
    EXPECT_EQ(w->centralWidget()->size(), QSize(512, 418));
    EXPECT_EQ(w->pathList->geometry(), QRect(10, 50, 492, 99));
    EXPECT_EQ(w->LPrGrid->geometry(), QRect(10, 155, 492, 239));
    EXPECT_EQ(w->pathList->Cell(99, 0), "100.");
    EXPECT_EQ(w->LPrGrid->Cell(127, 0), "S128");
    EXPECT_EQ(w->pathList->ListIndex(), 0);
    EXPECT_TRUE(w->FacList->isHidden());
    w->SwitchPhan(1);
    EXPECT_EQ(w->TabNo, 1);
    EXPECT_EQ(w->FacList->geometry(), QRect(10, 50, 492, 93));
    EXPECT_TRUE(w->LPrGrid->isHidden());
    EXPECT_TRUE(w->AddBT->isHidden());
    EXPECT_EQ(w->FacList->Cell(6, 1), "(Zivi-Rovovez Rack) Factory Preset Bank C");
    w->resize(800, w->height());
    QApplication::processEvents();
    EXPECT_EQ(w->FPrGrid->width(), 780);
    EXPECT_EQ(w->PushButton1->x(), 426);
    w->SwitchPhan(0);
    EXPECT_EQ(w->LPrGrid->geometry(), QRect(10, 155, 780, 239));
    // Phantom-only commands do nothing on the factory tab.
    w->SwitchPhan(1);
    PHANP[0][0] = Make(1, "KEEP");
    w->_EditClearBank_Action();
    EXPECT_TRUE(SlotHoldsProgram(0, 0));
}

TEST_F(PhantomWindowTest, ClicksMakeTheSlotCurrentAndOnlyTheSendCellAuditions)
{
    PhanSnd* w = Window();
    PhantomProg = 4;
    w->AddBT_Action();  // slot 4 from the edit buffer
    PHANP[0][4]->SetData(Records::Program(4));
    SentLog sent;
    Click(w->LPrGrid, 4, 1);
    EXPECT_EQ(Joined(sent.messages), SilenceMessages());
    EXPECT_EQ(w->LPrGrid->ListIndex(), 4);
    sent.messages.clear();
    Click(w->LPrGrid, 4, 2);
    ASSERT_GE(sent.messages.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(sent.messages[0][4]), 0x03) << "the edit-buffer dump comes first";
    EXPECT_EQ(Joined(sent.messages, sent.messages.size() - 16), SilenceMessages()) << "then All Notes Off";
    EXPECT_FALSE(Q_Declar::GONOT);
    // A row without a name is not selected and sends nothing.
    sent.messages.clear();
    Click(w->LPrGrid, 9, 1);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(PhantomProg, 4);
    // A right-click makes the slot current without selecting it; the menu names it.
    PHANP[0][9] = Make(9, "NINE");
    PhanShowName(9, PHANP[0][9]->Name);
    Q_Declar::COPY_PROG_COUNT = 0;
    w->LPrGrid->ContextMenu = nullptr;
    Click(w->LPrGrid, 9, 1, Qt::RightButton);
    EXPECT_EQ(PhantomProg, 9);
    EXPECT_EQ(w->LPrGrid->ListIndex(), 4);
    const auto items = w->LPrGrid_MenuItems();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].second.toStdString(), "Copy " + Records::Name("NINE"));
    EXPECT_EQ(items[1].second, "Paste");
    EXPECT_EQ(items[2].second.toStdString(), "Rename S010 " + Records::Name("NINE"));
    EXPECT_EQ(items[4].second, "Initialize S010");
    // Copy copies the program it names, whatever rows are selected.
    w->LPrGrid_ContextualMenuAction(1);
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 1);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Name, Records::Name("NINE"));
    // The Edit menu's copy takes the selected rows.
    w->LPrGrid->selectRow(4);
    w->_EditCopy_Action();
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 1);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Data, Records::Program(4));
}

TEST_F(PhantomWindowTest, InPlaceRenameStoresTheFittedNameAtEveryKeystroke)
{
    PhanSnd* w = Window();
    PHANP[0][2] = Make(2, "OLD");
    PhanAddToList(2, PHANP[0][2]->Name);
    w->LPrGrid->SetListIndex(2);
    w->LPrGrid_DoubleClick();
    w->LPrGrid->SetCell(2, 1, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(PHANP[0][2]->Name, "EFGHIJKLMNOPQRST");
    EXPECT_TRUE(PhantomBankChg[0]);
    w->LPrGrid->SetCell(2, 1, "PAD");
    EXPECT_EQ(PHANP[0][2]->Name, Records::Name("PAD"));
    w->LPrGrid_LostFocus();
    EXPECT_FALSE(w->LPrGrid->item(2, 1)->flags() & Qt::ItemIsEditable);
}

TEST_F(PhantomWindowTest, PasteFromTheCurrentSlotDropsWhatGoesBeyondTheLastSlot)
{
    PhanSnd* w = Window();
    for (int i = 0; i < 5; ++i) Q_Declar::PROGRAMCOPY[i] = Make(60 + i, "CLIP" + std::to_string(i));
    Q_Declar::COPY_PROG_COUNT = 5;
    PhantomProg = 125;
    w->mnuPaste();
    EXPECT_EQ(PHANP[0][127]->Name, Records::Name("CLIP2"));
    EXPECT_EQ(w->LPrGrid->Cell(126, 2), "->");
    // The slot holds its own copy: the clipboard is untouched by later changes.
    PHANP[0][125]->Name = Records::Name("CHANGED");
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Name, Records::Name("CLIP0"));
}

class FactoryTabTest : public PhantomWindowTest
{
protected:
    void SetUp() override
    {
        PhantomWindowTest::SetUp();
        saved = qgetenv("RV_RESOURCES_DIR");
        qputenv("RV_RESOURCES_DIR", resources.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("RV_RESOURCES_DIR", saved);
        PhantomWindowTest::TearDown();
    }
    // A factory file: one leading byte, then an all-data image whose program i of bank b holds
    // Records::Program(b * 128 + i) and is named "F<b>-<i>".
    void PutFactory(const std::string& name, std::size_t imageLength)
    {
        Bytes image(AllDataLayout::kFullImage, '\0');
        for (int b = 0; b < 4; ++b)
            for (int i = 0; i < 128; ++i) {
                image.replace(b * AllDataLayout::kBankBytes + i * 192, 192, Records::Program(b * 128 + i));
                image.replace(AllDataLayout::kNamesOffset + b * 2048 + i * 16, 16,
                              Records::Name("F" + std::to_string(b) + "-" + std::to_string(i)));
            }
        TestEnv::WriteFile(resources.path().toStdString() + "/" + name, "\x01" + image.substr(0, imageLength));
    }
    QTemporaryDir resources;
    QByteArray saved;
};

TEST_F(FactoryTabTest, ABankChosenShowsItsProgramsAndCopyTakesTheWholeBank)
{
    PutFactory("RackPresets.rvl", AllDataLayout::kFullImage);
    PhanSnd* w = Window();
    w->SwitchPhan(1);
    w->FacList->SetListIndex(6);
    ASSERT_EQ(w->FPrGrid->rowCount(), 128);
    EXPECT_EQ(w->FPrGrid->Cell(4, 0), "5");
    EXPECT_EQ(w->FPrGrid->Cell(4, 1), Records::Name("F2-4"));
    EXPECT_EQ(w->FactP[4]->Data, Records::Program(2 * 128 + 4));
    SentLog sent;
    Click(w->FPrGrid, 4, 3);
    ASSERT_FALSE(sent.messages.empty());
    EXPECT_EQ(static_cast<unsigned char>(sent.messages[0][4]), 0x03);
    EXPECT_EQ(w->FPrGrid_MenuItem().toStdString(), "Copy 005 " + Records::Name("F2-4"));
    w->FPrGrid->selectRow(10);
    w->_EditCopy_Action();
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 128);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[127]->Name, Records::Name("F2-127"));
}

TEST_F(FactoryTabTest, AMissingOrShortImageIsToldOnceAndChangesNothing)
{
    PutFactory("presetrvl.rvl", 50000);
    PhanSnd* w = Window();
    w->SwitchPhan(1);
    w->FacList->SetListIndex(0);
    w->FacList->SetListIndex(1);
    w->FacList->SetListIndex(9);  // "KeyPresets.rvl" is not there at all
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0],
              "The factory presets \"presetrvl.rvl\" are missing or incomplete in the Resources folder - nothing was "
              "loaded.");
    EXPECT_EQ(told[1],
              "The factory presets \"KeyPresets.rvl\" are missing or incomplete in the Resources folder - nothing was "
              "loaded.");
    EXPECT_EQ(w->FPrGrid->rowCount(), 0);
    Q_Declar::COPY_PROG_COUNT = 3;
    w->mnufactcopy();
    EXPECT_EQ(Q_Declar::COPY_PROG_COUNT, 3);
}

}  // namespace

namespace {

// A drop of a drag item on the program grid's viewport, as the platform delivers it.
bool DropOnGrid(PhanSnd* w, const QMimeData* item)
{
    const QPoint at = w->LPrGrid->visualRect(w->LPrGrid->model()->index(2, 1)).center();
    QDragEnterEvent enter(at, Qt::CopyAction, item, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->LPrGrid->viewport(), &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, item, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->LPrGrid->viewport(), &drop);
    return drop.isAccepted();
}

TEST_F(PhantomWindowTest, TheGridTakesOneProgramADropFromTheGeneticsListsOnly)
{
    PhanSnd* w = Window();
    struct Case {
        std::string tag;
        bool taken;
    };
    const Case cases[] = {{New_Declarations::kTheKid, true},
                          {New_Declarations::kTopOffspring, true},
                          {New_Declarations::kBankPreset, false},
                          {New_Declarations::kLibPanel, false}};
    int seed = 700;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        ASSERT_EQ(mPhantomBank, 0) << "the window shows the first bank";
        ClearPhantomBank(0);
        PhantomProg = 4;
        New_Declarations::drag_prg_count = 0;
        ASSERT_TRUE(New_Declarations::DragProgram(*Make(seed, "DRAGGED")));
        ASSERT_TRUE(New_Declarations::DragProgram(*Make(seed + 1, "SECOND")));
        std::unique_ptr<QMimeData> item(New_Declarations::NewDragItem(c.tag));
        EXPECT_EQ(DropOnGrid(w, item.get()), c.taken);
        if (c.taken) {
            // One program a drop, into the current slot; the current slot moves on to the empty next.
            EXPECT_EQ(PHANP[0][4]->Name, Records::Name("DRAGGED"));
            EXPECT_EQ(PHANP[0][4]->GetData(), Make(seed, "")->GetData());
            EXPECT_FALSE(SlotHoldsProgram(0, 5));
            EXPECT_EQ(PhantomProg, 5);
            EXPECT_TRUE(PhantomBankChg[0]);
            EXPECT_EQ(w->LPrGrid->Cell(4, 1), Records::Name("DRAGGED"));
        } else {
            EXPECT_FALSE(SlotHoldsProgram(0, 4));
            EXPECT_EQ(PhantomProg, 4);
            EXPECT_FALSE(PhantomBankChg[0]);
        }
        seed += 10;
    }
    // An item of a drag that is over, or of another application, is not taken.
    New_Declarations::drag_prg_count = 0;
    ASSERT_TRUE(New_Declarations::DragProgram(*Make(1, "OLD")));
    std::unique_ptr<QMimeData> old(New_Declarations::NewDragItem(New_Declarations::kTheKid));
    ASSERT_TRUE(New_Declarations::DragProgram(*Make(2, "NEWER")));
    std::unique_ptr<QMimeData> newer(New_Declarations::NewDragItem(New_Declarations::kTheKid));
    EXPECT_FALSE(DropOnGrid(w, old.get()));
    QMimeData foreign;
    foreign.setText("The Kid");
    EXPECT_FALSE(DropOnGrid(w, &foreign));
    EXPECT_FALSE(SlotHoldsProgram(0, 5));
}

// "Add Current Program" takes the edit buffer's program only: values that never were one leave
// the slot and the bank as they were, and the refusal says why.
TEST_F(PhantomWindowTest, AddCurrentProgramOfAnEditBufferThatHoldsNoProgramAddsNothing)
{
    PhanSnd* w = Window();
    PhantomProg = 4;
    EditBuffer::Of(0).Release();
    w->AddBT->click();
    EXPECT_FALSE(SlotHoldsProgram(0, 4));
    EXPECT_FALSE(PhantomBankChg[0]);
    auto* refusal = qobject_cast<QMessageBox*>(RefusalBox::Shown());
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->windowTitle(), "Add Current Program");
    EXPECT_TRUE(refusal->text().startsWith("Nothing was added: the edit buffer holds no program yet - "));
    delete refusal;

    EditBufferTesting::Hold(0);
    w->AddBT->click();
    EXPECT_TRUE(SlotHoldsProgram(0, 4));
    EXPECT_TRUE(PhantomBankChg[0]);
    EXPECT_EQ(RefusalBox::Shown(), nullptr);
}

}  // namespace
