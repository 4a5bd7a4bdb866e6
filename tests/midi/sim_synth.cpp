// The simulated synthesizer and a plain JACK peer.
#include "sim_synth.h"

#include <jack/jack.h>
#include <jack/midiport.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "midi/jack_midi.h"
#include "sysex/packing.h"
#include "sysex/value_limits.h"

namespace {
void Quiet(RtMidiError::Type, const std::string&, void* flag)
{
    if (flag) *static_cast<bool*>(flag) = false;
}

int Find(RtMidi& port, const std::string& name)
{
    for (unsigned i = 0; i < port.getPortCount(); ++i)
        if (port.getPortName(i) == name) return static_cast<int>(i);
    return -1;
}

// Whether the server takes a client now. A server starved by a loaded machine refuses one now and
// then (while it still finishes with a client that went), so it is asked again for up to 20 s; a
// server that is not there at all is not waited for. Asked with libjack itself: the platform
// library's JACK output leaks its buffer when its client is refused and then asked for again.
bool ServerTakesClients()
{
    // A name of this process alone: libjack keeps a client's socket under its name for every
    // server of the user, so test runs side by side must not open clients of one name at once.
    const std::string name = "probe-" + std::to_string(::getpid());
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
        jack_status_t status{};
        if (jack_client_t* client = jack_client_open(name.c_str(), JackNoStartServer, &status)) {
            jack_client_close(client);
            return true;
        }
        if ((status & JackServerFailed) || std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
}
}  // namespace

SimOutput::SimOutput(const std::string& client) : ring_(kRingBytes)
{
    client_ = jack_client_open(client.c_str(), JackNoStartServer, nullptr);
    if (!client_) return;
    // A message takes at most a whole port buffer.
    message_.resize(jack_port_type_get_buffer_size(client_, JACK_DEFAULT_MIDI_TYPE));
    jack_set_process_callback(client_, &SimOutput::Process, this);
    jack_on_shutdown(client_, &SimOutput::Shutdown, this);
}

SimOutput::~SimOutput()
{
    Close();
    if (client_) jack_client_close(client_);
}

void SimOutput::Close()
{
    jack_port_t* port = port_.exchange(nullptr);
    if (!port) return;
    // Deactivated first: no process callback runs while the port goes.
    jack_deactivate(client_);
    jack_port_unregister(client_, port);
}

bool SimOutput::Open(const std::string& port)
{
    if (!client_ || IsOpen()) return IsOpen();
    jack_port_t* p = jack_port_register(client_, port.c_str(), JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    if (!p) return false;
    port_.store(p);
    return jack_activate(client_) == 0;
}

bool SimOutput::ConnectTo(const std::string& destination)
{
    jack_port_t* p = port_.load();
    if (!p || !jack_port_by_name(client_, destination.c_str())) return false;
    const int result = jack_connect(client_, jack_port_name(p), destination.c_str());
    return result == 0 || result == EEXIST;
}

void SimOutput::Send(const unsigned char* data, std::size_t length)
{
    if (!IsOpen() || length == 0) return;
    const auto n = static_cast<std::uint32_t>(length);
    const std::size_t need = sizeof n + length;
    const std::size_t at = written_.load(std::memory_order_relaxed);
    while (kRingBytes - (at - taken_.load(std::memory_order_acquire)) < need) {
        if (gone_.load() || !IsOpen()) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    CopyIn(at, &n, sizeof n);
    CopyIn(at + sizeof n, data, length);
    written_.store(at + need, std::memory_order_release);
}

void SimOutput::CopyIn(std::size_t at, const void* from, std::size_t length)
{
    const auto* bytes = static_cast<const unsigned char*>(from);
    const std::size_t start = at % kRingBytes;
    const std::size_t first = std::min(length, kRingBytes - start);
    std::memcpy(ring_.data() + start, bytes, first);
    std::memcpy(ring_.data(), bytes + first, length - first);
}

void SimOutput::CopyOut(std::size_t at, void* to, std::size_t length) const
{
    auto* bytes = static_cast<unsigned char*>(to);
    const std::size_t start = at % kRingBytes;
    const std::size_t first = std::min(length, kRingBytes - start);
    std::memcpy(bytes, ring_.data() + start, first);
    std::memcpy(bytes + first, ring_.data(), length - first);
}

int SimOutput::Process(jack_nframes_t frames, void* arg)
{
    auto* self = static_cast<SimOutput*>(arg);
    self->cycles_.fetch_add(1);
    jack_port_t* port = self->port_.load();
    if (!port) return 0;
    void* buffer = jack_port_get_buffer(port, frames);
    if (!buffer) return 0;
    jack_midi_clear_buffer(buffer);
    std::size_t taken = self->taken_.load(std::memory_order_relaxed);
    const std::size_t written = self->written_.load(std::memory_order_acquire);
    bool first = true;
    std::uint32_t n = 0;
    while (written - taken >= sizeof n) {
        self->CopyOut(taken, &n, sizeof n);
        if (n > jack_midi_max_event_size(buffer)) {
            if (!first) break;  // the rest leaves in the next cycle
            // Not even an empty buffer takes it: it could never leave.
            std::fprintf(stderr, "SimOutput: a message of %u bytes is longer than a JACK port buffer\n", n);
            std::abort();
        }
        // Copied aside first: libjack then puts it into the buffer, and the ring is read by this
        // code alone.
        self->CopyOut(taken + sizeof n, self->message_.data(), n);
        jack_midi_event_write(buffer, 0, self->message_.data(), n);
        taken += sizeof n + n;
        self->taken_.store(taken, std::memory_order_release);
        first = false;
    }
    return 0;
}

void SimOutput::Shutdown(void* arg)
{
    static_cast<SimOutput*>(arg)->gone_.store(true);
}

// libjack deadlocks now and then when two threads of one process open or close clients at once:
// the editor's clients open and close on its link thread, so the tests' own clients open (and the
// probe's close) once that thread has done what it was asked (at most as long as the editor
// waits for a server). They go at once, as a synthesizer switched off: a test that makes one go
// times what follows from that moment.
static void AfterTheEditorsLinkWork()
{
    JackMidi::Settle(JackMidi::kStuckMs);
}

bool SimSynth::JackAvailable()
{
    AfterTheEditorsLinkWork();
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
    AfterTheEditorsLinkWork();
    if (!ServerTakesClients()) return;
    out_ = std::make_unique<SimOutput>(client);
    if (!out_->Open("synth-out")) return;
    try {
        in_ = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, client + "In", 1024);
    } catch (const RtMidiError&) {
        return;
    }
    ok_ = true;
    in_->setErrorCallback(Quiet, &ok_);
    in_->ignoreTypes(false, false, true);
    in_->setCallback(&SimSynth::OnMessage, this);
    in_->openVirtualPort("synth-in");
}

SimSynth::~SimSynth()
{
    {
        std::lock_guard lock(wireMutex_);
        stopping_ = true;
    }
    wireWake_.notify_all();
    if (sender_.joinable()) sender_.join();
    // Both ports go at once, as a synthesizer switched off; then the input's client closes
    // before the output's: once it has, no request comes in to be answered.
    if (in_) {
        in_->cancelCallback();
        in_->closePort();
    }
    if (out_) out_->Close();
    in_.reset();
    out_.reset();
}

void SimSynth::OnMessage(double, std::vector<unsigned char>* message, void* user)
{
    const auto at = std::chrono::steady_clock::now();
    auto* self = static_cast<SimSynth*>(user);
    Bytes m(message->begin(), message->end());
    self->heard_.fetch_add(1);
    {
        std::lock_guard lock(self->mutex_);
        self->received_.push_back(m);
        self->receivedAt_.push_back(at);
        self->Follow(m);
    }
    if (!self->silent_) self->Answer(m);
    self->answered_.fetch_add(1);
}

std::vector<Bytes> SimSynth::Received()
{
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::chrono::steady_clock::time_point> SimSynth::ReceivedAt()
{
    std::lock_guard lock(mutex_);
    return receivedAt_;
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
    receivedAt_.clear();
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
    char name[17];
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

void SimSynth::Reply(const Bytes& request, const Bytes& reply)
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
    const auto heard = std::chrono::steady_clock::now() + onWire(request.size());
    lineFree_ = std::max(heard, lineFree_) + onWire(reply.size());
    outbox_.emplace_back(lineFree_, reply);
    wireWake_.notify_all();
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
        lock.unlock();
        Say(reply);
        lock.lock();
    }
}

void SimSynth::Answer(const Bytes& m)
{
    if (m == MakeBytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7})) return Say(IdentityReply());
    const bool ours = m.size() >= 6 && U8(m, 0) == 0xF0 && U8(m, 1) == 0x01 && U8(m, 2) == 0x20 && U8(m, 3) == 0x01;
    if (!ours) return;
    const int command = U8(m, 4);
    if (command == 0x05 && m.size() == 8 && U8(m, 5) < 4 && U8(m, 6) < 128)
        return Reply(m, ProgramDump(U8(m, 5), U8(m, 6), Program(U8(m, 5), U8(m, 6))));
    if (command == 0x21 && m.size() == 8 && U8(m, 5) < 3 && U8(m, 6) < 128)
        return Reply(m, ComboDump(U8(m, 5), U8(m, 6), Combo(U8(m, 5), U8(m, 6))));
    if (command == 0x0A && m.size() == 300 && U8(m, 5) < 128) {
        std::lock_guard lock(mutex_);
        waves_[U8(m, 5)] = RUV_Zip::UnPackData(m.substr(6, 293));
        return;
    }
    if (command == 0x0B && m.size() == 7 && U8(m, 5) < 128) return Reply(m, WaveDump(U8(m, 5), Wave(U8(m, 5))));
    if (command == 0x06 && m.size() == 6) return Reply(m, EditBufferDump(VoiceEditBuffer(SelectedVoice())));
    if (command == 0x10 && m.size() == 8)
        return Reply(m, MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x11, U8(m, 5), U8(m, 6)}) +
                            ProgramName(U8(m, 5), U8(m, 6)) + MakeBytes({0xF7}));
}

JackPeer::JackPeer(const std::string& client)
{
    AfterTheEditorsLinkWork();
    if (!ServerTakesClients()) return;
    try {
        in_ = std::make_unique<RtMidiIn>(RtMidi::UNIX_JACK, client + "In", 1024);
    } catch (const RtMidiError&) {
        return;
    }
    out_ = std::make_unique<SimOutput>(client + "Out");
    in_->setErrorCallback(Quiet, nullptr);
    in_->ignoreTypes(false, false, true);
    in_->setCallback(&JackPeer::OnMessage, this);
}

JackPeer::~JackPeer()
{
    if (in_) {
        in_->cancelCallback();
        in_->closePort();
    }
}

bool JackPeer::ListenTo(const std::string& sourcePort)
{
    const int i = in_ ? Find(*in_, sourcePort) : -1;
    if (i < 0) return false;
    in_->openPort(static_cast<unsigned>(i), "listen");
    return in_->isPortOpen();
}

bool JackPeer::SendTo(const std::string& destinationPort)
{
    return out_ && out_->Open("talk") && out_->ConnectTo(destinationPort);
}

void JackPeer::Send(const Bytes& message)
{
    if (out_) out_->Send(reinterpret_cast<const unsigned char*>(message.data()), message.size());
}

void JackPeer::OnMessage(double, std::vector<unsigned char>* message, void* user)
{
    auto* self = static_cast<JackPeer*>(user);
    std::lock_guard lock(self->mutex_);
    self->received_.emplace_back(message->begin(), message->end());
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
