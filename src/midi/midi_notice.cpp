// Modal messages of the MIDI transport.
#include "midi/midi_notice.h"

#include "core/test_reset.h"
#include "core/user_notice.h"

namespace MidiNotice {
namespace {
std::function<void(const std::string&)>& Handler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}
}  // namespace

void Show(const std::string& text)
{
    if (Handler()) return Handler()(text);
    // A notice with one button: there is nothing to choose.
    UserNotice::Tell(text);
}

void SetHandler(std::function<void(const std::string&)> handler)
{
    Handler() = std::move(handler);
}

}  // namespace MidiNotice

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { MidiNotice::SetHandler(nullptr); });
}  // namespace
