// The editor's JACK clients on libjack's threads: their callbacks neither allocate nor take the
// allocator's locks (libjack cancels those threads at any instruction), and what the input loses
// on the way is counted and heard of on the main thread at once.
#include <jack/jack.h>
#include <jack/midiport.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <thread>

#include "jack_fixture.h"
#include "midi/jack/jack_midi.h"
#include "midi/midi_platform.h"
#include "midi/output_queue.h"
#include "midi/private_jack_server.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define RV_SANITIZER_ALLOCATOR 1
#endif
#endif
#if !defined(RV_SANITIZER_ALLOCATOR) && (defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__))
#define RV_SANITIZER_ALLOCATOR 1
#endif
#if defined(RV_SANITIZER_ALLOCATOR)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// Calls into the allocator made on a thread while it runs one of the editor's JACK callbacks.
std::atomic<bool> watching{false};
std::atomic<int> allocationsInCallbacks{0};

void NoteAllocatorCall()
{
    if (watching.load(std::memory_order_relaxed) && JackMidi::InCallback())
        allocationsInCallbacks.fetch_add(1, std::memory_order_relaxed);
}

#if defined(RV_SANITIZER_ALLOCATOR)
// The sanitizer's allocator reports every malloc and free, of every library; installed before
// the first thread starts.
void OnMalloc(const volatile void*, std::size_t)
{
    NoteAllocatorCall();
}
void OnFree(const volatile void*)
{
    NoteAllocatorCall();
}
const bool hooked = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree) != 0;
#else
const bool hooked = true;  // operator new below, which Qt's events and std::function go through
#endif

}  // namespace

#if !defined(RV_SANITIZER_ALLOCATOR)
void* operator new(std::size_t size)
{
    NoteAllocatorCall();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    NoteAllocatorCall();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    NoteAllocatorCall();
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    NoteAllocatorCall();
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    NoteAllocatorCall();
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    NoteAllocatorCall();
    std::free(p);
}
#endif

namespace {

// Another application that says a run of messages to a port, a few each cycle of the server:
// however slow the cycles (a busy machine, a thread checker), none is lost on its side (a
// platform library's output gives up what its port's buffer cannot take in one cycle).
class Flood
{
public:
    explicit Flood(std::vector<Bytes> messages)
        : messages_(std::move(messages)), client_("Flood", &Flood::Process, this)
    {
        if (client_.Run()) port_ = client_.Register("out", JackPortIsOutput);
    }
    ~Flood() { client_.Close(); }
    // Connected to the destination (full name); it says its run once Start() is called.
    bool SayTo(const std::string& destination)
    {
        jack_port_t* port = port_.load();
        return port && client_.Connect(destination, client_.NameOf(port), destination);
    }
    void Start() { started_ = true; }
    bool Done() const { return next_.load() == messages_.size(); }

private:
    static constexpr std::size_t kPerCycle = 20;
    static int Process(jack_nframes_t frames, void* arg)
    {
        auto* self = static_cast<Flood*>(arg);
        jack_port_t* port = self->port_.load();
        if (!port) return 0;
        void* buffer = jack_port_get_buffer(port, frames);
        jack_midi_clear_buffer(buffer);
        // From the first cycle the connection is in the server's graph.
        if (!self->started_ || jack_port_connected(port) == 0) return 0;
        for (std::size_t i = 0; i < kPerCycle && self->next_ < self->messages_.size(); ++i) {
            const Bytes& m = self->messages_[self->next_];
            if (jack_midi_event_write(buffer, 0, reinterpret_cast<const jack_midi_data_t*>(m.data()), m.size()) != 0)
                break;
            ++self->next_;
        }
        return 0;
    }

    const std::vector<Bytes> messages_;
    SimJack::Client client_;
    std::atomic<jack_port_t*> port_{nullptr};
    std::atomic<bool> started_{false};
    std::atomic<std::size_t> next_{0};
};

// The messages the ring of an input holds while the main thread takes none.
constexpr std::size_t kRingHolds =
    MidiPlatform::MessageRing::kCapacity / (MidiPlatform::MessageRing::kHeaderBytes + 228);

TEST_F(JackTest, InputLostToAFullRingIsCountedAndTheMainThreadHearsOfItWithoutAnotherMessage)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(SynthPortsConnected());
    ASSERT_TRUE(WaitUntilConnected(*synth));
    dispatched.clear();
    int heard = 0;
    const int listener = Midi_Module::AddLostReceiveListener([&heard] { ++heard; });
    const std::uint64_t before = Midi_Module::LostReceives();

    // The main thread takes nothing while another application says more than the ring holds to
    // the editor's input from the synthesizer.
    const int total = static_cast<int>(kRingHolds) + 120;
    std::vector<Bytes> said;
    for (int n = 0; n < total; ++n) said.push_back(Numbered(n));
    Flood flood(said);
    ASSERT_TRUE(flood.SayTo("Rovovez Pelvarin:inport"));
    flood.Start();
    const std::uint64_t overflow = static_cast<std::uint64_t>(total) - kRingHolds;
    EXPECT_TRUE(WaitWithoutEvents([&] { return Midi_Module::LostReceives() - before >= overflow; }, 20000))
        << Midi_Module::LostReceives() - before << " counted of " << overflow;
    EXPECT_EQ(heard, 0);  // told on the main thread, not on the input's

    // What the ring held is handed on, in order; the rest is what was counted, and said once.
    ASSERT_TRUE(WaitFor([&] { return heard > 0 && dispatched.size() >= kRingHolds; }));
    EXPECT_EQ(Midi_Module::LostReceives() - before, overflow);
    EXPECT_EQ(dispatched, std::vector<Bytes>(said.begin(), said.begin() + kRingHolds));
    EXPECT_EQ(heard, 1);
    Midi_Module::RemoveLostReceiveListener(listener);

    // The ring takes messages again, and loses none of them.
    synth->Say(Numbered(9999));
    EXPECT_TRUE(Dispatched(Numbered(9999)));
    EXPECT_EQ(Midi_Module::LostReceives() - before, overflow);
}

// On a server of its own, which the test kills.
class JackCallbackTest : public JackTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(hooked);
        ASSERT_TRUE(server_.Start(QString("rvcall-%1").arg(QCoreApplication::applicationPid()), 256));
        JackTest::SetUp();
    }
    void TearDown() override
    {
        watching = false;
        JackTest::TearDown();
        synth.reset();
        JackMidi::Settle(20000);
        server_.Stop();
    }
    JackServer server_;
};

// The input's hand-over to the main thread, the output's, and the report of the server's end all
// run on libjack's threads: none of them may call the allocator (nor, with it, take a lock).
TEST_F(JackCallbackTest, NoCallbackOnLibjacksThreadsCallsTheAllocatorFromTrafficToTheServersEnd)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(SynthPortsConnected());
    ASSERT_TRUE(WaitUntilConnected(*synth));
    // A port of the test's own on the synthesizer's output: its sink runs where the editor's
    // inputs hand their messages over, and is seen there as in a callback.
    std::atomic<int> probed{0}, probedInCallback{0};
    JackMidi::Port probe(JackMidi::Port::Kind::In, [&](const unsigned char*, std::size_t) {
        probed.fetch_add(1);
        if (JackMidi::InCallback()) probedInCallback.fetch_add(1);
    });
    ASSERT_TRUE(probe.Connect(std::string(kSynthOut).substr(1), "probe"));
    ASSERT_TRUE(WaitFor([] { return JackMidi::Settle(0); }));
    dispatched.clear();

    watching = true;
    // Requests out, dumps back, clock and notes beside them.
    for (int n = 0; n < 20; ++n)
        Midi_Module::Send_sysex(true, MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x05, 0x00, n, 0xF7}));
    for (int n = 0; n < 50; ++n) {
        synth->Say(FromHex("F8"));
        synth->Say(MakeBytes({0x90, n, 100}));
    }
    synth->Say(Numbered(1));
    EXPECT_TRUE(Dispatched(Numbered(1)));
    EXPECT_TRUE(WaitFor([&] { return dispatched.size() >= 21; })) << dispatched.size() << " of 20 dumps";
    EXPECT_TRUE(WaitFor([&] { return probed.load() >= 121; }));
    EXPECT_EQ(probedInCallback.load(), probed.load());
    // The server goes as if killed: its clients report it on libjack's threads.
    server_.Kill();
    synth.reset();
    EXPECT_TRUE(WaitFor([] { return JackMidi::State() == JackMidi::Server::Gone; }, 20000));
    EXPECT_TRUE(JackMidi::Settle(20000));
    watching = false;
    EXPECT_EQ(allocationsInCallbacks.load(), 0);
}

}  // namespace
