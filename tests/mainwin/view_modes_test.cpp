// Where the program banks, combo banks and combo editor stand in each view, the widening of
// view 2 on a wide screen, the scroll bar, and how the panels follow the window's height.
#include "combos/combo_banks_panel.h"
#include "mainwin/main_window_fixture.h"
#include "support/ui/screenshot.h"

namespace {

class ViewTest : public MainTest::Base
{
protected:
    void SetUp() override
    {
        MainTest::Base::SetUp();
        Open(11);
        w->resize(w->width(), w->height() + (kH - w->Content()->height()));
        QApplication::processEvents();
        ASSERT_EQ(w->Content()->height(), kH);
    }
    static constexpr int kH = 700;  // the content height the cases are given for
};

struct Shown {
    bool visible;
    QRect geometry;  // of a shown panel; for a hidden one only its left edge counts
};

struct ViewCase {
    int mode;
    int screen;
    Shown program, combo, editor;
    bool scrollBar;
};

TEST_F(ViewTest, EachViewPlacesShowsAndParksThePanels)
{
    const int h = kH;
    const ViewCase cases[] = {
        {0, 1280, {true, {0, 42, 936, h - 58}}, {false, {-625, 0, 0, 0}}, {false, {-828, 0, 0, 0}}, false},
        {1, 1280, {false, {-936, 0, 0, 0}}, {true, {0, 42, 625, h - 58}}, {false, {-828, 0, 0, 0}}, false},
        {2, 1280, {true, {0, 403, 936, h - 419}}, {false, {-625, 0, 0, 0}}, {true, {0, 41, 828, 362}}, false},
        {2, 1453, {true, {0, 403, 936, h - 419}}, {false, {-625, 0, 0, 0}}, {true, {0, 41, 828, 362}}, false},
        // Wider than both panels together: view 2 becomes view 3 without its scroll bar.
        {2, 1454, {true, {625, 403, 936, h - 419}}, {true, {0, 42, 625, h - 58}}, {true, {625, 41, 828, 362}}, false},
        // View 3 asked for directly shows the scroll bar on any screen.
        {3, 1280, {true, {625, 403, 936, h - 419}}, {true, {0, 42, 625, h - 58}}, {true, {625, 41, 828, 362}}, true},
        {3, 2560, {true, {625, 403, 936, h - 419}}, {true, {0, 42, 625, h - 58}}, {true, {625, 41, 828, 362}}, true},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "view " << c.mode << " on " << c.screen);
        Q_Declar::ScreenRes = c.screen;
        w->Switch_Mode(1);  // the combo views are reached from combo mode
        w->Switch_Mode(c.mode);
        const auto check = [](QWidget* panel, const Shown& s, const char* what) {
            EXPECT_EQ(panel->isVisible(), s.visible) << what;
            if (s.visible)
                EXPECT_EQ(panel->geometry(), s.geometry) << what;
            else
                EXPECT_EQ(panel->x(), s.geometry.x()) << what;
        };
        check(w->PRGX, c.program, "program banks");
        check(w->CRGX, c.combo, "combo banks");
        check(w->CBEdit, c.editor, "combo editor");
        EXPECT_EQ(w->ScrollP->isVisible(), c.scrollBar);
        EXPECT_EQ(w->ScrollP->geometry(), QRect(0, h - 14, w->Content()->width(), 14));
    }
}

TEST_F(ViewTest, TheWindowGrowsToShowThePanelsOfTheViewWithinTheScreen)
{
    const int around = w->width() - w->Content()->width();
    w->resize(1005, w->height());  // the layout's width
    QApplication::processEvents();
    struct Step {
        int mode, screen, width;
    };
    const Step steps[] = {
        {0, 1920, 1005},       // the program banks fit
        {1, 1920, 1005},       // so do the combo banks
        {2, 1920, 625 + 936},  // combo banks, combo editor and program banks side by side
        {0, 1920, 625 + 936},  // never narrower again
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << "view " << step.mode);
        Q_Declar::ScreenRes = step.screen;
        w->Switch_Mode(step.mode);
        QApplication::processEvents();
        EXPECT_EQ(w->Content()->width(), step.width);
        EXPECT_EQ(w->ScrollP->width(), step.width);
        if (step.mode == 2) Screenshot::Take(w, "main_window_combo_editor_grown");
    }

    // On a screen narrower than the view, as wide as the screen allows.
    w->resize(1005 + around, w->height());
    QApplication::processEvents();
    Q_Declar::ScreenRes = 1280;
    w->Switch_Mode(1);
    w->Switch_Mode(3);
    QApplication::processEvents();
    EXPECT_EQ(w->frameGeometry().width(), 1280);
    EXPECT_GE(w->frameGeometry().left(), w->screen()->availableGeometry().left());
}

TEST_F(ViewTest, ResizingChangesOnlyTheBankPanelsHeights)
{
    w->Switch_Mode(1);
    w->Switch_Mode(3);
    for (const int height : {600, 900}) {
        w->resize(1200, height + (w->height() - w->Content()->height()));
        QApplication::processEvents();
        ASSERT_EQ(w->Content()->height(), height);
        EXPECT_EQ(w->PRGX->geometry(), QRect(625, 403, 936, height - 419));
        EXPECT_EQ(w->CRGX->geometry(), QRect(0, 42, 625, height - 58));
        EXPECT_EQ(w->CBEdit->geometry(), QRect(625, 41, 828, 362));
        EXPECT_EQ(w->ScrollP->geometry(), QRect(0, height - 14, 1200, 14));
        // The program lists reach the panel's bottom edge.
        EXPECT_EQ(w->PRGX->PrgGrd[0]->height(), height - 419 - 35);
    }
}

// EDIT COMBO on a screen too narrow for the combo banks beside the combo editor shows the editor
// without them. While it holds no combo its notice, which sends the user to the combo banks,
// names the way there, and that way leads there.
TEST_F(ViewTest, TheComboEditorsNoticeNamesTheWayToTheComboBanksItSendsTheUserTo)
{
    Q_Declar::ScreenRes = 1366;
    w->ToolBr[1]->click();  // combo mode: the combo banks
    ASSERT_TRUE(w->CRGX->isVisible());
    w->CRGX->PRBEDITPC_Click();  // EDIT COMBO
    ASSERT_FALSE(w->CRGX->isVisible());
    ASSERT_TRUE(w->CBEdit->NotReceived->isVisible());
    const QString notice = w->CBEdit->NotReceived->text();
    EXPECT_TRUE(notice.contains("Choose one in the Combo Banks")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("the " + w->ToolBr[1]->text() + " button of the tool bar")) << notice.toStdString();
    Screenshot::Take(w, "combo_editor_alone_without_combo");
    w->ToolBr[1]->click();
    EXPECT_TRUE(w->CRGX->isVisible());
}

TEST_F(ViewTest, TheScrollBarChoosesBetweenTheTwoComboEditorViews)
{
    w->Switch_Mode(1);
    w->ScrollP->setValue(3);
    EXPECT_FALSE(w->CRGX->isVisible());
    EXPECT_EQ(w->CBEdit->pos(), QPoint(0, 41));
    EXPECT_FALSE(w->ScrollP->isVisible());
    w->ScrollP_ValueChanged(2);
    EXPECT_TRUE(w->CRGX->isVisible());
    EXPECT_EQ(w->CBEdit->pos(), QPoint(625, 41));
    EXPECT_TRUE(w->ScrollP->isVisible());
}

TEST_F(ViewTest, OtherModesChangeNoPanelAndViewThreeFirstKeepsTheComboBanksLayoutTop)
{
    // Straight from view 0 (no view 1 before): the combo banks keep the layout's top edge.
    w->Switch_Mode(3);
    EXPECT_EQ(w->CRGX->pos(), QPoint(0, 439));
    w->Switch_Mode(0);
    const QRect program = w->PRGX->geometry(), combo = w->CRGX->geometry(), editor = w->CBEdit->geometry();
    for (const int mode : {4, -1}) {
        w->Switch_Mode(mode);
        EXPECT_EQ(w->PRGX->geometry(), program);
        EXPECT_EQ(w->CRGX->geometry(), combo);
        EXPECT_EQ(w->CBEdit->geometry(), editor);
        EXPECT_TRUE(w->PRGX->isVisible());
        EXPECT_FALSE(w->CRGX->isVisible());
    }
}

}  // namespace
