// Midi_Module send interface: hands each message to the observers and the back end in use.
#include "midi/midi_send.h"

#include <map>

#include "midi/controller_inputs.h"
#include "midi/midi_backends.h"
#include "midi/midi_link.h"

namespace MidiTap {
namespace {
std::map<int, Listener>& Listeners()
{
    static std::map<int, Listener> listeners;
    return listeners;
}
int nextId = 1;
}  // namespace

int AddListener(Listener listener)
{
    Listeners()[nextId] = std::move(listener);
    return nextId++;
}

void RemoveListener(int id)
{
    Listeners().erase(id);
}

void Notify(const Bytes& message, bool copy)
{
    // A listener may remove itself while being told.
    auto listeners = Listeners();
    for (auto& [id, fn] : listeners) fn(message, copy);
}
}  // namespace MidiTap

namespace Midi_Module {

void Send_sysex(bool copy, const Bytes& message)
{
    MidiTap::Notify(message, copy);
    MidiBackEnds::InUse().SendSysex(copy, message);
}

void Send_CC(bool copy, int status, int data1, int data2)
{
    const Bytes message = MakeBytes({status, data1, data2});
    MidiTap::Notify(message, copy);
    MidiBackEnds::InUse().SendShort(copy, message);
}

void Send_CS(bool copy, int status)
{
    const Bytes message = MakeBytes({status});
    MidiTap::Notify(message, copy);
    MidiBackEnds::InUse().SendShort(copy, message);
}

void PauseBeforeNext(int ms)
{
    OutputQueue::get().Pause(ms);
}

int SendPaced(const std::vector<PacedMessage>& messages, OutputQueue::Progress progress, OutputQueue::Done done,
              int pauseAfterLastMs)
{
    std::vector<OutputQueue::Step> steps;
    steps.reserve(messages.size());
    for (const auto& m : messages)
        steps.push_back({m.pauseBeforeMs, [message = m.message] { Send_sysex(true, message); }});
    return OutputQueue::get().Transfer(std::move(steps), std::move(progress), std::move(done), pauseAfterLastMs);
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

bool SynthPortConnected(bool output)
{
    return MidiBackEnds::InUse().PortConnected(output);
}

std::uint64_t LostSends()
{
    return MidiLink::LostCounter().load();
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
    if (message.empty()) return;
    MidiTap::Notify(message, copy);
    MidiBackEnds::InUse().SendShort(copy, message);
}

}  // namespace Midi_Module
