// SendList: the program lists with a "Send" column (phantom grid, factory lists, snapshots): rows
// painted dark with coloured texts, the send mark, and clicks the window may consume.
#pragma once
#include <QStyledItemDelegate>
#include <functional>

#include "controls/listbox.h"

class SendList : public Listbox
{
    Q_OBJECT
public:
    SendList(QWidget* parent, const QStringList& headings, int sendColumn);

    // Runs for every press on a row (row, column, contextual); true consumes it: the list neither
    // selects nor edits. A contextual press then opens ContextMenu.
    std::function<bool(int row, int column, bool contextual)> CellClick;
    // Builds and runs the context menu at a screen position.
    std::function<void(const QPoint& globalPos)> ContextMenu;
    // Whether a dragged item may be dropped on the list (unset: the list takes no drops), and what
    // an accepted drop does.
    std::function<bool(const QMimeData* item)> AcceptsDrop;
    std::function<void(const QMimeData* item)> DropObject;
    // Rows from this index on draw no send mark (-1: every row has it).
    std::function<int()> SendRowsEnd;

    int SendColumn() const { return sendColumn_; }
    // Every row filled alike (#242424) with white text: the bank list.
    bool UniformRows = false;

    // Makes the name cell (row, column) editable and opens its editor; Plain ends that.
    void EditCell(int row, int column);
    void PlainCell(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int sendColumn_;
};

// Fills and text colours of a SendList (none in dark mode but the column colours), and the send
// mark "SendPh_up.png" 2 pixels in from the send cell's corner.
class SendListPainter : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The text colour of a cell (invalid: the list's own).
    static QColor TextColour(bool selected, int column, bool dark);
    // The fill of a row outside dark mode.
    static QColor RowFill(int row);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
