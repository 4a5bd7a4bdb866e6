// Wave templates in the Wave Shape window: snapshots, applying one to the current user wave,
// and saving, loading and clearing the list.
#include <QHeaderView>
#include <QTemporaryDir>

#include "files/wave_files.h"
#include "sysex/wave_store.h"
#include "wave_window_fixture.h"

namespace {

using WaveTest::Dump;
using WaveTest::Shape;
using WaveTest::ShapeChange;

class WaveTemplateTest : public WaveWindowTest
{
protected:
    void SetUp() override
    {
        WaveWindowTest::SetUp();
        w = Open();
    }
    // What the template list shows: the number column, and whether each row's picture is the
    // template's own.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> out;
        for (int r = 0; r < w->LBGrid->ListCount(); ++r) {
            RUV_Wave_Module::WaveShapePic((*Q_Declar::RVZ_WLIB)[r].Wave);
            out.push_back(w->LBGrid->Cell(r, 1) + (w->LBGrid->RowPicture(r) == Q_Declar::WSTEMP ? "" : " (picture?)"));
        }
        return out;
    }
    std::vector<Bytes> Waves() const
    {
        std::vector<Bytes> out;
        if (Q_Declar::RVZ_WLIB)
            for (const auto& t : *Q_Declar::RVZ_WLIB) out.push_back(t.Wave);
        return out;
    }
    void DoubleClickRow(int row)
    {
        QWidget* port = w->LBGrid->viewport();
        const QPoint p = w->LBGrid->visualRect(w->LBGrid->model()->index(row, 1)).center();
        ControlTest::Press(port, p.x(), p.y());
        ControlTest::Release(port, p.x(), p.y());
        ControlTest::DoubleClick(port, p.x(), p.y());
        ControlTest::Release(port, p.x(), p.y());
    }
    WavTab* w = nullptr;
};

TEST_F(WaveTemplateTest, SnapshotsOfTheEditedWaveAndOfTheStoredWave)
{
    Stroke({{WaveTest::XOf(10), 10}, {WaveTest::XOf(80), 170}});
    const Bytes drawn = RUV_Wave_Module::Get_Samples();
    const QImage thumbnail = Q_Declar::WSPIC[100];
    ASSERT_FALSE(Q_Declar::RVZ_WLIB);
    // A press on the template list's heading "->".
    QHeaderView* header = w->LBGrid->horizontalHeader();
    emit header->sectionClicked(0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"001"});
    EXPECT_EQ(Waves(), std::vector<Bytes>{drawn});
    EXPECT_EQ((*Q_Declar::RVZ_WLIB)[0].Name, Bytes(16, ' '));
    EXPECT_FALSE(w->LBGrid_HeaderPressed(1));  // other headings add nothing
    EXPECT_EQ(Waves().size(), 1u);

    // The wave list's heading "->" takes the stored current wave, a ROM wave included.
    EXPECT_TRUE(w->PFGrid_HeaderPressed(2));
    Q_Declar::PRG_PAR[0][10] = 5;
    w->Update_Me();
    EXPECT_TRUE(w->PFGrid_HeaderPressed(2));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"001", "002", "003"}));
    EXPECT_EQ(Waves(), (std::vector<Bytes>{drawn, Shape(100), Shape(5)}));
    // Nothing else changes: the drawing went into RAM-05 as the canvas moved on, not sent.
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], drawn);
    EXPECT_NE(Q_Declar::WSPIC[100], thumbnail);
    EXPECT_TRUE(WaveStore::NotSent(100));
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(WaveTemplateTest, ApplyingATemplateToTheCurrentUserWave)
{
    QShots::AddWaveShot(Shape(7), "", 0);
    QShots::AddWaveShot(Shape(8), "", 0);
    const QImage thumbnail = Q_Declar::WSPIC[100];
    w->LBGrid->SetListIndex(-1);
    w->LBGrid_DoubleClick();  // no row chosen: nothing
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], Shape(100));

    // Without auto-send: stored and shown at once; the list's thumbnail and the synthesizer wait.
    DoubleClickRow(1);
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], Shape(8));
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), Shape(8));
    EXPECT_EQ(Q_Declar::WSPIC[100], thumbnail);
    EXPECT_TRUE(sent.messages.empty());
    w->Send_Update();  // a later Send sends the template
    EXPECT_EQ(sent.messages.front(), Dump(100, Shape(8)));

    // With auto-send: the wave and the shape parameter go out.
    sent.clear();
    w->SWvCheck->setChecked(true);
    w->LBGrid->SetListIndex(0);
    w->LBGrid_DoubleClick();
    EXPECT_EQ(SentHex(), (std::vector<std::string>{Hex(Dump(100, Shape(7))), ShapeChange(10, 100)}));

    // Never onto a ROM wave.
    sent.clear();
    w->PFGrid_CellClick(5, 1);
    sent.clear();
    w->LBGrid->SetListIndex(1);
    w->LBGrid_DoubleClick();
    ASSERT_TRUE(RefusalBox::Shown());
    EXPECT_EQ(RefusalBox::Shown()->windowTitle(), "Apply Template");
    EXPECT_EQ(Refusal(), WaveTest::kRomWave);
    EXPECT_EQ(Q_Declar::RVZ_WAV[5], Shape(5));
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), Shape(5));
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(WaveTemplateTest, SaveLoadAndClear)
{
    QTemporaryDir dir;
    auto path = [&dir](const char* name) { return dir.filePath(name).toStdString(); };
    w->_TemplateSaveWaveShapeTemplateFile_Action();
    w->_TemplateClearTemplates_Action();
    w->_TemplateSaveWaveShapeTemplateFile_Action();
    EXPECT_EQ(told, (std::vector<std::string>{"Nothing to save!", "Nothing to save!"}));
    EXPECT_TRUE(dialogModes.empty());

    for (int seed : {1, 2, 3}) QShots::AddWaveShot(Shape(seed), "", 0);
    answers.push_back(path("three.rwt"));
    w->_TemplateSaveWaveShapeTemplateFile_Action();
    const Bytes file = TestEnv::ReadFile(path("three.rwt"));
    EXPECT_EQ(file, Bytes(16, ' ') + Shape(1) + Bytes(16, ' ') + Shape(2) + Bytes(16, ' ') + Shape(3));

    w->_TemplateClearTemplates_Action();
    EXPECT_EQ(w->LBGrid->ListCount(), 0);
    EXPECT_TRUE(Waves().empty());

    const Bytes editing = RUV_Wave_Module::Get_Samples();
    answers.push_back(TestEnv::WriteFile(path("more.rwt"), file + Bytes(100, 'x')));  // a rest is ignored
    w->_TemplateLoadWaveShapeTemplateFile_Action();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"001", "002", "003"}));
    EXPECT_EQ(Waves(), (std::vector<Bytes>{Shape(1), Shape(2), Shape(3)}));

    // A file without a whole record leaves the list as it was and says so.
    answers.push_back(TestEnv::WriteFile(path("short.rwt"), Bytes(200, 'x')));
    w->_TemplateLoadWaveShapeTemplateFile_Action();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"001", "002", "003"}));
    EXPECT_EQ(told.back(), "No Wave Templates found in this file!");

    // A user-wave bank file gives 32 templates, replacing the list.
    Bytes bank;
    for (int k = 0; k < 32; ++k) bank += Dump(96 + k, Shape(700 + k));
    answers.push_back(TestEnv::WriteFile(path("bank.rwb"), bank));
    w->_TemplateLoadWaveShapeTemplateFile_Action();
    ASSERT_EQ(w->LBGrid->ListCount(), 32);
    EXPECT_EQ(w->LBGrid->Cell(31, 1), "032");
    EXPECT_EQ(Waves()[31], Shape(731));
    EXPECT_EQ(Rows().back(), "032");

    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), editing);
    EXPECT_EQ(Q_Declar::RVZ_WAV[96], Shape(96));
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(WaveTemplateTest, AWindowMadeLaterShowsTheTemplatesAlreadyLoaded)
{
    delete w;
    QShots::AddWaveShot(Shape(1), "", 0);
    QShots::AddWaveShot(Shape(2), "", 0);
    w = Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"001", "002"}));
}

}  // namespace
