// Midi_Module send interface: every message of the editor goes out through these three entries,
// to the back end in use (midi/midi_backends.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/test_reset.h"
#include "midi/midi_backends.h"
#include "midi/output_queue.h"
#include "midi/receipts.h"

namespace Midi_Module {
// Each send hands one message over for the synthesizer's output and returns the ticket of its
// receipt (midi/receipts.h), which alone says whether it left and when.
// One complete message (normally SysEx) to the synthesizer output, whole, at once.
Receipts::Ticket Send_sysex(bool copy, const Bytes& message);
// The synthesizer's settings that the editor says as it connects, each with one message that
// states it whole.
enum class Setting { Mode = 1 };
// One complete message that states a setting anew, sent as Send_sysex; but while the start-up's
// messages wait for the synthesizer's output with one of the same setting, it takes that one's
// place there (the older one is lost): the synthesizer connects to the setting as the editor
// has it then.
Receipts::Ticket Send_setting(Setting setting, bool copy, const Bytes& message);
// One 3-byte channel message.
Receipts::Ticket Send_CC(bool copy, int status, int data1, int data2);
// One 1-byte message (MIDI Start FA, Stop FC).
Receipts::Ticket Send_CS(bool copy, int status);
// The next message sent leaves no earlier than ms after the one before it (the output queue's
// pause; nothing waits meanwhile).
void PauseBeforeNext(int ms);
// On JACK, from HoldStartupSends() to StartupHandedOver() while the synthesizer's output is not
// connected (MidiLink::SendsWait), the three sends and the pauses above are held, in the order
// handed over: what the start-up says as the editor connects (the mode it opens in) reaches a
// synthesizer whose server, or whose own ports, come late. What is held waits for the
// synthesizer's output, however late it comes: once it is connected (the link watch looks at
// every round, and every later send first) it goes to the back end, in that order, each pause
// handed to the output queue between them, before anything sent later. A back end that stops
// loses it. Beyond kMaxHeldBytes a message is lost at once. Nothing handed over after the
// start-up joins it: what the user does while the synthesizer's output cannot carry it goes to
// the back end at once, and is lost there (its receipt says so), never sent minutes later; a
// setting said anew (Send_setting) only takes the place of the held message of that setting.
constexpr std::size_t kMaxHeldBytes = 1 << 16;
// Delivers what is held (deliver), or loses it; the link watch's.
void EndHold(bool deliver);
// Whether sends are held now.
bool HoldsSends();
// The application's start-up: called before the back end starts, and once the start-up has handed
// over what it sends the synthesizer (the mode the editor opens in, its question who the
// synthesizer is). Only a JACK back end holds them; elsewhere nothing changes.
void HoldStartupSends();
void StartupHandedOver();
// A long run of messages, each sent (with a copy to the virtual output) after its pause, paced
// by the output queue: progress after each message handed over; done(true) once the last one and
// the pause after it are through and every message has left (its receipt); done(false) when
// cancelled (OutputQueue::get().Cancel with the number returned), or as soon as a message is
// lost: what follows it is not sent.
struct PacedMessage {
    int pauseBeforeMs = 0;
    Bytes message;
};
int SendPaced(const std::vector<PacedMessage>& messages, OutputQueue::Progress progress = {},
              OutputQueue::Done done = {}, int pauseAfterLastMs = 0);
// The display name of the synthesizer's port (output or input) that the MIDI system no longer
// lists (also when the MIDI server itself went away); empty while the ports are there. Asks the
// platform each time: for a watch every few hundred milliseconds during a long transfer, not
// for every message.
std::string MissingSynthPort();
// Why messages cannot pass between the editor and the synthesizer now, as a sentence without
// its full stop naming the port or the MIDI server: no output or input to the synthesizer
// connected, its port no longer listed by the MIDI system, or gone away since it was connected
// and not connected again; or the MIDI server went away or does not answer. Empty while both
// ports are usable, and while no back end runs (nothing is known then). Asks the platform, as
// MissingSynthPort does.
std::string SynthPortClosed();
// Why a message for the synthesizer did not leave (its receipt says lost): SynthPortClosed's
// reason while its ports are closed, else that a message could not leave.
std::string LossReason();
// Whether the synthesizer's output (or input) port is open and still connected to its endpoint.
bool SynthPortConnected(bool output);
// Whether what is sent to the synthesizer may be handed over ahead of its time, to leave when due
// (OutputQueue::Step::ahead): the output port keeps time (JACK's).
bool SynthOutputKeepsTime();
// How many messages for the synthesizer were lost since the start of the run (no port, a closed
// or lost port, a MIDI server gone or not answering, taken back), as their receipts said.
std::uint64_t LostSends();
// How many of them since the count was `before`: 0 while no back end runs (then every message
// counts as lost, and nothing is known of the ports either: nothing is judged by it).
std::uint64_t LostSince(std::uint64_t before);
// How many messages from the synthesizer arrived but were lost before the editor could take
// them (a buffer that changed while it was read, a full input ring). A receive compares the
// count before and after, as a transmit does with LostSends().
std::uint64_t LostReceives();
// Runs on the main thread soon after LostReceives() grew, woken by the thread that counted (no
// later message, nor a timer, is needed): a receive that waits for an answer asks again at once.
// Returns an id for RemoveLostReceiveListener.
int AddLostReceiveListener(std::function<void()> listener);
void RemoveLostReceiveListener(int id);
// Runs on the main thread each time SynthPortClosed() changes as the transport sees it (the
// server or a port went away, or the editor connected them again); returns an id for
// RemoveLinkListener.
int AddLinkListener(std::function<void()> listener);
void RemoveLinkListener(int id);
}  // namespace Midi_Module

namespace Midi_Rovovez_Module {
inline int songpos = 0;  // MIDI clock counter of the sequencer position display

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedLayer = TestReset::Join(TestReset::Phase::State, [] { songpos = 0; });
}  // namespace Midi_Rovovez_Module

// Observers of everything handed to the send interface, in call order, before
// it reaches a back end: the tests' record of what the editor sent. While a listener is told, the
// message's ticket is Receipts::LastIssued().
namespace MidiTap {
using Listener = std::function<void(const Bytes& message, bool copy)>;
// Installs a listener; returns an id for RemoveListener.
int AddListener(Listener listener);
void RemoveListener(int id);
void Notify(const Bytes& message, bool copy);
}  // namespace MidiTap
