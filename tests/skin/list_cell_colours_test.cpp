// List cell colours of the self-painting lists, in the light and the dark appearance.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPalette>

#include "skin/additions_module.h"

namespace {

class ListCellColoursTest : public ::testing::Test
{
protected:
    void SetUp() override { saved_ = QApplication::palette(); }
    void TearDown() override { QApplication::setPalette(saved_); }

    static void Appearance(bool dark)
    {
        QPalette p;
        p.setColor(QPalette::Window, dark ? QColor(30, 30, 30) : QColor(236, 236, 236));
        p.setColor(QPalette::WindowText, dark ? QColor(230, 230, 230) : QColor(10, 10, 10));
        QApplication::setPalette(p);
    }
    // The pen Lib_CellText leaves, starting from a marker colour.
    static QColor TextPen(int row, int selected, int column)
    {
        QImage img(4, 4, QImage::Format_RGB32);
        QPainter g(&img);
        g.setPen(QColor(1, 2, 3));
        Additions_Module::Lib_CellText(g, row, selected, column);
        return g.pen().color();
    }
    // A red cell after Lib_CellBack painted it.
    static QImage CellBack()
    {
        QImage cell(10, 6, QImage::Format_RGB32);
        cell.fill(Qt::red);
        QPainter g(&cell);
        Additions_Module::Lib_CellBack(g, 10, 6);
        g.end();
        return cell;
    }
    QPalette saved_;
};

TEST_F(ListCellColoursTest, LightAppearanceColumnsAndSelectedRow)
{
    Appearance(false);
    ASSERT_FALSE(Additions_Module::IsDarkAppearance());
    const QColor marker(1, 2, 3);
    const struct {
        int row, selected, column;
        QColor expected;
    } cases[] = {
        {3, 3, 0, Qt::black},        {3, 3, 1, Qt::black},         {3, 3, 3, Qt::black},
        {4, 3, 0, QColor(0xD3A412)}, {4, 3, 1, Qt::white},         {4, 3, 2, QColor(0x6098D7)},
        {4, 3, 3, marker},           {0, -1, 0, QColor(0xD3A412)}, {7, -1, 1, Qt::white},
    };
    for (const auto& c : cases) EXPECT_EQ(TextPen(c.row, c.selected, c.column), c.expected) << c.row << "," << c.column;

    const QImage cell = CellBack();
    EXPECT_EQ(cell.pixel(0, 0), QColor(Qt::black).rgb());
    EXPECT_EQ(cell.pixel(9, 5), QColor(Qt::black).rgb());
}

TEST_F(ListCellColoursTest, DarkAppearanceIgnoresSelectionAndKeepsTheBackground)
{
    Appearance(true);
    ASSERT_TRUE(Additions_Module::IsDarkAppearance());
    const QColor marker(1, 2, 3);
    const struct {
        int row, selected, column;
        QColor expected;
    } cases[] = {
        {3, 3, 0, QColor(0xB58B0F)}, {4, 3, 0, QColor(0xB58B0F)}, {3, 3, 1, marker},
        {3, 3, 2, QColor(0x6098D7)}, {4, 3, 3, QColor(0x6098D7)}, {4, 3, 4, marker},
    };
    for (const auto& c : cases) EXPECT_EQ(TextPen(c.row, c.selected, c.column), c.expected) << c.row << "," << c.column;

    const QImage cell = CellBack();
    EXPECT_EQ(cell.pixel(5, 3), QColor(Qt::red).rgb());
}

}  // namespace
