// The simulated synthesizer and a plain JACK peer.
#include "sim_synth.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "core/main_wake.h"
#include "midi/jack/jack_midi.h"
#include "sysex/packing.h"
#include "sysex/value_limits.h"

namespace {
// libjack deadlocks now and then when two threads of one process open or close clients at once,
// and it closes and frees every client of the process as another one is opened after a server
// went away: the editor's clients open and close on its link thread, so the tests' own clients
// open once that thread has done what it was asked and the editor holds no client of a server
// that went away (the editor's main thread, this one, ends such a session as it hears of it:
// what it was told meanwhile is taken in here). At most 30 s. They go at once, as a synthesizer
// switched off: a test that makes one go times what follows from that moment.
void AfterTheEditorsLinkWork()
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        MainWake::RunNow();
        if (JackMidi::AnotherClientMayOpen() || std::chrono::steady_clock::now() > until) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

std::int64_t Nanoseconds(std::chrono::steady_clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// Waits until done() holds, looking every millisecond, for at most that long; whether it holds.
template <class Done>
bool WaitUntil(Done done, std::chrono::milliseconds most)
{
    const auto until = std::chrono::steady_clock::now() + most;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The system's id of the calling thread (0 where the system has none).
long ThisThread()
{
#if defined(__linux__)
    return static_cast<long>(::gettid());
#else
    return 0;
#endif
}

// Whether a thread of the process that ran has ended (0: none known): on Linux, the system lists
// it no more.
bool ThreadEnded(long tid)
{
#if defined(__linux__)
    if (tid) return ::access(("/proc/self/task/" + std::to_string(tid)).c_str(), F_OK) != 0;
#endif
    return true;
}

// libjack cancels a client's threads at any instruction as it stops or closes the client: a
// callback of ours holds that off while it runs (a cancel that came meanwhile acts as it returns).
class NoCancel
{
public:
    NoCancel() { ::pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &state_); }
    ~NoCancel() noexcept(false) { ::pthread_setcancelstate(state_, nullptr); }
    NoCancel(const NoCancel&) = delete;
    NoCancel& operator=(const NoCancel&) = delete;

private:
    int state_ = 0;
};

// A port a client registers as it closes, whose registration the server reports to it after
// everything it told it before.
constexpr const char* kTakenIn = "taken-in";
constexpr auto kThreadsLeave = std::chrono::seconds(30);

// One thread at a time opens and closes the tests' own clients; the open ones.
std::recursive_mutex& OpenCloseLock()
{
    static auto* lock = new std::recursive_mutex;
    return *lock;
}
std::vector<SimJack::Client*>& OpenClients()
{
    static auto* clients = new std::vector<SimJack::Client*>;
    return *clients;
}
}  // namespace

namespace SimJack {

Client::Client(std::string name, JackProcessCallback process, void* arg)
    : name_(std::move(name)), process_(process), arg_(arg)
{
}

Client::~Client()
{
    Close();
    std::lock_guard lock(OpenCloseLock());
    std::erase(OpenClients(), this);  // one left open is forgotten with its owner
}

Client::State Client::Now() const
{
    const State now = stage_.load();
    if (now == State::Closed || now == State::ActivationFailed) return now;
    return reporting_.load() || told_.load() ? State::Gone : now;
}

bool Client::Open()
{
    std::lock_guard lock(OpenCloseLock());
    if (handle_.load()) return true;
    // The tests' own clients of a server that went away take nothing but their close: they close
    // before this one opens.
    for (Client* other : std::vector<Client*>(OpenClients()))
        if (other->Now() == State::Gone) other->Close();
    AfterTheEditorsLinkWork();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    jack_client_t* handle = nullptr;
    for (;;) {
        jack_status_t status{};
        handle = jack_client_open(name_.c_str(), JackNoStartServer, &status);
        if (handle) break;
        if ((status & JackServerFailed) || std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    reporting_ = 0;
    told_ = false;
    for (auto& reporter : reporters_) reporter = 0;
    reports_ = 0;
    notifier_ = 0;
    outcome_ = kPending;
    leaving_ = 0;
    stray_ = {};
    takingIn_ = takenIn_ = false;
    stage_ = State::Opened;
    handle_ = handle;
    OpenClients().push_back(this);
    if (May(Call::SetUp)) {
        if (process_) jack_set_process_callback(handle, process_, arg_);
        jack_set_thread_init_callback(handle, &Client::Begins, this);
        jack_set_port_registration_callback(handle, &Client::Registered, this);
        // Last: from here on the client may be Gone at any moment.
        jack_on_info_shutdown(handle, &Client::Reported, this);
    }
    return true;
}

bool Client::Start()
{
    jack_client_t* handle = handle_.load();
    if (!handle || !May(Call::Activate)) return Now() == State::Running;
    if (jack_activate(handle) == 0) {
        stage_ = State::Running;
        outcome_ = kDone;
        outcome_.notify_all();
        return true;
    }
    // Told first: a process thread waiting in Begins ends itself there, out of libjack's reach,
    // before jack_deactivate cancels it; one that has not begun yet does as it begins, and stays
    // the client's until then (libjack neither stops it nor waits for it).
    stage_ = State::ActivationFailed;
    outcome_ = kFailed;
    outcome_.notify_all();
    if (May(Call::Deactivate)) jack_deactivate(handle);
    if (May(Call::ThreadId)) stray_ = jack_client_thread_id(handle);
    return false;
}

bool Client::Run(const std::function<void()>& opened)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const State now = Now();
        if (now == State::Running) return true;
        if (now != State::Opened) {
            Close();
            if (!Open()) return false;
        }
        if (opened) opened();
        if (Start()) return true;
    }
    return false;
}

void Client::TakeIn()
{
    jack_client_t* handle = handle_.load();
    if (!handle || !May(Call::ChangePorts)) return;
    takenIn_ = false;
    takingIn_ = true;
    if (jack_port_register(handle, kTakenIn, JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput, 0))
        WaitUntil([this] { return takenIn_.load() || Now() != State::Running; }, std::chrono::seconds(20));
    takingIn_ = false;
}

bool Client::ReportersLeft() const
{
    if (!told_.load() || reporting_.load()) return false;
    const int reported = std::min<int>(reports_.load(), static_cast<int>(reporters_.size()));
    for (int i = 0; i < reported; ++i)
        if (!ThreadEnded(reporters_[static_cast<std::size_t>(i)].load())) return false;
    return ThreadEnded(notifier_.load());
}

bool Client::StrayEnded()
{
    if (stray_ == jack_native_thread_t{}) return true;
    if (!WaitUntil(
            [this] {
                const long tid = leaving_.load();
                return tid != 0 && ThreadEnded(tid);
            },
            kThreadsLeave))
        return false;
    ::pthread_join(stray_, nullptr);
    stray_ = {};
    return true;
}

void Client::Close(const std::function<void()>& cyclesEnded)
{
    std::lock_guard lock(OpenCloseLock());
    // Runs once, on every way out: by then no cycle runs, or none ever will before the close.
    bool ended = false;
    auto end = [&] {
        if (ended || !cyclesEnded) return;
        ended = true;
        cyclesEnded();
    };
    struct AtExit {
        std::function<void()> run;
        ~AtExit() { run(); }
    } atExit{end};
    jack_client_t* handle = handle_.load();
    if (!handle) return;
    // What the server told it is taken in first: a start answers once the notification thread has
    // taken in what came before; a client that runs registers a port and awaits its report.
    if (Now() == State::Opened)
        Start();
    else
        TakeIn();
    if (Now() == State::Running && May(Call::Deactivate)) {
        // A server that takes it has the client out of its graph; one that does not may be going
        // away just now: its report is awaited.
        const bool out = jack_deactivate(handle) == 0;
        stage_ = State::Stopped;
        if (out)
            end();
        else
            WaitUntil([this] { return told_.load(); }, std::chrono::seconds(5));
    }
    // Its server went away: closed (which deactivates it itself) once libjack's threads that
    // reported it have left libjack.
    if ((reporting_.load() || told_.load()) && !WaitUntil([this] { return ReportersLeft(); }, kThreadsLeave)) {
        std::fprintf(stderr, "SimJack: %s left open, a thread of libjack's still runs in it\n", name_.c_str());
        return;
    }
    if (!StrayEnded()) {
        std::fprintf(stderr, "SimJack: %s left open, the process thread of its failed activation runs\n",
                     name_.c_str());
        return;
    }
    if (!May(Call::Close)) return;
    end();
    jack_client_close(handle);
    handle_ = nullptr;
    stage_ = State::Closed;
    std::erase(OpenClients(), this);
}

void Client::Reported(jack_status_t, const char*, void* arg)
{
    NoCancel scope;
    auto* self = static_cast<Client*>(arg);
    self->reporting_.fetch_add(1);
    const int n = self->reports_.fetch_add(1);
    if (n < static_cast<int>(self->reporters_.size())) self->reporters_[static_cast<std::size_t>(n)] = ThisThread();
    self->told_ = true;
    self->reporting_.fetch_sub(1);
}

void Client::Begins(void* arg)
{
    NoCancel scope;
    auto* self = static_cast<Client*>(arg);
    jack_client_t* handle = self->handle_.load();
    if (!handle || !self->May(Call::ThreadId)) return;
    if (!::pthread_equal(::pthread_self(), jack_client_thread_id(handle))) {
        self->notifier_ = ThisThread();  // the notification thread, as the server reports the activation
        return;
    }
    int outcome = kPending;
    while ((outcome = self->outcome_.load()) == kPending) self->outcome_.wait(outcome);
    if (outcome == kDone) return;
    // The activation failed: the client goes once this thread has ended, which it does here.
    self->leaving_ = ThisThread() ? ThisThread() : 1;
    ::pthread_exit(nullptr);
}

void Client::Registered(jack_port_id_t id, int registered, void* arg)
{
    NoCancel scope;
    auto* self = static_cast<Client*>(arg);
    self->notifier_ = ThisThread();
    jack_client_t* handle = self->handle_.load();
    if (!registered || !self->takingIn_.load() || !handle || !self->May(Call::ReadGraph)) return;
    const jack_port_t* port = jack_port_by_id(handle, id);
    if (port && jack_port_is_mine(handle, port) && std::strcmp(jack_port_short_name(port), kTakenIn) == 0)
        self->takenIn_ = true;
}

jack_port_t* Client::Register(const std::string& port, unsigned long flags)
{
    jack_client_t* handle = handle_.load();
    if (!handle || !May(Call::ChangePorts)) return nullptr;
    return jack_port_register(handle, port.c_str(), JACK_DEFAULT_MIDI_TYPE, flags, 0);
}

bool Client::Connect(const std::string& other, const std::string& from, const std::string& to)
{
    jack_client_t* handle = handle_.load();
    if (!handle || !May(Call::ReadGraph) || !jack_port_by_name(handle, other.c_str())) return false;
    if (!May(Call::ChangePorts)) return false;
    const int result = jack_connect(handle, from.c_str(), to.c_str());
    return result == 0 || result == EEXIST;
}

bool Client::Disconnect(const std::string& from, const std::string& to)
{
    jack_client_t* handle = handle_.load();
    return handle && May(Call::ChangePorts) && jack_disconnect(handle, from.c_str(), to.c_str()) == 0;
}

std::string Client::NameOf(const jack_port_t* port) const
{
    if (!port || !handle_.load() || !May(Call::ReadGraph)) return {};
    const char* name = jack_port_name(port);
    return name ? name : "";
}

std::vector<std::string> Client::ConnectionsOf(const std::string& port) const
{
    jack_client_t* handle = handle_.load();
    if (!handle || !May(Call::ReadGraph)) return {};
    const jack_port_t* p = jack_port_by_name(handle, port.c_str());
    const char** names = p ? jack_port_get_all_connections(handle, p) : nullptr;
    std::vector<std::string> list;
    if (!names) return list;
    for (const char** n = names; *n; ++n) list.emplace_back(*n);
    jack_free(names);
    return list;
}

std::size_t Client::MidiBufferBytes() const
{
    jack_client_t* handle = handle_.load();
    if (!handle || !May(Call::SetUp)) return 0;
    return jack_port_type_get_buffer_size(handle, JACK_DEFAULT_MIDI_TYPE);
}

}  // namespace SimJack

// Whether the server takes a client now (see SimJack::Client::Open).
static bool ServerTakesClients()
{
    // A name of this process alone: libjack keeps a client's socket under its name for every
    // server of the user, so test runs side by side must not open clients of one name at once.
    SimJack::Client probe("probe-" + std::to_string(::getpid()));
    const bool taken = probe.Open();
    probe.Close();
    return taken;
}

SimOutput::SimOutput(const std::string& client)
    : client_(client, &SimOutput::Process, this), ring_(std::make_unique<ByteRing<std::size_t{1} << 20>>())
{
    client_.Open();
}

SimOutput::~SimOutput()
{
    Close();
}

void SimOutput::Close()
{
    // Taken from the process callback first; the port goes with the client, whose cycles have
    // ended by then.
    port_ = nullptr;
    client_.Close();
}

bool SimOutput::Open(const std::string& port)
{
    if (IsOpen()) return true;
    port_ = nullptr;
    // A message takes at most a whole port buffer.
    const bool runs = client_.Run([this] { message_.resize(client_.MidiBufferBytes()); });
    if (!runs) return false;
    port_ = client_.Register(port, JackPortIsOutput);
    return port_.load() != nullptr;
}

bool SimOutput::ConnectTo(const std::string& destination)
{
    jack_port_t* p = port_.load();
    return p && client_.Connect(destination, client_.NameOf(p), destination);
}

void SimOutput::Send(const unsigned char* data, std::size_t length)
{
    if (!IsOpen() || length == 0) return;
    const auto n = static_cast<std::uint32_t>(length);
    while (ring_->Room() < sizeof n + length) {
        if (!IsOpen()) return;  // closed, or its server went away: nothing leaves any more
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ring_->Put(0, &n, sizeof n);
    ring_->Put(sizeof n, data, length);
    ring_->Publish(sizeof n + length);
}

int SimOutput::Process(jack_nframes_t frames, void* arg)
{
    auto* self = static_cast<SimOutput*>(arg);
    self->cycles_.fetch_add(1);
    if (self->hold_.load() == kHolding) return 0;
    jack_port_t* port = self->port_.load();
    if (!port) return 0;
    void* buffer = jack_port_get_buffer(port, frames);
    if (!buffer) return 0;
    jack_midi_clear_buffer(buffer);
    auto& ring = *self->ring_;
    bool first = true;
    std::uint32_t n = 0;
    while (ring.Readable() >= sizeof n) {
        ring.Get(0, &n, sizeof n);
        if (n > jack_midi_max_event_size(buffer)) {
            if (!first) break;  // the rest leaves in the next cycle
            // Not even an empty buffer takes it: it could never leave.
            std::fprintf(stderr, "SimOutput: a message of %u bytes is longer than a JACK port buffer\n", n);
            std::abort();
        }
        // Copied aside first: libjack then puts it into the buffer, and the store is read by this
        // code alone.
        ring.Get(sizeof n, self->message_.data(), n);
        jack_midi_event_write(buffer, 0, self->message_.data(), n);
        ring.Release(sizeof n + n);
        first = false;
    }
    if (!first && self->hold_.load() == kHoldNext) self->hold_.store(kHolding);
    return 0;
}

SimInput::SimInput(const std::string& client, Handler handler)
    : client_(client, &SimInput::Process, this),
      handler_(std::move(handler)),
      ring_(std::make_unique<ByteRing<std::size_t{1} << 20>>()),
      sysex_(kSysexBytes)
{
    client_.Open();
    thread_ = std::thread([this] { Loop(); });
}

SimInput::~SimInput()
{
    Close();
    stopping_ = true;
    wake_.release();
    if (thread_.joinable()) thread_.join();
}

bool SimInput::Open(const std::string& port)
{
    if (IsOpen()) return true;
    port_ = nullptr;
    if (!client_.Run()) return false;
    port_ = client_.Register(port, JackPortIsInput);
    return port_.load() != nullptr;
}

bool SimInput::ConnectFrom(const std::string& source)
{
    jack_port_t* p = port_.load();
    return p && client_.Connect(source, source, client_.NameOf(p));
}

void SimInput::Close()
{
    // The process callback takes what the port holds until the client is out of the server's
    // graph (the port is connected until then, and the sender's cycle that wrote into it has
    // written onto this input's wire); the port is taken from it then, before it goes with the
    // client.
    client_.Close([this] { port_ = nullptr; });
}

int SimInput::Process(jack_nframes_t frames, void* arg)
{
    auto* self = static_cast<SimInput*>(arg);
    jack_port_t* port = self->port_.load();
    if (!port) return 0;
    void* buffer = jack_port_get_buffer(port, frames);
    if (!buffer) return 0;
    if (const SimOutput* output = self->follows_.load()) self->followed_.store(output->Cycles());
    const Moments moments{Nanoseconds(Clock::now()), self->ended_[0], self->followed_.load()};
    const std::uint32_t events = jack_midi_get_event_count(buffer);
    for (std::uint32_t i = 0; i < events; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) == 0) self->Take(event.buffer, event.size, moments);
    }
    if (events > 0) self->wake_.release();
    // (A cycle that returned earlier leaves the older ends in place: earlier still, so just as
    // true of the messages that come next.)
    self->ended_[0] = self->ended_[1];
    self->ended_[1] = Nanoseconds(Clock::now());
    return 0;
}

void SimInput::Take(const unsigned char* data, std::size_t length, Moments moments)
{
    if (length == 0) return;
    if (length == 1 && data[0] == 0xFE) return;  // active sensing
    // A real-time message may come between the pieces of a SysEx message.
    if (inSysex_ && !(length == 1 && data[0] >= 0xF8)) {
        if (sysexLength_ + length > sysex_.size()) {
            inSysex_ = false;  // longer than any message of the synthesizer: given up
            return;
        }
        std::memcpy(sysex_.data() + sysexLength_, data, length);
        sysexLength_ += length;
        if (data[length - 1] == 0xF7) {
            inSysex_ = false;
            // Handed over whole before its first piece came.
            Store(sysex_.data(), sysexLength_, {moments.at, sysexMoments_.sentAfter, sysexMoments_.cycle});
        }
        return;
    }
    if (data[0] == 0xF0 && data[length - 1] != 0xF7 && length <= sysex_.size()) {
        std::memcpy(sysex_.data(), data, length);
        sysexLength_ = length;
        sysexMoments_ = moments;
        inSysex_ = true;
        return;
    }
    Store(data, length, moments);
}

void SimInput::Store(const unsigned char* data, std::size_t length, Moments moments)
{
    const auto n = static_cast<std::uint32_t>(length);
    if (ring_->Room() < sizeof n + sizeof moments + length) {
        // The tests' messages never fill it: one lost would be a fault of the test's own.
        std::fprintf(stderr, "SimInput: its store is full, a message of %u bytes is lost\n", n);
        std::abort();
    }
    ring_->Put(0, &n, sizeof n);
    ring_->Put(sizeof n, &moments, sizeof moments);
    ring_->Put(sizeof n + sizeof moments, data, length);
    taken_.fetch_add(1);
    ring_->Publish(sizeof n + sizeof moments + length);
}

void SimInput::Loop()
{
    for (;;) {
        wake_.acquire();
        std::uint32_t n = 0;
        Moments moments;
        while (ring_->Readable() >= sizeof n + sizeof moments) {
            ring_->Get(0, &n, sizeof n);
            ring_->Get(sizeof n, &moments, sizeof moments);
            Bytes message(n, '\0');
            ring_->Get(sizeof n + sizeof moments, message.data(), n);
            ring_->Release(sizeof n + sizeof moments + n);
            if (handler_)
                handler_(message, {Clock::time_point(std::chrono::nanoseconds(moments.at)),
                                   Clock::time_point(std::chrono::nanoseconds(moments.sentAfter)), moments.cycle});
            handled_.fetch_add(1);
        }
        if (stopping_) return;
    }
}

bool SimSynth::JackAvailable()
{
    return ServerTakesClients();
}

SimSynth::SimSynth(const std::string& client)
{
    for (auto& voice : voiceParameters_) voice.fill(-1);
    editBuffers_.fill(EditBuffer());
    for (int n = 0; n < 128; ++n) {
        Bytes shape;
        for (int i = 0; i < 256; ++i) shape += ByteOf((i * 7 + n * 13) & 0xFF);
        waves_[n] = shape;
    }
    out_ = std::make_unique<SimOutput>(client);
    if (!out_->Open("synth-out")) return;
    in_ = std::make_unique<SimInput>(client + "In",
                                     [this](const Bytes& m, SimInput::Arrival arrival) { OnMessage(m, arrival); });
    in_->FollowCycles(*out_);
    ok_ = in_->Open("synth-in");
}

SimSynth::~SimSynth()
{
    {
        std::lock_guard lock(wireMutex_);
        stopping_ = true;
    }
    wireWake_.notify_all();
    if (sender_.joinable()) sender_.join();
    // Its ports go as a synthesizer switched off, the input's client closing before the output's:
    // once it has, no request comes in to be answered.
    if (in_) in_->Close();
    if (out_) out_->Close();
    in_.reset();
    out_.reset();
}

void SimSynth::OnMessage(const Bytes& m, SimInput::Arrival arrival)
{
    {
        std::lock_guard lock(mutex_);
        received_.push_back(m);
        arrivals_.push_back(arrival);
        Follow(m);
        if (keepMemory_) Remember(m);
    }
    if (!silent_) Answer(m, arrival.at);
}

std::vector<Bytes> SimSynth::Received()
{
    std::lock_guard lock(mutex_);
    return received_;
}

std::size_t SimSynth::ReceivedCount()
{
    std::lock_guard lock(mutex_);
    return received_.size();
}

std::vector<Bytes> SimSynth::ReceivedSince(std::size_t first)
{
    std::lock_guard lock(mutex_);
    return std::vector<Bytes>(received_.begin() + static_cast<std::ptrdiff_t>(std::min(first, received_.size())),
                              received_.end());
}

std::vector<std::chrono::steady_clock::time_point> SimSynth::ReceivedAt()
{
    std::lock_guard lock(mutex_);
    std::vector<std::chrono::steady_clock::time_point> at;
    for (const auto& arrival : arrivals_) at.push_back(arrival.at);
    return at;
}

std::vector<std::uint64_t> SimSynth::ReceivedCycles()
{
    std::lock_guard lock(mutex_);
    std::vector<std::uint64_t> cycles;
    for (const auto& arrival : arrivals_) cycles.push_back(arrival.cycle);
    return cycles;
}

std::chrono::steady_clock::duration SimSynth::GapAtMost(std::size_t first, std::size_t second)
{
    std::lock_guard lock(mutex_);
    return arrivals_.at(second).at - arrivals_.at(first).sentAfter;
}

bool SimSynth::Heard(const Bytes& message)
{
    std::lock_guard lock(mutex_);
    return std::find(received_.begin(), received_.end(), message) != received_.end();
}

void SimSynth::ClearReceived()
{
    std::lock_guard lock(mutex_);
    received_.clear();
    arrivals_.clear();
}

int SimSynth::SelectedVoice()
{
    std::lock_guard lock(mutex_);
    return selectedVoice_;
}

int SimSynth::VoiceParameter(int voice, int n)
{
    std::lock_guard lock(mutex_);
    if (voice < 0 || voice > 3 || n < 0 || n > 127) return -1;
    return voiceParameters_[static_cast<std::size_t>(voice)][static_cast<std::size_t>(n)];
}

void SimSynth::Follow(const Bytes& m)
{
    if (m.size() < 7 || U8(m, 0) != 0xF0 || U8(m, 1) != 0x01 || U8(m, 2) != 0x20 || U8(m, 3) != 0x01) return;
    if (U8(m, 4) == 0x51 && m.size() == 7 && U8(m, 5) < 4) selectedVoice_ = U8(m, 5);
    if (U8(m, 4) == 0x01 && m.size() == 9 && U8(m, 5) < 128)
        voiceParameters_[static_cast<std::size_t>(selectedVoice_)][U8(m, 5)] = U8(m, 6) + 16 * U8(m, 7);
    if (U8(m, 4) == 0x03 && m.size() == 226)
        editBuffers_[static_cast<std::size_t>(selectedVoice_)] = RUV_Zip::UnPackData(m.substr(5, 220));
}

Bytes SimSynth::VoiceEditBuffer(int voice)
{
    std::lock_guard lock(mutex_);
    if (voice < 0 || voice > 3) return {};
    return editBuffers_[static_cast<std::size_t>(voice)];
}

void SimSynth::Say(const Bytes& message)
{
    std::lock_guard lock(mutex_);
    Follow(message);
    if (out_) out_->Send(reinterpret_cast<const unsigned char*>(message.data()), message.size());
}

Bytes SimSynth::Program(int bank, int program) const
{
    Bytes data(192, '\0');
    for (int i = 0; i < 192; ++i) data[i] = static_cast<char>((i * 3 + bank * 17 + program * 5) % 100);
    return data;
}

Bytes SimSynth::WithinLimits(Bytes program)
{
    for (std::size_t i = 0; i < program.size() && i < 192; ++i)
        program[i] = static_cast<char>(ValueLimits::ProgramValueClamped(static_cast<int>(i), U8(program, i)));
    return program;
}

Bytes SimSynth::ProgramDump(int bank, int program, const Bytes& data)
{
    return MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x02, bank, program}) + RUV_Zip::PackData(data) + MakeBytes({0xF7});
}

Bytes SimSynth::Wave(int number)
{
    std::lock_guard lock(mutex_);
    return number >= 0 && number < 128 ? waves_[number] : Bytes();
}

Bytes SimSynth::WaveDump(int number, const Bytes& shape)
{
    return MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x0A, number}) + RUV_Zip::PackData(shape) + MakeBytes({0xF7});
}

Bytes SimSynth::EditBufferDump(const Bytes& data)
{
    return MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x03}) + RUV_Zip::PackData(data) + MakeBytes({0xF7});
}

Bytes SimSynth::IdentityReply()
{
    return MakeBytes({0xF0, 0x7E, 0x00, 0x06, 0x02, 0x01, 0x20, 0x00, 0x00, 0x00, 0x31, 0x02, 0x10, 0x00, 0xF7});
}

Bytes SimSynth::Combo(int bank, int number)
{
    Bytes data(80, '\0');
    for (int i = 0; i < 64; ++i) data[i] = static_cast<char>((i * 5 + bank * 31 + number * 3) % 110);
    char name[32];  // room for any int: the name is the first 16 characters
    std::snprintf(name, sizeof name, "SIM COMBO %c%03d  ", 'A' + bank % 3, number + 1);
    data.replace(64, 16, Bytes(name, 16));
    return data;
}

Bytes SimSynth::ComboDump(int bank, int number, const Bytes& data)
{
    return MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x22, bank, number}) + RUV_Zip::PackData(data) + MakeBytes({0xF7});
}

Bytes SimSynth::ProgramName(int bank, int number)
{
    Bytes name = "SIM " + std::string(1, static_cast<char>('A' + bank % 4)) + std::to_string(number);
    name.resize(16, ' ');
    return name;
}

void SimSynth::SetWireSpeed(bool on)
{
    std::lock_guard lock(wireMutex_);
    wire_ = on;
    if (on && !sender_.joinable()) sender_ = std::thread([this] { SendLoop(); });
}

void SimSynth::DropReplyOnce(const Bytes& request)
{
    std::lock_guard lock(wireMutex_);
    dropOnce_ = request;
}

void SimSynth::OnRequest(std::function<void(const Bytes&)> hook)
{
    std::lock_guard lock(wireMutex_);
    onRequest_ = std::move(hook);
}

void SimSynth::Reply(const Bytes& request, std::chrono::steady_clock::time_point arrived, const Bytes& reply)
{
    std::function<void(const Bytes&)> hook;
    {
        std::lock_guard lock(wireMutex_);
        if (!dropOnce_.empty() && request == dropOnce_) {
            dropOnce_.clear();
            return;
        }
        hook = onRequest_;
    }
    if (hook) hook(request);
    std::unique_lock lock(wireMutex_);
    if (!wire_) {
        lock.unlock();
        return Say(reply);
    }
    // 31,250 baud, ten bits a byte: 320 microseconds a byte.
    const auto onWire = [](std::size_t bytes) { return std::chrono::microseconds(bytes * 320); };
    const auto heard = arrived + onWire(request.size());
    lineFree_ = std::max(heard, lineFree_) + onWire(reply.size());
    outbox_.emplace_back(lineFree_, reply);
    wireWake_.notify_all();
}

bool SimSynth::RepliesOut()
{
    std::lock_guard lock(wireMutex_);
    return outbox_.empty() && !saying_;
}

void SimSynth::SendLoop()
{
    std::unique_lock lock(wireMutex_);
    while (!stopping_) {
        if (outbox_.empty()) {
            wireWake_.wait(lock);
            continue;
        }
        const auto due = outbox_.front().first;
        if (std::chrono::steady_clock::now() < due) {
            wireWake_.wait_until(lock, due);
            continue;
        }
        const Bytes reply = std::move(outbox_.front().second);
        outbox_.pop_front();
        saying_ = true;
        lock.unlock();
        Say(reply);
        lock.lock();
        saying_ = false;
    }
}

void SimSynth::Answer(const Bytes& m, std::chrono::steady_clock::time_point at)
{
    if (m == MakeBytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7})) return Say(IdentityReply());
    const bool ours = m.size() >= 6 && U8(m, 0) == 0xF0 && U8(m, 1) == 0x01 && U8(m, 2) == 0x20 && U8(m, 3) == 0x01;
    if (!ours) return;
    const int command = U8(m, 4);
    if (keepMemory_) {
        std::unique_lock lock(mutex_);
        Bytes reply;
        if (command == 0x05 && m.size() == 8 && U8(m, 5) < 4 && U8(m, 6) < 128)
            reply = ProgramDump(U8(m, 5), U8(m, 6), memory_.programs[U8(m, 5)][U8(m, 6)]);
        if (command == 0x21 && m.size() == 8 && U8(m, 5) < 3 && U8(m, 6) < 128)
            reply = ComboDump(U8(m, 5), U8(m, 6), memory_.combos[U8(m, 5)][U8(m, 6)]);
        if (command == 0x10 && m.size() == 8 && U8(m, 5) < 4 && U8(m, 6) < 128)
            reply = MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x11, U8(m, 5), U8(m, 6)}) + memory_.names[U8(m, 5)][U8(m, 6)] +
                    MakeBytes({0xF7});
        if (command == 0x0E && m.size() == 6) reply = GlobalDump();
        lock.unlock();
        if (!reply.empty()) return Reply(m, at, reply);
    }
    if (command == 0x05 && m.size() == 8 && U8(m, 5) < 4 && U8(m, 6) < 128)
        return Reply(m, at, ProgramDump(U8(m, 5), U8(m, 6), Program(U8(m, 5), U8(m, 6))));
    if (command == 0x21 && m.size() == 8 && U8(m, 5) < 3 && U8(m, 6) < 128)
        return Reply(m, at, ComboDump(U8(m, 5), U8(m, 6), Combo(U8(m, 5), U8(m, 6))));
    if (command == 0x0A && m.size() == 300 && U8(m, 5) < 128) {
        std::lock_guard lock(mutex_);
        waves_[U8(m, 5)] = RUV_Zip::UnPackData(m.substr(6, 293));
        return;
    }
    if (command == 0x0B && m.size() == 7 && U8(m, 5) < 128) return Reply(m, at, WaveDump(U8(m, 5), Wave(U8(m, 5))));
    if (command == 0x06 && m.size() == 6) return Reply(m, at, EditBufferDump(VoiceEditBuffer(SelectedVoice())));
    if (command == 0x10 && m.size() == 8)
        return Reply(m, at,
                     MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x11, U8(m, 5), U8(m, 6)}) + ProgramName(U8(m, 5), U8(m, 6)) +
                         MakeBytes({0xF7}));
}

void SimSynth::KeepMemory()
{
    std::lock_guard lock(mutex_);
    for (int b = 0; b < 4; ++b)
        for (int n = 0; n < 128; ++n) {
            memory_.programs[b][n] = Program(b, n);
            memory_.names[b][n] = ProgramName(b, n);
            if (b < 3) memory_.combos[b][n] = Combo(b, n);
        }
    memory_.comboEditBuffer = Combo(0, 0);
    // Each global at a value of its own that its parameter takes (the nearest below a pattern,
    // else the least).
    for (int j = 0; j < 41; ++j) {
        int value = (j * 7 + 3) % 32;
        while (value > 0 && !ValueLimits::GlobalValueOK(j, value)) --value;
        while (value < 255 && !ValueLimits::GlobalValueOK(j, value)) ++value;
        memory_.globals[j] = value;
    }
    memory_.mode = 0;
    keepMemory_ = true;
}

void SimSynth::ChooseOnPanel(int bank, int number)
{
    Bytes select;
    {
        std::lock_guard lock(mutex_);
        if (memory_.mode == 1 && bank >= 0 && bank < 3 && number >= 0 && number < 128) {
            memory_.globals[17] = bank;
            memory_.globals[16] = number;
            memory_.comboEditBuffer = memory_.combos[bank][number];
            for (int v = 0; v < 4; ++v) {
                const int b = U8(memory_.comboEditBuffer, v * 16 + 2) & 3,
                          n = U8(memory_.comboEditBuffer, v * 16 + 1) & 127;
                editBuffers_[static_cast<std::size_t>(v)] = memory_.programs[b][n];
            }
        } else if (memory_.mode == 0 && bank >= 0 && bank < 4 && number >= 0 && number < 128) {
            memory_.globals[1] = bank;
            memory_.globals[0] = number;
            editBuffers_[static_cast<std::size_t>(selectedVoice_)] = memory_.programs[bank][number];
        } else {
            return;
        }
    }
    Say(MakeBytes({0xB0, 32, bank}));
    Say(MakeBytes({0xC0, number}));
}

void SimSynth::ChangeOnPanel(int n, int value)
{
    if (n < 0 || n > 127 || value < 0 || value > 255) return;
    const Bytes change = MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x01, n, value & 15, value >> 4, 0xF7});
    {
        std::lock_guard lock(mutex_);
        if (keepMemory_) Remember(change);
    }
    Say(change);
}

void SimSynth::SendUnasked(int kind, int bank, int number)
{
    Bytes dump, name;
    {
        std::lock_guard lock(mutex_);
        if (kind == 0 && bank >= 0 && bank < 4 && number >= 0 && number < 128) {
            dump = ProgramDump(bank, number, memory_.programs[bank][number]);
            name = MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x11, bank, number}) + memory_.names[bank][number] +
                   MakeBytes({0xF7});
        } else if (kind == 1 && bank >= 0 && bank < 3 && number >= 0 && number < 128) {
            dump = ComboDump(bank, number, memory_.combos[bank][number]);
        } else if (kind == 2 && number >= 0 && number < 128) {
            dump = WaveDump(number, waves_[number]);
        }
    }
    if (!dump.empty()) Say(dump);
    if (!name.empty()) Say(name);
}

SimSynth::Memory SimSynth::Remembered()
{
    std::lock_guard lock(mutex_);
    Memory m = memory_;
    m.waves = waves_;
    m.editBuffers = editBuffers_;
    m.selectedVoice = selectedVoice_;
    return m;
}

void SimSynth::RememberInto(Memory& m)
{
    std::lock_guard lock(mutex_);
    m.programs = memory_.programs;
    m.names = memory_.names;
    m.combos = memory_.combos;
    m.waves = waves_;
    m.editBuffers = editBuffers_;
    m.comboEditBuffer = memory_.comboEditBuffer;
    m.globals = memory_.globals;
    m.mode = memory_.mode;
    m.selectedVoice = selectedVoice_;
}

void SimSynth::Restore(const Memory& memory)
{
    std::lock_guard lock(mutex_);
    memory_ = memory;
    waves_ = memory.waves;
    editBuffers_ = memory.editBuffers;
    selectedVoice_ = memory.selectedVoice;
}

void SimSynth::Remember(const Bytes& m)
{
    const bool ours = m.size() >= 6 && U8(m, 0) == 0xF0 && U8(m, 1) == 0x01 && U8(m, 2) == 0x20 && U8(m, 3) == 0x01 &&
                      U8(m, m.size() - 1) == 0xF7;
    if (!ours) return;
    const int command = U8(m, 4);
    const auto value = [&m] { return U8(m, 6) + 16 * U8(m, 7); };
    auto& voice = editBuffers_[static_cast<std::size_t>(selectedVoice_)];
    const auto load = [this](int voiceNumber, int bank, int number) {
        if (voiceNumber >= 0 && voiceNumber < 4 && bank >= 0 && bank < 4 && number >= 0 && number < 128)
            editBuffers_[static_cast<std::size_t>(voiceNumber)] = memory_.programs[bank][number];
    };
    switch (command) {
        case 0x01:  // program parameter, into the selected voice's edit buffer
            if (m.size() == 9 && U8(m, 5) < 128 && voice.size() == 192) voice[U8(m, 5)] = static_cast<char>(value());
            break;
        case 0x08:  // sequencer step
            if (m.size() == 9 && U8(m, 5) < 64 && voice.size() == 192)
                voice[128 + U8(m, 5)] = static_cast<char>(value());
            break;
        case 0x02:
            if (m.size() == 228 && U8(m, 5) < 4 && U8(m, 6) < 128)
                memory_.programs[U8(m, 5)][U8(m, 6)] = RUV_Zip::UnPackData(m.substr(7, 220));
            break;
        case 0x11:
            if (m.size() == 24 && U8(m, 5) < 4 && U8(m, 6) < 128) memory_.names[U8(m, 5)][U8(m, 6)] = m.substr(7, 16);
            break;
        case 0x22:
            if (m.size() == 100 && U8(m, 5) < 3 && U8(m, 6) < 128)
                memory_.combos[U8(m, 5)][U8(m, 6)] = RUV_Zip::UnPackData(m.substr(7, 92));
            break;
        case 0x37:
            if (m.size() == 98) memory_.comboEditBuffer = RUV_Zip::UnPackData(m.substr(5, 92));
            break;
        case 0x0A:  // kept even while it answers nothing
            if (m.size() == 300 && U8(m, 5) < 128) waves_[U8(m, 5)] = RUV_Zip::UnPackData(m.substr(6, 293));
            break;
        case 0x2A:  // combo parameter: voice x 16 + parameter
            if (m.size() == 9 && U8(m, 5) < 64 && memory_.comboEditBuffer.size() == 80) {
                memory_.comboEditBuffer[U8(m, 5)] = static_cast<char>(value());
                // The voice's program number chosen: the voice plays that program of its bank.
                if (U8(m, 5) % 16 == 1) {
                    const int v = U8(m, 5) / 16;
                    load(v, U8(memory_.comboEditBuffer, v * 16 + 2) & 3, U8(memory_.comboEditBuffer, v * 16 + 1) & 127);
                }
            }
            break;
        case 0x09:
            if (m.size() == 9 && U8(m, 5) < 41) {
                memory_.globals[U8(m, 5)] = value();
                if (U8(m, 5) == 0) load(selectedVoice_, memory_.globals[1] & 3, value() & 127);
                if (U8(m, 5) == 16 && memory_.globals[17] < 3 && value() < 128) {
                    memory_.comboEditBuffer = memory_.combos[memory_.globals[17]][value()];
                    for (int v = 0; v < 4; ++v)
                        load(v, U8(memory_.comboEditBuffer, v * 16 + 2) & 3,
                             U8(memory_.comboEditBuffer, v * 16 + 1) & 127);
                }
            }
            break;
        case 0x30:
        case 0x31:
            if (m.size() == 6) memory_.mode = command - 0x30;
            break;
        default:
            break;
    }
}

Bytes SimSynth::GlobalDump()
{
    Bytes dump = MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x0F});
    for (int j = 0; j < 16; ++j) dump += MakeBytes({memory_.globals[j] % 16, memory_.globals[j] / 16});
    return dump + MakeBytes({0xF7});
}

void SimSynth::Unplug()
{
    AfterTheEditorsLinkWork();
    if (in_) in_->Close();
    if (out_) out_->Close();
}

bool SimSynth::Plug()
{
    AfterTheEditorsLinkWork();
    return out_ && in_ && out_->Open("synth-out") && in_->Open("synth-in");
}

JackPeer::JackPeer(const std::string& client)
    : out_(std::make_unique<SimOutput>(client + "Out")),
      in_(std::make_unique<SimInput>(client + "In", [this](const Bytes& m, SimInput::Arrival) {
          std::lock_guard lock(mutex_);
          received_.push_back(m);
      }))
{
}

JackPeer::~JackPeer() = default;

bool JackPeer::ListenTo(const std::string& sourcePort)
{
    return in_->Open("listen") && in_->ConnectFrom(sourcePort);
}

bool JackPeer::SendTo(const std::string& destinationPort)
{
    return out_ && out_->Open("talk") && out_->ConnectTo(destinationPort);
}

void JackPeer::Send(const Bytes& message)
{
    if (out_) out_->Send(reinterpret_cast<const unsigned char*>(message.data()), message.size());
}

std::vector<Bytes> JackPeer::Received()
{
    std::lock_guard lock(mutex_);
    return received_;
}

bool JackPeer::Heard(const Bytes& message)
{
    std::lock_guard lock(mutex_);
    return std::find(received_.begin(), received_.end(), message) != received_.end();
}

#if defined(RV_SIM_SYNTH_PROCESS)
// The simulated synthesizer as a process of its own (the target sim_synth_process), on the JACK
// server JACK_DEFAULT_SERVER names: "ready" on standard output once its ports are there; it runs
// until its standard input closes.
int main()
{
    SimSynth synth;
    if (!synth.ok()) return 1;
    std::puts("ready");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}
#endif
