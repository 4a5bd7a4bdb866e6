// Recorded notices and scripted message box answers.
#include "support/user_answers.h"

#include "core/global_state.h"

NoticeLog::NoticeLog()
{
    const auto record = [this](const std::string& text) { texts.push_back(text); };
    previous_ = UserNotice::Install({record, [this] { ++beeps; }, record, {}});
}

NoticeLog::~NoticeLog()
{
    UserNotice::Install(previous_);
}

ScriptedMessageBox::ScriptedMessageBox(std::deque<int> script) : buttons(std::move(script))
{
    previous_ = ZZZZZ::InstallMessageBox([this](const std::string& message) {
        messages.push_back(message);
        if (buttons.empty()) return;
        ZZZZZ::OKselect = buttons.front();
        buttons.pop_front();
    });
}

ScriptedMessageBox::~ScriptedMessageBox()
{
    ZZZZZ::InstallMessageBox(previous_);
}
