// The notice of a refused command stays on screen for the user to read.
#include "controls/refusal_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <functional>

namespace {

bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 10000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A dialog whose OK is refused closes as the notice opens (Write Program, Write Combo): the
// notice outlives it, over the window the dialog belongs to, or on its own for a dialog of its own.
TEST(RefusalBoxTest, ANoticeOpenedAsItsDialogClosesStaysOpen)
{
    for (const bool belongs : {true, false}) {
        SCOPED_TRACE(belongs ? "a dialog of the main window" : "a dialog of its own");
        QMainWindow main;
        main.show();
        QPointer<QDialog> dialog = new QDialog(belongs ? &main : nullptr);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(WaitFor([&dialog] { return QApplication::activeWindow() == dialog; }));

        RefusalBox::Open("Write Program", "The synthesizer's ports are closed: nothing was written.");
        dialog->close();
        QApplication::processEvents();

        QPointer<QWidget> shown = RefusalBox::Shown();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->windowTitle(), "Write Program");
        EXPECT_EQ(shown->parentWidget(), belongs ? &main : nullptr);
        delete shown;
        delete dialog;
    }
}

// A notice still open gives way to the next one.
TEST(RefusalBoxTest, TheNextNoticeTakesThePlaceOfOneStillOpen)
{
    QMainWindow main;
    main.show();
    RefusalBox::Open("Send", "first");
    QPointer<QWidget> first = RefusalBox::Shown();
    RefusalBox::Open("Send", "second");
    QApplication::processEvents();
    ASSERT_NE(RefusalBox::Shown(), nullptr);
    EXPECT_EQ(qobject_cast<QMessageBox*>(RefusalBox::Shown())->text(), "second");
    EXPECT_TRUE(first.isNull() || !first->isVisible());
    delete RefusalBox::Shown();
}

}  // namespace
