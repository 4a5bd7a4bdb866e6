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
    answeredOn_.clear();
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
    std::erase(answeredOn_, port);
    for (auto& [name, onlyDropped] : offPorts_)
        if (name == port) {
            onlyDropped = dropped;
            return;
        }
    offPorts_.emplace_back(port, dropped);
}

void LinkStatus::PortBack(const std::string& port, bool synthInput)
{
    if (!running_) return;
    std::erase(notThere_, port);
    std::erase_if(offPorts_, [&port](const auto& off) { return off.first == port; });
    // The watch can see a port connected anew only after the answer that came over it.
    if (std::find(answeredOn_.begin(), answeredOn_.end(), port) != answeredOn_.end()) return;
    Add(unanswered_, port);
    if (synthInput) {
        const auto at = std::find(unanswered_.begin(), unanswered_.end(), port);
        std::rotate(unanswered_.begin(), at, at + 1);
    }
}

void LinkStatus::Chosen(const std::vector<std::string>& ports)
{
    const auto other = [&ports](const std::string& port) {
        return std::find(ports.begin(), ports.end(), port) == ports.end();
    };
    std::erase_if(notThere_, other);
    std::erase_if(offPorts_, [&other](const auto& off) { return other(off.first); });
    std::erase_if(unanswered_, other);
}

void LinkStatus::Answered(const std::vector<std::string>& connected)
{
    // An answer no connection waited for says nothing (and no connection has been said by it).
    if (!running_ || connected.empty() || unanswered_.empty()) return;
    // The ports connected now are the connection, whatever was said of them before; a port not
    // connected now waits for its answer once it is.
    for (const auto& port : connected) {
        std::erase(notThere_, port);
        std::erase_if(offPorts_, [&port](const auto& off) { return off.first == port; });
        std::erase(unanswered_, port);
    }
    connected_ = std::exchange(answered_, true) ? ReconnectedText(Joined(connected)) : ConnectedText(Joined(connected));
    answeredOn_ = connected;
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
