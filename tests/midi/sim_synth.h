// A simulated synthesizer on JACK for the end-to-end tests: its own client with an output and an
// input port, answering the identity request and dump requests from its memory, recording
// everything it receives and keeping the program parameter changes in the voice it has selected.
#pragma once
#include <RtMidi.h>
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
#include <string>
#include <thread>
#include <vector>

#include "core/bytes.h"

// An output of the tests' own on JACK: a client with one MIDI port, whose process callback puts
// the messages sent into the port's buffer whole, in order, as many as the buffer takes in one
// cycle; the rest waits for the next cycle, so nothing sent is ever left out.
class SimOutput
{
public:
    explicit SimOutput(const std::string& client);
    // The client closes first (its process callback has run for the last time when that
    // returns), then the messages still held go.
    ~SimOutput();
    SimOutput(const SimOutput&) = delete;
    SimOutput& operator=(const SimOutput&) = delete;

    // Registers the port and starts the client's cycles; false when no server took the client.
    bool Open(const std::string& port);
    bool IsOpen() const { return port_.load() != nullptr; }
    // Stops the client's cycles and takes the port away (what it still holds does not leave).
    void Close();
    // Connects the port to another client's input (full name); false when that is not there.
    bool ConnectTo(const std::string& destination);
    // One thread at a time. Returns once the message is held; while the server runs, a full
    // store waits for a cycle to make room. Once the server went away nothing leaves any more.
    void Send(const unsigned char* data, std::size_t length);
    // Whether every message sent has been put into a port buffer.
    bool Drained() const { return taken_.load() == written_.load(); }
    // The server's cycles the client has run (in a synchronous server every client runs once in
    // each).
    std::uint64_t Cycles() const { return cycles_.load(); }

private:
    static int Process(jack_nframes_t frames, void* arg);
    static void Shutdown(void* arg);
    void CopyIn(std::size_t at, const void* from, std::size_t length);
    void CopyOut(std::size_t at, void* to, std::size_t length) const;

    static constexpr std::size_t kRingBytes = std::size_t{1} << 20;
    jack_client_t* client_ = nullptr;
    std::atomic<jack_port_t*> port_{nullptr};
    std::vector<unsigned char> ring_;
    // Bytes written into and taken out of the ring since the start (positions modulo its size).
    std::atomic<std::size_t> written_{0}, taken_{0};
    std::atomic<bool> gone_{false};
    std::atomic<std::uint64_t> cycles_{0};
    // The process callback's own: the message it puts into the port buffer now.
    std::vector<unsigned char> message_;
};

class SimSynth
{
public:
    // Ports "SimSynth:synth-out" (what it says) and "SimSynthIn:synth-in" (what it hears).
    explicit SimSynth(const std::string& client = "SimSynth");
    ~SimSynth();
    bool ok() const { return ok_; }

    std::vector<Bytes> Received();
    // When each received message arrived, by the steady clock (same order as Received()).
    std::vector<std::chrono::steady_clock::time_point> ReceivedAt();
    // Whether that message is among those received.
    bool Heard(const Bytes& message);
    void ClearReceived();
    // Whether it has answered everything it heard so far (an identity reply, which it says at
    // once, is then on its way; a dump at cable speed may still wait its turn).
    bool Settled() const { return answered_.load() == heard_.load(); }
    // The server's cycles its output has run (see SimOutput::Cycles).
    std::uint64_t Cycles() const { return out_ ? out_->Cycles() : 0; }
    // Sends a message of its own (panel changes, clock).
    void Say(const Bytes& message);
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

private:
    static void OnMessage(double, std::vector<unsigned char>* message, void* user);
    void Answer(const Bytes& request);
    // A voice select changes the voice selected, a program parameter change or an edit-buffer
    // dump that voice's edit buffer (called with mutex_ held).
    void Follow(const Bytes& message);

    std::unique_ptr<RtMidiIn> in_;
    std::unique_ptr<SimOutput> out_;
    std::mutex mutex_;
    std::vector<Bytes> received_;
    std::atomic<std::uint64_t> heard_{0}, answered_{0};
    std::array<Bytes, 128> waves_;
    std::vector<std::chrono::steady_clock::time_point> receivedAt_;
    int selectedVoice_ = 0;
    std::array<std::array<int, 128>, 4> voiceParameters_{};
    std::array<Bytes, 4> editBuffers_;
    bool ok_ = false;
    std::atomic<bool> silent_{false};  // read by its input callback

    void Reply(const Bytes& request, const Bytes& reply);
    void SendLoop();
    std::mutex wireMutex_;
    std::condition_variable wireWake_;
    std::deque<std::pair<std::chrono::steady_clock::time_point, Bytes>> outbox_;
    std::chrono::steady_clock::time_point lineFree_{};
    bool wire_ = false;
    bool stopping_ = false;
    std::thread sender_;
    Bytes dropOnce_;
    std::function<void(const Bytes&)> onRequest_;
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
    static void OnMessage(double, std::vector<unsigned char>* message, void* user);
    std::unique_ptr<RtMidiIn> in_;
    std::unique_ptr<SimOutput> out_;
    std::mutex mutex_;
    std::vector<Bytes> received_;
};
