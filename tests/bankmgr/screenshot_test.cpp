// The bank manager with a loaded library, drawn to a picture in either edition, and after a
// drag out of its bank list. Set RV_SCREENSHOT_DIR to keep the pictures (bank_manager_rovovez.png,
// bank_manager_dadirazazev.png, bank_manager_after_drag.png).
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include "bank_manager_fixture.h"
#include "core/global_state.h"
#include "core/program_library.h"
#include "files/library_files.h"

namespace {

class BankManagerLookTest : public BankManagerTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(BankManagerLookTest, ShowsTheLoadedLibraryBesideTheBank)
{
    const int model = GetParam();
    Q_Declar::ROVOVEZ_TYPE = model;
    Q_Declar::Cur_SBn = 1;
    Q_Declar::Cur_SPr = 4;
    // A library file of three categories, loaded as the user would.
    Bytes file;
    const char* names[] = {"Warm Pad", "Glass Bells", "Slow Strings", "Dark Drone", "Breath Pad"};
    for (int i = 0; i < 5; ++i) file += LibRecord::Of(Records::Name(names[i]), 6, Records::Program(i));
    file += LibRecord::Of(Records::Name("Fat Bass"), 7, Records::Program(9));
    file += LibRecord::Of(Records::Name("Square Lead"), 3, Records::Program(10));
    Answer(Fixture("demo.rls", file));
    MBANK* w = Window();
    w->ButB[5]->click();
    w->CatN_MouseDown(6);
    Select(w->LbGrid, {1});
    w->AutoLAA->SetValue(true);
    w->resize(979, 700);
    QApplication::processEvents();

    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The painted ground and a category bar.
    const QPoint content = w->Canvas->mapTo(w, QPoint(0, 0));
    EXPECT_EQ(shot.pixelColor(content + QPoint(300, 400)), QColor(0x28, 0x28, 0x28));
    EXPECT_EQ(shot.pixelColor(content + QPoint(393, 75 + 18 * 20 + 7)), QColor(0x4F, 0x4F, 0x4F));
    EXPECT_EQ(w->CatNu[6]->text(), "(5)");
    EXPECT_EQ(w->LbGrid->rowCount(), 5);

    const QByteArray dir = qgetenv("RV_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        const QString name = model == 11 ? "bank_manager_dadirazazev.png" : "bank_manager_rovovez.png";
        EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(name)));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, BankManagerLookTest, ::testing::Values(10, 11));

// A row pressed and dragged out past the list's right edge, and another bank chosen: the slot
// labels stay in view (bank_manager_after_drag.png).
TEST_F(BankManagerTest, AfterADragOutOfTheBankListItsSlotLabelsStayInView)
{
    Q_Declar::Cur_SBn = 0;
    MBANK* w = Window();
    int dragged = -1;
    w->PrGrid->dragRow = [&](int row) {
        dragged = row;
        return nullptr;  // the platform's drag itself is not part of this picture
    };
    QWidget* view = w->PrGrid->viewport();
    const QPoint at = w->PrGrid->visualRect(w->PrGrid->model()->index(6, 1)).center();
    const QPoint out(view->width() + 80, at.y() + 30);
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), QPointF(view->mapToGlobal(p)), button, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, out, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, out, Qt::LeftButton, Qt::NoButton);
    w->BankMenu->actions().at(2)->trigger();
    Select(w->PrGrid, {6});
    QApplication::processEvents();
    EXPECT_EQ(dragged, 6);

    const QImage shot = w->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(w->PrGrid->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(w->PrGrid->visualRect(w->PrGrid->model()->index(6, 0)).left(), 0);
    const QByteArray dir = qgetenv("RV_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(dir)).filePath("bank_manager_after_drag.png")));
    }
}

}  // namespace
