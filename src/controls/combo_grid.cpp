// GridClass: cell layout, cell painting and the row/column hit tests.
#include "controls/combo_grid.h"

#include <QPainter>
#include <algorithm>

#include "controls/control_drawing.h"

using namespace ControlDraw;

namespace {
const QColor kGround = ControlDraw::Hex(0x1E376D);
}

GridClass::GridClass(QWidget* parent) : CanvasControl(parent) {}

int GridClass::PaintedRows() const
{
    return std::clamp(Rows, 0, kRows);
}
int GridClass::PaintedCols() const
{
    return std::clamp(Cols, 0, kCols - 1);
}

void GridClass::Initialize()
{
    BUFF = NewPicture(width(), height(), kGround);
    for (int i = 1; i <= PaintedCols(); ++i)
        CellLeft[static_cast<std::size_t>(i)] =
            CellLeft[static_cast<std::size_t>(i - 1)] + ColWidth[static_cast<std::size_t>(i - 1)];
    PaintMe(false);
}

void GridClass::SetCell(int row, int col, const std::string& text, bool refresh)
{
    if (row < 0 || row >= kRows || col < 0 || col >= kCols) return;
    const auto c = static_cast<std::size_t>(col);
    if (ColWidth[c] == 0) return;  // hidden column
    Cell[static_cast<std::size_t>(row)][c] = text;
    changed_[static_cast<std::size_t>(row)][c] = true;
    anyChanged_ = true;
    if (refresh) reDrawRect(CellLeft[c], 0, ColWidth[c], height(), false);
}

void GridClass::PaintMe(bool refresh)
{
    for (int c = 0; c < PaintedCols(); ++c)
        for (int r = 0; r < PaintedRows(); ++r)
            if (ColWidth[static_cast<std::size_t>(c)] != 0)
                changed_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = true;
    anyChanged_ = true;
    if (refresh) reDraw(false);
}

void GridClass::DrawChangedCells()
{
    if (!anyChanged_ || BUFF.isNull()) return;  // not initialised yet: nothing to draw into
    anyChanged_ = false;
    QPainter bgh(&BUFF);
    bgh.setFont(CaptionFont(12));
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            bool& changed = changed_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (!changed) continue;
            changed = false;
            DrawCell(bgh, r, c);
        }
    }
}

void GridClass::DrawCell(QPainter& bgh, int row, int col)
{
    ++cellsDrawn_;
    const auto c = static_cast<std::size_t>(col);
    const std::string& text = Cell[static_cast<std::size_t>(row)][c];
    const int top = row * RowHeight;
    if (col == 0) {
        // The row label is drawn on a cleared cell, so a changed text never overprints.
        FillRect(bgh, CellLeft[0], top, ColWidth[0], RowHeight, kGround);
        bgh.setPen(ForeColor);
        Text(bgh, CellLeft[0] + 2, top + 13, text);
        return;
    }
    const bool selected = row == Row;
    FillRoundRect(bgh, CellLeft[c], top, ColWidth[c] - 1, RowHeight - 2, 3, 3, selected ? BackSelColor : BackColor);
    bgh.setPen(selected ? ForeSelColor : ForeColor);
    Text(bgh, CellLeft[c] + 2, top + 13, text);
}

int GridClass::FindRoW(int y) const
{
    if (RowHeight <= 0) return 0;
    int r = y / RowHeight;
    if (r < 0) r = 0;
    if (r > kRows - 1) r = kRows - 1;
    return r;
}

int GridClass::FindCol(int x) const
{
    int result = Col;
    for (int i = 0; i < PaintedCols(); ++i) {
        const auto c = static_cast<std::size_t>(i);
        if (CellLeft[c] < x && x < CellLeft[c] + ColWidth[c]) result = i;
    }
    return result;
}

bool GridClass::Event_MouseDown(int x, int y)
{
    const int before = Row;
    Row = FindRoW(y);
    Col = FindCol(x);
    if (Row != before) PaintMe(true);
    emit Click(Row, Col);
    return false;
}

void GridClass::Event_Paint(QPainter& g)
{
    DrawChangedCells();
    if (!BUFF.isNull()) g.drawImage(0, 0, BUFF);
}
