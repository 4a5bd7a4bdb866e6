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
    // Rows outside 0-3 and columns outside 0-40 are ignored.
    void SetCell(int row, int col, const std::string& text, bool refresh);
    void PaintMe(bool refresh);
    int FindRoW(int y) const;
    int FindCol(int x) const;

signals:
    void Click(int row, int col);

protected:
    bool Event_MouseDown(int x, int y) override;
    void Event_Paint(QPainter& g) override;

private:
    int PaintedRows() const;
    int PaintedCols() const;
    QImage BUFF;
};
