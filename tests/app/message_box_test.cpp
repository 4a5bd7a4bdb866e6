// The editor's modal message box: answers, layout, and exits other than the buttons.
#include "core/message_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "app/message_box_window.h"
#include "core/global_state.h"
#include "support/ui/modal_answer.h"

namespace {

void PressKey(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

class MessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { Q_Declar::ResetAll(); }
    void TearDown() override { EXPECT_EQ(ModalAnswer::Pending(), 0); }
};

TEST_F(MessageBoxTest, ButtonsLeaveTheirIndexInOKselect)
{
    const struct {
        const char* button;
        int answer;
    } cases[] = {{"&NO", 2}, {"&OK", 1}, {"&Cancel", 0}};
    for (const auto& c : cases) {
        ZZZZZ::OKselect = 7;
        ModalAnswer::ClickNext(c.button);
        ZZZZZ::MqBOX("Question?");
        EXPECT_EQ(ZZZZZ::OKselect, c.answer) << c.button;
        ZZZZZ::OKselect = 7;
        ModalAnswer::ClickNext(c.button);
        ZZZZZ::MOKBox("Notice");
        EXPECT_EQ(ZZZZZ::OKselect, c.answer) << c.button;
    }
}

TEST_F(MessageBoxTest, ReturnAnswersOKEscapeAnswersCancelAndACloseDoesNotDismiss)
{
    ZZZZZ::OKselect = 2;
    ModalAnswer::Next([](QWidget* w) {
        w->close();  // the close box would ask the same
        EXPECT_TRUE(w->isVisible());
        PressKey(w, Qt::Key_Return);
    });
    ZZZZZ::MqBOX("Sure?");
    EXPECT_EQ(ZZZZZ::OKselect, 1);

    // Escape, wherever the focus is, in the box that waits and in the one that does not (the
    // receive watchdog's question).
    ZZZZZ::OKselect = 2;
    ModalAnswer::Next([](QWidget* w) {
        auto* box = static_cast<MesQ*>(w);
        PressKey(box->cmdOK[1], Qt::Key_Escape);
        if (box->isVisible()) box->cmdOK_Action(2);  // unanswered by Escape: NO, so that the test says so
    });
    ZZZZZ::MOKBox("Sure?");
    EXPECT_EQ(ZZZZZ::OKselect, 0);
    QWidget owner;
    int answer = -1;
    ZZZZZ::MOKBoxOpen(&owner, "Data not received or received incomplete - request again?",
                      [&answer](int button) { answer = button; });
    QPointer<MesQ> open = MesQ::existing();
    ASSERT_TRUE(open);
    PressKey(open, Qt::Key_Escape);
    EXPECT_EQ(answer, 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(open && open->isVisible());
    if (open) delete open.data();
}

TEST_F(MessageBoxTest, LayoutIsFixedAndEachBoxStartsFresh)
{
    std::vector<std::string> seen;
    auto inspect = [&seen](QWidget* w) {
        auto* box = qobject_cast<MesQ*>(w);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), "Rovovez Pelvarin");
        EXPECT_EQ(box->size(), QSize(327, 88));
        EXPECT_EQ(box->StatLab->geometry(), QRect(7, 5, 316, 48));
        EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(box->cmdOK[0]->text(), "&Cancel");
        EXPECT_EQ(box->cmdOK[1]->text(), "&OK");
        EXPECT_EQ(box->cmdOK[2]->text(), "&NO");
        EXPECT_EQ(box->cmdOK[0]->geometry().left(), 43);
        EXPECT_EQ(box->cmdOK[2]->geometry().left(), 130);
        EXPECT_EQ(box->cmdOK[1]->geometry().left(), 217);
        EXPECT_TRUE(box->cmdOK[1]->isDefault());
        seen.push_back(box->StatLab->text().toStdString());
        box->cmdOK_Action(1);
    };
    ModalAnswer::Next(inspect);
    ZZZZZ::MOKBox(std::string(500, 'x'));
    ModalAnswer::Next(inspect);
    ZZZZZ::MOKBox("");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::string(500, 'x'));
    EXPECT_EQ(seen[1], "");
    EXPECT_EQ(MesQ::existing(), nullptr);  // destroyed once answered
}

TEST_F(MessageBoxTest, ClosedWithoutAButtonMqBOXMeansCancelMOKBoxKeepsTheOldAnswer)
{
    auto closeByDone = [](QWidget* w) { static_cast<QDialog*>(w)->done(5); };
    ZZZZZ::OKselect = 2;
    ModalAnswer::Next(closeByDone);
    ZZZZZ::MOKBox("a");
    EXPECT_EQ(ZZZZZ::OKselect, 2);
    ModalAnswer::Next(closeByDone);
    ZZZZZ::MqBOX("b");
    EXPECT_EQ(ZZZZZ::OKselect, 0);
}

TEST_F(MessageBoxTest, ABoxAskedWhileAnotherWaitsIsAnsweredOnItsOwn)
{
    int inner = -1;
    ModalAnswer::Next([&inner](QWidget* outer) {
        ModalAnswer::ClickNext("&NO");
        ZZZZZ::MqBOX("inner");
        inner = ZZZZZ::OKselect;
        ModalAnswer::Click(outer, "&OK");
    });
    ZZZZZ::MqBOX("outer");
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(ZZZZZ::OKselect, 1);
}

}  // namespace
