// The bank manager's own control classes: the category name and count labels, the program
// lists with their program drags and drops, and the painted ground the controls stand on.
#pragma once
#include <QLabel>
#include <QMimeData>
#include <functional>
#include <string>

#include "controls/painted_list_box.h"

// MBANK.CatN: the name label of one library category; takes program drops.
class MBankCatN : public QLabel
{
    Q_OBJECT
public:
    MBankCatN(int index, QWidget* parent);
    const int Index;
    // Which drag items the label takes (by tag); a refused drag shows it cannot be dropped here.
    std::function<bool(const std::string& tag)> accepts;

signals:
    void DropObject(int index, const QMimeData* item);
    void MouseDown(int index);
    void ContextualMenu(int index);
    void MouseEnter(int index);
    void MouseExit(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// MBANK.CatNu: the count label of one library category; a press picks its row for the move arrow.
class MBankCatNu : public QLabel
{
    Q_OBJECT
public:
    MBankCatNu(int index, QWidget* parent);
    const int Index;

signals:
    void MouseDown(int index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The bank list and the library list: several rows selectable, rows dragged out as program
// drags, program drags dropped in; typed keys that the list does not use go to the window.
// A press on any row, selected or not, may start a drag (the press selects it first); a click
// on a row of several selected ones selects that row alone; the list never scrolls sideways,
// its first column always in view. A selection is complete (Chosen) only once the user is done
// with it: a press is followed until its release, and only a left click released without a drag
// completes one; a selection made otherwise (with the keys) is complete at once.
class MBankList : public List_BoxClass
{
    Q_OBJECT
public:
    explicit MBankList(QWidget* parent);

    // Fills the drag buffer for a drag starting at row and returns its drag item, or nullptr
    // when there is nothing to drag.
    std::function<QMimeData*(int row)> dragRow;
    std::function<bool(const std::string& tag)> accepts;

    // The selected rows from the top down.
    std::vector<int> SelectedRows() const;
    int SelCount() const;
    // The lowest selected row, -1 when none.
    int FirstSelected() const;
    // Column widths from a text of comma-separated pixel widths ("60,200,0").
    void SetColumnWidths(const std::string& widths);

signals:
    // A drop the list takes; row is the row under the pointer, -1 below the last row.
    void DropObject(const QMimeData* item, int row);
    void KeyTyped(QKeyEvent* event);
    // The user completed a selection: a left click on a row released without a drag (also on a
    // row selected already), or a selection changed while no press is followed. What acts on a
    // selection (an audition) acts on this, never on the press that may start a drag.
    void Chosen();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void updateGeometries() override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A left press on a row begins a gesture the list follows itself until the release: a
    // click, or a drag once the pointer has gone far enough. Its moves never sweep a selection.
    enum class Gesture { None, Pressed, Dragged };
    Gesture gesture_ = Gesture::None;
    int pressedRow_ = -1;  // the pressed row when selected (only a selected row starts a drag)
    QPoint pressedAt_;
    // From a mouse press on the list until its release: a selection changed meanwhile may still
    // become a drag, and is not complete.
    bool pressing_ = false;
};

// The content area of the bank manager: it paints the window's ground and hands presses
// beside the controls to the window.
class MBankCanvas : public QWidget
{
    Q_OBJECT
public:
    explicit MBankCanvas(QWidget* parent);
    std::function<void(QPainter&)> paint;
    std::function<void(int x, int y)> mouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// MBANK.CatArr: the marker beside the current category.
class MBankMarker : public QWidget
{
    Q_OBJECT
public:
    explicit MBankMarker(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The tag of a drag item when it is this editor's current program drag and the predicate
// takes it; "" otherwise.
std::string AcceptedTag(const QMimeData* item, const std::function<bool(const std::string&)>& accepts);
// Accepts a drag event (enter, move or drop) as a copy when taken, ignores it otherwise; returns taken.
bool AcceptDropAsCopy(QDropEvent* event, bool taken);
