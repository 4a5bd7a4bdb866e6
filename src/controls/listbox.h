// Listbox: the multi-column list used by the editor's windows (rows of text cells,
// one selected row), with the small cell API the windows are written against.
#pragma once
#include <QImage>
#include <QTableWidget>
#include <string>

class Listbox : public QTableWidget
{
    Q_OBJECT
public:
    explicit Listbox(QWidget* parent = nullptr, int columns = 1);

    int ListCount() const { return rowCount(); }
    int ColumnCount() const { return columnCount(); }
    void SetColumnCount(int n) { setColumnCount(n); }
    void AddRow(const std::string& firstCell);
    void DeleteAllRows() { setRowCount(0); }

    // Text of a cell; "" outside the list.
    std::string Cell(int row, int column) const;
    // The first two cells of a row (a bank list's label and name); false outside the list.
    bool LabelAndName(int row, std::string& label, std::string& name) const;
    // Sets a cell's text; rows or columns outside the list are ignored.
    void SetCell(int row, int column, const std::string& text);

    // The picture drawn at a row's left (in its first cell); rows outside the list are ignored,
    // and have no picture.
    void SetRowPicture(int row, const QImage& picture);
    QImage RowPicture(int row) const;
    // A number kept with a cell; -1 when none was set or outside the list.
    void SetCellTag(int row, int column, int tag);
    int CellTag(int row, int column) const;

    // Selected row, -1 when none.
    int ListIndex() const;
    // Selects one row (-1 clears the selection); rows outside the list clear it too.
    void SetListIndex(int row);

    // Brings a row into view by scrolling up or down only: a click on a row wider than the
    // list never scrolls it sideways, so the first column stays in view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
};
