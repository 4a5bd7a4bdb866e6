// The main window's status line as the codec writes it: messages, parameter changes, rejects.
#pragma once
#include <string>

#include "core/bytes.h"

namespace StatusLine {
// The window that shows the status line (the main window) registers one of these with
// Displays<StatusLine::View>. It is told that the text changed, and asks for Text() when it
// draws it: a message is written out as hexadecimal only then, once for the message it draws,
// not for every message that passes in between. It is told as it registers when there is a text.
class View
{
public:
    virtual void StatusChanged() = 0;
    static void Joined(View& view);

protected:
    ~View() = default;
};

// The text (or the message it is made of) is kept here, so it is there for a window made later
// and for Text().
void Set(const std::string& text);
// The latest text.
std::string Text();
// A message shown as hexadecimal bytes.
void ShowMessage(const Bytes& message);
// The first 10 bytes of a received dump.
void ShowReceived(const Bytes& message);
// A message of an unknown kind, or one too short to read: its length.
void ShowUnknown(const Bytes& message);
// Input from outside that was refused because it names something that does not exist.
void ShowRejected(const std::string& what);
void ShowRejectedMessage(const Bytes& message);
}  // namespace StatusLine
