// GridClass: the voice grid of the combo editor (up to 4 rows of up to 40 text
// columns, the selected row in selection colours).
#pragma once
#include <QColor>
#include <QImage>
#include <array>
#include <string>

#include "controls/canvas_control.h"

// The owner sets the size, Rows, Cols, RowHeight and ColWidth, then calls
// Initialize once. Texts change through SetCell, or by writing Cell and
// calling PaintMe. Every press selects its row and raises Click(row, col).
// A changed cell is drawn into the grid's picture when the grid is next painted, with the
// selection as it is then: a grid that is not shown (the combo editor of the edition without
// combos, a panel of the other mode) draws nothing, and a run of changes to one cell between
// two paints draws it once.
class GridClass : public CanvasControl
{
    Q_OBJECT
public:
    explicit GridClass(QWidget* parent = nullptr);

    static constexpr int kRows = 4;
    static constexpr int kCols = 41;

    int Row = 0;
    int Rows = 0;
    int Cols = 0;
    std::array<std::array<std::string, kCols>, kRows> Cell;
    int RowHeight = 20;
    std::array<int, kCols> ColWidth{};
    QColor ForeColor = Qt::white;
    QColor BackColor = Qt::black;
    std::array<int, kCols> CellLeft{};
    QColor ForeSelColor = Qt::white;
    QColor BackSelColor = QColor(0x6B, 0x6B, 0x6B);
    int Col = 0;

    void Initialize();
    // Rows outside 0-3 and columns outside 0-40 are ignored. refresh: the grid is painted
    // again (else the cell shows the next time it is).
    void SetCell(int row, int col, const std::string& text, bool refresh);
    // Every cell is drawn again from Cell at the next paint; refresh: the grid is painted again.
    void PaintMe(bool refresh);
    int FindRoW(int y) const;
    int FindCol(int x) const;
    // How many cells were drawn into the grid's picture so far (for the tests).
    int CellsDrawn() const { return cellsDrawn_; }

signals:
    void Click(int row, int col);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_Paint(QPainter& g) override;

private:
    int PaintedRows() const;
    int PaintedCols() const;
    // Draws the cells changed since the last paint into BUFF.
    void DrawChangedCells();
    void DrawCell(QPainter& bgh, int row, int col);
    QImage BUFF;
    std::array<std::array<bool, kCols>, kRows> changed_{};
    bool anyChanged_ = false;
    int cellsDrawn_ = 0;
};
