// The Morpher window: its opening sequence, the steps the slider sends, targets, boxes, heights and hiding.
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>

#include "controls/refusal_box.h"
#include "core/controller_map.h"
#include "core/program_library.h"
#include "genetics_fixture.h"
#include "support/edit_buffer_testing.h"
#include "support/test_env.h"
#include "support/ui/screenshot.h"
#include "sysex/edit_buffer.h"

namespace {

using GeneticsTest::EditDump;
using GeneticsTest::EditDumps;

class MorpherWindowTest : public GeneticsWindowTest
{
protected:
    void SetUp() override
    {
        GeneticsWindowTest::SetUp();
        for (int n = 0; n < 128; ++n) CNtMapModule::CCCol[n] = "CC " + std::to_string(n);
        // The edit buffer the first "Get" takes: every parameter 50, the sequencer steps 10.
        for (int p = 0; p < 128; ++p) Q_Declar::PRG_PAR[0][p] = 50;
        for (int s = 0; s < 64; ++s) Q_Declar::SEQ_PAR[0][s] = 10;
        Q_Declar::SoundName[0] = "  EDIT BUFFER   ";
        EditBufferTesting::Hold(0);
    }
    static void Click(QWidget* box)
    {
        const QPoint at(5, box->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, box->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(box, &release);
    }
    static std::vector<bool> Boxes(Morpher* w)
    {
        std::vector<bool> checked;
        for (QCheckBox* box : w->Q_A) checked.push_back(box->isChecked());
        return checked;
    }
};

TEST_F(MorpherWindowTest, OpensCompactOnBankAWithTheEditBufferAsBaseAndSendsNothing)
{
    SentLog sent;
    Morpher::Show();
    Morpher* w = Morpher::existing();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Morpher");
    EXPECT_EQ(w->height(), 112);
    EXPECT_EQ(w->width(), 617);
    EXPECT_EQ(Boxes(w), (std::vector<bool>{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(w->PrGrid->count(), 128);
    EXPECT_EQ(w->PrGrid->currentIndex(), 0);
    EXPECT_EQ(w->PrGrid->itemText(11).toStdString(), "A012  " + Q_Declar::RVZ_PROG[0][11]->Name);
    EXPECT_EQ(w->CntNo->currentIndex(), 30);
    EXPECT_EQ(w->ChNo->currentIndex(), 0);
    EXPECT_EQ(w->ChNo->itemText(15), "Chn. 16");
    EXPECT_EQ(w->MorphLabel->text(), "EDIT BUFFER to -> A001  B0P0");
    ASSERT_TRUE(MorpherModule::MRH);
    EXPECT_EQ(MorpherModule::MRH->Name, "  EDIT BUFFER   ");
    EXPECT_TRUE(sent.messages.empty());
    // The steps are ready, the sequencer held at the base.
    ASSERT_TRUE(MorpherModule::Morphers[100]);
    EXPECT_EQ(U8(MorpherModule::Morphers[100]->Data, 0), 0);     // target A001: every byte 0
    EXPECT_EQ(U8(MorpherModule::Morphers[100]->Data, 130), 10);  // sequencer step: the base's
    EXPECT_EQ(U8(MorpherModule::Morphers[50]->Data, 0), 25);
    Screenshot::Take(w, "morpher_compact");
    w->Command2_Click(1);
    EXPECT_EQ(w->height(), 274);
    Screenshot::Take(w, "morpher_full");
}

// Values of an edit buffer that holds no program are no base: the window opens without one and
// its slider sends nothing; "Get" and "Add to Lib" take nothing and say why; the first program
// the voice holds is the base "Get" takes.
TEST_F(MorpherWindowTest, AnEditBufferThatHoldsNoProgramGivesNoBase)
{
    EditBuffer::Of(0).Release();
    SentLog sent;
    Morpher::Show();
    Morpher* w = Morpher::existing();
    ASSERT_TRUE(w);
    EXPECT_FALSE(MorpherModule::MRH);
    EXPECT_EQ(w->MorphLabel->text(), " to -> A001  B0P0");
    EXPECT_EQ(RefusalBox::Shown(), nullptr) << "opening asks for nothing";
    w->qSv->setValue(37);
    EXPECT_TRUE(sent.messages.empty());

    const struct {
        int button;
        const char* caption;
        const char* done;
    } refused[] = {{3, "Get", "taken"}, {4, "Add to Lib", "added"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.caption);
        w->Command2_Click(c.button);
        auto* box = qobject_cast<QMessageBox*>(RefusalBox::Shown());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle().toStdString(), c.caption);
        EXPECT_EQ(box->text().toStdString().rfind(
                      std::string("Nothing was ") + c.done + ": the edit buffer holds no program yet - ", 0),
                  0u);
        delete box;
        EXPECT_FALSE(MorpherModule::MRH);
        EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[Dude_Lib_Module::Cur_Cat], 0);
    }
    EXPECT_TRUE(sent.messages.empty());

    EditBufferTesting::Hold(0);
    w->Command2_Click(3);
    ASSERT_TRUE(MorpherModule::MRH);
    EXPECT_EQ(MorpherModule::MRH->Name, "  EDIT BUFFER   ");
    EXPECT_EQ(w->MorphLabel->text(), "EDIT BUFFER to -> A001  B0P0");
}

TEST_F(MorpherWindowTest, TheSliderSendsEachNewStepOnce)
{
    Morpher* w = Morpher::get();
    SentLog sent;
    w->qSv->setValue(37);
    ASSERT_EQ(EditDumps(sent.messages).size(), 1u);
    EXPECT_EQ(EditDumps(sent.messages)[0], EditDump(*MorpherModule::Morphers[37]));
    EXPECT_EQ(w->PerLab->text(), "37 %");
    EXPECT_EQ(Q_Declar::SoundName[0], MorpherModule::Morphers[37]->Name);
    w->qSv_Change();  // the same step again: nothing
    EXPECT_EQ(EditDumps(sent.messages).size(), 1u);
    w->CB1->setChecked(true);  // the other route sends the same
    w->qSv->setValue(0);
    ASSERT_EQ(EditDumps(sent.messages).size(), 2u);
    EXPECT_EQ(EditDumps(sent.messages)[1], EditDump(*MorpherModule::Morphers[0]));
    // A bank button lists its programs, takes the first as target and sends step 100.
    w->BankX_Click(2);
    EXPECT_EQ(w->MphBn, 2);
    EXPECT_EQ(w->PrGrid->itemText(0).toStdString().substr(0, 4), "C001");
    EXPECT_EQ(w->qSv->value(), 100);
    ASSERT_EQ(EditDumps(sent.messages).size(), 3u);
    EXPECT_EQ(U8(MorpherModule::Morphers[100]->Data, 5), U8(Q_Declar::RVZ_PROG[2][0]->Data, 5));
    EXPECT_EQ(EditDumps(sent.messages)[2], EditDump(*MorpherModule::Morphers[100]));
    // A new target while step 100 was the last sent: recomputed, nothing sent.
    w->PrGrid->setCurrentIndex(4);
    EXPECT_EQ(w->MphPr, 4);
    EXPECT_EQ(EditDumps(sent.messages).size(), 3u);
    EXPECT_EQ(U8(MorpherModule::Morphers[100]->Data, 5), U8(Q_Declar::RVZ_PROG[2][4]->Data, 5));
}

TEST_F(MorpherWindowTest, BoxesFollowTheirFlagsAndOscillatorsOnlyExcludesTheOthers)
{
    Morpher* w = Morpher::get();
    SentLog sent;
    Click(w->Q_A[3]);
    Click(w->Q_A[1]);
    EXPECT_EQ(Boxes(w), (std::vector<bool>{true, true, false, true, false, false, false, false}));
    Click(w->Q_A[5]);
    EXPECT_EQ(Boxes(w), (std::vector<bool>{true, false, false, false, false, true, false, false}));
    EXPECT_EQ(MorpherModule::UseCurMph[1], 0);
    for (int i = 0; i <= 100; ++i)
        for (int p = 8; p < 192; ++p)
            if (p != 64 && p != 68) {
                ASSERT_EQ(MorpherModule::Morphers[i]->Data[p], MorpherModule::MRH->Data[p]);
            }
    Click(w->Q_A[2]);
    EXPECT_EQ(Boxes(w), (std::vector<bool>{true, false, true, false, false, false, false, false}));
    const auto before = MorpherModule::Morphers[40];
    Click(w->Q_A[7]);  // "Use Controller" only records
    EXPECT_EQ(MorpherModule::UseCurMph[7], 1);
    EXPECT_TRUE(w->Q_A[7]->isChecked());
    EXPECT_EQ(MorpherModule::Morphers[40], before);
    EXPECT_TRUE(sent.messages.empty());
    // Activation shows the stored flags.
    MorpherModule::UseCurMph[4] = 1;
    w->Event_Activate();
    EXPECT_TRUE(w->Q_A[4]->isChecked());
}

TEST_F(MorpherWindowTest, EmptySlotsStayEmptyAndAuditionNothing)
{
    Morpher* w = Morpher::get();
    Q_Declar::RVZ_PROG[3][0] = nullptr;
    Q_Declar::RVZ_PROG[3][1] = nullptr;
    Q_Declar::RVZ_PROG[3][2] = std::make_shared<Rovovez_Program>();  // a record without a program
    SentLog sent;
    w->qSv->setValue(37);
    ASSERT_EQ(EditDumps(sent.messages).size(), 1u);

    // Bank D's first slot is empty: listed without a name, left empty, nothing auditioned.
    w->BankX_Click(3);
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][0], nullptr);
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][1], nullptr);
    EXPECT_EQ(w->PrGrid->itemText(0).toStdString(), "D001  ");
    EXPECT_EQ(w->PrGrid->itemText(3).toStdString(), "D004  " + Q_Declar::RVZ_PROG[3][3]->Name);
    EXPECT_EQ(EditDumps(sent.messages).size(), 1u);
    // Nor does the slider send a step of an empty target, or of a record without a program.
    w->qSv->setValue(50);
    w->PrGrid->setCurrentIndex(2);
    w->qSv->setValue(60);
    EXPECT_EQ(EditDumps(sent.messages).size(), 1u);

    // A program as target: its step 100 is sent at once.
    w->PrGrid->setCurrentIndex(3);
    ASSERT_EQ(EditDumps(sent.messages).size(), 2u);
    EXPECT_EQ(EditDumps(sent.messages)[1], EditDump(*MorpherModule::Morphers[100]));
    EXPECT_EQ(U8(MorpherModule::Morphers[100]->Data, 5), U8(Q_Declar::RVZ_PROG[3][3]->Data, 5));
}

TEST_F(MorpherWindowTest, HeightsAndHidingKeepTheState)
{
    Morpher* w = Morpher::get();
    w->Command2_Click(1);
    EXPECT_EQ(w->height(), w->FullHeight());
    w->Command2_Click(1);
    EXPECT_EQ(w->height(), w->CompactHeight());
    w->Command2_Click(1);
    w->Command2_Click(2);
    EXPECT_EQ(w->height(), 112);
    EXPECT_TRUE(w->isVisible());
    w->ChNo->setCurrentIndex(0);
    w->CntNo->setCurrentIndex(0);
    EXPECT_EQ(MorpherModule::Morph_Cnt, 0);
    w->Command2_Click(1);
    w->close();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->height(), 112);
    Morpher::Show();
    EXPECT_EQ(Morpher::existing(), w);
    EXPECT_EQ(w->CntNo->currentIndex(), 0);
    w->Command2_Click(0);
    EXPECT_FALSE(w->isVisible());
}

}  // namespace
