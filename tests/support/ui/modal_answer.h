// Answers modal dialogs and pop-up menus from inside their own event loops, so
// tests can drive code that blocks on them.
#pragma once
#include <QString>
#include <QWidget>
#include <functional>

namespace ModalAnswer {
// Runs act on the next modal dialog or pop-up menu that shows up (one not
// handled before), from within the event loop that waits for it. Several calls
// answer several dialogs in order. A dialog that does not show up within
// timeoutMs fails the running test.
void Next(std::function<void(QWidget*)> act, int timeoutMs = 10000);
// Clicks the push button of w whose text (with "&" removed) equals text;
// false when there is none.
bool Click(QWidget* w, const QString& text);
// Shorthand: click that button on the next modal dialog.
void ClickNext(const QString& text, int timeoutMs = 10000);
// Number of answers still waiting for their dialog.
int Pending();
}  // namespace ModalAnswer
