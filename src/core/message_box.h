// The editor's own modal message box (one text, buttons Cancel, NO and OK) and the framework's
// Yes/No/Cancel question.
#pragma once
#include <functional>
#include <string>

class QObject;

namespace ZZZZZ {
// Both show message modally and return once a button closed the box; the
// chosen button is then in ZZZZZ::OKselect (0 Cancel, 1 OK, 2 NO).
// MOKBox leaves OKselect alone until a button is pressed.
void MOKBox(const std::string& message);
// MqBOX first sets OKselect to 0, so a box closed any other way means Cancel.
void MqBOX(const std::string& message);

// What shows the box: it returns once a button closed it, with the button in OKselect. The
// application shell installs the editor's message box window; tests install a scripted
// answerer. With none installed nothing is shown and OKselect is left as it is.
using MessageBoxHandler = std::function<void(const std::string& message)>;
// Returns the handler replaced.
MessageBoxHandler InstallMessageBox(MessageBoxHandler handler);

// Shows message in the same box without waiting for the answer: the caller goes on at once,
// and answered(button) runs on the main thread when a button closes the box (OKselect is set
// as well). The box belongs to owner (a window): it is modal to that window only, and goes
// with it, unanswered, if owner goes first. With no handler installed nothing is shown and
// answered never runs.
using Answered = std::function<void(int button)>;
void MOKBoxOpen(QObject* owner, const std::string& message, Answered answered);
using OpenBoxHandler = std::function<void(QObject* owner, const std::string& message, Answered answered)>;
// Returns the handler replaced.
OpenBoxHandler InstallOpenBox(OpenBoxHandler handler);

// The framework's question: message with the buttons Yes, No and Cancel and an empty title,
// shown modally; it returns the button that closed it (closed any other way: Cancel). With no
// handler installed nothing is shown and the answer is Cancel.
enum class Reply { Yes, No, Cancel };
Reply AskYesNoCancel(const std::string& message);
using QuestionHandler = std::function<Reply(const std::string& message)>;
// Returns the handler replaced.
QuestionHandler InstallQuestion(QuestionHandler handler);
}  // namespace ZZZZZ
