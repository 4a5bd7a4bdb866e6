// The synthesizer's operating-system update: checking the update files and sending them,
// paced, for the Transmit window.
#pragma once
#include <optional>
#include <vector>

#include "core/bytes.h"
#include "midi/output_queue.h"

namespace RUV_FileL_Module {
// Asking for the update files and handing them to the Transmit window: files/ui/os_update_prompts.h.
// Sends Q_Declar::SYSEXSTR message by message in file order through the output queue, paced
// so the synthesizer keeps up; returns at once. done(true) follows the last message and its pause,
// done(false) a refused file (nothing sent) or a cancel. Returns the queue's transfer number,
// 0 for a refused file.
int SendBigSysex(OutputQueue::Done done = {}, OutputQueue::Progress progress = {});
}  // namespace RUV_FileL_Module

namespace OsUpdate {
// What the user is told when an update file is not wholly the synthesizer's messages.
inline constexpr const char* kNotValid = "This is not a complete Rovovez Sysex update file - nothing was sent.";

// The messages of an update file, when it is nothing but complete SysEx
// messages with the synthesizer's header (F0 01 20 01 ... F7, data bytes below
// 80h); nothing when any byte does not belong to such a message.
std::optional<std::vector<Bytes>> Messages(const Bytes& file);
// The pause after a message of n bytes before the next one: its time on a
// MIDI cable (31,250 baud, 10 bits a byte) and a margin for the synthesizer.
int PauseAfterMs(std::size_t n);
}  // namespace OsUpdate
