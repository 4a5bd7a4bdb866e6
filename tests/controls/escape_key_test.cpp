// Escape closing a window the way its button does.
#include "controls/escape_key.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

TEST(EscapeKeyTest, EscapeClosesAsTheButtonDoesUnlessAControlTakesIt)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* done = new QPushButton("Done", &window);
    int pressed = 0;
    QObject::connect(done, &QPushButton::clicked, [&] { ++pressed; });
    EscapeKey::Presses(&window, done);
    window.show();

    auto press = [](QWidget* target, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    press(field, Qt::Key_Escape);  // the field leaves the key to its window
    EXPECT_EQ(pressed, 1);
    press(&window, Qt::Key_Escape);
    EXPECT_EQ(pressed, 2);
    press(field, Qt::Key_A);
    EXPECT_EQ(pressed, 2);
    done->setEnabled(false);
    press(&window, Qt::Key_Escape);
    EXPECT_EQ(pressed, 2);

    // A control that takes Escape itself keeps it.
    class TakesEscape : public QWidget
    {
    public:
        using QWidget::QWidget;

    protected:
        void keyPressEvent(QKeyEvent* event) override { event->accept(); }
    };
    int closed = 0;
    QWidget other;
    auto* taker = new TakesEscape(&other);
    EscapeKey::Closes(&other, [&] { ++closed; });
    press(taker, Qt::Key_Escape);
    EXPECT_EQ(closed, 0);
    press(&other, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);
}

}  // namespace
