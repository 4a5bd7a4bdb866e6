// GridClass: the combo editor's voice grid: cell layout, selection colours,
// hit tests and Click on every press.
#include "controls/combo_grid.h"

#include <gtest/gtest.h>

#include "control_test_support.h"

using namespace ControlTest;

namespace {
constexpr QRgb kGround = 0xFF1E376D, kSelBack = 0xFF6B6B6B, kBack = 0xFF000000;

// The combo editor's grid, initialised as the editor does it.
void SetUpAsTheComboEditor(GridClass& grid)
{
    grid.resize(790, 80);
    grid.Rows = 4;
    grid.RowHeight = 20;
    grid.Cols = 33;
    grid.BackColor = QColor(0, 0, 0);
    grid.ForeColor = QColor(255, 255, 255);
    grid.BackSelColor = QColor(0x6B, 0x6B, 0x6B);
    grid.ForeSelColor = QColor(255, 255, 255);
    // The combo editor's column widths: even columns from 4 on are hidden.
    const int widths[] = {16, 16, 28, 126, 0,  28, 0,  42, 0,  56, 0,  26, 0,  26, 0,  60, 0,
                          68, 0,  84, 0,   30, 0,  26, 0,  38, 0,  38, 0,  37, 0,  37, 0};
    for (int c = 0; c < 33; ++c) grid.ColWidth[static_cast<std::size_t>(c)] = widths[c];
    for (int r = 0; r < 4; ++r) grid.Cell[static_cast<std::size_t>(r)][0] = std::to_string(r + 1) + ".";
    grid.Initialize();
}

class ComboGrid : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetEditor();
        SetUpAsTheComboEditor(grid);
        Record(log, &grid, &GridClass::Click, "click");
    }
    GridClass grid;
    EventLog log;
};
}  // namespace

TEST_F(ComboGrid, ColumnsFollowTheirWidthsAndHiddenOnesTakeNoRoom)
{
    EXPECT_EQ(grid.CellLeft[1], 16);
    EXPECT_EQ(grid.CellLeft[4], 186);
    EXPECT_EQ(grid.CellLeft[5], 186);
    EXPECT_EQ(grid.CellLeft[7], 214);
    EXPECT_EQ(grid.CellLeft[33], 186 + 28 + 42 + 56 + 26 + 26 + 60 + 68 + 84 + 30 + 26 + 38 + 38 + 37 + 37);
    grid.SetCell(1, 4, "hidden", true);
    EXPECT_EQ(grid.Cell[1][4], "");
}

TEST_F(ComboGrid, SelectedRowInSelectionColoursOnTheGround)
{
    const QImage img = Render(&grid);
    // Column 5 (x 186-213): rounded cells 27 wide and 18 high, gaps in the ground colour.
    EXPECT_EQ(At(img, 200, 9), kSelBack);
    EXPECT_EQ(At(img, 200, 29), kBack);
    EXPECT_EQ(At(img, 213, 9), kGround);
    EXPECT_EQ(At(img, 200, 19), kGround);
    EXPECT_EQ(At(img, 8, 79), kGround) << "column 0 has no cell background";

    grid.Row = 2;  // through the property: nothing changes until the next paint of the cells
    EXPECT_EQ(At(Render(&grid), 200, 9), kSelBack);
    grid.PaintMe(true);
    const QImage after = Render(&grid);
    EXPECT_EQ(At(after, 200, 9), kBack);
    EXPECT_EQ(At(after, 200, 49), kSelBack);
}

TEST_F(ComboGrid, PressSelectsItsRowAndAlwaysClicks)
{
    Press(&grid, 200, 75);
    Press(&grid, 200, 500);  // below the last row: row 3
    Press(&grid, 186, 5);    // first pixel column of a cell: the column stays
    Press(&grid, 785, 5);    // right of the last column
    Press(&grid, 20, 25);
    Press(&grid, 170, -10);
    EXPECT_EQ(log, (EventLog{"click 3 5", "click 3 5", "click 0 5", "click 0 5", "click 1 1", "click 0 3"}));
    EXPECT_EQ(At(Render(&grid), 200, 9), kSelBack);
    Drag(&grid, 400, 60);  // presses start no drag
    EXPECT_EQ(grid.Row, 0);
}

TEST_F(ComboGrid, CellTextsAreDrawnAndRowLabelsNeverOverprint)
{
    auto whiteIn = [](const QImage& img, QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixel(x, y) == 0xFFFFFFFFu) return true;
        return false;
    };
    const QRect label(0, 20, 16, 20);
    EXPECT_TRUE(whiteIn(Render(&grid), label));
    grid.SetCell(1, 0, "", true);
    grid.reDraw();
    EXPECT_FALSE(whiteIn(Render(&grid), label)) << "the old label is cleared";
    EXPECT_EQ(grid.Cell[1][0], "");

    grid.SetCell(2, 7, "MM", true);
    EXPECT_EQ(grid.Cell[2][7], "MM");
    EXPECT_TRUE(whiteIn(Render(&grid), QRect(214, 40, 41, 18)));
    grid.SetCell(9, 7, "x", true);  // outside the grid: ignored
    grid.SetCell(0, 41, "x", true);
}

// A grid is told far more than it is painted (a received combo sets every cell of every row, the
// cells redrawn after each): what changed is drawn once, as the grid is painted, with the texts
// told last; a grid that is not painted draws nothing.
TEST_F(ComboGrid, ChangedCellsAreDrawnOnceWhenPaintedWithTheLastTexts)
{
    for (int round = 0; round < 16; ++round) {
        for (int r = 0; r < 4; ++r) {
            grid.SetCell(r, 3, "NAME " + std::to_string(round), false);
            grid.SetCell(r, 7, std::to_string(round * 10 + r), true);
            grid.PaintMe(true);
        }
    }
    EXPECT_EQ(grid.CellsDrawn(), 0) << "a grid never painted draws no cell";

    const QImage shown = Render(&grid);
    // Every cell of the 4 rows in the 18 columns that have a width, once.
    EXPECT_EQ(grid.CellsDrawn(), 4 * 18);
    GridClass told;
    SetUpAsTheComboEditor(told);
    for (int r = 0; r < 4; ++r) {
        told.SetCell(r, 3, "NAME 15", false);
        told.SetCell(r, 7, std::to_string(150 + r), false);
    }
    EXPECT_EQ(shown, Render(&told)) << "the grid shows the texts told last";

    Render(&grid);
    EXPECT_EQ(grid.CellsDrawn(), 4 * 18) << "nothing changed, nothing drawn again";
    grid.SetCell(2, 7, "77", true);
    EXPECT_NE(Render(&grid), shown);
    EXPECT_EQ(grid.CellsDrawn(), 4 * 18 + 1);
}
