// Listbox: a table of text cells with single-row selection.
#include "controls/listbox.h"

#include <QHeaderView>
#include <QScrollBar>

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

bool Listbox::LabelAndName(int row, std::string& label, std::string& name) const
{
    if (row < 0 || row >= rowCount()) return false;
    label = Cell(row, 0);
    name = Cell(row, 1);
    return true;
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

namespace {
constexpr int kTagRole = Qt::UserRole + 1;
}

void Listbox::SetRowPicture(int row, const QImage& picture)
{
    if (row < 0 || row >= rowCount() || columnCount() < 1) return;
    if (!item(row, 0)) setItem(row, 0, new QTableWidgetItem);
    item(row, 0)->setData(Qt::DecorationRole, picture);
}

QImage Listbox::RowPicture(int row) const
{
    const QTableWidgetItem* it = row >= 0 && row < rowCount() ? item(row, 0) : nullptr;
    return it ? it->data(Qt::DecorationRole).value<QImage>() : QImage();
}

void Listbox::SetCellTag(int row, int column, int tag)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    if (!item(row, column)) setItem(row, column, new QTableWidgetItem);
    item(row, column)->setData(kTagRole, tag);
}

int Listbox::CellTag(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return -1;
    const QTableWidgetItem* it = item(row, column);
    const QVariant tag = it ? it->data(kTagRole) : QVariant();
    return tag.isValid() ? tag.toInt() : -1;
}

int Listbox::ListIndex() const
{
    const auto rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
    return rows.isEmpty() ? -1 : rows.first().row();
}

void Listbox::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QScrollBar* sideways = horizontalScrollBar();
    const int kept = sideways->value();
    QTableWidget::scrollTo(index, hint);
    sideways->setValue(kept);
}

void Listbox::SetListIndex(int row)
{
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    selectRow(row);
}
