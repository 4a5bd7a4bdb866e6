// Listbox: a table of text cells with single-row selection.
#include "controls/listbox.h"

#include <QHeaderView>

Listbox::Listbox(QWidget* parent, int columns) : QTableWidget(parent)
{
    setColumnCount(columns);
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
}

void Listbox::AddRow(const std::string& firstCell)
{
    const int row = rowCount();
    setRowCount(row + 1);
    SetCell(row, 0, firstCell);
}

std::string Listbox::Cell(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return {};
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text().toStdString() : std::string();
}

void Listbox::SetCell(int row, int column, const std::string& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new QTableWidgetItem;
        setItem(row, column, it);
    }
    it->setText(QString::fromStdString(text));
}

int Listbox::ListIndex() const
{
    const auto rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Listbox::SetListIndex(int row)
{
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    selectRow(row);
}
