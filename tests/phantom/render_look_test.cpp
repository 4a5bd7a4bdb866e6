// The phantom and snapshot windows drawn with content, saved as pictures (to RV_SHOT_DIR when
// set, to look at) and checked for the row colours they paint.
#include <QDir>
#include <QTemporaryDir>

#include "files/all_data_image.h"
#include "phantom/send_lists.h"
#include "phantom_fixture.h"
#include "support/ui/stand_in_resources.h"

namespace {

class RenderLookTest : public PhantomTest
{
protected:
    std::string Folder()
    {
        const QByteArray shots = qgetenv("RV_SHOT_DIR");
        return shots.isEmpty() ? temp.path().toStdString() : shots.toStdString();
    }
    QImage Save(QWidget* w, const std::string& name)
    {
        w->show();
        QApplication::processEvents();
        const QImage shot = w->grab().toImage();
        shot.save(QString::fromStdString(Folder() + "/" + name));
        return shot;
    }
    QTemporaryDir temp;
};

// The send cell of a row, as its list paints it, against a send mark of one plain colour: how
// many pixels of the mark's place still show that colour, of how many.
std::pair<int, int> MarkShowing(SendList* list, int row, const QColor& mark, const QSize& size)
{
    QApplication::processEvents();
    const QImage shot = list->viewport()->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QRect cell = list->visualRect(list->model()->index(row, list->SendColumn()));
    const QRect area = QRect(cell.topLeft() + QPoint(2, 2), size).intersected(cell);
    int showing = 0, total = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            ++total;
            if (QColor(shot.pixel((QPointF(x, y) * ratio).toPoint())) == mark) ++showing;
        }
    return {showing, total};
}

TEST_F(RenderLookTest, PhantomBanksAndSnapshotsWithContent)
{
    Phantom_Module::BankPaths[0] = "/home/user/Banks/Leads.syx";
    PhanSnd* w = Window();
    Phantom_Module::LogPhantomPath("/home/user/Banks/Leads.syx", 0);
    Phantom_Module::LogPhantomPath("/home/user/Banks/Pads and Strings.syx", 1);
    for (int s = 0; s < 20; ++s) Phantom_Module::PutProgram(0, s, *Make(s, "Phantom " + std::to_string(s + 1)));
    w->LPrGrid->selectRow(3);
    const QImage phantom = Save(w, "phantom_banks.png");
    ASSERT_FALSE(phantom.isNull());
    // An odd row below the selection is filled with the darker row colour.
    const QRect row5 = w->LPrGrid->visualRect(w->LPrGrid->model()->index(5, 0));
    const QPoint inRow = w->LPrGrid->viewport()->mapTo(w, row5.topLeft() + QPoint(30, 3));
    EXPECT_EQ(QColor(phantom.pixel(inRow * phantom.devicePixelRatio())), SendListPainter::RowFill(5));
    // The selected row's name is written in black on the highlight, the others' in white.
    auto darkestAndLightest = [&](int row) {
        const QRect cell = w->LPrGrid->visualRect(w->LPrGrid->model()->index(row, 1));
        const QRect area(w->LPrGrid->viewport()->mapTo(w, cell.topLeft()) * phantom.devicePixelRatio(),
                         cell.size() * phantom.devicePixelRatio());
        int darkest = 255, lightest = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const int v = QColor(phantom.pixel(x, y)).value();
                darkest = std::min(darkest, v);
                lightest = std::max(lightest, v);
            }
        return std::make_pair(darkest, lightest);
    };
    EXPECT_LT(darkestAndLightest(3).first, 40);
    EXPECT_LT(darkestAndLightest(3).second, 230) << "no white text in the selected row";
    EXPECT_GT(darkestAndLightest(2).second, 200);
    for (int i = 0; i < 6; ++i) QSnapShots::AddSnapShot(*Make(i, "Snapshot " + std::to_string(i + 1)));
    SNAP* snaps = SNAP::get();
    ASSERT_FALSE(Save(snaps, "snapshots.png").isNull());
}

// The send mark is the send cell's background, in the phantom grid, the factory grid and the
// snapshot list alike: the cell's text ("->" in the phantom grid) and the selection highlight are
// drawn over it.
TEST_F(RenderLookTest, TheSendMarkLiesUnderTheCellsTextAndTheSelection)
{
    const QColor magenta(255, 0, 255);
    const QSize size(40, 16);
    StandInResources resources;
    resources.CopyGeneratedExcept({"SendPh_up.png"});
    QImage mark(size, QImage::Format_RGB32);
    mark.fill(magenta);
    resources.Put("SendPh_up.png", mark);

    PhanSnd* w = Window();
    for (int slot : {2, 8}) Phantom_Module::PutProgram(0, slot, *Make(slot, "Held"));
    ASSERT_EQ(w->LPrGrid->Cell(2, 2), "->");
    w->LPrGrid->selectRow(8);
    w->Load_Rovovez_Fact(Bytes(AllDataLayout::kFullImage, '\0'), 0);
    w->FPrGrid->selectRow(3);
    for (int i = 0; i < 3; ++i) QSnapShots::AddSnapShot(*Make(i, "Snapshot"));
    SNAP* snaps = SNAP::get();
    snaps->SnGrid->selectRow(1);

    enum Seen { Whole, Text, Covered };
    const struct {
        const char* what;
        std::function<SendList*()> list;
        int row;
        Seen expected;
    } cells[] = {
        {"phantom grid, empty slot", [w] { return w->LPrGrid; }, 6, Whole},
        {"phantom grid, \"->\"", [w] { return w->LPrGrid; }, 2, Text},
        {"phantom grid, selected", [w] { return w->LPrGrid; }, 8, Covered},
        {"factory grid", [w] { return w->FPrGrid; }, 5, Whole},
        {"factory grid, selected", [w] { return w->FPrGrid; }, 3, Covered},
        {"snapshot list", [snaps] { return snaps->SnGrid; }, 0, Whole},
        {"snapshot list, selected", [snaps] { return snaps->SnGrid; }, 1, Covered},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.what);
        if (c.list() == w->FPrGrid) w->SwitchPhan(1);
        const auto [showing, total] = MarkShowing(c.list(), c.row, magenta, size);
        ASSERT_GT(total, 0);
        if (c.expected == Whole) {
            EXPECT_EQ(showing, total);
        }
        if (c.expected == Text) {
            EXPECT_LT(showing, total) << "the text is drawn over the mark";
            EXPECT_GT(showing, total / 2) << "around the text the mark shows";
        }
        if (c.expected == Covered) {
            EXPECT_LT(showing, total / 2) << "the highlight is drawn over the mark";
        }
        w->SwitchPhan(0);
    }
}

}  // namespace
