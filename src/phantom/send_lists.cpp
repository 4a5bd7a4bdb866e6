// SendList: press handling, in-place name editing and painting of the lists with a "Send" column.
#include "phantom/send_lists.h"

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include "bankmgr/bank_manager_controls.h"
#include "controls/control_drawing.h"
#include "skin/skin_pictures.h"

SendList::SendList(QWidget* parent, const QStringList& headings, int sendColumn)
    : Listbox(parent, static_cast<int>(headings.size())), sendColumn_(sendColumn)
{
    setHorizontalHeaderLabels(headings);
    horizontalHeader()->setVisible(true);
    horizontalHeader()->setSectionsClickable(false);  // headings never sort
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(22);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new SendListPainter(this));
    // The area below the last row is as dark as the rows.
    if (!ControlDraw::IsDarkMode()) {
        QPalette look = palette();
        look.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
        setPalette(look);
    }
}

void SendList::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    const bool contextual = event->button() == Qt::RightButton ||
                            (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
    if (at.isValid() && CellClick && CellClick(at.row(), at.column(), contextual)) {
        if (contextual && ContextMenu) ContextMenu(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    if (contextual) {
        if (ContextMenu && at.isValid()) ContextMenu(event->globalPosition().toPoint());
        event->accept();
        return;
    }
    Listbox::mousePressEvent(event);
}

void SendList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The double-click itself is the window's (itemDoubleClicked); no editor opens on its own.
    Listbox::mouseDoubleClickEvent(event);
}

void SendList::EditCell(int row, int column)
{
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        SetCell(row, column, "");
        cell = item(row, column);
    }
    if (!cell) return;
    cell->setFlags(cell->flags() | Qt::ItemIsEditable);
    editItem(cell);
}

void SendList::PlainCell(int row, int column)
{
    if (QTableWidgetItem* cell = item(row, column)) cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
}

QColor SendListPainter::RowFill(int row)
{
    return row % 2 == 0 ? QColor(0x35, 0x35, 0x35) : QColor(0x24, 0x24, 0x24);
}

QColor SendListPainter::TextColour(bool selected, int column, bool dark)
{
    if (!dark && selected) return QColor(0, 0, 0);
    if (column == 0) return QColor(0xEE, 0xC1, 0x39);
    if (column == 2) return QColor(0x60, 0x98, 0xD7);
    if (!dark && column == 1) return QColor(0xFF, 0xFF, 0xFF);
    return {};
}

void SendListPainter::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* list = qobject_cast<const SendList*>(parent());
    const bool dark = ControlDraw::IsDarkMode();
    const bool selected = option->state & QStyle::State_Selected;
    QColor text = TextColour(selected, index.column(), dark);
    if (list && list->UniformRows) text = dark ? QColor() : QColor(0xFF, 0xFF, 0xFF);
    if (text.isValid()) {
        option->palette.setColor(QPalette::Text, text);
        option->palette.setColor(QPalette::HighlightedText, text);
    }
}

void SendListPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* list = qobject_cast<const SendList*>(parent());
    const bool dark = ControlDraw::IsDarkMode();
    // The background first: the row's fill and the send mark; the selection highlight and the
    // cell's text ("->" in the send column) are drawn over it.
    if (!dark)
        painter->fillRect(option.rect, list && list->UniformRows ? QColor(0x24, 0x24, 0x24) : RowFill(index.row()));
    if (list && index.column() == list->SendColumn()) {
        const int end = list->SendRowsEnd ? list->SendRowsEnd() : -1;
        if (end < 0 || index.row() < end) {
            const QImage& mark = SkinPictures::Get("SendPh_up.png");
            if (!mark.isNull()) painter->drawImage(option.rect.topLeft() + QPoint(2, 2), mark);
        }
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

namespace {

bool TakeDrop(QDropEvent* event, const std::function<bool(const QMimeData*)>& accepts)
{
    return AcceptDropAsCopy(event, accepts && accepts(event->mimeData()));
}

}  // namespace

void SendList::dragEnterEvent(QDragEnterEvent* event)
{
    TakeDrop(event, AcceptsDrop);
}

void SendList::dragMoveEvent(QDragMoveEvent* event)
{
    TakeDrop(event, AcceptsDrop);
}

void SendList::dropEvent(QDropEvent* event)
{
    if (TakeDrop(event, AcceptsDrop) && DropObject) DropObject(event->mimeData());
}
