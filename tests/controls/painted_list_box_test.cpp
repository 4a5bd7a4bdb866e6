// List_BoxClass: row height and font fixed at open, the picture strip behind the
// cells, black below the rows, and the text colours.
#include "controls/painted_list_box.h"

#include <gtest/gtest.h>

#include <QHeaderView>

#include "control_test_support.h"

using namespace ControlTest;

namespace {
class PaintedListBox : public ::testing::Test
{
protected:
    void SetUp() override { ResetEditor(); }
    SkinFixture skin;
};

int CountColour(const QImage& img, QRect area, QRgb c)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += img.pixel(x, y) == c;
    return n;
}
}  // namespace

TEST_F(PaintedListBox, TextColoursByRowAndColumn)
{
    struct Case {
        int row, selected, column;
        QRgb colour;
    } cases[] = {{5, 5, 0, 0xFFFFFFEE}, {5, 5, 1, 0xFFFFFFEE}, {5, 5, 3, 0xFFFFFFEE}, {4, 5, 0, 0xFFD3A412},
                 {4, 5, 1, 0xFFFFFFFF}, {4, 5, 2, 0xFF6098D7}, {0, -1, 0, 0xFFD3A412}};
    for (const auto& k : cases)
        EXPECT_EQ(List_BoxClass::TextColour(k.row, k.selected, k.column).rgba(), k.colour) << k.row << "," << k.column;
    EXPECT_FALSE(List_BoxClass::TextColour(4, 5, 3).isValid()) << "later columns keep the default";
}

TEST_F(PaintedListBox, OpenFixesRowHeightAndFontAfterOpenMe)
{
    List_BoxClass list(nullptr, 2);
    list.Index = 1;
    list.verticalHeader()->setDefaultSectionSize(18);
    EventLog log;
    Record(log, &list, &List_BoxClass::OpenMe, "open");
    QObject::connect(&list, &List_BoxClass::OpenMe, [&] { list.verticalHeader()->setDefaultSectionSize(30); });
    list.AddRow("a");
    list.resize(200, 300);
    list.show();
    list.show();
    EXPECT_EQ(log, EventLog{"open 1"});
    EXPECT_EQ(list.verticalHeader()->defaultSectionSize(), 22);
    EXPECT_EQ(list.font().pixelSize(), 12);
}

TEST_F(PaintedListBox, CellsShowTheStripAndTheAreaBelowIsBlack)
{
    List_BoxClass list(nullptr, 2);
    list.setFrameShape(QFrame::NoFrame);
    list.setColumnWidth(0, 36);
    list.setColumnWidth(1, 164);
    for (const char* name : {"MMMM", "MMMM", "MMMM"}) list.AddRow(name);
    list.resize(200, 220);
    list.show();
    const QImage img = Render(&list);
    // Both columns show the strip's whole 240 pixels: blue runs from 0 to 239.
    for (int x : {0, 36}) EXPECT_LT(qBlue(At(img, x, 1)), 8) << x;
    for (int x : {35, 199}) EXPECT_GT(qBlue(At(img, x, 1)), 225) << x;
    EXPECT_EQ(qGreen(At(img, 100, 20)) > qGreen(At(img, 100, 2)), true) << "rows of the strip follow the cell";
    EXPECT_EQ(At(img, 100, 22 * 3 + 5), 0xFF000000u);
    EXPECT_EQ(At(img, 100, 210), 0xFF000000u);
    EXPECT_GT(CountColour(img, QRect(0, 0, 36, 22), 0xFFD3A412), 0);
    EXPECT_EQ(CountColour(img, QRect(0, 0, 200, 66), 0xFFFFFFEE), 0) << "nothing selected";

    list.SetListIndex(1);
    const QImage sel = Render(&list);
    EXPECT_GT(CountColour(sel, QRect(0, 22, 36, 22), 0xFFFFFFEE), 0);
    EXPECT_EQ(CountColour(sel, QRect(0, 22, 36, 22), 0xFFD3A412), 0);
    EXPECT_GT(CountColour(sel, QRect(0, 44, 36, 22), 0xFFD3A412), 0);
}
