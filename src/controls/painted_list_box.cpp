// List_BoxClass: the painted list box's open step and cell painting.
#include "controls/painted_list_box.h"

#include <QHeaderView>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/control_drawing.h"

using namespace ControlDraw;

List_BoxClass::List_BoxClass(QWidget* parent, int columns) : Listbox(parent, columns)
{
    setItemDelegate(new ListCellPainter(this));
    // The area below the last row is black.
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Base, Hex(0x000000));
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
}

void List_BoxClass::Open()
{
    if (opened_) return;
    opened_ = true;
    emit OpenMe(Index);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFont(CaptionFont(kTextSize));
}

void List_BoxClass::showEvent(QShowEvent* event)
{
    Open();
    Listbox::showEvent(event);
}

void List_BoxClass::RefreshMe()
{
    SetColumnCount(2);
    SetColumnCount(1);
}

QColor List_BoxClass::TextColour(int row, int selectedRow, int column)
{
    if (row == selectedRow) return Hex(0xFFFFEE);
    switch (column) {
        case 0:
            return Hex(0xD3A412);
        case 1:
            return Hex(0xFFFFFF);
        case 2:
            return Hex(0x6098D7);
        default:
            return {};
    }
}

void ListCellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* list = qobject_cast<const List_BoxClass*>(parent());
    const QRect cell = option.rect;
    painter->save();
    painter->setClipRect(cell);
    // The left 240 pixels of the LCD picture, one row high, stretched into the cell.
    const QImage& lcd = Skin("MoLCD.bmp");
    if (lcd.isNull())
        painter->fillRect(cell, Hex(0x000000));
    else
        painter->drawImage(cell, lcd, QRect(0, 0, 240, cell.height()));
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        QColor highlight = option.palette.color(QPalette::Highlight);
        highlight.setAlpha(150);
        painter->fillRect(cell, highlight);
    }
    // A row picture sits at the row's left, centred in the row's height.
    const QVariant picture = index.data(Qt::DecorationRole);
    if (picture.canConvert<QImage>()) {
        const QImage img = picture.value<QImage>();
        if (!img.isNull())
            painter->drawImage(QPoint(cell.left(), cell.top() + (cell.height() - img.height()) / 2), img);
    }
    const int selectedRow = list ? list->ListIndex() : -1;
    QColor colour = List_BoxClass::TextColour(index.row(), selectedRow, index.column());
    if (!colour.isValid()) colour = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    painter->setPen(colour);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect textRect = cell.adjusted(3, 0, -2, 0);
    const QFont& font = option.font;
    painter->setFont(font);
    // The text's width is measured once: a text that fits is drawn as it is (eliding it would only
    // measure it again), and only one that does not is narrowed or cut.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    const int needed = qRound(advance);
    const auto fitted = [&](int width) {
        return advance <= width && !text.contains(QChar(0x9C))
                   ? text
                   : QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    };
    if (list && list->FitText && needed > textRect.width() && textRect.width() > 0) {
        // Narrowed to the cell (down to half its width), so the whole text shows on one line
        // whatever the font; only what is still too wide is cut.
        const qreal scale = std::max(0.5, qreal(textRect.width()) / needed);
        painter->translate(textRect.left(), 0);
        painter->scale(scale, 1.0);
        const QRect wide(0, textRect.top(), int(std::ceil(textRect.width() / scale)) + 1, textRect.height());
        painter->drawText(wide, Qt::AlignLeft | Qt::AlignVCenter, fitted(wide.width()));
    } else {
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, fitted(textRect.width()));
    }
    painter->restore();
}
