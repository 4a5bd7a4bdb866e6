// A simulated synthesizer on JACK for the end-to-end tests: its own client with an output and an
// input port, answering the identity request and dump requests from its memory, recording
// everything it receives and keeping the program parameter changes in the voice it has selected.
#pragma once
#include <jack/jack.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "core/byte_ring.h"
#include "core/bytes.h"
#include "midi/jack/jack_midi.h"

// The tests' own JACK clients (SimOutput, SimInput, the other applications of the tests) open,
// take libjack's calls and close through SimJack::Client. It follows the table of the calls each
// state of a client takes that the editor's client follows (JackMidi::Allows,
// midi/jack/jack_midi.h), asked before every call on a client, so that none but the close reaches
// a client whose server went away; and it closes as the editor's client does:
// - a client whose server went away, once every thread of libjack's that reported it, and its
//   notification thread, has ended (libjack ends them at any instruction as it closes the client,
//   and one ended inside the C library's locks would leave them held for good);
// - a client whose activation failed, once the process thread libjack left in it has ended (one
//   that began late, on a busy machine, ends itself as it begins);
// - any other once its notification thread has taken in what the server told it (ended while it
//   held libjack's lock for all the process's clients, as it does for each client that comes or
//   goes, it would leave every client of the process stuck).
// libjack closes and frees every client of the process as the next one opens after any server
// went away: a client opens only while the editor holds no client of a server that went away
// (JackMidi::AnotherClientMayOpen()), and once the tests' own such clients are closed (an opening
// closes them first). So a test that ends a server closes its own clients of it (their owners go)
// before the editor asks for a server again.
namespace SimJack {

class Client
{
public:
    using State = JackMidi::ClientState;
    using Call = JackMidi::Call;
    // A client of that name with its process callback (none: null), not opened yet.
    explicit Client(std::string name, JackProcessCallback process = nullptr, void* arg = nullptr);
    ~Client();  // closes it
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // Opens the client, unless it is open; while the server refuses clients (a server starved by
    // a loaded machine now and then does, as it still finishes with one that went) it is asked
    // again, for up to 20 s. False when no server takes it.
    bool Open();
    // Opened: starts the client (its cycles and its part in the server's graph); false when the
    // activation failed.
    bool Start();
    // Running, or made so: opened (anew, where it was closed, its server went away or its
    // activation failed; opened() runs then, before the start) and started, once more where the
    // activation failed. False when it does not run.
    bool Run(const std::function<void()>& opened = {});
    // Closes the client as its state allows (see above). A client that a thread of libjack's still
    // runs in 30 s after its server went away is left open, and said so on standard error.
    // cyclesEnded runs once no cycle of the client runs any more and before its ports go: when the
    // server has it out of its graph, else just before the close.
    void Close(const std::function<void()>& cyclesEnded = {});

    // Where it stands now (any thread); Closed before it was opened and after its close.
    State Now() const;
    bool May(Call call) const { return JackMidi::Allows(Now(), call); }

    // Running: a MIDI port of its own (its client's name before it); null when refused.
    jack_port_t* Register(const std::string& port, unsigned long flags);
    // Running: connects two ports of the server, once `other` (one of them) is listed; true when
    // they are connected (now or already).
    bool Connect(const std::string& other, const std::string& from, const std::string& to);
    bool Disconnect(const std::string& from, const std::string& to);
    // Running: the full name of a port, and the full names of the ports connected to one (none
    // where it is not listed).
    std::string NameOf(const jack_port_t* port) const;
    std::vector<std::string> ConnectionsOf(const std::string& port) const;
    // Opened: how many bytes a MIDI port's buffer holds.
    std::size_t MidiBufferBytes() const;

private:
    // libjack's threads of the client: its server went away; a thread begins (its process thread,
    // or its notification thread as the server reports the activation); a port came or went.
    static void Reported(jack_status_t, const char*, void* arg);
    static void Begins(void* arg);
    static void Registered(jack_port_id_t port, int registered, void* arg);
    // Running: waits until its notification thread has taken in what the server told it so far.
    void TakeIn();
    // Whether the threads that reported its server's end, and its notification thread, have ended.
    bool ReportersLeft() const;
    // Whether the process thread of an activation that failed has ended (and is joined): waits
    // for it.
    bool StrayEnded();

    const std::string name_;
    const JackProcessCallback process_;
    void* const arg_;
    std::atomic<jack_client_t*> handle_{nullptr};
    std::atomic<State> stage_{State::Closed};  // as this side moved it (Gone comes from the report)
    // The report of its server's end: callbacks running, one finished, the threads that ran them.
    std::atomic<int> reporting_{0};
    std::atomic<bool> told_{false};
    std::array<std::atomic<long>, 4> reporters_{};
    std::atomic<int> reports_{0};
    std::atomic<long> notifier_{0};  // its notification thread, once a callback ran there
    // Its activation: how it went, told to its process thread as that begins; such a thread ending
    // itself, and the one libjack left in a client whose activation failed.
    enum : int { kPending, kDone, kFailed };
    std::atomic<int> outcome_{kPending};
    std::atomic<long> leaving_{0};
    jack_native_thread_t stray_{};
    // TakeIn: a port's registration awaited, and seen by the notification thread.
    std::atomic<bool> takingIn_{false}, takenIn_{false};
};

}  // namespace SimJack

// An output of the tests' own on JACK: a client with one MIDI port, whose process callback puts
// the messages sent into the port's buffer whole, in order, as many as the buffer takes in one
// cycle; the rest waits for the next cycle, so nothing sent is ever left out.
class SimOutput
{
public:
    // Its client opened (not running yet).
    explicit SimOutput(const std::string& client);
    // The client closes first (its process callback has run for the last time when that
    // returns), then the messages still held go.
    ~SimOutput();
    SimOutput(const SimOutput&) = delete;
    SimOutput& operator=(const SimOutput&) = delete;

    // Starts the client's cycles (a client opened anew after a Close) and registers the port;
    // false when no server took the client.
    bool Open(const std::string& port);
    bool IsOpen() const { return port_.load() != nullptr && client_.Now() == SimJack::Client::State::Running; }
    // Closes the client, and its port with it (what it still holds does not leave).
    void Close();
    // Connects the port to another client's input (full name); false when that is not there.
    bool ConnectTo(const std::string& destination);
    // One thread at a time. Returns once the message is held; while the server runs, a full
    // store waits for a cycle to make room. Once the server went away nothing leaves any more.
    void Send(const unsigned char* data, std::size_t length);
    // Whether every message sent has been put into a port buffer.
    bool Drained() const { return ring_->Readable() == 0; }
    // The server's cycles the client has run (in a synchronous server every client runs once in
    // each).
    std::uint64_t Cycles() const { return cycles_.load(); }
    // The cycle that next writes messages into the port's buffer is the last to touch it until
    // LetGo: the cycles after it leave the buffer as it is, as a writer that does not run its
    // cycle (late, or its port going) does, and what is sent meanwhile waits.
    void HoldAfterNextWrite() { hold_.store(kHoldNext); }
    void LetGo() { hold_.store(kRuns); }
    bool Holding() const { return hold_.load() == kHolding; }

private:
    static int Process(jack_nframes_t frames, void* arg);
    enum Hold : int { kRuns, kHoldNext, kHolding };
    std::atomic<int> hold_{kRuns};

    SimJack::Client client_;
    std::atomic<jack_port_t*> port_{nullptr};
    // Each message as its length (4 bytes) and its bytes.
    std::unique_ptr<ByteRing<std::size_t{1} << 20>> ring_;
    std::atomic<std::uint64_t> cycles_{0};
    // The process callback's own: the message it puts into the port buffer now.
    std::vector<unsigned char> message_;
};

// An input of the tests' own on JACK: a client with one MIDI port, whose process callback takes
// each message the port receives, whole (a SysEx message in pieces is put together; active
// sensing is left out), with when it came (Arrival), into a store made before; a thread of its
// own hands them to the handler, in order. The callback neither allocates nor locks nor waits.
class SimInput
{
public:
    using Clock = std::chrono::steady_clock;
    // When a message came, by the steady clock, as the input's own cycles tell it, however late
    // a busy machine ran them: `at`, when the cycle that brought it ran, is never earlier than
    // the moment its sender handed it over; `sentAfter` is a moment before that, for a message
    // that left in the first cycle after it was handed over (as one does that waits for nothing
    // in its sender's port: no time of its own, no earlier messages filling the cycle). The
    // sender's part of the cycle before missed it, and the synchronous server began that cycle
    // only once every client had ended the cycle before it: `sentAfter` is when this input's
    // callback of that cycle, two before the one that brought the message, ended. (Where the
    // input has not run two cycles yet, the clock's beginning.)
    struct Arrival {
        Clock::time_point at, sentAfter;
        // The followed output's cycle that brought it (FollowCycles; 0 when none is followed).
        std::uint64_t cycle = 0;
    };
    using Handler = std::function<void(const Bytes& message, Arrival arrival)>;
    SimInput(const std::string& client, Handler handler);
    // The client closes first (no cycle takes anything any more), then the thread hands on what
    // was taken and ends.
    ~SimInput();
    SimInput(const SimInput&) = delete;
    SimInput& operator=(const SimInput&) = delete;

    // Starts the client's cycles (a client opened anew after a Close) and registers the port.
    bool Open(const std::string& port);
    bool IsOpen() const { return port_.load() != nullptr && client_.Now() == SimJack::Client::State::Running; }
    // Connects another client's output (full name) to the port; false when that is not there.
    bool ConnectFrom(const std::string& source);
    // Closes the client, and its port with it: nothing more is taken. What reached the port while
    // the client was still in the server's graph (written by a port connected to it) is taken, as a
    // synthesizer's port hears what was on its wire before it was pulled.
    void Close();
    // Whether the handler has run for every message taken so far.
    bool Idle() const { return handled_.load() == taken_.load(); }
    // Each cycle of this input notes the cycles that output has run (SimOutput::Cycles) as it
    // begins, and each message it takes carries that count. Where that output feeds a client whose
    // output feeds this input, the synchronous server runs the three in that order in each cycle,
    // so the count is the cycle that carried the message through; unconnected, it may be one behind.
    void FollowCycles(const SimOutput& output) { follows_ = &output; }

private:
    static constexpr std::size_t kSysexBytes = 65536;
    static int Process(jack_nframes_t frames, void* arg);
    // Process callback: one event of the port's buffer; a message whole into the store. The
    // moments are nanoseconds of the steady clock.
    struct Moments {
        std::int64_t at = 0, sentAfter = 0;
        std::uint64_t cycle = 0;
    };
    void Take(const unsigned char* data, std::size_t length, Moments moments);
    void Store(const unsigned char* data, std::size_t length, Moments moments);
    void Loop();

    SimJack::Client client_;
    std::atomic<jack_port_t*> port_{nullptr};
    const Handler handler_;
    // Each message as its length (4 bytes), its Moments (16 bytes) and its bytes.
    std::unique_ptr<ByteRing<std::size_t{1} << 20>> ring_;
    // The process callback's own: a SysEx message so far and when its first piece came; when its
    // last two cycles ended (the earlier one first).
    std::vector<unsigned char> sysex_;
    std::size_t sysexLength_ = 0;
    bool inSysex_ = false;
    Moments sysexMoments_;
    std::int64_t ended_[2] = {0, 0};
    std::atomic<std::uint64_t> taken_{0}, handled_{0};
    std::atomic<const SimOutput*> follows_{nullptr};
    std::atomic<std::uint64_t> followed_{0};
    std::counting_semaphore<> wake_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

class SimSynth
{
public:
    // Ports "SimSynth:synth-out" (what it says) and "SimSynthIn:synth-in" (what it hears).
    explicit SimSynth(const std::string& client = "SimSynth");
    ~SimSynth();
    bool ok() const { return ok_; }

    std::vector<Bytes> Received();
    // How many messages it received, and those from the first'th on (cheaper than all of them).
    std::size_t ReceivedCount();
    std::vector<Bytes> ReceivedSince(std::size_t first);
    // When each received message arrived, by the steady clock (same order as Received()).
    std::vector<std::chrono::steady_clock::time_point> ReceivedAt();
    // The cycle of its output (Cycles) in which each received message arrived (same order as
    // Received()). A message that arrived in a cycle after the one its output had begun at some
    // moment was handed to the port that sent it after that moment, or was still held there.
    std::vector<std::uint64_t> ReceivedCycles();
    // How long the editor can have taken between handing over two messages received (their
    // places in Received()), at the most: from a moment before it handed the first over to the
    // arrival of the second (see SimInput::Arrival). A pause it kept between them is never longer,
    // however busy the machine; on a quiet one this is the pause and a few of the server's
    // cycles.
    std::chrono::steady_clock::duration GapAtMost(std::size_t first, std::size_t second);
    // Whether that message is among those received.
    bool Heard(const Bytes& message);
    void ClearReceived();
    // Whether it has answered everything it heard so far (an identity reply, which it says at
    // once, is then on its way; a dump at cable speed may still wait its turn).
    bool Settled() const { return in_ && in_->Idle(); }
    // Whether every reply held back by the cable's speed (SetWireSpeed) has been said.
    bool RepliesOut();
    // The server's cycles its output has run (see SimOutput::Cycles).
    std::uint64_t Cycles() const { return out_ ? out_->Cycles() : 0; }
    // Sends a message of its own (panel changes, clock).
    void Say(const Bytes& message);
    // Its output (see SimOutput::HoldAfterNextWrite).
    SimOutput* Output() { return out_.get(); }
    // Stops answering requests (a synthesizer busy or gone quiet).
    void SetSilent(bool silent) { silent_ = silent; }

    // The voice (0-3) it has selected: the last voice select it heard or said, 0 at first.
    int SelectedVoice();
    // Program parameter n (0-127) of a voice's edit buffer as the parameter changes it heard left
    // it, each applied to the voice selected when it came; -1 for one no change reached.
    int VoiceParameter(int voice, int n);

    // The program memory it answers from: 4 banks of 128 programs of 192 bytes.
    Bytes Program(int bank, int program) const;
    static Bytes ProgramDump(int bank, int program, const Bytes& data);
    // A program as the editor's edit buffer takes it: every value within its parameter's
    // limits (the programs here run each byte up to 99, beyond some parameters' ranges).
    static Bytes WithinLimits(Bytes program);
    // The wave memory: 128 shapes of 256 bytes. Wave dumps it hears are stored there, and wave
    // requests are answered from it.
    Bytes Wave(int number);
    static Bytes WaveDump(int number, const Bytes& shape);
    // What each voice's edit buffer holds at first: the program of D128.
    Bytes EditBuffer() const { return Program(3, 127); }
    // The edit buffer of voice 0-3 now: it takes the edit-buffer dumps heard while the voice is
    // selected, and an edit-buffer request is answered with the selected voice's.
    Bytes VoiceEditBuffer(int voice);
    static Bytes EditBufferDump(const Bytes& data);
    static Bytes IdentityReply();

    // The combo memory (four-voice model): 3 banks of 128 combos of 80 bytes, the last 16 the name.
    static Bytes Combo(int bank, int number);
    static Bytes ComboDump(int bank, int number, const Bytes& data);
    // The name it answers for a program slot (16 bytes).
    static Bytes ProgramName(int bank, int number);

    // Answers no faster than a MIDI cable carries them (3,125 bytes a second): a reply starts when
    // the request has come over the cable and the line is free, and leaves when its last byte would
    // have arrived.
    void SetWireSpeed(bool on);
    // Leaves the next request equal to this one unanswered (a reply lost on the way).
    void DropReplyOnce(const Bytes& request);
    // Runs for every request it answers, on its own thread, before the answer goes (a test's
    // stray message, for example).
    void OnRequest(std::function<void(const Bytes& request)> hook);

    // Whether a JACK server answers (the end-to-end tests skip without one).
    static bool JackAvailable();

    // The synthesizer's memory as what it hears changes it, once KeepMemory is on (off, as at
    // first, it answers programs, names and combos from the fixed patterns above): program dumps
    // and name messages write its program slots, combo dumps its combo slots, the combo
    // edit-buffer dump and combo parameter changes its combo edit buffer, global parameter
    // changes its globals, edit-buffer dumps and program and sequencer parameter changes the
    // selected voice's edit buffer, wave dumps its waves, and the mode messages its mode. A
    // program selected (global parameters 1 then 0; in combo mode a voice's combo parameters 2
    // then 1) is loaded into the edit buffer that plays it, a combo selected (globals 17 then 16)
    // into the combo edit buffer and its programs into the voices. Requests, the global request
    // too, are answered from it.
    struct Memory {
        std::array<std::array<Bytes, 128>, 4> programs;  // 192 bytes each
        std::array<std::array<Bytes, 128>, 4> names;     // 16 bytes each
        std::array<std::array<Bytes, 128>, 3> combos;    // 80 bytes each
        std::array<Bytes, 128> waves;                    // 256 bytes each
        std::array<Bytes, 4> editBuffers;                // 192 bytes each
        Bytes comboEditBuffer;                           // 80 bytes
        std::array<int, 41> globals{};
        int mode = 0;  // 0 program mode, 1 combo mode
        int selectedVoice = 0;
        bool operator==(const Memory&) const = default;
    };
    // Starts keeping the memory, from the fixed patterns (its waves and edit buffers as they are).
    void KeepMemory();
    // Its own panel chooses a program (in program mode) or a combo (in combo mode) of its memory:
    // played from now on (as a program or combo selected by the editor is), and said as a bank
    // select and a program change.
    void ChooseOnPanel(int bank, int number);
    // A program parameter (0-127) changed on its own panel: the selected voice's edit buffer takes
    // the value, as it takes a change it hears, and it says the parameter change.
    void ChangeOnPanel(int n, int value);
    // Sends from its memory what nobody asked for: a program's dump followed by its name (kind 0),
    // a combo's dump (1, bank 0-2), a wave's dump (2, number 0-127).
    void SendUnasked(int kind, int bank, int number);
    // The memory as it stands (meaningful once KeepMemory ran).
    Memory Remembered();
    // The same into m: its strings keep their room, so once filled it takes the memory again
    // without allocating.
    void RememberInto(Memory& m);
    // Takes up a memory remembered before (a synthesizer switched off and on again keeps it).
    void Restore(const Memory& memory);
    // Closes both ports, as a synthesizer unplugged (its memory stays); Plug opens them again
    // under the same names. False when they could not be opened.
    void Unplug();
    bool Plug();
    bool Plugged() const { return out_ && out_->IsOpen() && in_ && in_->IsOpen(); }

private:
    void OnMessage(const Bytes& message, SimInput::Arrival arrival);
    void Answer(const Bytes& request, std::chrono::steady_clock::time_point at);
    // A voice select changes the voice selected, a program parameter change or an edit-buffer
    // dump that voice's edit buffer (called with mutex_ held).
    void Follow(const Bytes& message);

    std::unique_ptr<SimOutput> out_;
    std::unique_ptr<SimInput> in_;
    std::mutex mutex_;
    std::vector<Bytes> received_;
    std::array<Bytes, 128> waves_;
    std::vector<SimInput::Arrival> arrivals_;
    int selectedVoice_ = 0;
    std::array<std::array<int, 128>, 4> voiceParameters_{};
    std::array<Bytes, 4> editBuffers_;
    bool ok_ = false;
    std::atomic<bool> silent_{false};  // read by its input's thread

    // A reply to a request that arrived then.
    void Reply(const Bytes& request, std::chrono::steady_clock::time_point arrived, const Bytes& reply);
    void SendLoop();
    std::mutex wireMutex_;
    std::condition_variable wireWake_;
    std::deque<std::pair<std::chrono::steady_clock::time_point, Bytes>> outbox_;
    std::chrono::steady_clock::time_point lineFree_{};
    bool wire_ = false;
    bool stopping_ = false;
    bool saying_ = false;  // the sender has taken a reply from the outbox and says it now
    std::thread sender_;
    Bytes dropOnce_;
    std::function<void(const Bytes&)> onRequest_;

    // KeepMemory's (guarded by mutex_, like waves_ and editBuffers_, which it shares).
    void Remember(const Bytes& message);
    Bytes GlobalDump();
    std::atomic<bool> keepMemory_{false};
    Memory memory_;
};

// Another application on JACK: listens to a source, or sends to a destination, by port name.
class JackPeer
{
public:
    explicit JackPeer(const std::string& client);
    ~JackPeer();
    bool ListenTo(const std::string& sourcePort);
    bool SendTo(const std::string& destinationPort);
    void Send(const Bytes& message);
    std::vector<Bytes> Received();
    // Whether that message is among those received.
    bool Heard(const Bytes& message);

private:
    std::mutex mutex_;
    std::vector<Bytes> received_;
    std::unique_ptr<SimOutput> out_;
    std::unique_ptr<SimInput> in_;  // goes first: its thread hands on to received_
};
