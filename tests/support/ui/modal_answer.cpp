// Answers modal dialogs and pop-up menus for tests.
#include "support/ui/modal_answer.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <memory>
#include <vector>

namespace ModalAnswer {
namespace {

struct Answer {
    std::function<void(QWidget*)> act;
    int timeoutMs;
};

std::deque<Answer> answers;
std::vector<QPointer<QWidget>> handled;
QTimer* poller = nullptr;
QElapsedTimer waited;

bool AlreadyHandled(QWidget* w)
{
    for (const auto& h : handled)
        if (h == w) return true;
    return false;
}

void Poll()
{
    if (answers.empty()) {
        poller->stop();
        return;
    }
    QWidget* w = QApplication::activePopupWidget();
    if (!w) w = QApplication::activeModalWidget();
    if (w && w->isVisible() && !AlreadyHandled(w)) {
        handled.emplace_back(w);
        Answer a = std::move(answers.front());
        answers.pop_front();
        waited.restart();
        a.act(w);
        return;
    }
    if (waited.elapsed() > answers.front().timeoutMs) {
        ADD_FAILURE() << "no modal dialog showed up to be answered";
        answers.pop_front();
        waited.restart();
    }
}

}  // namespace

void Next(std::function<void(QWidget*)> act, int timeoutMs)
{
    if (!poller) {
        poller = new QTimer;
        poller->setInterval(5);
        QObject::connect(poller, &QTimer::timeout, &Poll);
    }
    if (answers.empty()) waited.restart();
    answers.push_back({std::move(act), timeoutMs});
    poller->start();
}

bool Click(QWidget* w, const QString& text)
{
    for (auto* b : w->findChildren<QAbstractButton*>()) {
        if (QString(b->text()).remove('&') == QString(text).remove('&')) {
            b->click();
            return true;
        }
    }
    return false;
}

void ClickNext(const QString& text, int timeoutMs)
{
    Next([text](QWidget* w) { EXPECT_TRUE(Click(w, text)) << "no button " << text.toStdString(); }, timeoutMs);
}

int Pending()
{
    return static_cast<int>(answers.size());
}

}  // namespace ModalAnswer
