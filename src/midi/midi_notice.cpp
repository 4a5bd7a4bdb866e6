// Modal messages of the MIDI transport.
#include "midi/midi_notice.h"

#include "core/message_box.h"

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
    ZZZZZ::MOKBox(text);
}

void SetHandler(std::function<void(const std::string&)> handler)
{
    Handler() = std::move(handler);
}

}  // namespace MidiNotice
