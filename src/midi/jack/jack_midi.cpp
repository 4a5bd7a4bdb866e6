// JackMidi in a build without JACK: no server and no port; what ports are given is told lost.
// The build defines RV_HAVE_JACK where it found JACK to link with; midi/jack/jack_session.cpp and
// midi/jack/jack_port.cpp then make the layer.
#if !defined(RV_HAVE_JACK)
#include "midi/jack/jack_midi.h"

namespace JackMidi {

struct Port::State {
};

namespace {
ReceiptHandler receiptHandler = nullptr;
}  // namespace

void SetReceiptHandler(ReceiptHandler handler)
{
    receiptHandler = handler;
}
void WakeForReceipts(bool) {}

bool Built()
{
    return false;
}
Server State()
{
    return Server::Absent;
}
void SetObserver(std::function<void()>) {}
std::vector<std::string> Sources()
{
    return {};
}
std::vector<std::string> Destinations()
{
    return {};
}
std::vector<std::string> ConnectionsOf(const std::string&)
{
    return {};
}
std::uint64_t ListReads()
{
    return 0;
}
bool Watching()
{
    return false;
}
void SetGraphObserver(std::function<void()>) {}
void SetStuckTimeForTests(int) {}
void Probe() {}
void Close() {}
void WhenLinked(std::function<void()> fn)
{
    if (fn) fn();
}
bool Settle(int)
{
    return true;
}
Port::Port(Kind, Sink, std::atomic<std::uint64_t>*, const Port*) : state_(std::make_shared<State>()) {}
Port::~Port() = default;
bool Port::ok() const
{
    return false;
}
std::uint64_t Port::LastSent() const
{
    return 0;
}
bool Port::TakeBack(std::uint64_t)
{
    return false;
}
bool Port::Holds(std::uint64_t) const
{
    return false;
}
bool Port::Connect(const std::string&, const std::string&)
{
    return false;
}
bool Port::OpenVirtual(const std::string&)
{
    return false;
}
void Port::Disconnect() {}
bool Port::IsOpen() const
{
    return false;
}
bool Port::ConnectedTo(const std::string&) const
{
    return false;
}
bool Port::Send(const unsigned char*, std::size_t, std::chrono::steady_clock::time_point, std::uint64_t receipt)
{
    if (receipt && receiptHandler) receiptHandler(receipt, false, {});
    return false;
}

}  // namespace JackMidi

#endif
