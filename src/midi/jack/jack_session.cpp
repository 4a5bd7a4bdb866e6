// JackMidi's session: whether a server takes our client, the server's state, the client's close, the answer watch.
//
// Built where JACK is (the build defines RV_HAVE_JACK); elsewhere midi/jack/jack_midi.cpp stands in.
#if defined(RV_HAVE_JACK)
#include "midi/jack/jack_session.h"

#include <pthread.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/main_wake.h"
#include "midi/jack/jack_port.h"

namespace JackMidi {

// ---- Shared by the threads ----
// Atomics each thread reads without a lock, and the answer to a question for a server, which the
// link thread writes and the main thread applies under the answer's own lock.

namespace {

// The last session a server went away under (sessions are numbered upwards).
std::atomic<unsigned> lastDownSession{0};

// The answer to one question for a server: the link thread writes it, the main thread applies it.
struct Answer {
    std::mutex mutex;
    bool answered = false;
    bool applied = false;
    std::shared_ptr<SessionClient> client;
    bool taken = false;     // the server took the client
    bool noServer = false;  // libjack could reach no server
    unsigned session = 0;
    std::string server;
    bool looking = false;  // main thread only: its first look's time runs
};

// For any thread: how many clients of ours libjack holds open (OpenClients), and the lowest
// session number among them (sessions are numbered upwards, and one at or below the last that
// went down counts as gone).
std::atomic<std::size_t> openCount{0};
std::atomic<unsigned> lowestOpen{0};

}  // namespace

// ---- Any thread ----
// Callable from every thread, libjack's included: they neither allocate, nor lock, nor wait.

namespace {

void Quiet(const char*) {}

}  // namespace

bool SessionWentDown(unsigned session)
{
    return session != 0 && session <= lastDownSession.load();
}

bool Allows(ClientState state, Call call)
{
    // The table of midi/jack/jack_midi.h, a row for each state in its order, a column for each call.
    constexpr int kCalls = static_cast<int>(Call::Close) + 1;
    // clang-format off
    //                        set up  activate ports  remove graph  deactivate thread id close
    constexpr bool kTable[][kCalls] = {
        /* Opened */           {true,  true,    false, false, false, false,     true,     true},
        /* Running */          {false, false,   true,  false, true,  true,      false,    true},
        /* ActivationFailed */ {false, false,   false, false, false, true,      true,     true},
        /* Stopped */          {false, false,   false, true,  false, false,     false,    true},
        /* Gone */             {false, false,   false, false, false, false,     false,    true},
        /* Closed */           {false, false,   false, false, false, false,     false,    false},
    };
    // clang-format on
    return kTable[static_cast<int>(state)][static_cast<int>(call)];
}

void GraphChanged(SessionClient& client)
{
    const std::uint64_t now = client.process.entered.load();
    std::uint64_t at = client.changedAt.load();
    while (at < now && !client.changedAt.compare_exchange_weak(at, now)) {
    }
    client.graphChanges.fetch_add(1, std::memory_order_acq_rel);
    MainWake::Signal();  // the graph observer hears of it (CheckGraph)
}

bool Built()
{
    return true;
}

std::size_t ClientsOpen()
{
    return openCount.load();
}

bool AnotherClientMayOpen()
{
    const bool gone = openCount.load() != 0 && SessionWentDown(lowestOpen.load());
    return !gone && LinkThread::Idle();
}

// ---- libjack's notification thread, and the process thread as it begins ----
// libjack's threads of a client run these callbacks, set up as the link thread opens it. They
// neither allocate nor lock: the notification thread only marks the session and wakes the main
// thread; the process thread, as it begins, only waits to be told how the activation went.

namespace {

// libjack's notification thread of a client (arg: its SessionClient): a port of the server came or
// went, was renamed or (dis)connected, or a client came or went.
void OnGraphChange(void* arg)
{
    CallbackScope callback;
    GraphChanged(*static_cast<SessionClient*>(arg));
}
void OnPortRegistration(jack_port_id_t, int, void* arg)
{
    OnGraphChange(arg);
}
void OnPortRename(jack_port_id_t, const char*, const char*, void* arg)
{
    OnGraphChange(arg);
}
void OnPortConnect(jack_port_id_t, jack_port_id_t, int, void* arg)
{
    OnGraphChange(arg);
}
void OnClientRegistration(const char*, int, void* arg)
{
    OnGraphChange(arg);
}

}  // namespace

void OnShutdown(jack_status_t, const char*, void* arg)
{
    CallbackScope callback;
    auto* report = static_cast<Report*>(arg);
    report->running.fetch_add(1);
    unsigned seen = lastDownSession.load();
    while (seen < report->session && !lastDownSession.compare_exchange_weak(seen, report->session)) {
    }
#if defined(__linux__)
    report->reporter = static_cast<long>(::gettid());  // a system call; nothing allocated
#endif
    report->told = true;
    MainWake::Signal();  // the main thread ends the session (CheckDown)
    report->running.fetch_sub(1);
    report->ended.Signal();
}

void ProcessThreadBegins(void* arg)
{
    CallbackScope callback;
    auto* activation = static_cast<Activation*>(arg);
    jack_client_t* client = activation->client.load();
    // libjack runs this on the notification thread too, as the server reports the activation.
    if (!client || !::pthread_equal(::pthread_self(), jack_client_thread_id(client))) return;
    int outcome = Activation::Pending;
    while ((outcome = activation->outcome.load()) == Activation::Pending) activation->outcome.wait(outcome);
    if (outcome == Activation::Done) return;
        // The activation failed: the client goes once this thread has ended, which it does here,
        // holding no lock and in the middle of nothing (libjack's cancel, should it stop this thread
        // meanwhile, waits: the scope holds it off).
#if defined(__linux__)
    activation->leaving = static_cast<long>(::gettid());
#else
    activation->leaving = 1;
#endif
    activation->left.Signal();
    ::pthread_exit(nullptr);
}

// ---- The link thread ----
// The link thread opens and closes the session's clients: every call that waits for the
// server's answer, one after the other. It may allocate, lock and wait, as the main thread never
// does.

namespace {

// How long the link thread waits for a client's report, and then for the thread that reported to
// leave libjack, before it leaves the client for a later look.
constexpr int kLeaveMs = kStuckMs;
constexpr int kLeaveLookMs = 2;

// Link-thread work on the session's clients.

// Every client of ours libjack holds open (link thread only): the session's, one whose session
// ended while its ports still let out what they hold, one of a server that went away whose
// reporting thread has not yet left libjack, and one whose activation failed while the process
// thread libjack left in it has not ended.
std::vector<std::shared_ptr<SessionClient>>& OpenClients()
{
    static auto* clients = new std::vector<std::shared_ptr<SessionClient>>;
    return *clients;
}

void CountOpenClients()
{
    unsigned lowest = 0;
    for (const auto& client : OpenClients())
        if (!lowest || client->session < lowest) lowest = client->session;
    lowestOpen = lowest;
    openCount = OpenClients().size();
}

bool CloseClient(SessionClient& client);
void CloseOrRetry(SessionClient& client);

// Whether a thread of the process that ran has ended: on Linux, the system lists it no more.
// (Elsewhere, that it ran at all.)
bool ThreadEnded(long tid)
{
#if defined(__linux__)
    if (tid) return ::access(("/proc/self/task/" + std::to_string(tid)).c_str(), F_OK) != 0;
#endif
    return true;
}

// Whether the thread that reported the server's end has left libjack: its report is through and
// the thread has ended, past any point where a cancel would reach it.
bool ReporterLeft(const Report& report)
{
    return report.told && !report.running && ThreadEnded(report.reporter.load());
}

// Whether the process thread of a failed activation has ended itself (ProcessThreadBegins):
// looked at every few milliseconds, for at most kLeaveMs (no event of the system tells us that
// a thread has ended). Once it has, it is joined: libjack never does.
bool StrayEnded(SessionClient& client)
{
    if (!client.stray) return true;
    Activation& activation = client.activation;
    const auto ended = [&activation] {
        const long tid = activation.leaving.load();
        return tid != 0 && ThreadEnded(tid);
    };
    const long long until = NowMs() + kLeaveMs;
    while (!ended() && NowMs() < until) activation.left.Await(kLeaveLookMs, ended);
    if (!ended()) return false;
    ::pthread_join(client.strayThread, nullptr);
    client.stray = false;
    return true;
}

// The client's activation failed. libjack waits about a second for the process thread it makes
// as it activates a client to begin; when that thread has not begun by then (a machine busy
// elsewhere holds it), the activation fails, yet the thread is left to run in the client once it
// comes, and closing the client neither stops it nor waits for it: it would read the freed
// client. So such a thread ends itself as it begins (ProcessThreadBegins), and the client is
// closed only once it has (CloseClient). A process thread that began in time, of an activation
// the server refused (it gives up waiting for its graph to take the client in), waits in
// ProcessThreadBegins to be told, and ends itself there too; libjack, stopping it here as it takes
// the client out of the graph, joins it.
void ActivationFailed(SessionClient& client)
{
    client.stage = ClientState::ActivationFailed;
    // Told first: a process thread waiting in ProcessThreadBegins ends itself there, out of
    // libjack's reach, before jack_deactivate cancels (and joins) it.
    client.activation.outcome = Activation::Failed;
    client.activation.outcome.notify_all();
    if (client.May(Call::Deactivate)) jack_deactivate(client.handle);
    // The thread libjack still holds as the client's process thread: one it has not stopped.
    if (client.May(Call::ThreadId)) client.strayThread = jack_client_thread_id(client.handle);
    client.stray = client.strayThread != jack_native_thread_t{};
}

enum class Opened { Taken, NoServer, NotNow, NotActivated };

// Opens the client of a session: named as the program, its process callback serving the ports
// it will hold. NoServer: libjack reached no server; NotNow: a server is there (or may be), but
// did not take the client this time (another reason for libjack's refusal, or a server gone the
// moment it took it); NotActivated: one took it, but its activation failed (the client is
// closed, or left for a later look, see ActivationFailed).
Opened OpenClient(const std::shared_ptr<SessionClient>& client)
{
    jack_status_t status{};
    jack_client_t* handle = jack_client_open(kClientName, JackNoStartServer, &status);
    if (!handle) return (status & JackServerFailed) ? Opened::NoServer : Opened::NotNow;
    client->handle = handle;
    OpenClients().push_back(client);
    CountOpenClients();
    PrepareProcess(client->process, handle);
    jack_set_process_callback(handle, Process, &client->process);
    jack_set_port_registration_callback(handle, OnPortRegistration, client.get());
    jack_set_port_rename_callback(handle, OnPortRename, client.get());
    jack_set_port_connect_callback(handle, OnPortConnect, client.get());
    jack_set_client_registration_callback(handle, OnClientRegistration, client.get());
    client->activation.client = handle;
    jack_set_thread_init_callback(handle, ProcessThreadBegins, &client->activation);
    // Last: from here on the client may be Gone at any moment.
    jack_on_info_shutdown(handle, OnShutdown, &client->report);
    if (!client->May(Call::Activate)) {
        CloseOrRetry(*client);
        return Opened::NotNow;
    }
    if (jack_activate(handle) != 0) {
        ActivationFailed(*client);
        CloseOrRetry(*client);
        return Opened::NotActivated;
    }
    client->stage = ClientState::Running;
    client->activation.outcome = Activation::Done;
    client->activation.outcome.notify_all();
    return Opened::Taken;
}

// Closes the client as its state allows (see the table in midi/jack/jack_midi.h), unless a thread of
// libjack's may still run in it: the thread that reported its server's end, or the process thread
// of an activation that failed, that has not ended yet. Then it stays open for a later look, and
// false says so.
bool CloseClient(SessionClient& client)
{
    if (!client.handle) return true;  // never opened, or Closed
    if (!StrayEnded(client)) return false;
    Report& report = client.report;
    if (client.State() == ClientState::Running && client.May(Call::Deactivate)) {
        // A server that takes it has the client out of its graph; libjack then stops the process
        // thread where it waits for its next cycle. One that does not may be going away just now:
        // its report is waited for.
        const bool out = jack_deactivate(client.handle) == 0;
        client.stage = ClientState::Stopped;
        if (!out) report.ended.Await(kLeaveMs, [&report] { return report.told.load(); });
    }
    if (report.running.load() || report.told.load()) {
        // Gone: closed (jack_client_close deactivates it itself) once the thread that reported
        // has left libjack, looked at again every few milliseconds (as above).
        const long long until = NowMs() + kLeaveMs;
        while (!ReporterLeft(report) && NowMs() < until)
            report.ended.Await(kLeaveLookMs, [&report] { return ReporterLeft(report); });
        if (!ReporterLeft(report)) return false;
    }
    if (!client.May(Call::Close)) return false;
    jack_client_close(client.handle);
    client.handle = nullptr;
    client.stage = ClientState::Closed;
    std::erase_if(OpenClients(), [&client](const auto& open) { return open.get() == &client; });
    CountOpenClients();
    // No cycle runs any more: the ports of the table are closed, and the table goes (and with
    // it the hold its ports have on the client), as do the ports the client had on the server.
    if (client.process.published) CloseSessionPorts(client.process.published->keep);
    client.process.table.store(nullptr);
    client.process.published.reset();
    client.registrations.clear();
    return true;
}

// Closes the client; one that has to stay open a while is looked at again after what the link
// thread was asked meanwhile, until it closes: every thread libjack made for it is joined.
void CloseOrRetry(SessionClient& client)
{
    if (CloseClient(client)) return;
    for (const auto& open : OpenClients())
        if (open.get() == &client) return LinkThread::Post([open] { CloseOrRetry(*open); });
}

// Before another client is opened, every client of ours is closed: libjack itself closes, and
// frees, the clients of a server that went away when the next one is opened, with no regard for
// their threads nor for our hold on them. False while one has to stay open (a thread of
// libjack's may still run in it): no client is opened then.
bool CloseOpenClients()
{
    const auto open = OpenClients();
    bool closed = true;
    for (const auto& client : open) closed = CloseClient(*client) && closed;
    return closed;
}

// The session ended (its server went away, stopped answering, or another one is named): its
// client closes, and with it every port of the session.
void CloseSession(SessionClient& client, const std::vector<std::shared_ptr<Port::State>>& ports)
{
    CloseOrRetry(client);
    CloseSessionPorts(ports);
}

}  // namespace

void CloseIfDone(SessionClient& client)
{
    if (client.ending && client.ports.load() == 0) CloseOrRetry(client);
}

// ---- The main thread ----
// The main thread keeps the server's state, asks the link thread for a session and applies its
// answer, watches the server's answers and reads the port lists. It never waits for the server.

namespace {

// The main thread's object that the first look's timer runs on.
std::atomic<QObject*> mainObject{nullptr};

void MakeMainObject()
{
    if (mainObject.load()) return;
    auto* object = new QObject;
    if (auto* app = QCoreApplication::instance()) object->moveToThread(app->thread());
    mainObject = object;
}

// kStuckMs and kFirstLookMs as the watch and the first look take them (see SetStuckTimeForTests).
int stuckForTests = 0;
int StuckMs()
{
    return stuckForTests > 0 ? stuckForTests : kStuckMs;
}
int FirstLookMs()
{
    return stuckForTests > 0 ? stuckForTests : kFirstLookMs;
}

struct Session {
    Server state = Server::Unknown;
    unsigned number = 0;                    // of the session now, or of the last one
    unsigned next = 0;                      // numbers given to questions
    std::string server;                     // the server's name (JACK_DEFAULT_SERVER) when it was asked
    std::shared_ptr<SessionClient> client;  // while Up
    std::shared_ptr<Answer> asking;         // the question in flight
    std::function<void()> observer;
    std::vector<std::weak_ptr<Port::State>> ports;
    QTimer* watch = nullptr;
    // The graph observer, and the change it heard of last (CheckGraph).
    std::function<void()> graphObserver;
    unsigned graphSession = 0;
    std::uint64_t graphSeen = 0;
    bool graphUnsettled = false;  // heard before the lists showed it: told again
    bool graphLookArmed = false;
    int graphLookMs = 0;
};

Session& S()
{
    static Session* session = new Session;
    return *session;
}

std::string ServerName()
{
    const char* name = std::getenv("JACK_DEFAULT_SERVER");
    return name && *name ? name : "default";
}

void Notify()
{
    if (S().observer) S().observer();
}

void SetState(Server state)
{
    if (S().state == state) return;
    S().state = state;
    Notify();
}

// Ends the session: its ports pass nothing any more, and its client closes on the link thread
// before anything new is opened.
void EndSession(Server why)
{
    Session& s = S();
    std::vector<std::shared_ptr<Port::State>> ports;
    for (auto& weak : s.ports)
        if (auto port = weak.lock()) {
            port->End();
            ports.push_back(std::move(port));
        }
    s.ports.clear();
    if (auto client = std::exchange(s.client, nullptr)) {
        client->process.cycleWake.Signal();  // a wait for its cycles on the link thread ends now
        LinkThread::Post([client, ports = std::move(ports)] { CloseSession(*client, ports); });
    }
    if (s.watch) s.watch->stop();
    SetState(why);
    // What its ports still hold never leaves: taken back now, and told lost (once the state says
    // why, for whoever hears of the loss).
    SettleReceipts();
}

// On the main thread's wake-up: a client of the session reported its server gone.
void CheckDown()
{
    if (S().state == Server::Up && SessionWentDown(S().number)) EndSession(Server::Gone);
}

void Apply(const std::shared_ptr<Answer>& answer)
{
    {
        // The link thread wrote the answer before it said so; it writes nothing after that.
        std::lock_guard lock(answer->mutex);
        if (!answer->answered || answer->applied) return;
        answer->applied = true;
    }
    Session& s = S();
    if (s.asking == answer) s.asking.reset();
    const bool taken = answer->taken;
    // A session that was asked for while another server was meant is no use, nor one whose
    // server went away before it was taken up.
    if (taken && (answer->server != ServerName() || s.state == Server::Up || SessionWentDown(answer->session))) {
        LinkThread::Post([client = answer->client] { CloseSession(*client, {}); });
        if (s.state == Server::Up || answer->server != ServerName()) return;
    } else if (taken) {
        s.client = answer->client;
        s.number = answer->session;
        s.server = answer->server;
        SetState(Server::Up);
        return;
    }
    // Only libjack's word that it reached no server says that none runs. A server that did not
    // take the client this time leaves the state as it was, and is asked again (Probe).
    if (!answer->noServer) return;
    if (s.state == Server::Unknown || s.state == Server::Absent) {
        const bool changed = s.state != Server::Absent;
        s.state = Server::Absent;
        if (changed) Notify();
    }
}

// The question in flight while State() is Unknown still unanswered kFirstLookMs after it was
// asked: the server does not answer. The question stays in flight, and its answer is still taken
// up when it comes. The time of an earlier question (answered, or left for another server) says
// nothing of this one.
void FirstLookOver(const std::weak_ptr<Answer>& weak)
{
    const auto answer = weak.lock();
    if (!answer) return;
    answer->looking = false;
    Session& s = S();
    if (s.state != Server::Unknown || s.asking != answer) return;
    {
        std::lock_guard lock(answer->mutex);
        if (answer->answered) return;  // on its way to Apply
    }
    SetState(Server::NotAnswering);
}

std::shared_ptr<SessionClient> NewClient(unsigned session)
{
    auto client = std::make_shared<SessionClient>();
    client->session = session;
    client->report.session = session;
    return client;
}

// Asks on the link thread whether a server takes a client; returns at once. The answer is
// applied on the main thread, which the observer hears of.
void Ask()
{
    Session& s = S();
    // A question to another server (the one named before) is left to come back unused.
    if (!s.asking || s.asking->server != ServerName()) {
        auto answer = std::make_shared<Answer>();
        answer->session = ++s.next;
        answer->server = ServerName();
        answer->client = NewClient(answer->session);
        s.asking = answer;
        LinkThread::Post([answer] {
            // (A client opened here is closed before Apply only by the question to another
            // server named after this one, which Apply then leaves unused.)
            // A client of ours still open (a thread of libjack's may still run in it) holds up the
            // next one: this question goes unanswered by the server, and is asked again.
            Opened opened = CloseOpenClients() ? OpenClient(answer->client) : Opened::NotNow;
            // A server took the client, yet its activation failed (a process thread that began
            // late, see ActivationFailed): a client made anew is activated once more.
            if (opened == Opened::NotActivated && CloseOpenClients()) {
                auto again = NewClient(answer->session);
                {
                    std::lock_guard lock(answer->mutex);
                    answer->client = again;
                }
                opened = OpenClient(again);
            }
            {
                std::lock_guard lock(answer->mutex);
                answer->taken = opened == Opened::Taken;
                answer->noServer = opened == Opened::NoServer;
                answer->answered = true;
            }
            LinkThread::ToMain([answer] { Apply(answer); });
        });
    }
    if (s.state == Server::Unknown && !s.asking->looking) {
        s.asking->looking = true;
        QTimer::singleShot(FirstLookMs(), mainObject.load(),
                           [weak = std::weak_ptr<Answer>(s.asking)] { FirstLookOver(weak); });
    }
}

void CheckGraph();

void Setup()
{
    static bool done = false;
    if (done) return;
    done = true;
    MakeMainObject();
    // The receipts the process callback wrote are told before a server's end is taken in.
    MainWake::Add(&SettleReceipts);
    MainWake::Add(&CheckDown);
    MainWake::Add(&CheckGraph);
    LinkThread::SetupMainSide();
    // libjack reports every failed connection attempt on standard error; the editor says
    // itself what it could not reach.
    jack_set_error_function(Quiet);
    jack_set_info_function(Quiet);
}

// Has the server stopped answering? A call to it, or a message that should leave, waiting
// longer than kStuckMs says so. The watch looks only while one is out: it stops once nothing
// waits, and the next call asked for or message handed over starts it again (StartWatch).
void Watch()
{
    Session& s = S();
    if (s.state != Server::Up) return;
    const long long now = NowMs();
    const long long busy = LinkThread::BusySince();
    bool stuck = busy && now - busy > StuckMs();
    bool pending = busy != 0 || !LinkThread::Idle();
    for (auto it = s.ports.begin(); it != s.ports.end();) {
        auto port = it->lock();
        if (!port || port->Now() == Phase::Closed) {
            it = s.ports.erase(it);
            continue;
        }
        const std::uint64_t cycles = port->cycles.load();
        if (port->Holds()) {
            pending = true;
            if (cycles == port->seenCycles && port->seenAt && now - port->seenAt > StuckMs()) stuck = true;
            if (cycles != port->seenCycles || !port->seenAt) {
                port->seenCycles = cycles;
                port->seenAt = now;
            }
        } else {
            port->seenCycles = cycles;
            port->seenAt = 0;
        }
        ++it;
    }
    if (stuck) return EndSession(Server::NotAnswering);
    if (!pending && s.watch) s.watch->stop();
}

// The server's lists (its MIDI ports, the connections of a port) as the main thread read them
// last. They hold until the server's ports or connections change (GraphChanged), so the watches
// that look at the synthesizer's ports again and again, and every message sent, ask nothing of
// the server while nothing changes. The server takes a change into its graph as a cycle begins,
// and its report may come before that: a list read before two of our client's cycles have begun
// since the last change is used once and read anew the next time.
struct Lists {
    unsigned session = 0;
    std::uint64_t changes = 0;  // SessionClient::graphChanges when they were read
    std::optional<std::vector<std::string>> sources, destinations;
    std::map<std::string, std::vector<std::string>> connections;
};

Lists& ListsOf(const SessionClient& client)
{
    static Lists* lists = new Lists;
    const std::uint64_t changes = client.graphChanges.load(std::memory_order_acquire);
    if (lists->session != client.session || lists->changes != changes) {
        *lists = Lists{};
        lists->session = client.session;
        lists->changes = changes;
    }
    return *lists;
}

// Whether what is read from now on shows the last change: two cycles have begun since.
bool Settled(const SessionClient& client)
{
    const auto begun = [](std::uint64_t entered) { return (entered + 1) / 2; };
    return begun(client.process.entered.load()) >= begun(client.changedAt.load()) + 2;
}

std::uint64_t listReads = 0;

// What read() gives, kept in `kept` when it shows the last change; the kept one unless fresh.
template <class Read>
std::vector<std::string> Keep(const SessionClient& client, std::optional<std::vector<std::string>>& kept, bool fresh,
                              Read read)
{
    if (kept && !fresh) return *kept;
    const bool settled = Settled(client);
    ++listReads;
    std::vector<std::string> names = read();
    if (settled)
        kept = names;
    else
        kept.reset();
    return names;
}

// On the main thread's wake-up: the graph observer hears of a change of the server's ports or
// connections, and again, a little later each time, until it has heard once the lists show it.
void CheckGraph()
{
    Session& s = S();
    if (s.state != Server::Up || !s.client || !s.graphObserver) return;
    const SessionClient& client = *s.client;
    const std::uint64_t changes = client.graphChanges.load(std::memory_order_acquire);
    if (s.graphSession == client.session && s.graphSeen == changes && !s.graphUnsettled) return;
    s.graphSession = client.session;
    s.graphSeen = changes;
    s.graphUnsettled = !Settled(client);
    const auto observer = s.graphObserver;  // it may set another
    observer();
    if (!s.graphUnsettled) {
        s.graphLookMs = 0;
        return;
    }
    if (s.graphLookArmed) return;
    s.graphLookArmed = true;
    s.graphLookMs = std::clamp(s.graphLookMs * 2, 2, 1000);
    QTimer::singleShot(s.graphLookMs, mainObject.load(), [] {
        S().graphLookArmed = false;
        CheckGraph();
    });
}

std::vector<std::string> Names(const char** names)
{
    std::vector<std::string> list;
    if (!names) return list;
    for (const char** n = names; *n; ++n) list.emplace_back(*n);
    jack_free(names);
    return list;
}

std::vector<std::string> List(unsigned long flags, bool fresh = false)
{
    const auto client = EnsureSession();
    if (!client || !client->May(Call::ReadGraph)) return {};
    Lists& lists = ListsOf(*client);
    return Keep(*client, flags == JackPortIsOutput ? lists.sources : lists.destinations, fresh,
                [&] { return Names(jack_get_ports(client->handle, nullptr, JACK_DEFAULT_MIDI_TYPE, flags)); });
}

std::vector<std::string> Connections(const std::string& name, bool fresh = false)
{
    const auto& client = S().client;
    if (S().state != Server::Up || !client || !client->May(Call::ReadGraph)) return {};
    Lists& lists = ListsOf(*client);
    std::optional<std::vector<std::string>> kept;
    if (const auto it = lists.connections.find(name); it != lists.connections.end()) kept = it->second;
    std::vector<std::string> names = Keep(*client, kept, fresh, [&] {
        jack_port_t* port = jack_port_by_name(client->handle, name.c_str());
        return port ? Names(jack_port_get_all_connections(client->handle, port)) : std::vector<std::string>{};
    });
    if (kept)
        lists.connections[name] = *kept;
    else
        lists.connections.erase(name);
    return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::shared_ptr<SessionClient> EnsureSession()
{
    Setup();
    Session& s = S();
    if (s.state == Server::Up && s.server != ServerName()) EndSession(Server::Unknown);
    if (s.state == Server::Unknown) Ask();
    return s.state == Server::Up ? s.client : nullptr;
}

void Enlist(const std::shared_ptr<Port::State>& port)
{
    S().ports.push_back(port);
}

void SessionStuck(const SessionClient& client)
{
    if (S().state == Server::Up && S().client.get() == &client) EndSession(Server::NotAnswering);
}

void StartWatch()
{
    Session& s = S();
    if (s.state != Server::Up) return;  // no session: nothing to watch
    if (!s.watch) {
        s.watch = new QTimer;
        // A server is taken for stuck after kStuckMs; a look each second tells it soon enough,
        // and wakes the editor far less than the messages it sends.
        s.watch->setInterval(1000);
        QObject::connect(s.watch, &QTimer::timeout, [] { Watch(); });
    }
    if (!s.watch->isActive()) s.watch->start();
}

bool Listed(const std::string& name, Port::Kind kind)
{
    const unsigned long flags = kind == Port::Kind::In ? JackPortIsOutput : JackPortIsInput;
    return Contains(List(flags), name) || Contains(List(flags, true), name);
}

bool Connected(const std::string& port, const std::string& ours)
{
    const auto& client = S().client;
    if (S().state != Server::Up || !client) return false;
    // Asked for every message sent: the kept list is looked at where it is kept.
    const Lists& lists = ListsOf(*client);
    if (const auto it = lists.connections.find(port); it != lists.connections.end() && Contains(it->second, ours))
        return true;
    return Contains(Connections(port, true), ours);
}

void SetStuckTimeForTests(int ms)
{
    stuckForTests = std::max(0, ms);
}

Server State()
{
    return S().state;
}

void SetObserver(std::function<void()> observer)
{
    S().observer = std::move(observer);
}

std::vector<std::string> Sources()
{
    return List(JackPortIsOutput);
}

std::vector<std::string> Destinations()
{
    return List(JackPortIsInput);
}

std::vector<std::string> ConnectionsOf(const std::string& name)
{
    return Connections(name);
}

std::uint64_t ListReads()
{
    return listReads;
}

void SetGraphObserver(std::function<void()> observer)
{
    if (observer) Setup();
    S().graphObserver = std::move(observer);
}

bool Watching()
{
    return S().watch && S().watch->isActive();
}

void Probe()
{
    Setup();
    if (S().state == Server::Up) return;
    Ask();
}

void Close()
{
    // The ports were given up by their owners, and let out what they hold before they close: the
    // session's client closes once the last of them has.
    Session& s = S();
    s.ports.clear();
    if (auto client = std::exchange(s.client, nullptr))
        LinkThread::Post([client] {
            client->ending = true;
            CloseIfDone(*client);
        });
    if (s.watch) s.watch->stop();
    SetState(Server::Unknown);
}

void WhenLinked(std::function<void()> fn)
{
    if (!fn) return;
    if (LinkThread::Idle()) return fn();
    Setup();
    LinkThread::Post([fn = std::move(fn)]() mutable { LinkThread::ToMain(std::move(fn)); });
}

bool Settle(int maxMs)
{
    return LinkThread::WaitIdle(maxMs);
}

}  // namespace JackMidi

#endif