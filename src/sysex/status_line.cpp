// The main window's status line as the codec writes it.
#include "sysex/status_line.h"

#include <algorithm>

#include "core/display_registry.h"
#include "core/test_reset.h"
#include "sysex/sysex_messages.h"

namespace StatusLine {
namespace {
// The latest text, or the message it is to be written from (then `pending`).
std::string text;
Bytes message;
bool pending = false;

void Changed()
{
    Displays<View>::Each([](View& view) { view.StatusChanged(); });
}

void ShowBytes(const Bytes& bytes, std::size_t most)
{
    message.assign(bytes, 0, std::min(bytes.size(), most));
    pending = true;
    Changed();
}
}  // namespace

void View::Joined(View& view)
{
    // Until something was shown the window keeps its own first text.
    if (!Text().empty()) view.StatusChanged();
}

void Set(const std::string& shown)
{
    text = shown;
    pending = false;
    Changed();
}

std::string Text()
{
    if (pending) {
        text = MIDISYS::Display_Excl(message);
        pending = false;
    }
    return text;
}

void ShowMessage(const Bytes& sent)
{
    ShowBytes(sent, sent.size());
}

void ShowReceived(const Bytes& received)
{
    ShowBytes(received, 10);
}

void ShowUnknown(const Bytes& unknown)
{
    Set(" SYSEX SIZE: " + std::to_string(unknown.size()));
}

void ShowRejected(const std::string& what)
{
    Set(" SYSEX REJECTED: " + what);
}

void ShowRejectedMessage(const Bytes& rejected)
{
    ShowRejected(MIDISYS::Display_Excl(rejected.substr(0, 10)));
}

}  // namespace StatusLine

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    StatusLine::text.clear();
    StatusLine::message.clear();
    StatusLine::pending = false;
});
}  // namespace
