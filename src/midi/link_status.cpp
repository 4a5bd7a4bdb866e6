// MidiLink::LinkStatus: the link's state and its one sentence.
#include "midi/link_status.h"

#include <algorithm>

#include "midi/midi_link.h"

namespace MidiLink {
namespace {

using Sentence = LinkStatus::Sentence;

Sentence Plain(const std::string& text)
{
    const std::string shown = Capitalised(text);
    return {" " + shown, shown, shown};
}

Sentence OffLine(const std::string& why)
{
    return {" OFF-LINE: " + why, "Not Connected: " + why, why};
}

void Add(std::vector<std::string>& names, const std::string& name)
{
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "" : ", ") + name;
    return list;
}

}  // namespace

void LinkStatus::Start(bool awaitingServer)
{
    *this = LinkStatus();
    running_ = true;
    watched_ = awaitingServer;
    linked_ = !awaitingServer;
}

void LinkStatus::Stop()
{
    *this = LinkStatus();
}

void LinkStatus::Server(JackMidi::Server state)
{
    if (!running_) return;
    watched_ = true;
    if (state != JackMidi::Server::Up) {
        server_ = state;
        reopening_ = false;
        return;
    }
    // The ports are opened anew: what was said of the earlier ones no longer holds.
    server_ = state;
    reopening_ = true;
    back_ = linked_;
    notThere_.clear();
    offPorts_.clear();
    unanswered_.clear();
    connected_.clear();
}

void LinkStatus::Linked(const std::vector<std::string>& connected, const std::vector<std::string>& notThere)
{
    if (!running_) return;
    reopening_ = false;
    linked_ = true;
    notThere_ = notThere;
    for (const auto& port : connected) Add(unanswered_, port);
}

void LinkStatus::PortOff(const std::string& port, bool dropped)
{
    if (!running_) return;
    for (auto& [name, onlyDropped] : offPorts_)
        if (name == port) {
            onlyDropped = dropped;
            return;
        }
    offPorts_.emplace_back(port, dropped);
}

void LinkStatus::PortBack(const std::string& port)
{
    if (!running_) return;
    std::erase(notThere_, port);
    std::erase_if(offPorts_, [&port](const auto& off) { return off.first == port; });
    Add(unanswered_, port);
}

void LinkStatus::Answered()
{
    if (!running_) return;
    const bool before = std::exchange(answered_, true);
    // A port gone meanwhile is not part of the connection: it waits for its answer once back.
    std::vector<std::string> ports;
    for (const auto& port : unanswered_)
        if (std::none_of(offPorts_.begin(), offPorts_.end(), [&port](const auto& off) { return off.first == port; }))
            ports.push_back(port);
    if (ports.empty()) return;
    connected_ = before ? ReconnectedText(Joined(ports)) : ConnectedText(Joined(ports));
    std::erase_if(unanswered_, [&ports](const std::string& port) {
        return std::find(ports.begin(), ports.end(), port) != ports.end();
    });
}

Sentence LinkStatus::Now() const
{
    if (!running_) return {};
    if (watched_) switch (server_) {
            case JackMidi::Server::Unknown:
                return Plain(ServerPendingText());
            case JackMidi::Server::Absent:
                return OffLine(NoServerText());
            case JackMidi::Server::Gone:
                return OffLine(ServerGoneText(true));
            case JackMidi::Server::NotAnswering:
                return OffLine(ServerGoneText(false));
            case JackMidi::Server::Up:
                break;
        }
    const std::string server = back_ ? ServerBackText({}) : ServerUpText({});
    if (reopening_) return Plain(server);
    if (!notThere_.empty()) return OffLine(back_ ? ServerBackText(notThere_) : ServerUpText(notThere_));
    if (!offPorts_.empty()) return OffLine(PortGoneText(offPorts_.front().first, offPorts_.front().second));
    if (!unanswered_.empty()) return OffLine(NotAnsweredText(unanswered_));
    if (!connected_.empty()) return Plain(connected_);
    // Nothing went: the server's state, where there is one to watch.
    return watched_ ? Plain(server) : Sentence{};
}

}  // namespace MidiLink
