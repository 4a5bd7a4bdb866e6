// JackMidi: the editor's own JACK clients, one MIDI port each, that never make the main thread wait for the server.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Threads, and the files that hold each one's part:
// - The main thread makes, connects, feeds and closes the ports and reads the port lists. The
//   lists come from the server's shared memory, so reading them needs no answer from it.
// - The link thread (midi/jack_link.h) makes every call that waits for the server's answer:
//   opening and closing clients, registering, connecting and disconnecting ports. It takes them
//   one after the other in the order they were asked for, so a server that went away or stopped
//   answering holds up this thread only. What it has to say goes back to the main thread through
//   a queue the main thread's wake-up (midi/main_wake.h) empties.
// - JACK's process thread of each client (midi/jack_port.cpp) hands messages between its port and
//   a ring (midi/byte_ring.h; acquire/release atomics of its own order it on any processor):
//   whole messages only, in order, never more than the port's buffer takes in one cycle (the
//   rest waits for the next one). It neither allocates, nor locks, nor waits: libjack may cancel
//   it at any instruction when the client goes. It ends a wait of the link thread for its cycles
//   by releasing a semaphore (LinkWake).
// - libjack's notification thread of a client reports a server that went away
//   (midi/jack_session.cpp): it only marks the session and wakes the main thread, which ends
//   the session. A client whose server went away is closed once its report is through.
//
// The server, as State() says (main thread; the observer hears each move):
//
//     Unknown --(a client of ours taken)-------------------------------> Up
//     Unknown --(no server runs)----------------------------------------> Absent
//     Unknown --(no answer within kFirstLookMs; a late one still counts)--> NotAnswering
//     Up --(a client's report: the server went away)---------------------> Gone
//     Up --(a call, or a message due to leave, held up kStuckMs; an
//           output's ring full)------------------------------------------> NotAnswering
//     Up --(JACK_DEFAULT_SERVER names another server)--------------------> Unknown
//     Absent, Gone, NotAnswering --(Probe(): a client taken)-------------> Up
//     any --(Close())-----------------------------------------------------> Unknown
//
// A session is the time from a server taking our first client (Up) to its going away or no
// longer answering: then every client of the session is closed on the link thread before any
// new client is opened, and a later Probe() starts the next session. The main thread never
// waits for a server's answer, not even the first one: until a session is up, the lists are
// empty and ports made pass nothing; the observer hears when one is.
//
// A port (one client of the session with one MIDI port; midi/jack_port.h):
//
//     made --(no session up)--> dead (passes nothing; refused when no server runs)
//     made in a session --> opening (its client opened on the link thread) --> idle
//     idle --(Connect, OpenVirtual)--> linking (registered, connected, the connection awaited
//          in the server's graph) --> open (an output's messages may leave; an input hands on)
//     open --(Disconnect)--> idle (an output lets out what it holds first)
//     any --(connection refused, session ended)--> dead;  any --(~Port)--> closed (an output
//          lets out what it holds first; no callback runs once closed)
namespace JackMidi {

// Whether this build talks to JACK itself (it was built with the JACK headers).
bool Built();

enum class Server {
    Unknown,       // no answer yet (the first question may be on its way)
    Up,            // a server takes our clients
    Absent,        // no server answered the last question
    Gone,          // the server of the session went away
    NotAnswering,  // the server of the session stopped answering (see kStuckMs)
};
// Main thread, as for everything below unless said otherwise.
Server State();
// Runs on the main thread each time State() changes.
void SetObserver(std::function<void()> observer);

// A call to the server, or a message waiting to leave through a port that should carry it,
// that takes longer than this means the server stopped answering.
constexpr int kStuckMs = 5000;
// How long the first question for a server may go unanswered before State() says NotAnswering
// (its answer is still taken up when it comes).
constexpr int kFirstLookMs = 5000;

// The full names ("client:port") of the server's MIDI ports that send (sources) or take
// (destinations) messages; empty without a session. Without an answer yet, the call asks for a
// server on the link thread and returns at once.
std::vector<std::string> Sources();
std::vector<std::string> Destinations();
// The full names of the ports connected to that port now; empty when it does not exist.
std::vector<std::string> ConnectionsOf(const std::string& port);

// While State() is not Up: asks on the link thread whether a server takes a client now (one
// question at a time). State() becomes Up when one does; the observer runs either way.
void Probe();
// Ends the session (the back end stopped and closed its ports): the next use asks for a server
// again.
void Close();
// Runs fn on the main thread once the link thread has done everything asked so far (the ports
// asked for are connected): at once when it has nothing to do, else later, in order.
void WhenLinked(std::function<void()> fn);
// Waits until the link thread has done everything asked so far, at most maxMs; true when done.
// For the end of the run and tests.
bool Settle(int maxMs);

// Whether the calling thread runs one of the clients' callbacks from libjack now (any thread;
// for the checks that they neither allocate nor lock).
bool InCallback();

// One client of the session with one MIDI port, input or output.
class Port
{
public:
    enum class Kind { In, Out };
    // Input: every message the port receives, whole, on JACK's thread (active sensing left out).
    using Sink = std::function<void(const unsigned char* data, std::size_t length)>;

    // Opens the client on the link thread. lost (optional, any thread may count) counts the
    // messages handed to an output that could not leave, or those an input received and could
    // not hand on whole (the sink's own losses are the sink's to count). An output made `after`
    // another one to the same place lets its messages leave only once that one has closed, so
    // that two ports never write to one endpoint in one cycle. The sink runs on JACK's thread:
    // it must neither allocate, nor lock, nor wait.
    Port(const std::string& clientName, Kind kind, Sink sink = {}, std::atomic<std::uint64_t>* lost = nullptr,
         const Port* after = nullptr);
    // Closes the client on the link thread; an output first lets out what it holds (within
    // kStuckMs). Returns at once.
    ~Port();
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // False when no server was there to take the client. A port made while no session is up
    // (a server not answered yet, gone or not answering) passes nothing: its owner makes it
    // anew once the observer hears that one is.
    bool ok() const;
    // Connects a port of that name to the endpoint (full name). False when the endpoint is not
    // listed now; the connection itself is made on the link thread, and an output's messages
    // wait for it.
    bool Connect(const std::string& endpoint, const std::string& portName);
    // A port of that name that other applications connect to.
    bool OpenVirtual(const std::string& name);
    // Output: what it holds leaves first.
    void Disconnect();
    bool IsOpen() const;
    // Whether the port is connected to the endpoint now (false for a virtual port).
    bool ConnectedTo(const std::string& endpoint) const;
    // Output: hands one message over; false when it cannot leave (the port is closed, the
    // session over, or the buffer full), and then it is counted as lost.
    bool Send(const unsigned char* data, std::size_t length);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace JackMidi
