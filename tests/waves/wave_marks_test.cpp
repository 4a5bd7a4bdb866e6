// The user waves' "not sent" marks in the Wave Shape window: drawing stays with the wave it was
// made on when the canvas shows another.
#include "files/unsaved_work.h"
#include "support/ui/screenshot.h"
#include "sysex/wave_store.h"
#include "wave_window_fixture.h"

namespace {

using Captions = std::vector<std::string>;
using WaveTest::Shape;
using WaveTest::ShapeChange;
using WaveTest::XOf;

class WaveMarksTest : public WaveWindowTest
{
protected:
    void SetUp() override
    {
        WaveWindowTest::SetUp();
        w = Open();
    }
    // A stroke on the canvas that changes whatever wave it shows; returns the samples drawn.
    Bytes Draw(int row = 0)
    {
        Stroke({{XOf(0), row}, {XOf(127), 180 - row}});
        return RUV_Wave_Module::Get_Samples();
    }
    static QImage Thumbnail(const Bytes& wave) { return RUV_Wave_Module::Thumbnail(RUV_Wave_Module::Decode(wave)); }
    WavTab* w = nullptr;
};

// Clicking another wave keeps the drawing in the wave it was made on, marked, and the quit names
// every one of them; coming back shows it, still not sent.
TEST_F(WaveMarksTest, DrawingStaysWithItsWaveWhenTheCanvasShowsAnother)
{
    w->PFGrid_CellClick(120, 1);  // RAM-25
    const Bytes onRam25 = Draw();
    ASSERT_NE(onRam25, Shape(120));
    w->PFGrid_CellClick(121, 1);  // RAM-26
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), Shape(121));
    EXPECT_EQ(w->UserW->text(), "RAM-26");
    EXPECT_EQ(Q_Declar::RVZ_WAV[120], onRam25);
    EXPECT_EQ(w->PFGrid->RowPicture(120), Thumbnail(onRam25));
    EXPECT_EQ(UnsavedWork::Pending(), Captions{"unsent drawing of RAM-25"});

    const Bytes onRam26 = Draw(40);
    EXPECT_EQ(UnsavedWork::Pending(), (Captions{"unsent drawing of RAM-25", "unsent drawing of RAM-26"}));
    w->PFGrid_CellClick(120, 1);
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), onRam25);
    EXPECT_FALSE(w->HasUnsentDrawing());
    EXPECT_EQ(w->UserW->text(), "RAM-25 (not sent)");
    EXPECT_EQ(w->WaveNo->text(), "RAM-25");
    EXPECT_EQ(Q_Declar::RVZ_WAV[121], onRam26);
    EXPECT_EQ(UnsavedWork::Pending(), (Captions{"unsent drawing of RAM-25", "unsent drawing of RAM-26"}));
    Screenshot::Take(w, "wave_marks_back_on_ram25");
    // Nothing went to the synthesizer but the clicks' shape changes.
    EXPECT_EQ(SentHex(), (std::vector<std::string>{ShapeChange(10, 120), ShapeChange(10, 121), ShapeChange(10, 120)}));

    // The oscillator toggled: the drawing stays with RAM-25 too.
    const Bytes again = Draw(70);
    w->OscB_Action();
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), Shape(110));
    EXPECT_EQ(Q_Declar::RVZ_WAV[120], again);
    EXPECT_TRUE(WaveStore::NotSent(120));
}

}  // namespace
