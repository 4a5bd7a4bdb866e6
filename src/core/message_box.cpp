// MOKBox and MqBOX: the installed message box.
#include "core/message_box.h"

#include <utility>

#include "core/global_state.h"

namespace ZZZZZ {
namespace {
MessageBoxHandler installed;
OpenBoxHandler installedOpen;
QuestionHandler installedQuestion;
}  // namespace

void MOKBox(const std::string& message)
{
    // A copy: the box may install another handler while it is open.
    const MessageBoxHandler show = installed;
    if (show) show(message);
}

void MqBOX(const std::string& message)
{
    OKselect = 0;
    MOKBox(message);
}

MessageBoxHandler InstallMessageBox(MessageBoxHandler handler)
{
    return std::exchange(installed, std::move(handler));
}

void MOKBoxOpen(QObject* owner, const std::string& message, Answered answered)
{
    if (installedOpen) installedOpen(owner, message, std::move(answered));
}

OpenBoxHandler InstallOpenBox(OpenBoxHandler handler)
{
    return std::exchange(installedOpen, std::move(handler));
}

Reply AskYesNoCancel(const std::string& message)
{
    const QuestionHandler ask = installedQuestion;
    return ask ? ask(message) : Reply::Cancel;
}

QuestionHandler InstallQuestion(QuestionHandler handler)
{
    return std::exchange(installedQuestion, std::move(handler));
}

}  // namespace ZZZZZ
