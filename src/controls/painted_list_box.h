// List_BoxClass: the list box with the editor's LCD look (picture strip behind
// every cell, black below the last row, text coloured by column).
#pragma once
#include <QColor>
#include <QStyledItemDelegate>

#include "controls/listbox.h"

class List_BoxClass : public Listbox
{
    Q_OBJECT
public:
    explicit List_BoxClass(QWidget* parent = nullptr, int columns = 1);

    int Index = -1;  // member index in the holding window's control array
    // A text wider than its cell is drawn narrower (down to half its width) before it is cut
    // short with an ellipsis; off, it is cut at once.
    bool FitText = false;

    static constexpr int kRowHeight = 22;
    static constexpr int kTextSize = 12;

    // Raises OpenMe, then fixes the row height and font (a handler of OpenMe
    // cannot change them). Runs once; showing the list runs it too.
    void Open();
    bool IsOpen() const { return opened_; }
    void RefreshMe();

    // The colour of a cell's text: the selected row's colour, else by column;
    // an invalid colour for columns that keep the list's default.
    static QColor TextColour(int row, int selectedRow, int column);

signals:
    void OpenMe(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool opened_ = false;
};

// Paints one cell of a List_BoxClass.
class ListCellPainter : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
