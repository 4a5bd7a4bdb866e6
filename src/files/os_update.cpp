// Operating-system update: validation of the update files and the paced message-by-message sender.
#include "files/os_update.h"

#include <QEventLoop>
#include <QTimer>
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

void SendBigSysex()
{
    const auto messages = OsUpdate::Messages(Q_Declar::SYSEXSTR);
    if (!messages) {
        PlainBox::Show(OsUpdate::kNotValid);
        return;
    }
    // Each message goes out whole; the timer spaces them by their wire time
    // so that the synthesizer, busy writing its memory, is not overrun.
    QEventLoop wait;
    QTimer pacer;
    pacer.setSingleShot(true);
    std::size_t next = 0;
    auto sendNext = [&] {
        if (next >= messages->size()) {
            wait.quit();
            return;
        }
        const Bytes& message = (*messages)[next++];
        Midi_Module::Send_sysex(true, message);
        pacer.start(OsUpdate::PauseAfterMs(message.size()));
    };
    QObject::connect(&pacer, &QTimer::timeout, &wait, sendNext);
    sendNext();
    if (next < messages->size() || pacer.isActive()) wait.exec();
}

}  // namespace RUV_FileL_Module
