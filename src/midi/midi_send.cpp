// Midi_Module send interface: hands each message to the observers and the back end in use.
#include "midi/midi_send.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/handler_list.h"
#include "midi/controller_inputs.h"
#include "midi/midi_backends.h"
#include "midi/midi_link.h"

namespace MidiTap {
namespace {
HandlerList<const Bytes&, bool>& Listeners()
{
    static HandlerList<const Bytes&, bool> listeners;
    return listeners;
}
}  // namespace

int AddListener(Listener listener)
{
    return Listeners().Add(std::move(listener));
}

void RemoveListener(int id)
{
    Listeners().Remove(id);
}

void Notify(const Bytes& message, bool copy)
{
    Listeners().Run(message, copy);
}
}  // namespace MidiTap

namespace Midi_Module {
namespace {

// One send, or one pause, as handed over.
struct Send {
    enum Kind { Sysex, Short, Pause } kind = Sysex;
    bool copy = false;
    Bytes message;
    int pauseMs = 0;
    Receipts::Ticket ticket = 0;
    int setting = 0;  // Setting, for a message that states one; 0 for any other
};

// The sends held until the back end's first connection, in order, and the bytes they hold.
struct Held {
    std::vector<Send> sends;
    std::size_t bytes = 0;
};

Held& TheHeld()
{
    static Held held;
    return held;
}

void Deliver(const Send& send)
{
    switch (send.kind) {
        case Send::Sysex:
            MidiBackEnds::InUse().SendSysex(send.copy, send.message, send.ticket);
            break;
        case Send::Short:
            MidiBackEnds::InUse().SendShort(send.copy, send.message, send.ticket);
            break;
        case Send::Pause:
            OutputQueue::get().Pause(send.pauseMs);
            break;
    }
}

// Goes to the back end now (after what waited for the synthesizer's output, should it be there
// now), or waits: during the start-up, or as a setting said anew in the place of the one held.
void Hand(Send send)
{
    MidiLink::DeliverHeldOnceConnected();
    Held& held = TheHeld();
    if (send.setting != 0) {
        for (Send& waiting : held.sends) {
            if (waiting.setting != send.setting) continue;
            Receipts::Lost(waiting.ticket);
            held.bytes = held.bytes - waiting.message.size() + send.message.size();
            waiting = std::move(send);
            return;
        }
    }
    if (!MidiLink::SendsWait()) return Deliver(send);
    if (held.bytes + send.message.size() > kMaxHeldBytes) {
        Receipts::Lost(send.ticket);
        return;
    }
    held.bytes += send.message.size();
    held.sends.push_back(std::move(send));
}

// The message gets its ticket, the observers hear of it (the ticket is Receipts::LastIssued()
// meanwhile), and it is handed on.
Receipts::Ticket Issue(Send::Kind kind, bool copy, const Bytes& message, int setting = 0)
{
    const Receipts::Ticket ticket = Receipts::Issue();
    MidiTap::Notify(message, copy);
    Hand({kind, copy, message, 0, ticket, setting});
    return ticket;
}

}  // namespace

Receipts::Ticket Send_sysex(bool copy, const Bytes& message)
{
    return Issue(Send::Sysex, copy, message);
}

Receipts::Ticket Send_setting(Setting setting, bool copy, const Bytes& message)
{
    return Issue(Send::Sysex, copy, message, static_cast<int>(setting));
}

Receipts::Ticket Send_CC(bool copy, int status, int data1, int data2)
{
    return Issue(Send::Short, copy, MakeBytes({status, data1, data2}));
}

Receipts::Ticket Send_CS(bool copy, int status)
{
    return Issue(Send::Short, copy, MakeBytes({status}));
}

void PauseBeforeNext(int ms)
{
    Hand({Send::Pause, false, {}, ms});
}

void EndHold(bool deliver)
{
    // Taken out first: what is delivered may be followed by new sends.
    const std::vector<Send> sends = std::exchange(TheHeld().sends, {});
    TheHeld().bytes = 0;
    for (const Send& send : sends)
        if (deliver)
            Deliver(send);
        else
            Receipts::Lost(send.ticket);
}

bool HoldsSends()
{
    return !TheHeld().sends.empty();
}

void HoldStartupSends()
{
    MidiLink::HoldStartup(true);
}

void StartupHandedOver()
{
    MidiLink::HoldStartup(false);
}

namespace {
// A paced run as its receipts come in: done is told once.
struct PacedRun {
    int transfer = 0;
    std::size_t waiting = 0;  // messages handed over whose fate is not known yet
    bool through = false;     // every step and the pause after the last one ran
    bool told = false;
    OutputQueue::Done done;
    void Tell(bool completed)
    {
        if (told) return;
        told = true;
        if (done) done(completed);
    }
    void Settled(const Receipts::Receipt& receipt)
    {
        --waiting;
        if (receipt.fate == Receipts::Fate::Lost) {
            // What follows a lost message is not sent.
            if (!told && transfer) OutputQueue::get().Cancel(transfer);
            return Tell(false);
        }
        if (through && waiting == 0) Tell(true);
    }
};
}  // namespace

int SendPaced(const std::vector<PacedMessage>& messages, OutputQueue::Progress progress, OutputQueue::Done done,
              int pauseAfterLastMs)
{
    auto run = std::make_shared<PacedRun>();
    run->done = std::move(done);
    std::vector<OutputQueue::Step> steps;
    steps.reserve(messages.size());
    for (const auto& m : messages)
        steps.push_back({m.pauseBeforeMs, [run, message = m.message] {
                             if (run->told) return;
                             ++run->waiting;
                             Receipts::WhenSettled(Send_sysex(true, message),
                                                   [run](const Receipts::Receipt& r) { run->Settled(r); });
                         }});
    run->transfer = OutputQueue::get().Transfer(
        std::move(steps), std::move(progress),
        [run](bool completed) {
            if (!completed) return run->Tell(false);
            run->through = true;
            if (run->waiting == 0) run->Tell(true);
        },
        pauseAfterLastMs);
    // A loss within the call (the first step runs in it) stops the rest now.
    if (run->told) OutputQueue::get().Cancel(run->transfer);
    return run->transfer;
}

std::string MissingSynthPort()
{
    return MidiBackEnds::InUse().MissingSynthPort();
}

std::string SynthPortClosed()
{
    // A MIDI server that went away, does not answer (yet) or runs not at all closes every port.
    if (std::string why = MidiLink::ServerText(); !why.empty()) return why;
    return MidiBackEnds::InUse().SynthPortClosed();
}

std::string LossReason()
{
    const std::string why = SynthPortClosed();
    return why.empty() ? "A message to the synthesizer could not leave" : why;
}

bool SynthOutputKeepsTime()
{
    return MidiBackEnds::InUse().OutputKeepsTime();
}

bool SynthPortConnected(bool output)
{
    return MidiBackEnds::InUse().PortConnected(output);
}

std::uint64_t LostSends()
{
    return MidiLink::LostCounter().load();
}

std::uint64_t LostSince(std::uint64_t before)
{
    return MidiLink::Running() ? LostSends() - before : 0;
}

std::uint64_t LostReceives()
{
    return MidiLink::LostInputCounter().load();
}

int AddLostReceiveListener(std::function<void()> listener)
{
    return MidiLink::AddLostInputListener(std::move(listener));
}

void RemoveLostReceiveListener(int id)
{
    MidiLink::RemoveLostInputListener(id);
}

int AddLinkListener(std::function<void()> listener)
{
    return MidiLink::AddListener(std::move(listener));
}

void RemoveLinkListener(int id)
{
    MidiLink::RemoveListener(id);
}

void Send_Short(bool copy, const Bytes& message)
{
    Issue(Send::Short, copy, message);
}

}  // namespace Midi_Module
