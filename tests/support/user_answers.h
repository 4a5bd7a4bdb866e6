// Stand-ins for what the shell shows the user, for the suites without windows: what the core
// told the user is recorded, and its questions are answered from a script.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "core/message_box.h"
#include "core/user_notice.h"

// Records every UserNotice while it lives (texts and alert sounds); nothing is shown.
class NoticeLog
{
public:
    NoticeLog();
    ~NoticeLog();
    NoticeLog(const NoticeLog&) = delete;
    NoticeLog& operator=(const NoticeLog&) = delete;

    std::vector<std::string> texts;
    int beeps = 0;

private:
    UserNotice::Handlers previous_;
};

// Answers ZZZZZ::MOKBox and MqBOX while it lives: each box takes the next button of the script
// (0 Cancel, 1 OK, 2 NO) into ZZZZZ::OKselect; a box with the script used up is closed without
// a button. Every message shown is recorded.
class ScriptedMessageBox
{
public:
    explicit ScriptedMessageBox(std::deque<int> buttons = {});
    ~ScriptedMessageBox();
    ScriptedMessageBox(const ScriptedMessageBox&) = delete;
    ScriptedMessageBox& operator=(const ScriptedMessageBox&) = delete;

    std::deque<int> buttons;
    std::vector<std::string> messages;

private:
    ZZZZZ::MessageBoxHandler previous_;
};
