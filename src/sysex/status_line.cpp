// The main window's status line as the codec writes it.
#include "sysex/status_line.h"

#include "core/display_registry.h"
#include "core/test_reset.h"
#include "sysex/sysex_messages.h"

namespace StatusLine {
namespace {
std::string shown;
}

void View::Joined(View& view)
{
    // Until something was shown the window keeps its own first text.
    if (!shown.empty()) view.ShowStatus(shown);
}

void Set(const std::string& text)
{
    shown = text;
    Displays<View>::Each([&](View& view) { view.ShowStatus(text); });
}

std::string Text()
{
    return shown;
}

void ShowMessage(const Bytes& message)
{
    Set(MIDISYS::Display_Excl(message));
}

void ShowReceived(const Bytes& message)
{
    Set(MIDISYS::Display_Excl(message.substr(0, 10)));
}

void ShowUnknown(const Bytes& message)
{
    Set(" SYSEX SIZE: " + std::to_string(message.size()));
}

void ShowRejected(const std::string& what)
{
    Set(" SYSEX REJECTED: " + what);
}

void ShowRejectedMessage(const Bytes& message)
{
    ShowRejected(MIDISYS::Display_Excl(message.substr(0, 10)));
}

}  // namespace StatusLine

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { StatusLine::shown.clear(); });
}  // namespace
