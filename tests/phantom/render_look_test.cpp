// The phantom and snapshot windows drawn with content, saved as pictures (to RV_SHOT_DIR when
// set, to look at) and checked for the row colours they paint.
#include <QDir>
#include <QTemporaryDir>

#include "phantom/send_lists.h"
#include "phantom_fixture.h"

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

}  // namespace
