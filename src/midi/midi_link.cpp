// MidiLink: the watch on the MIDI server and the synthesizer's ports, and the reconnection.
#include "midi/midi_link.h"

#include <QString>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "core/global_state.h"
#include "core/handler_list.h"
#include "core/main_wake.h"
#include "core/model_code.h"
#include "core/test_reset.h"
#include "midi/codec_link.h"
#include "midi/identity_request.h"
#include "midi/jack/jack_midi.h"
#include "midi/link_status.h"
#include "midi/midi_backends.h"
#include "midi/midi_notice.h"
#include "midi/midi_platform.h"
#include "midi/midi_send.h"
#include "midi/midi_setup_reach.h"
#include "midi/midi_state.h"

namespace MidiLink {
namespace {

// How often the watch looks while it has to look for itself (Periodic).
constexpr int kRoundMs = 1000;

// Where the watch stands with the MIDI server, in one value. With a MIDI system that has no
// server to watch (ALSA, CoreMIDI, Windows) it is Connected while it runs. (What is said of each
// state: midi/link_status.h.)
//
//     Off --(Start: a JACK server took our client already, or another system)--> Connected
//     Off --(Start: no server has taken them yet)--> FirstLook
//     FirstLook --(the first question unanswered for long)--> FirstUnanswered
//     Connected, Reopening --(the server went away)--> Gone
//     Connected, Reopening --(the server stopped answering)--> NotAnswering
//     Connected, Reopening --(the server named anew not answered yet)--> Awaiting
//     FirstLook, FirstUnanswered, Awaiting, Gone, NotAnswering --(a server takes the
//          client: the ports opened anew by their saved names)--> Reopening
//     Reopening --(the ports are connected: the synthesizer asked who it is)--> Connected
//     any --(Stop)--> Off
enum class Stage { Off, FirstLook, FirstUnanswered, Awaiting, Gone, NotAnswering, Reopening, Connected };

// The server is lost to the back end: said so, the ports wait for it.
bool Lost(Stage stage)
{
    return stage == Stage::FirstUnanswered || stage == Stage::Gone || stage == Stage::NotAnswering;
}

// The back end's ports were made while no JACK session was up: they are made anew, by the
// saved names, once a server takes our client.
bool AwaitsServer(Stage stage)
{
    return stage == Stage::FirstLook || stage == Stage::Awaiting || Lost(stage);
}

struct Watch {
    Stage stage = Stage::Off;
    // The back end's ports have been connected on a server since it started (or need none):
    // until then what the start-up held waits (Midi_Module::EndHold).
    bool linked = false;
    // The start-up hands its messages over on JACK: they wait for the synthesizer's output.
    bool startup = false;
    // Each opening anew on a server that answered gets a number: what is learnt of it once its
    // ports are connected counts only while it is still the latest.
    unsigned reopening = 0;
    std::string problem;
    LinkStatus status;
    LinkStatus::Sentence said;  // the last sentence the status lines were given
    // The port lists (inputs, outputs) MIDI Setup was last told of.
    std::vector<std::string> shownInputs, shownOutputs;
    HandlerList<> listeners;
    QTimer* timer = nullptr;
};

Watch& W()
{
    static Watch watch;
    return watch;
}

bool OnJack()
{
    return MidiPlatform::ChosenApi() == RtMidi::UNIX_JACK && JackMidi::Built();
}

std::string Quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

std::string ServerName()
{
    return MidiPlatform::SystemName(MidiPlatform::ChosenApi()) + " server";
}

// "\"a\"", "\"a\" and \"b\"", "\"a\", \"b\" and \"c\"".
std::string QuotedList(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + Quoted(names[i]);
    return text;
}

// Whether the watch looks every kRoundMs: with a MIDI system whose changes are not reported to
// it (all but JACK), while no JACK server takes our client (it is asked again each time), while
// the ports are being opened anew, and while the synthesizer is asked again and again who it is.
// Otherwise the JACK server's report of a change of its ports or connections (anyone's, ours too)
// starts a look, and an editor with nothing to do does not wake for the watch.
bool Periodic()
{
    const Watch& w = W();
    if (w.stage == Stage::Off) return false;
    if (!OnJack()) return true;
    return JackMidi::State() != JackMidi::Server::Up || w.stage != Stage::Connected || w.status.Asking();
}

void Arm()
{
    Watch& w = W();
    if (!w.timer) return;
    if (!Periodic())
        w.timer->stop();
    else if (!w.timer->isActive())
        w.timer->start();
}

// Works out why nothing can pass anew and tells the listeners when it changed.
void Update()
{
    Watch& w = W();
    const std::string problem = w.stage != Stage::Off ? Midi_Module::SynthPortClosed() : std::string();
    if (problem == w.problem) return;
    w.problem = problem;
    w.listeners.Run();
}

// The status lines say what is true now, each time it changed.
void Show()
{
    Watch& w = W();
    const LinkStatus::Sentence now = w.status.Now();
    if (now.status.empty() || now == w.said) return;
    w.said = now;
    std::fprintf(stderr, "%s: %s\n", ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE), now.text.c_str());
    CodecLink::Status(now.status);
    MidiSetupReach::SetStatus(now.setup);
}

// Ports connected anew: the synthesizer is asked who it is, and its answer says the connection.
void Ask()
{
    if (W().status.Asking()) IdentityRequest::Ask();
}

// The synthesizer's ports (output first) by their saved names: those connected now, and those
// chosen that are not (when asked for).
std::vector<std::string> SynthPorts(std::vector<std::string>* notConnected = nullptr)
{
    using namespace Midi_Module;
    std::vector<std::string> ports;
    for (const bool output : {true, false}) {
        const std::string& saved = output ? MIDI_OUT_STRING : MIDI_IN_STRING;
        if (saved.empty()) continue;
        if (SynthPortConnected(output))
            ports.push_back(saved);
        else if (notConnected)
            notConnected->push_back(saved);
    }
    return ports;
}

// The ports listed now, as the back end's last listing holds them.
std::vector<std::string> Listed(int count, const std::array<std::string, Midi_Module::kMaxPorts + 1>& names)
{
    std::vector<std::string> listed;
    for (int i = 1; i <= std::min(count, Midi_Module::kMaxPorts); ++i)
        listed.push_back(names[static_cast<std::size_t>(i)]);
    return listed;
}

// MIDI Setup's lists follow the back end's listing: the window is told when it changed (or
// always, when the chosen ports were found anew).
void ShowListing(bool always)
{
    using namespace Midi_Module;
    Watch& w = W();
    std::vector<std::string> inputs = Listed(MIDIPORT_IN_COUNT, MIDIPORT_IN_NAME);
    std::vector<std::string> outputs = Listed(MIDIPORT_OUT_COUNT, MIDIPORT_OUT_NAME);
    if (!always && inputs == w.shownInputs && outputs == w.shownOutputs) return;
    w.shownInputs = std::move(inputs);
    w.shownOutputs = std::move(outputs);
    MidiSetupReach::PortsChanged();
}

// The ports opened anew on a server that answered are connected (or refused): what was sent
// before the first connection leaves, and the synthesizer is asked who it is.
void Linked(unsigned reopening)
{
    Watch& w = W();
    if (w.stage != Stage::Reopening || w.reopening != reopening) return;
    w.stage = Stage::Connected;
    w.linked = true;
    // What waited leaves now when the synthesizer's output is there, else once it is.
    DeliverHeldOnceConnected();
    // The ports named are those really on their endpoints; a saved one that is not (yet) is
    // named as missing, and opened by the watch once it is there.
    std::vector<std::string> notThere;
    const std::vector<std::string> ports = SynthPorts(&notThere);
    w.status.Linked(ports, notThere);
    Ask();
    Show();
    Update();
    Arm();
}

void ServerChangedNow();

void ServerChanged()
{
    ServerChangedNow();
    Arm();
}

void ServerChangedNow()
{
    Watch& w = W();
    if (w.stage == Stage::Off || !OnJack()) return;
    const JackMidi::Server state = JackMidi::State();
    if (state == JackMidi::Server::Gone || state == JackMidi::Server::NotAnswering) {
        if (!Lost(w.stage)) {
            w.stage = state == JackMidi::Server::Gone ? Stage::Gone
                      : w.stage == Stage::FirstLook   ? Stage::FirstUnanswered
                                                      : Stage::NotAnswering;
            w.status.Server(state);
            // Nothing the server does not carry is asked: the reconnection asks anew.
            IdentityRequest::Cancel();
            // No port is listed without the server.
            MidiBackEnds::InUse().ListPorts();
            ShowListing(false);
        }
        Show();
        Update();
        return;
    }
    if (state != JackMidi::Server::Up) {
        if (!AwaitsServer(w.stage)) w.stage = Stage::Awaiting;
        if (!Lost(w.stage)) w.status.Server(state);
        Show();
        Update();
        // No server took our client: told as a refused client is, once, in a box that nothing
        // waits for (what the status says stays true while it is open).
        if (state == JackMidi::Server::Absent && Midi_Module::NoMidiSystem.empty()) MidiNotice::TellNoClient();
        return;
    }
    // What the box said when no server answered no longer holds.
    MidiNotice::WithdrawNoClient();
    if (!AwaitsServer(w.stage)) return;
    // A server answers (again, or for the first time): the ports anew, by their saved names.
    w.stage = Stage::Reopening;
    const unsigned reopening = ++w.reopening;
    w.status.Server(state);
    MidiBackEnds::InUse().Reopen();
    ShowListing(true);
    Show();
    // Told once the connections are made.
    JackMidi::WhenLinked([reopening] { Linked(reopening); });
    Update();
}

void Look();

void Round()
{
    Look();
    Arm();
}

void Look()
{
    Watch& w = W();
    if (w.stage == Stage::Off) return;
    if (OnJack() && JackMidi::State() != JackMidi::Server::Up) {
        JackMidi::Probe();
        return;
    }
    if (Lost(w.stage)) return;
    const MidiPortRound round = MidiBackEnds::InUse().WatchPorts();
    // What was said of a port no longer chosen (MIDI Setup chose another meanwhile) holds no more.
    w.status.Chosen({Midi_Module::MIDI_OUT_STRING, Midi_Module::MIDI_IN_STRING, Midi_Module::MIDI_KBD_STRING});
    // A port opened again (or chosen in MIDI Setup) lets out what waited for it first.
    DeliverHeldOnceConnected();
    for (const auto& name : round.gone) w.status.PortOff(name, false);
    for (const auto& name : round.dropped) w.status.PortOff(name, true);
    for (const auto& name : round.back) w.status.PortBack(name, name == Midi_Module::MIDI_OUT_STRING);
    // The ports found again are highlighted where they are listed now.
    ShowListing(!round.back.empty());
    if (!round.back.empty()) Ask();
    Show();
    Update();
    // A synthesizer switched on late is found: while its ports are connected and it has not
    // answered, it is asked again every few seconds (never during a transfer).
    if (w.status.Asking() && w.problem.empty()) IdentityRequest::AskAgainIfDue();
}

}  // namespace

void Start()
{
    Watch& w = W();
    if (!w.timer) {
        w.timer = new QTimer;
        w.timer->setInterval(kRoundMs);
        QObject::connect(w.timer, &QTimer::timeout, [] { Round(); });
    }
    w.stage = !OnJack() || JackMidi::State() == JackMidi::Server::Up ? Stage::Connected : Stage::FirstLook;
    w.linked = w.stage == Stage::Connected;
    w.status.Start(w.stage != Stage::Connected);
    w.said = {};
    JackMidi::SetObserver([] { ServerChanged(); });
    if (OnJack()) JackMidi::SetGraphObserver([] { Round(); });
    ServerChanged();  // the start-up's question not answered yet, or no server
    // With no server to wait for, the ports the back end opened are connected now: the
    // synthesizer is asked who it is on them.
    if (w.stage == Stage::Connected) {
        w.status.Linked(SynthPorts(), {});
        Ask();
        Show();
    }
    ShowListing(true);  // the back end listed its ports anew
    Update();
    Arm();
}

void Stop()
{
    Watch& w = W();
    w.stage = Stage::Off;
    w.status.Stop();
    IdentityRequest::Cancel();
    // Held sends never leave without the back end.
    w.linked = false;
    w.startup = false;
    Midi_Module::EndHold(false);
    if (w.timer) w.timer->stop();
    JackMidi::SetObserver(nullptr);
    JackMidi::SetGraphObserver(nullptr);
    Update();
}

bool Running()
{
    return W().stage != Stage::Off;
}

void CheckNow()
{
    Round();
}

bool Polling()
{
    const Watch& w = W();
    return w.timer && w.timer->isActive();
}

bool Connecting()
{
    const Stage stage = W().stage;
    return AwaitsServer(stage) || stage == Stage::Reopening;
}

bool ServerLost()
{
    return Lost(W().stage);
}

bool SendsWait()
{
    const Watch& w = W();
    // Once the start-up has handed everything over, a later send waits for nothing: what the user
    // does while the synthesizer's output cannot carry it is lost now, not sent when it comes.
    // What the start-up left waiting still goes first once it is connected.
    return w.stage != Stage::Off && w.startup;
}

void HoldStartup(bool holding)
{
    W().startup = holding && OnJack();
}

void DeliverHeldOnceConnected()
{
    Watch& w = W();
    if (w.stage == Stage::Off || !w.linked || (!w.startup && !Midi_Module::HoldsSends())) return;
    if (!Midi_Module::SynthPortConnected(true)) return;
    w.startup = false;
    Midi_Module::EndHold(true);
}

void SynthAnswered()
{
    W().status.Answered(SynthPorts());
    // The answer says who is there: an ask made meanwhile that has not left yet is served by it,
    // unless a connection still waits for an answer of its own.
    if (!W().status.Asking()) IdentityRequest::Cancel();
    Show();
    Arm();
}

std::string ServerText()
{
    const Stage stage = W().stage;
    if (Lost(stage)) return Capitalised(ServerGoneText(stage == Stage::Gone));
    if (!AwaitsServer(stage) || !OnJack()) return {};
    switch (JackMidi::State()) {
        case JackMidi::Server::Unknown:
            return Capitalised(ServerPendingText());
        case JackMidi::Server::Absent:
            return Capitalised(NoServerText());
        default:
            return {};
    }
}

std::atomic<std::uint64_t>& LostCounter()
{
    static std::atomic<std::uint64_t> lost{0};
    return lost;
}

std::atomic<std::uint64_t>& LostInputCounter()
{
    static std::atomic<std::uint64_t> lost{0};
    return lost;
}

namespace {
struct LostInputWatch {
    HandlerList<> listeners;
    std::uint64_t seen = 0;
    bool woken = false;  // a handler of the main thread's wake-ups
};

LostInputWatch& LostWatch()
{
    static LostInputWatch watch;
    return watch;
}

void CheckLostInput()
{
    LostInputWatch& w = LostWatch();
    const std::uint64_t now = LostInputCounter().load();
    const bool grew = now > w.seen;
    w.seen = now;
    if (!grew) return;
    w.listeners.Run();
}
}  // namespace

int AddLostInputListener(std::function<void()> listener)
{
    LostInputWatch& w = LostWatch();
    if (!w.woken) {
        w.woken = true;
        w.seen = LostInputCounter().load();
        MainWake::Add(&CheckLostInput);
    }
    return w.listeners.Add(std::move(listener));
}

void RemoveLostInputListener(int id)
{
    LostWatch().listeners.Remove(id);
}

int AddListener(std::function<void()> listener)
{
    return W().listeners.Add(std::move(listener));
}

void RemoveListener(int id)
{
    W().listeners.Remove(id);
}

std::string ServerGoneText(bool answering)
{
    const std::string server = "the " + ServerName();
    return answering ? server + " has gone away" : server + " does not answer";
}

std::string ReconnectedText(const std::string& ports)
{
    return "MIDI reconnected: " + ports;
}

std::string ConnectedText(const std::string& ports)
{
    return "MIDI connected: " + ports;
}

std::string ServerBackText(const std::vector<std::string>& notBack)
{
    std::string text = "the " + ServerName() + " is back";
    if (notBack.empty()) return text;
    return text + (notBack.size() == 1 ? ", but not the MIDI port " : ", but not the MIDI ports ") +
           QuotedList(notBack);
}

std::string ServerPendingText()
{
    return "the " + ServerName() + " has not answered yet";
}

std::string ServerUpText(const std::vector<std::string>& notThere)
{
    std::string text = "the " + ServerName() + " answers";
    if (notThere.empty()) return text;
    return text + (notThere.size() == 1 ? ", but the MIDI port " : ", but the MIDI ports ") + QuotedList(notThere) +
           (notThere.size() == 1 ? " is not there" : " are not there");
}

std::string NoServerText()
{
    return "no " + ServerName() + " is running";
}

std::string PortGoneText(const std::string& port, bool dropped)
{
    return "the MIDI port " + Quoted(port) +
           (dropped ? " is listed, but not connected to the editor" : " has gone away");
}

std::string NotAnsweredText(const std::vector<std::string>& ports)
{
    return "the synthesizer has not answered on " + QuotedList(ports);
}

std::string Capitalised(std::string text)
{
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

void BeginBackEnd(const std::function<void()>& open)
{
    Midi_Module::ReadWriteMidi("R");
    open();
    // Nothing here waits for a JACK server: the ports are connected on the link thread, and
    // without an answer yet the watch makes them anew once one comes.
    Start();
}

bool EndBackEnd(const std::function<void()>& close)
{
    Stop();
    const bool written = Midi_Module::ReadWriteMidi("W");
    close();
    JackMidi::Close();
    return written;
}

MidiPortRound WatchRoles(std::vector<PortRole>& roles, const std::function<bool()>& alive,
                         const std::function<int(const std::vector<std::string>&, const std::string&)>& find,
                         const std::function<void()>& relist)
{
    MidiPortRound round;
    bool relisted = false;
    for (PortRole& role : roles) {
        if (!alive() || role.saved.empty()) continue;
        const bool listed = !role.at.empty() &&
                            std::find(role.endpoints.begin(), role.endpoints.end(), role.at) != role.endpoints.end();
        if (listed && role.connected()) {
            // Back only once the connection is there, not when it was asked for.
            if (role.missing) {
                role.missing = false;
                if (role.dropped) *role.dropped = false;
                round.back.push_back(role.saved);
            }
            continue;
        }
        // Why the port is not on its endpoint now: the endpoint went, or only the connection did.
        bool dropped = role.missing && role.dropped && *role.dropped;
        if (!role.at.empty() && !listed) {
            role.missing = true;
            dropped = false;
            round.gone.push_back(role.saved);
        } else if (!role.at.empty() && !role.missing) {
            role.missing = true;
            dropped = true;
            round.dropped.push_back(role.saved);
        }
        if (role.dropped) *role.dropped = dropped;
        const int at = find(role.endpoints, role.saved);
        if (at < 0) continue;
        if (role.never && role.endpoints[static_cast<std::size_t>(at)] == *role.never) continue;
        // An endpoint of the saved name is there and the port is not on it: open it again.
        if (!relisted) {
            relist();
            relisted = true;
        }
        const int number = find(role.numbering, role.saved);
        if (number < 0) continue;
        role.number = number;
        role.activate();
        // Said back once a later round finds it connected; until then it is missing as before.
        if (alive() && !role.at.empty()) {
            role.missing = true;
            if (role.dropped) *role.dropped = dropped;
        }
    }
    return round;
}

int FindByName(const std::vector<std::string>& names, const std::string& saved,
               const std::function<std::string(const std::string&)>& shown)
{
    int found = -1;
    const QString key = QString::fromStdString(saved);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (key.compare(QString::fromStdString(shown(names[i])), Qt::CaseInsensitive) == 0) found = static_cast<int>(i);
    return found;
}

void Renumber(const std::vector<PortRole>& roles)
{
    for (const PortRole& role : roles) {
        if (role.at.empty()) continue;
        const auto it = std::find(role.numbering.begin(), role.numbering.end(), role.at);
        if (it != role.numbering.end()) role.number = static_cast<int>(it - role.numbering.begin());
    }
}

std::string SynthPortText(const SynthSide& output, const SynthSide& input)
{
    if (!output.open) return "No MIDI output port to the synthesizer is connected";
    if (!input.open) return "No MIDI input port from the synthesizer is connected";
    for (const SynthSide* side : {&output, &input})
        if (!side->listed) return Capitalised(PortGoneText(side->name, false));
    for (const SynthSide* side : {&output, &input})
        if (side->missing)
            return side->dropped
                       ? Capitalised(PortGoneText(side->name, true))
                       : "The MIDI port " + Quoted(side->name) + " went away and has not been connected again";
    return {};
}

}  // namespace MidiLink

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    MidiLink::Stop();
    MidiLink::LostCounter() = 0;
    MidiLink::LostInputCounter() = 0;
    MidiLink::LostWatch().seen = 0;
});
}  // namespace
