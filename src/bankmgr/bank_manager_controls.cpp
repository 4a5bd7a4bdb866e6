// The bank manager's control classes: labels that take drops and presses, lists that drag and drop programs.
#include "bankmgr/bank_manager_controls.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "controls/control_drawing.h"
#include "core/bank_manager_state.h"

std::string AcceptedTag(const QMimeData* item, const std::function<bool(const std::string&)>& accepts)
{
    const std::string tag = New_Declarations::DragTag(item);
    if (tag.empty() || (accepts && !accepts(tag))) return {};
    return tag;
}

bool AcceptDropAsCopy(QDropEvent* event, bool taken)
{
    if (!taken) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

namespace {

// Accepts a drag event as a copy when the target takes its item; true then.
bool AcceptIfTaken(QDropEvent* event, const std::function<bool(const std::string&)>& accepts)
{
    return AcceptDropAsCopy(event, !AcceptedTag(event->mimeData(), accepts).empty());
}

}  // namespace

MBankCatN::MBankCatN(int index, QWidget* parent) : QLabel(parent), Index(index)
{
    setObjectName("CatN");
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void MBankCatN::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(Index);
    event->accept();
}

void MBankCatN::contextMenuEvent(QContextMenuEvent* event)
{
    emit ContextualMenu(Index);
    event->accept();
}

void MBankCatN::enterEvent(QEnterEvent* event)
{
    emit MouseEnter(Index);
    QLabel::enterEvent(event);
}

void MBankCatN::leaveEvent(QEvent* event)
{
    emit MouseExit(Index);
    QLabel::leaveEvent(event);
}

void MBankCatN::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptIfTaken(event, accepts);
}

void MBankCatN::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptIfTaken(event, accepts);
}

void MBankCatN::dropEvent(QDropEvent* event)
{
    if (AcceptIfTaken(event, accepts)) emit DropObject(Index, event->mimeData());
}

MBankCatNu::MBankCatNu(int index, QWidget* parent) : QLabel(parent), Index(index)
{
    setObjectName("CatNu");
}

void MBankCatNu::mousePressEvent(QMouseEvent* event)
{
    emit MouseDown(Index);
    event->accept();
}

MBankList::MBankList(QWidget* parent) : List_BoxClass(parent, 2)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setDropIndicatorShown(false);
    setDragDropOverwriteMode(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (!pressing_) emit Chosen();
    });
}

std::vector<int> MBankList::SelectedRows() const
{
    std::vector<int> rows;
    if (!selectionModel()) return rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int MBankList::SelCount() const
{
    return selectionModel() ? static_cast<int>(selectionModel()->selectedRows().size()) : 0;
}

int MBankList::FirstSelected() const
{
    const std::vector<int> rows = SelectedRows();
    return rows.empty() ? -1 : rows.front();
}

void MBankList::SetColumnWidths(const std::string& widths)
{
    int column = 0;
    std::size_t at = 0;
    while (at <= widths.size() && column < columnCount()) {
        const std::size_t comma = std::min(widths.find(',', at), widths.size());
        setColumnWidth(column++, std::max(0, std::atoi(widths.substr(at, comma - at).c_str())));
        at = comma + 1;
    }
}

void MBankList::startDrag(Qt::DropActions)
{
    if (!dragRow) return;
    QMimeData* item = dragRow(currentIndex().isValid() ? currentIndex().row() : FirstSelected());
    if (!item) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(item);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
}

void MBankList::mousePressEvent(QMouseEvent* event)
{
    // The gesture is known before the press selects anything: a selection the press makes is
    // not complete until the release shows it was no drag. A press on a row of several selected
    // ones keeps them for a drag; a release without one selects that row alone.
    const QModelIndex at = indexAt(event->position().toPoint());
    pressing_ = true;
    pressedRow_ = -1;
    gesture_ = event->button() == Qt::LeftButton && at.isValid() ? Gesture::Pressed : Gesture::None;
    pressedAt_ = event->position().toPoint();
    List_BoxClass::mousePressEvent(event);
    if (gesture_ == Gesture::Pressed && selectionModel() && selectionModel()->isSelected(at)) pressedRow_ = at.row();
}

void MBankList::mouseMoveEvent(QMouseEvent* event)
{
    if (gesture_ != Gesture::None && !(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere (a drag that ended in another window took it).
        gesture_ = Gesture::None;
        pressedRow_ = -1;
        setState(NoState);
    }
    if (event->buttons() == Qt::NoButton) pressing_ = false;
    if (gesture_ == Gesture::None) {
        List_BoxClass::mouseMoveEvent(event);
        return;
    }
    // A move from a pressed row drags the selected rows, once; it never sweeps a selection
    // (which would scroll the list along with the pointer), not even after a drag that did not
    // start.
    event->accept();
    if (gesture_ != Gesture::Pressed || pressedRow_ < 0) return;
    if ((event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
    gesture_ = Gesture::Dragged;
    startDrag(Qt::CopyAction);
    setState(NoState);
    stopAutoScroll();
}

void MBankList::mouseReleaseEvent(QMouseEvent* event)
{
    const Gesture gesture = gesture_;
    pressedRow_ = -1;
    if (gesture == Gesture::Dragged) {
        // The rows stay selected as they were dragged; nothing was chosen.
        gesture_ = Gesture::None;
        pressing_ = false;
        setState(NoState);
        event->accept();
        return;
    }
    // The release may still change the selection (one row of several clicked): still part of the press.
    List_BoxClass::mouseReleaseEvent(event);
    gesture_ = Gesture::None;
    pressing_ = false;
    if (gesture == Gesture::Pressed && event->button() == Qt::LeftButton) emit Chosen();
}

void MBankList::updateGeometries()
{
    List_BoxClass::updateGeometries();
    // Columns beyond the list's width stay out of view.
    horizontalScrollBar()->setRange(0, 0);
}

void MBankList::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptIfTaken(event, accepts);
}

void MBankList::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptIfTaken(event, accepts);
}

void MBankList::dropEvent(QDropEvent* event)
{
    if (AcceptIfTaken(event, accepts)) emit DropObject(event->mimeData(), indexAt(event->position().toPoint()).row());
}

void MBankList::keyPressEvent(QKeyEvent* event)
{
    // Typed characters play the computer-keyboard piano; navigation and shortcuts stay with the list.
    const QString text = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    if (!shortcut && !text.isEmpty() && text.at(0).isPrint()) {
        emit KeyTyped(event);
        return;
    }
    List_BoxClass::keyPressEvent(event);
}

MBankCanvas::MBankCanvas(QWidget* parent) : QWidget(parent) {}

void MBankCanvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    if (paint) paint(g);
}

void MBankCanvas::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (mouseDown) mouseDown(event->position().toPoint().x(), event->position().toPoint().y());
    QWidget::mousePressEvent(event);
}

MBankMarker::MBankMarker(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MBankMarker::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const QImage& marker = ControlDraw::Skin("libarr.png");
    g.drawImage(0, 0, marker);
}
