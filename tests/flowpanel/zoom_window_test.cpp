// The zoom window: which section a contextual click opens, what the zoom panel is given, and
// what it does with edits and keys.
#include "flowpanel/zoom_window.h"

#include <QLabel>

#include "core/key_piano.h"
#include "core/key_state.h"
#include "flowpanel/flow_fixture.h"
#include "flowpanel/flow_layout.h"
#include "skin/section_menu.h"
#include "support/edit_buffer_testing.h"
#include "support/ui/screenshot.h"
#include "sysex/edit_buffer.h"

namespace {

using FlowTest::ParameterChange;

class ZoomTest : public FlowTest::Base
{
protected:
    void TearDown() override
    {
        if (Flash* zoom = Flash::existing()) zoom->hide();
        KeyState::ReleaseAll();
        Key_Piano_Module::notes.fill(0);
        Base::TearDown();
    }
};

TEST_F(ZoomTest, AContextualClickOpensTheSectionUnderItAtFullSize)
{
    FlowTest::FillVoice(0, 7);
    Paramflow panel;
    panel.set_AllValues(0);
    for (int k = 1; k <= 3; ++k) panel.EnvC[k]->CC_X = 0;
    panel.ScaleDown(823);                                  // the program edit window at 50 %
    FlowTest::Press(&panel, {200, 100}, Qt::RightButton);  // (400, 200) at full size
    FlowTest::Release(&panel, {200, 100}, Qt::RightButton);

    Flash* zoom = Flash::existing();
    ASSERT_NE(zoom, nullptr);
    EXPECT_TRUE(zoom->isVisible());
    EXPECT_EQ(zoom->windowTitle(), "LOW PASS FILTER");
    EXPECT_EQ(zoom->size(), QSize(386, 242));
    EXPECT_EQ(zoom->PF->pos(), QPoint(-354, -182));
    EXPECT_EQ(zoom->PF->ScaleD, 1.0f);
    EXPECT_EQ(panel.FlashType, 6);
    for (int n : {16, 17, 18, 19, 20, 21, 22, 23, 80, 81, 82, 83})
        EXPECT_EQ(zoom->PF->Value[n], Q_Declar::PRG_PAR[0][n]) << n;
    // Only the section's controls are carried over; its filter graph reads the voice's buffer.
    EXPECT_NE(zoom->PF->Value[24], Q_Declar::PRG_PAR[0][24]);
    EXPECT_EQ(zoom->PF->EnvC[1]->ValueX[1], Q_Declar::PRG_PAR[0][18]);
    EXPECT_TRUE(sent.messages.empty());

    // A click on no section, or on a bound, opens nothing else.
    panel.ScaleDown(1647);
    FlowTest::Press(&panel, {7, 100}, Qt::RightButton);
    EXPECT_EQ(zoom->windowTitle(), "LOW PASS FILTER");
    EXPECT_EQ(panel.FlashType, 6);
}

TEST_F(ZoomTest, EachSectionFitsItsWindowAndShowsItsControlsInside)
{
    FlowTest::FillVoice(0, 2);
    Paramflow panel;
    panel.set_AllValues(0);
    for (int section = 1; section <= 15; ++section) {
        panel.FlashMe(section);
        Flash* zoom = Flash::existing();
        const FlowLayout::Section& s = FlowLayout::Sections()[section - 1];
        EXPECT_EQ(zoom->size(), QSize(s.zoomWidth, s.zoomHeight)) << section;
        const QRect window(QPoint(0, 0), zoom->size());
        for (int j : s.copied) {
            const QRect box(zoom->PF->pos() + QPoint(panel.LeftX[j], panel.TopX[j]),
                            QSize(panel.WidthX[j], panel.HeightX[j]));
            EXPECT_TRUE(window.contains(box)) << section << ": " << j;
            EXPECT_EQ(zoom->PF->Value[j], Q_Declar::PRG_PAR[0][j]) << section << ": " << j;
        }
    }
    panel.FlashMe(5);
    Flash* zoom = Flash::existing();
    EXPECT_EQ(zoom->windowTitle(), "NOISE");
    EXPECT_EQ(zoom->size(), QSize(70, 108));
    EXPECT_EQ(zoom->PF->pos() + QPoint(356, 80), QPoint(9, 28));  // the knob of slot 60
}

TEST_F(ZoomTest, PlaceholdersAreNotCopiedOverWhatTheZoomShows)
{
    Paramflow panel;
    panel.SetValue(60, 33);
    panel.FlashMe(5);
    Paramflow* zoomPanel = Flash::existing()->PF;
    EXPECT_EQ(zoomPanel->mValue[60], 33);
    // A new panel has accepted nothing yet: the zoom keeps 33 on view.
    Paramflow fresh;
    fresh.FlashMe(5);
    EXPECT_EQ(zoomPanel->Value[60], -99);
    EXPECT_EQ(zoomPanel->Shown(60), 33);
}

TEST_F(ZoomTest, EditsInTheZoomGoToTheCurrentVoiceAndKeysStepOrPlay)
{
    Q_Declar::PRG_PAR[0][60] = 40;
    Paramflow panel;
    panel.set_AllValues(0);
    panel.FlashMe(5);
    Flash* zoom = Flash::existing();
    Paramflow* pf = zoom->PF;

    // The knob of slot 60 sits at window (9, 28); a drag on the zoom panel sends the change.
    const QPoint knob = pf->mapFrom(zoom, QPoint(9 + 25, 28 + 25));
    FlowTest::Press(pf, knob);
    FlowTest::DragTo(pf, knob - QPoint(0, 25));  // straight up: the middle of 0-100
    FlowTest::Release(pf, knob - QPoint(0, 25));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][60], 50);
    EXPECT_EQ(FlowTest::HexOf(sent.messages), std::vector<std::string>{ParameterChange(60, 50)});

    // Keys given to the window: an arrow over a control steps it, a note key plays.
    sent.clear();
    FlowTest::MoveTo(pf, knob);
    FlowTest::Key(zoom, Qt::Key_Up);
    FlowTest::Key(zoom, Qt::Key_Z, "z");
    FlowTest::Key(zoom, Qt::Key_C, "c", Qt::ControlModifier);  // never a note
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(Hex(sent.messages[0]), ParameterChange(60, 51));
    EXPECT_EQ(U8(sent.messages[1], 0) & 0xF0, 0x90);
}

TEST_F(ZoomTest, TheZoomFollowsSingleChangesOfItsVoiceOnceActivated)
{
    Paramflow panel;
    panel.FlashMe(5);
    Flash* zoom = Flash::existing();
    Flow_Graf_Module::Win_Flash = 0;
    zoom->ShowParameter(0, 60, 12);
    EXPECT_NE(zoom->PF->Value[60], 12);
    Flow_Graf_Module::Win_Flash = 1;
    zoom->hide();  // hidden, it still follows
    zoom->ShowParameter(0, 60, 12);
    EXPECT_EQ(zoom->PF->Value[60], 12);
    // Another voice's value is not this voice's.
    zoom->ShowParameter(2, 60, 33);
    EXPECT_EQ(zoom->PF->Value[60], 12);
}

// Values of an edit buffer that never held a program are nobody's: the zoom of that voice says
// so in front of its panel, until the voice holds a program, and again once a combo chosen takes
// it back. The zoom of another voice is not concerned.
TEST_F(ZoomTest, TheZoomOfAVoiceThatHoldsNoProgramSaysSo)
{
    Q_Declar::CUR_MODE = 1;
    FlowTest::FillVoice(1, 3);  // left over: nobody's program
    Paramflow panel;
    for (int k = 1; k <= 3; ++k) panel.EnvC[k]->CC_X = 1;
    panel.set_AllValues(1);
    panel.FlashMe(6);
    Flash* zoom = Flash::existing();
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->Voice(), 1);
    EXPECT_TRUE(zoom->NotReceived->isVisible());
    EXPECT_EQ(zoom->NotReceived->text(), "No program received for Instrument 2.");
    EXPECT_EQ(zoom->NotReceived->geometry(), zoom->rect());
    Screenshot::Take(zoom, "zoom_not_received");
    EditBufferTesting::Hold(2);
    EXPECT_TRUE(zoom->NotReceived->isVisible());
    EditBufferTesting::Hold(1);
    EXPECT_FALSE(zoom->NotReceived->isVisible());
    EditBuffer::Of(1).Release();
    EXPECT_TRUE(zoom->NotReceived->isVisible());
}

}  // namespace
