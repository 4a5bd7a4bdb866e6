// Midi_Module send interface: hands each message to the observers and the open back end.
#include "midi/midi_send.h"

#include <map>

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

void RemoveListener(int id) { Listeners().erase(id); }

void Notify(const Bytes& message, bool copy)
{
    for (auto& [id, fn] : Listeners()) fn(message, copy);
}
}  // namespace MidiTap

namespace Midi_Module {

void Send_sysex(bool copy, const Bytes& message)
{
    if (message.empty()) return;
    MidiTap::Notify(message, copy);
}

void Send_CC(bool copy, int status, int data1, int data2)
{
    MidiTap::Notify(MakeBytes({status, data1, data2}), copy);
}

void Send_CS(bool copy, int status) { MidiTap::Notify(MakeBytes({status}), copy); }

}  // namespace Midi_Module
