// JackMidi: the editor's own JACK client, holding all its MIDI ports, that never makes the main thread wait for the
// server.
#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Other JACK programs see the editor as one client, kClientName, with a port for each of the
// editor's ports (see Port::Connect and Port::OpenVirtual for their names).
//
// Threads, and the files that hold each one's part:
// - The main thread makes, connects, feeds and closes the ports and reads the port lists. The
//   lists come from the server's shared memory, so reading them needs no answer from it.
// - The link thread (midi/jack/jack_link.h) makes every call that waits for the server's answer:
//   opening and closing the session's client, registering, connecting and disconnecting
//   ports. It takes them one after the other in the order they were asked for, so a
//   server that went away or stopped answering holds up this thread only. What it has to say
//   goes back to the main thread through a queue the main thread's wake-up (core/main_wake.h)
//   empties.
// - JACK's process thread of the session's client runs one callback for all the ports
//   (midi/jack/jack_port.h): over the table of ports the link thread published last, it hands each
//   output's messages from its ring (midi/jack/jack_out_ring.h over core/byte_ring.h; acquire/release
//   atomics of its own order it on any processor) into the port's buffer, whole and in order,
//   never more than the buffer takes in one cycle (the rest waits for the next one), a message
//   with a time only once it is due as the cycle's callback runs, and none the main thread took
//   back, writing the receipt of each into the port's receipt ring (when it left, or that it
//   never will), which the main thread reads as it wakes; and each input's messages to its sink. It neither allocates,
//   nor locks, nor waits: libjack may cancel it at any instruction when the client goes. At the end of each cycle it
//   releases the link thread's wait for cycles (a semaphore, LinkWake). As it begins (before its
//   first cycle, in libjack's thread init callback), it waits for the link thread to say how
//   the client's activation went, and ends itself there when it failed (see below).
// - libjack's notification thread of the client reports a server that went away
//   (midi/jack/jack_session.cpp): it only marks the session, notes which thread it is, and wakes the
//   main thread, which ends the session.
//
// The port table: a row for each port the session's client has on the server (each registered
// once, at its first use, and kept until the client closes: see the calls a client takes,
// below), served for the port of ours that uses it, or for an idle stand-in that empties its
// buffer each cycle. The link thread changes it by making a new one and swapping it in with an
// atomic pointer. The old one, and a port taken out with it, goes only once no cycle can still
// read it: the process thread counts a number up as each cycle begins and again as it ends, and
// the link thread waits, after the swap, until that number is even or has moved on (at most one
// cycle).
//
// The server, as State() says (main thread; the observer hears each move):
//
//     Unknown --(our client taken)---------------------------------------> Up
//     Unknown --(libjack reaches no server)-------------------------------> Absent
//     Unknown --(no answer within kFirstLookMs; a late one still counts)---> NotAnswering
//     Up --(the client's report: the server went away)---------------------> Gone
//     Up --(a call, or a message due to leave, held up kStuckMs; an
//           output's ring full)--------------------------------------------> NotAnswering
//     Up --(JACK_DEFAULT_SERVER names another server)----------------------> Unknown
//     Absent, Gone, NotAnswering --(Probe(): our client taken)-------------> Up
//     any --(Close())-------------------------------------------------------> Unknown
//
// A question a server answers without taking our client (one of ours still open holds up the
// next, an activation failed twice, libjack refused the client for another reason than reaching
// no server) changes no state: the next Probe() asks again. A running server is never Absent.
//
// A session is the time from a server taking our client (Up) to its going away, no longer
// answering, or Close(). When it ends its ports pass nothing any more (dead) and its client is
// closed on the link thread (after Close(), once its last port has let out what it holds); a
// later Probe() starts the next session. The main thread never waits for a server's answer, not
// even the first one: until a session is up, the lists are empty and ports made pass nothing;
// the observer hears when one is.
//
// A client's calls. What libjack (1.9.21) does inside each of its calls decides which of them a
// client of ours takes in each of its states (ClientState and Call below, and Allows, which holds
// this table and which the link thread asks before each of these calls on a client; a new
// port's name is read just after its registration was allowed, and the process thread asks for its
// own thread id only while the client is being activated):
//
//                       set up  activate  ports  remove  graph  deactivate  thread id  close
//     Opened              x        x                                            x        x
//     Running                               x              x        x                    x (1)
//     ActivationFailed                                              x (2)       x        x (3)
//     Stopped                                      x                                     x
//     Gone                                                                               x (4)
//     Closed
//
// - set up: the callbacks, a port buffer's size and the sample rate: the client's own memory and
//   the server's settings as the process maps them. The shutdown callback is set last: from then
//   on the server's end may be reported at any moment.
// - activate, ports (jack_port_register, jack_connect, jack_port_disconnect), remove
//   (jack_port_unregister), deactivate and close ask the server over the client's socket and wait
//   for its answer: a server that does not answer holds them until it answers or goes, so only
//   the link thread makes them. Deactivating also cancels the process thread and joins it (it
//   waits there for its next cycle); closing deactivates a client that runs, cancels the
//   notification thread and joins it, and frees the client.
// - remove: only once the client has stopped. While it runs, libjack's notification thread walks
//   the client's list of ports without a lock on every change of the server's graph (anyone's),
//   and a port taken out of the list under that walk is read after it was freed. So a port of
//   ours stays registered until its client closes.
// - thread id: which thread is the client's process thread, from the client's own memory: asked
//   as the activation makes it (ProcessThreadBegins), and of one that failed.
// - graph (jack_get_ports, jack_port_by_name, jack_port_get_all_connections,
//   jack_port_connected_to, jack_port_name, jack_port_short_name): the server's graph in the
//   shared memory the process maps while a client of it is open; no answer needed, so the main
//   thread reads the lists there.
// - (1) deactivated first (it leaves the server's graph before its ports go with it).
// - (2) once, as the activation fails (a process thread that began in time is stopped there);
//   (3) once the process thread libjack left in it has ended (see the close policy below).
// - Gone: the client's notification thread reported its server's end, which it does at any
//   moment: every state but a failed activation's (which closes as (3), and then as (4)) becomes
//   Gone then. Every call that asks the server then fails at once (or writes into a socket no one
//   reads: the link thread, and the threads libjack makes from it, block SIGPIPE), and the graph
//   is the gone server's: the client is only closed, which deactivates it itself, and (4) only
//   once the thread that reported has ended (see the close policy).
// - Closed: libjack freed it; nothing is called on it any more.
// - Over every row: libjack closes and frees every client of the process as another one is opened
//   after any server went away, whichever server each belongs to and whoever opens it; a call on
//   one of ours then reads freed memory. So no client is opened in this process while one of ours
//   is Gone: the link thread opens one only once none of ours is open any more, and another
//   client of the process (the tests' own) only while AnotherClientMayOpen() says so.
// - The process thread calls jack_port_get_buffer and the jack_midi_* calls on the ports of the
//   table it is given, within its cycles only.
//
// Closing the client: libjack cancels the client's threads as it closes it, asynchronously (at
// any instruction). That is safe only while they wait inside libjack: the process thread for its
// next cycle, the notification thread for the server's next word. So (midi/jack/jack_session.cpp):
// - A client whose server is still there (Close(), another server named, a server that stopped
//   answering: then once it answers again) is closed at once: its threads wait there.
// - A client whose server went away is closed only once the thread that reported it (the
//   notification thread) has ended. After its report that thread goes on into the C library to
//   end itself, where it may hold the library's locks: the first thread of a process to end
//   through pthread_exit (as libjack's do) or to be cancelled loads glibc's unwinder, under the
//   loader's locks, which every thread made afterwards takes. Cancelled there, it would leave them held for good, and
//   the next pthread_create (the link thread's next client, the main thread's next Qt thread) would wait for ever. The
//   process thread meanwhile waits for a cycle that never comes, where cancelling it is safe. Should the reporting
//   thread not end within kStuckMs, the client stays open and is looked at again after the link thread's other
//   work (and before the next client is opened), until it closes.
// - A client whose activation failed is closed only once the process thread libjack made for it
//   has ended. libjack waits about a second for that thread to begin; one that has not begun by
//   then (a machine busy elsewhere holds it) fails the activation, yet runs in the client once it
//   comes, and libjack neither stops it nor waits for it as the client closes: it would read the
//   freed client. It ends itself as it begins, on being told that the activation failed, and the
//   link thread joins it; the client then closes (and a client made anew is activated once more).
//   One that began in time, of an activation the server refused, waits in our callback to be
//   told: it is told before jack_deactivate cancels it, and ends itself there likewise.
// - No client is opened while one of ours is still open (see the calls above).
//
// A port (midi/jack/jack_port.h's Phase, one atomic value; the main thread only ever makes it dead,
// the link thread moves it otherwise, and neither undoes a move the other made first):
//
//     made in a session --> idle; made with no session up --> closed (refused: no server runs)
//     idle, linking, open --(Connect, OpenVirtual)--> linking (at its first connection it takes
//          a port of the client: an idle one registered for the name asked, or, made `after`
//          another port, the one that port uses, once that port has closed (until then it
//          waits, linking), or one registered anew; connected; the connection awaited in the
//          server's graph) --> open (an output's messages may leave; connected inputs hand on)
//     linking, open --(Disconnect)--> idle (an output lets out what it holds first)
//     any but closed --(connection refused; session ended)--> dead
//     any --(~Port: out of the table; its session's client closed)--> closed (an output lets
//          out what it holds first; the client's port it used stays, disconnected and idle; no
//          cycle reads a closed port)
namespace JackMidi {

// Whether this build talks to JACK itself (it was built with the JACK headers).
bool Built();

// The name of the editor's JACK client, which holds all its ports.
constexpr const char* kClientName = "Rovovez Pelvarin";

enum class Server {
    Unknown,       // no answer yet (the first question may be on its way)
    Up,            // a server takes our client
    Absent,        // libjack reached no server at the last question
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
// For the tests that wait for a server to be taken for stuck: both times above are `ms` from now
// on (a first look already asked keeps its time), and again their own after a call with 0.
void SetStuckTimeForTests(int ms);

// The full names ("client:port") of the server's MIDI ports that send (sources) or take
// (destinations) messages; empty without a session. Without an answer yet, the call asks for a
// server on the link thread and returns at once.
std::vector<std::string> Sources();
std::vector<std::string> Destinations();
// The full names of the ports connected to that port now; empty when it does not exist.
std::vector<std::string> ConnectionsOf(const std::string& port);
// These lists are read from the server once and kept while its ports and connections stay as
// they are (libjack reports each change, and the link thread counts its own): how many times
// they were read, for the tests and the benchmarks.
std::uint64_t ListReads();
// Runs on the main thread after the server's ports or connections changed (anyone's, as libjack
// reports them, or ours, as the link thread made them), and again a little later while the lists
// read then did not show the change yet (the server takes a change into its graph as a cycle
// begins). A change wakes the main thread for it; nothing else does.
void SetGraphObserver(std::function<void()> observer);
// Whether the watch on a server that stopped answering (kStuckMs) looks now: only while a call
// to the server or a message handed over waits, so that an editor with nothing to do does not
// wake for it. For the tests and the benchmarks.
bool Watching();

// While State() is not Up: asks on the link thread whether a server takes a client now (one
// question at a time). State() becomes Up when one does, Absent when libjack reaches no server;
// the observer hears each change.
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
// How many clients of ours libjack holds open now (any thread): the session's, and those still
// closing. A run (and a test) ends once none is: every thread libjack made for them is joined.
std::size_t ClientsOpen();
// Whether another JACK client of this process may be opened now (any thread): none of ours is
// open whose server went away, and the link thread opens none just now (see the calls a client
// takes, above). The tests' own clients open only then.
bool AnotherClientMayOpen();

// Whether the calling thread runs one of our callbacks from libjack now (any thread; for the
// checks that they neither allocate nor lock).
bool InCallback();

// The fate of every message an output was handed with a receipt ticket (Port::Send), told once,
// on the main thread: left, with the moment it went on the wire, or lost. It left once the
// process callback wrote it into the port's buffer: at the time of its frame in the cycle
// (CycleSpan), never before it was due nor before the cycle before began. It is lost when it
// cannot be handed over, when it is taken back, when the port is connected to nothing as its
// cycle comes (unless offered to others), when it never fits a buffer, and when its port ends
// (closed, or its session ended: the server gone or judged stopped) with it still there: the main
// thread takes it back then, so that it can never leave later.
using ReceiptHandler = void (*)(std::uint64_t receipt, bool left, std::chrono::steady_clock::time_point at);
void SetReceiptHandler(ReceiptHandler handler);
// While on, the process callback wakes the main thread for the receipts it wrote (someone waits
// for one); otherwise they are told at the main thread's next wake-up, or once many wait.
void WakeForReceipts(bool on);

// Where a client stands with libjack, which decides the calls it takes (the table above; Allows
// holds it). The tests' own clients of this process follow it too.
enum class ClientState : std::uint8_t {
    Opened,            // jack_client_open returned it; not activated
    Running,           // activated
    ActivationFailed,  // jack_activate failed
    Stopped,           // deactivated
    Gone,              // its notification thread reported its server's end
    Closed,            // jack_client_close returned: libjack freed it
};

// libjack's calls on a client, by what they reach (see the table).
enum class Call : std::uint8_t {
    SetUp,        // its callbacks; the port buffer size and sample rate
    Activate,     // jack_activate
    ChangePorts,  // jack_port_register, jack_connect, jack_disconnect, jack_port_disconnect
    RemovePort,   // jack_port_unregister
    ReadGraph,    // jack_get_ports, jack_port_by_name, jack_port_by_id, jack_port_get_all_connections,
                  // jack_port_connected_to, jack_port_is_mine, jack_port_name, jack_port_short_name
    Deactivate,   // jack_deactivate
    ThreadId,     // jack_client_thread_id
    Close,        // jack_client_close
};

// Whether a client in that state takes that call (any thread).
bool Allows(ClientState state, Call call);

// One MIDI port of the session's client, input or output.
class Port
{
public:
    enum class Kind { In, Out };
    // Input: every message the port receives, whole, on JACK's thread (active sensing left out).
    using Sink = std::function<void(const unsigned char* data, std::size_t length)>;

    // A port of the session's client. lost (optional, any thread may count) counts the
    // messages an input received and could not hand on whole (the sink's own losses are the
    // sink's to count; an output's are told by their receipts). An output made `after`
    // another one to the same place lets its messages leave only once that one has closed, so
    // that two ports never write to one endpoint in one cycle, and takes over the client's port
    // that one used (its connection waits for that one to have let out what it holds). The sink
    // runs on JACK's thread: it must neither allocate, nor lock, nor wait.
    explicit Port(Kind kind, Sink sink = {}, std::atomic<std::uint64_t>* lost = nullptr, const Port* after = nullptr);
    // Closes the port on the link thread; an output first lets out what it holds (within
    // kStuckMs). The client's port it used stays on the server, idle, for the next port asking
    // for its name. Returns at once.
    ~Port();
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    // False when no server was there to take our client. A port made while no session is up
    // (a server not answered yet, gone or not answering) passes nothing: its owner makes it
    // anew once the observer hears that one is.
    bool ok() const;
    // Connects a port of that name to the endpoint (full name). False when the endpoint is not
    // listed now; the connection itself is made on the link thread, and an output's messages
    // wait for it. At its first connection it takes a port of the session's client, registered
    // the first time a port of ours asks for that name (see the port's states above), under the
    // name asked for without kClientName before it (a port "Rovovez Pelvarin Virtual-Output
    // Port" is "Rovovez Pelvarin:Virtual-Output Port"), or, while another port of ours uses that
    // name, with "-2", "-3", ... after it; it keeps that one.
    bool Connect(const std::string& endpoint, const std::string& portName);
    // A port of that name that other applications connect to.
    bool OpenVirtual(const std::string& name);
    // Output: what it holds leaves first.
    void Disconnect();
    bool IsOpen() const;
    // Whether the port is connected to the endpoint now (false for a virtual port).
    bool ConnectedTo(const std::string& endpoint) const;
    // Output: hands one message over; false when it cannot leave (the port is closed, the
    // session over, or the buffer full), and then its receipt says it is lost. With a time (of the
    // steady clock) it leaves no earlier than that as the ports connected to it hear it: in the
    // first cycle whose callback runs once it is due (late by about one period at most), at the
    // frame its time has; what is handed over after it waits behind it. receipt: the ticket its
    // fate is told under (SetReceiptHandler); 0: none is told.
    bool Send(const unsigned char* data, std::size_t length,
              std::chrono::steady_clock::time_point at = std::chrono::steady_clock::time_point{},
              std::uint64_t receipt = 0);
    // Output: names the message the last Send handed over (0 when it handed none over), for the
    // two calls below.
    std::uint64_t LastSent() const;
    // Output: takes back a message handed over while it has not left: true when it never leaves
    // (the process callback passes over it, and its receipt says it is lost); false when it has
    // left, or leaves in the cycle running now. Nothing waits: the port's ring decides, one atomic
    // step on each side.
    bool TakeBack(std::uint64_t sent);
    // Output: whether the port still holds that message (it has neither left nor been passed
    // over yet).
    bool Holds(std::uint64_t sent) const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace JackMidi
