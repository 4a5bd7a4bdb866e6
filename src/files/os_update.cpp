// Operating-system update: validation of the update files and the paced message-by-message sender.
#include "files/os_update.h"

#include <algorithm>

#include "core/global_state.h"
#include "files/plain_message.h"
#include "midi/midi_send.h"

namespace OsUpdate {

std::optional<std::vector<Bytes>> Messages(const Bytes& file)
{
    static const Bytes header = MakeBytes({0xF0, 0x01, 0x20, 0x01});
    std::vector<Bytes> messages;
    std::size_t pos = 0;
    while (pos < file.size()) {
        if (file.compare(pos, header.size(), header) != 0) return std::nullopt;
        std::size_t end = pos + header.size();
        while (end < file.size() && U8(file, end) < 0x80) ++end;
        if (end >= file.size() || U8(file, end) != 0xF7) return std::nullopt;
        messages.push_back(file.substr(pos, end - pos + 1));
        pos = end + 1;
    }
    if (messages.empty()) return std::nullopt;
    return messages;
}

int PauseAfterMs(std::size_t n)
{
    const std::size_t wireMs = (n * 10 * 1000 + 31249) / 31250;
    return static_cast<int>(std::min<std::size_t>(wireMs, 600000)) + 20;
}

}  // namespace OsUpdate

namespace RUV_FileL_Module {

int SendBigSysex(OutputQueue::Done done, OutputQueue::Progress progress)
{
    const auto messages = OsUpdate::Messages(Q_Declar::SYSEXSTR);
    if (!messages) {
        PlainBox::Show(OsUpdate::kNotValid);
        if (done) done(false);
        return 0;
    }
    // Each message goes out whole; the queue spaces them by the wire time of the one before,
    // so that the synthesizer, busy writing its memory, is not overrun.
    std::vector<Midi_Module::PacedMessage> paced;
    std::size_t before = 0;
    for (const Bytes& message : *messages) {
        paced.push_back({before ? OsUpdate::PauseAfterMs(before) : 0, message});
        before = message.size();
    }
    // The last message is given its time too before the update counts as sent.
    return Midi_Module::SendPaced(paced, std::move(progress), std::move(done), OsUpdate::PauseAfterMs(before));
}

}  // namespace RUV_FileL_Module
