// JackMidi: the link thread, the session with the server, and the clients' process callbacks.
#include "midi/jack_midi.h"

#include <QCoreApplication>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <semaphore>
#include <thread>

// The build defines RV_HAVE_JACK where it found JACK to link with.
#if defined(RV_HAVE_JACK)
#define RV_JACK 1
#include <jack/jack.h>
#include <jack/midiport.h>
#include <jack/ringbuffer.h>

#include "midi/jack_input_cycle.h"
#include "midi/main_wake.h"
#endif

namespace JackMidi {

#if RV_JACK

namespace {

using Clock = std::chrono::steady_clock;

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

// The room for messages waiting to leave one output: far more than the paced output ever
// holds, so a full buffer means that the server takes nothing any more.
constexpr std::size_t kRingBytes = 1 << 18;
// The events of one input cycle copied aside: their bytes and how many.
constexpr std::size_t kStagingBytes = 1 << 17;
constexpr std::size_t kStagingEvents = 1 << 14;
constexpr const char* kListerName = "Rovovez Pelvarin Link";

// The thread every call that waits for the server runs on, one task after the other. It is
// never joined: at the end of the run it may still wait for a server that stopped answering.
class Link
{
public:
    Link()
    {
        std::thread([this] { Loop(); }).detach();
    }
    void Post(std::function<void()> task)
    {
        {
            std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(task));
        }
        wake_.notify_one();
    }
    bool Idle()
    {
        std::lock_guard lock(mutex_);
        return tasks_.empty() && !busy_;
    }
    bool WaitIdle(int ms)
    {
        std::unique_lock lock(mutex_);
        return idle_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return tasks_.empty() && !busy_; });
    }
    // When the running task began (ms of the steady clock), 0 while none runs.
    long long BusySince() const { return busySince_.load(); }

private:
    void Loop()
    {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !tasks_.empty(); });
                task = std::move(tasks_.front());
                tasks_.pop_front();
                busy_ = true;
            }
            busySince_ = NowMs();
            task();
            task = nullptr;  // what it held goes here, on this thread
            busySince_ = 0;
            {
                std::lock_guard lock(mutex_);
                busy_ = false;
            }
            idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    std::atomic<long long> busySince_{0};
};

Link& TheLink()
{
    static Link* link = new Link;  // lives until the process ends
    return *link;
}

// The main thread's object that the first look's timer runs on.
std::atomic<QObject*> mainObject{nullptr};

void MakeMainObject()
{
    if (mainObject.load()) return;
    auto* object = new QObject;
    if (auto* app = QCoreApplication::instance()) object->moveToThread(app->thread());
    mainObject = object;
}

// What the link thread hands to the main thread: run there, in order, once the main thread's
// wake-up comes (ours, so that the lock that orders the hand-off is one the thread checkers see).
struct ToMainQueue {
    std::mutex mutex;
    std::deque<std::function<void()>> tasks;
};

ToMainQueue& MainTasks()
{
    static auto* queue = new ToMainQueue;  // lives until the process ends: a late task finds it
    return *queue;
}

// Main thread, on its wake-up: the tasks handed over so far (and those handed over meanwhile).
void RunMainTasks()
{
    ToMainQueue& queue = MainTasks();
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(queue.mutex);
            if (queue.tasks.empty()) return;
            task = std::move(queue.tasks.front());
            queue.tasks.pop_front();
        }
        task();
    }
}

// From the link thread only: handing over allocates and takes a lock, which no thread of
// libjack may do (see Callback below).
void ToMain(std::function<void()> fn)
{
    {
        ToMainQueue& queue = MainTasks();
        std::lock_guard lock(queue.mutex);
        queue.tasks.push_back(std::move(fn));
    }
    MainWake::Signal();
}

void Quiet(const char*) {}

// The threads of libjack run our callbacks, and jack_deactivate and jack_client_close cancel
// them at any instruction (asynchronously). So a callback only copies into memory made before,
// counts with atomics and writes to the main thread's wake-up descriptor: cancelled half way it
// leaves no lock held and no allocator in the middle of its work. While it runs, its thread is
// marked for InCallback().
thread_local bool inCallback = false;
struct Callback {
    Callback() { inCallback = true; }
    ~Callback() { inCallback = false; }
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
};

// The last session a server went away under (sessions are numbered upwards).
std::atomic<unsigned> lastDownSession{0};

bool SessionWentDown(unsigned session)
{
    return session != 0 && session <= lastDownSession.load();
}

// A wait of the link thread that libjack's threads (and the main thread) end early. Signal()
// neither allocates nor locks: it counts up and, while a wait runs, wakes it (one futex call).
class LinkWake
{
public:
    void Signal()
    {
        if (awaited_.load()) signals_.release();
    }
    // Link thread: until done() holds, looked at again at each signal, for at most ms.
    template <class Done>
    void Await(int ms, Done done)
    {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (signals_.try_acquire()) {
        }  // signals of an earlier wait
        awaited_ = true;
        while (!done() && signals_.try_acquire_until(until)) {
        }
        awaited_ = false;
    }

private:
    std::counting_semaphore<> signals_{0};
    std::atomic<bool> awaited_{false};
};

// What libjack reports of one client's server going away; it outlives the client.
struct Report {
    unsigned session = 0;
    std::atomic<int> running{0};    // shutdown callbacks in progress
    std::atomic<bool> told{false};  // one has finished
    LinkWake ended;                 // signalled as each shutdown callback ends
};

void OnShutdown(jack_status_t, const char*, void* arg)
{
    Callback callback;
    auto* report = static_cast<Report*>(arg);
    report->running.fetch_add(1);
    unsigned seen = lastDownSession.load();
    while (seen < report->session && !lastDownSession.compare_exchange_weak(seen, report->session)) {
    }
    report->told = true;
    MainWake::Signal();  // the main thread ends the session (CheckDown)
    report->running.fetch_sub(1);
    report->ended.Signal();
}

// How long a client whose server went away may take to report it before it is closed anyway.
constexpr int kReportMs = 1000;

// Link thread, before a client of a session that went down is closed: its report is through, so
// that closing it cancels none of our code. (A report that begins later still finds its Report.)
void AwaitReport(Report& report)
{
    if (!SessionWentDown(report.session)) return;
    report.ended.Await(kReportMs, [&report] { return report.told && !report.running; });
}

// The answer to one question for a server: the link thread writes it, the main thread applies it.
struct Answer {
    std::mutex mutex;
    bool answered = false;
    bool applied = false;
    jack_client_t* lister = nullptr;
    std::shared_ptr<Report> report;  // of the lister
    unsigned session = 0;
    std::string server;
    bool looking = false;  // main thread only: its first look's time runs
};

struct Session {
    Server state = Server::Unknown;
    unsigned number = 0;  // of the session now, or of the last one
    unsigned next = 0;    // numbers given to questions
    std::string server;   // the server's name (JACK_DEFAULT_SERVER) when it was asked
    jack_client_t* lister = nullptr;
    std::shared_ptr<Report> listerReport;
    std::shared_ptr<Answer> asking;  // the question in flight
    std::function<void()> observer;
    std::vector<std::weak_ptr<Port::State>> ports;
    QTimer* watch = nullptr;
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

}  // namespace

struct Port::State {
    std::string clientName;
    Kind kind = Kind::In;
    Sink sink;
    std::atomic<std::uint64_t>* lost = nullptr;
    unsigned session = 0;
    Report report;                 // of its client's server going away
    std::shared_ptr<State> after;  // output: leaves only once that one closed
    jack_ringbuffer_t* ring = nullptr;

    // Link thread only.
    jack_client_t* client = nullptr;
    std::string registered;

    // Shared with the process thread.
    std::atomic<jack_port_t*> port{nullptr};
    std::atomic<bool> ready{false};   // output: connected, its messages may leave
    std::atomic<bool> linked{false};  // the connection was made and is in the server's graph
    std::atomic<bool> dead{false};    // nothing more goes through (session over, connection refused)
    std::atomic<bool> closed{false};  // the client is closed (or never opened): no callback runs
    std::atomic<std::uint64_t> cycles{0}, written{0}, taken{0};
    std::atomic<std::uint64_t> lastTake{0};  // the cycle that took the last message
    LinkWake cycleWake;                      // signalled at the end of each cycle
    std::mutex nameMutex;
    std::string fullName;  // of our port, once registered

    // Input, the process thread's own: the events of one cycle copied aside.
    std::atomic<std::size_t> bufferBytes{0};  // the size of a MIDI port's buffer
    InputCycle input;

    // Main thread only.
    bool open = false;
    bool refused = false;
    std::string endpoint;
    std::uint64_t seenCycles = 0;
    long long seenAt = 0;

    ~State()
    {
        if (ring) jack_ringbuffer_free(ring);
    }
    void Lose(std::uint64_t n)
    {
        if (lost && n) lost->fetch_add(n);
    }
    bool MayLeave() const
    {
        return ready.load(std::memory_order_acquire) && !dead.load(std::memory_order_acquire) &&
               (!after || after->closed.load(std::memory_order_acquire));
    }
    std::string FullName()
    {
        std::lock_guard lock(nameMutex);
        return fullName;
    }
    // Link thread: waits until done() holds, looked at again after each cycle of the port (and
    // when the session ends), for at most ms (a server whose cycles stopped lets it go then).
    template <class Done>
    void AwaitCycles(int ms, Done done)
    {
        cycleWake.Await(ms, std::move(done));
    }
};

namespace {

// Process callbacks, on JACK's thread of each client.

// Copies count bytes from the ring's readable parts, skipping the first `skip` bytes.
void CopyOut(const jack_ringbuffer_data_t (&parts)[2], std::size_t skip, unsigned char* to, std::size_t count)
{
    for (const auto& part : parts) {
        if (!count) return;
        if (skip >= part.len) {
            skip -= part.len;
            continue;
        }
        const std::size_t n = std::min(count, part.len - skip);
        std::memcpy(to, part.buf + skip, n);
        to += n;
        count -= n;
        skip = 0;
    }
}

void OutCycle(Port::State* s, jack_nframes_t frames)
{
    s->cycles.fetch_add(1, std::memory_order_relaxed);
    jack_port_t* port = s->port.load(std::memory_order_acquire);
    if (!port) return;
    void* buffer = jack_port_get_buffer(port, frames);
    if (!buffer) return;
    jack_midi_clear_buffer(buffer);
    if (!s->MayLeave()) return;
    const std::size_t largest = jack_midi_max_event_size(buffer);
    std::uint32_t length = 0;
    // Each message was written whole, so its length tells that all of it is there.
    while (jack_ringbuffer_read_space(s->ring) >= sizeof length) {
        jack_ringbuffer_peek(s->ring, reinterpret_cast<char*>(&length), sizeof length);
        if (length > largest) {  // never fits a buffer of this server
            jack_ringbuffer_read_advance(s->ring, sizeof length + length);
            s->Lose(1);
            s->taken.fetch_add(1, std::memory_order_release);
            continue;
        }
        jack_midi_data_t* at = jack_midi_event_reserve(buffer, 0, length);
        if (!at) break;  // the rest leaves in the next cycle
        // Copied before the ring lets it go, in one step: cancelled half way, the message is
        // still there whole.
        jack_ringbuffer_data_t parts[2];
        jack_ringbuffer_get_read_vector(s->ring, parts);
        CopyOut(parts, sizeof length, at, length);
        jack_ringbuffer_read_advance(s->ring, sizeof length + length);
        s->lastTake.store(s->cycles.load(std::memory_order_relaxed), std::memory_order_relaxed);
        s->taken.fetch_add(1, std::memory_order_release);
    }
    return;
}

// A port buffer of libjack, as an input cycle reads it.
struct PortEvents {
    void* buffer;
    std::uint32_t Count() const { return jack_midi_get_event_count(buffer); }
    bool Get(std::uint32_t i, InputCycle::Event& event) const
    {
        jack_midi_event_t e;
        if (jack_midi_event_get(&e, buffer, i) != 0) return false;
        event = {e.buffer, e.size};
        return true;
    }
};

// Input: the cycle's messages to the sink, whole (see InputCycle); an event that would lie
// outside the buffer is never read. What is lost is counted, and the main thread woken to hear
// of it at once.
void InCycle(Port::State* s, jack_nframes_t frames)
{
    s->cycles.fetch_add(1, std::memory_order_relaxed);
    jack_port_t* port = s->port.load(std::memory_order_acquire);
    if (!port || !s->sink) return;
    void* buffer = jack_port_get_buffer(port, frames);
    if (!buffer) return;
    const auto* first = static_cast<const unsigned char*>(buffer);
    const std::size_t bytes = s->bufferBytes.load(std::memory_order_relaxed);
    const unsigned char* end = bytes ? first + bytes : nullptr;
    if (const std::size_t lost = s->input.Take(PortEvents{buffer}, first, end, s->sink)) {
        s->Lose(lost);
        MainWake::Signal();
    }
}

int ProcessOut(jack_nframes_t frames, void* arg)
{
    Callback callback;
    auto* s = static_cast<Port::State*>(arg);
    OutCycle(s, frames);
    s->cycleWake.Signal();
    return 0;
}

int ProcessIn(jack_nframes_t frames, void* arg)
{
    Callback callback;
    auto* s = static_cast<Port::State*>(arg);
    InCycle(s, frames);
    s->cycleWake.Signal();
    return 0;
}

// Link-thread tasks.
void OpenClient(const std::shared_ptr<Port::State>& s)
{
    if (s->dead || s->closed || SessionWentDown(s->session)) {
        s->closed = true;
        return;
    }
    jack_client_t* client = jack_client_open(s->clientName.c_str(), JackNoStartServer, nullptr);
    if (!client) {
        s->dead = true;
        s->closed = true;
        return;
    }
    s->bufferBytes = jack_port_type_get_buffer_size(client, JACK_DEFAULT_MIDI_TYPE);
    jack_set_process_callback(client, s->kind == Port::Kind::Out ? ProcessOut : ProcessIn, s.get());
    jack_on_info_shutdown(client, OnShutdown, &s->report);
    if (jack_activate(client) != 0) {
        jack_client_close(client);
        s->dead = true;
        s->closed = true;
        return;
    }
    s->client = client;
}

// Waits until what the output holds has left, or may not leave, or the time is up. A message
// has left once the cycle that put it into the port's buffer is over: the ports it is
// connected to read that buffer within the same cycle.
void Drain(const std::shared_ptr<Port::State>& s, int ms)
{
    s->AwaitCycles(ms, [&s] {
        const bool held = s->written.load() > s->taken.load() || s->cycles.load() < s->lastTake.load() + 2;
        return !s->MayLeave() || !held;
    });
}

bool Register(const std::shared_ptr<Port::State>& s, const std::string& name)
{
    if (!s->client || s->dead) return false;
    if (s->port.load() && s->registered == name) return true;
    if (jack_port_t* old = s->port.load()) {
        // The process callback must be done with the old port before it goes.
        jack_deactivate(s->client);
        s->port = nullptr;
        jack_port_unregister(s->client, old);
        if (jack_activate(s->client) != 0) return false;
    }
    const unsigned long flags = s->kind == Port::Kind::In ? JackPortIsInput : JackPortIsOutput;
    jack_port_t* port = jack_port_register(s->client, name.c_str(), JACK_DEFAULT_MIDI_TYPE, flags, 0);
    if (!port) return false;
    {
        std::lock_guard lock(s->nameMutex);
        s->fullName = jack_port_name(port);
    }
    s->registered = name;
    s->port.store(port, std::memory_order_release);
    return true;
}

void Refuse(const std::shared_ptr<Port::State>& s)
{
    s->dead = true;
    if (s->kind == Port::Kind::Out) s->Lose(s->written.load() - s->taken.load());
}

void ConnectPort(const std::shared_ptr<Port::State>& s, const std::string& endpoint, const std::string& name)
{
    if (s->closed || s->dead) return;
    if (!Register(s, name)) return Refuse(s);
    jack_port_t* port = s->port.load();
    jack_port_disconnect(s->client, port);
    s->linked = false;
    const std::string ours = s->FullName();
    const int result = s->kind == Port::Kind::In ? jack_connect(s->client, endpoint.c_str(), ours.c_str())
                                                 : jack_connect(s->client, ours.c_str(), endpoint.c_str());
    if (result != 0 && result != EEXIST) return Refuse(s);
    // The server takes a new connection into its graph from a next cycle on: until it is
    // there, a message would leave into nothing.
    s->AwaitCycles(kStuckMs / 2, [&] { return s->dead || jack_port_connected_to(port, endpoint.c_str()); });
    s->linked = true;
    s->ready = true;
}

void OpenVirtualPort(const std::shared_ptr<Port::State>& s, const std::string& name)
{
    if (s->closed || s->dead) return;
    if (!Register(s, name)) return Refuse(s);
    s->ready = true;
}

void DisconnectPort(const std::shared_ptr<Port::State>& s)
{
    if (s->closed || !s->client) return;
    if (s->kind == Port::Kind::Out) Drain(s, kStuckMs);
    s->ready = false;
    s->linked = false;
    if (jack_port_t* port = s->port.load()) jack_port_disconnect(s->client, port);
}

void CloseClient(const std::shared_ptr<Port::State>& s)
{
    if (s->closed) return;
    if (s->client) {
        if (s->kind == Port::Kind::Out) Drain(s, kStuckMs);
        AwaitReport(s->report);
        // Deactivated first: no process callback runs while the client goes.
        jack_deactivate(s->client);
        jack_client_close(s->client);
        s->client = nullptr;
    }
    s->port = nullptr;
    if (s->kind == Port::Kind::Out) s->Lose(s->written.load() - s->taken.load());
    s->written = s->taken.load();
    s->closed = true;
}

void CloseLister(jack_client_t* lister, const std::shared_ptr<Report>& report)
{
    if (report) AwaitReport(*report);
    jack_deactivate(lister);
    jack_client_close(lister);
}

// Main thread.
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

void PostCloseLister()
{
    Session& s = S();
    jack_client_t* lister = std::exchange(s.lister, nullptr);
    auto report = std::move(s.listerReport);
    if (lister) TheLink().Post([lister, report] { CloseLister(lister, report); });
}

// Ends the session: its clients close on the link thread before anything new is opened.
void EndSession(Server why)
{
    Session& s = S();
    for (auto& weak : s.ports)
        if (auto port = weak.lock()) {
            port->dead = true;  // a wait for its cycles on the link thread ends now
            port->cycleWake.Signal();
            TheLink().Post([port] { CloseClient(port); });
        }
    s.ports.clear();
    PostCloseLister();
    if (s.watch) s.watch->stop();
    SetState(why);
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
    // A session that was asked for while another server was meant is no use, nor one whose
    // server went away before it was taken up.
    if (answer->lister &&
        (answer->server != ServerName() || s.state == Server::Up || SessionWentDown(answer->session))) {
        jack_client_t* lister = std::exchange(answer->lister, nullptr);
        TheLink().Post([lister, report = answer->report] { CloseLister(lister, report); });
        if (s.state == Server::Up || answer->server != ServerName()) return;
    }
    if (answer->lister) {
        s.lister = answer->lister;
        s.listerReport = answer->report;
        s.number = answer->session;
        s.server = answer->server;
        SetState(Server::Up);
        return;
    }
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
        s.asking = answer;
        answer->report = std::make_shared<Report>();
        answer->report->session = answer->session;
        TheLink().Post([answer] {
            jack_client_t* lister = jack_client_open(kListerName, JackNoStartServer, nullptr);
            if (lister) {
                jack_on_info_shutdown(lister, OnShutdown, answer->report.get());
                if (jack_activate(lister) != 0) {
                    jack_client_close(lister);
                    lister = nullptr;
                }
            }
            {
                std::lock_guard lock(answer->mutex);
                answer->lister = lister;
                answer->answered = true;
            }
            ToMain([answer] { Apply(answer); });
        });
    }
    if (s.state == Server::Unknown && !s.asking->looking) {
        s.asking->looking = true;
        QTimer::singleShot(kFirstLookMs, mainObject.load(),
                           [weak = std::weak_ptr<Answer>(s.asking)] { FirstLookOver(weak); });
    }
}

void Setup()
{
    static bool done = false;
    if (done) return;
    done = true;
    MakeMainObject();
    MainWake::Add(&CheckDown);
    MainWake::Add(&RunMainTasks);
    // libjack reports every failed connection attempt on standard error; the editor says
    // itself what it could not reach.
    jack_set_error_function(Quiet);
    jack_set_info_function(Quiet);
}

void Watch();

void StartWatch()
{
    Session& s = S();
    if (!s.watch) {
        s.watch = new QTimer;
        s.watch->setInterval(250);
        QObject::connect(s.watch, &QTimer::timeout, [] { Watch(); });
    }
    if (!s.watch->isActive()) s.watch->start();
}

// Has the server stopped answering? A call to it, or a message that should leave, waiting
// longer than kStuckMs says so.
void Watch()
{
    Session& s = S();
    if (s.state != Server::Up) return;
    const long long now = NowMs();
    const long long busy = TheLink().BusySince();
    bool stuck = busy && now - busy > kStuckMs;
    bool pending = busy != 0;
    for (auto it = s.ports.begin(); it != s.ports.end();) {
        auto port = it->lock();
        if (!port || port->closed) {
            it = s.ports.erase(it);
            continue;
        }
        const std::uint64_t cycles = port->cycles.load();
        if (port->kind == Port::Kind::Out && port->MayLeave() && port->written.load() > port->taken.load()) {
            pending = true;
            if (cycles == port->seenCycles && port->seenAt && now - port->seenAt > kStuckMs) stuck = true;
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
    if (!pending && s.ports.empty() && s.watch) s.watch->stop();
}

// Makes sure a session is asked for, without waiting for the answer: with none yet (or after
// the server's name changed) the question goes to the link thread. True while the session is up.
bool EnsureSession()
{
    Setup();
    Session& s = S();
    if (s.state == Server::Up && s.server != ServerName()) EndSession(Server::Unknown);
    if (s.state == Server::Unknown) Ask();
    return s.state == Server::Up;
}

std::vector<std::string> List(unsigned long flags)
{
    std::vector<std::string> names;
    if (!EnsureSession() || !S().lister) return names;
    if (const char** ports = jack_get_ports(S().lister, nullptr, JACK_DEFAULT_MIDI_TYPE, flags)) {
        for (const char** p = ports; *p; ++p) names.emplace_back(*p);
        jack_free(ports);
    }
    return names;
}

bool Listed(const std::string& name, Port::Kind kind)
{
    const auto names = kind == Port::Kind::In ? Sources() : Destinations();
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool Built()
{
    return true;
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
    std::vector<std::string> names;
    if (S().state != Server::Up || !S().lister) return names;
    jack_port_t* port = jack_port_by_name(S().lister, name.c_str());
    if (!port) return names;
    if (const char** connections = jack_port_get_all_connections(S().lister, port)) {
        for (const char** c = connections; *c; ++c) names.emplace_back(*c);
        jack_free(connections);
    }
    return names;
}

void Probe()
{
    Setup();
    if (S().state == Server::Up) return;
    Ask();
}

void Close()
{
    // The ports were closed by their owners and let out what they hold first; only the
    // session's own client is left.
    PostCloseLister();
    SetState(Server::Unknown);
}

void WhenLinked(std::function<void()> fn)
{
    if (!fn) return;
    if (TheLink().Idle()) return fn();
    Setup();
    TheLink().Post([fn = std::move(fn)]() mutable { ToMain(std::move(fn)); });
}

bool Settle(int maxMs)
{
    return TheLink().WaitIdle(maxMs);
}

bool InCallback()
{
    return inCallback;
}

Port::Port(const std::string& clientName, Kind kind, Sink sink, std::atomic<std::uint64_t>* lost, const Port* after)
    : state_(std::make_shared<State>())
{
    State& s = *state_;
    s.clientName = clientName;
    s.kind = kind;
    s.sink = std::move(sink);
    s.lost = lost;
    if (after) s.after = after->state_;
    if (kind == Kind::Out) s.ring = jack_ringbuffer_create(kRingBytes);
    // Room for a whole buffer of any server: its events cannot take more than it holds.
    if (kind == Kind::In) s.input.Reserve(kStagingBytes, kStagingEvents);
    if (!EnsureSession()) {
        s.refused = S().state == Server::Absent;
        s.dead = true;
        s.closed = true;
        return;
    }
    s.session = S().number;
    s.report.session = s.session;
    S().ports.push_back(state_);
    TheLink().Post([state = state_] { OpenClient(state); });
}

Port::~Port()
{
    if (!state_->closed) TheLink().Post([state = std::move(state_)] { CloseClient(state); });
}

bool Port::ok() const
{
    return !state_->refused;
}

bool Port::Connect(const std::string& endpoint, const std::string& portName)
{
    State& s = *state_;
    if (s.dead || !Listed(endpoint, s.kind)) return false;
    s.open = true;
    s.endpoint = endpoint;
    TheLink().Post([state = state_, endpoint, portName] { ConnectPort(state, endpoint, portName); });
    return true;
}

bool Port::OpenVirtual(const std::string& name)
{
    State& s = *state_;
    if (s.dead) return false;
    s.open = true;
    s.endpoint.clear();
    TheLink().Post([state = state_, name] { OpenVirtualPort(state, name); });
    return true;
}

void Port::Disconnect()
{
    State& s = *state_;
    if (!s.open) return;
    s.open = false;
    s.endpoint.clear();
    if (!s.closed) TheLink().Post([state = state_] { DisconnectPort(state); });
}

bool Port::IsOpen() const
{
    return state_->open && !state_->dead;
}

bool Port::ConnectedTo(const std::string& endpoint) const
{
    State& s = *state_;
    if (!IsOpen() || s.endpoint != endpoint) return false;
    if (!s.linked) return true;  // being made
    const std::string ours = s.FullName();
    const auto connections = ConnectionsOf(endpoint);
    return std::find(connections.begin(), connections.end(), ours) != connections.end();
}

bool Port::Send(const unsigned char* data, std::size_t length)
{
    State& s = *state_;
    if (s.kind != Kind::Out || !s.open || s.dead || !s.ring || length == 0) {
        s.Lose(1);
        return false;
    }
    const auto n = static_cast<std::uint32_t>(length);
    if (jack_ringbuffer_write_space(s.ring) < sizeof n + length) {
        s.Lose(1);
        // Nothing leaves any more: the server stopped taking messages.
        if (S().state == Server::Up && s.session == S().number) EndSession(Server::NotAnswering);
        return false;
    }
    // Written in one piece, so the process callback never sees half a message.
    jack_ringbuffer_data_t room[2];
    jack_ringbuffer_get_write_vector(s.ring, room);
    auto put = [&room](const unsigned char* from, std::size_t count, std::size_t at) {
        const std::size_t first = at < room[0].len ? std::min(count, room[0].len - at) : 0;
        if (first) std::memcpy(room[0].buf + at, from, first);
        if (count > first) std::memcpy(room[1].buf + (at + first - room[0].len), from + first, count - first);
    };
    put(reinterpret_cast<const unsigned char*>(&n), sizeof n, 0);
    put(data, length, sizeof n);
    jack_ringbuffer_write_advance(s.ring, sizeof n + length);
    s.written.fetch_add(1, std::memory_order_release);
    StartWatch();
    return true;
}

#else  // built without JACK

struct Port::State {
    std::atomic<std::uint64_t>* lost = nullptr;
};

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
bool InCallback()
{
    return false;
}
Port::Port(const std::string&, Kind, Sink, std::atomic<std::uint64_t>* lost, const Port*)
    : state_(std::make_shared<State>())
{
    state_->lost = lost;
}
Port::~Port() = default;
bool Port::ok() const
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
bool Port::Send(const unsigned char*, std::size_t)
{
    if (state_->lost) state_->lost->fetch_add(1);
    return false;
}

#endif

}  // namespace JackMidi
