// The list box: a click on a row wider than the list keeps the first column in view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

#include "controls/listbox.h"

namespace {

void Click(Listbox& list, const QPoint& at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, list.viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &press);
    QApplication::sendEvent(list.viewport(), &release);
    // The view brings a clicked cell into view once no double click can follow.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < QApplication::doubleClickInterval() + 200) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(ListboxTest, AClickOnALongRowKeepsTheFirstColumnInView)
{
    // Shaped like MIDI Setup's port lists: a number column, then names wider than the list.
    Listbox list(nullptr, 2);
    list.resize(348, 86);
    list.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list.setColumnWidth(0, 20);
    list.setColumnWidth(1, 350);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < 8; ++i) {
        list.AddRow(std::to_string(i + 1));
        list.SetCell(i, 1, ":" + std::string(50, 'L') + ":port " + std::to_string(i));
    }
    list.show();
    for (int row : {1, 6}) {
        const QRect cell = list.visualRect(list.model()->index(row, 1));
        Click(list, QPoint(cell.left() + 60, cell.center().y()));
        EXPECT_EQ(list.ListIndex(), row);
        EXPECT_EQ(list.horizontalScrollBar()->value(), 0) << row;
        EXPECT_EQ(list.visualRect(list.model()->index(row, 0)).left(), 0) << row;
        // Still brought into view up and down.
        EXPECT_TRUE(list.viewport()->rect().intersects(list.visualRect(list.model()->index(row, 0)))) << row;
    }
}

}  // namespace
