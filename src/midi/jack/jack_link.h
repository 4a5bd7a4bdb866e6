// JackMidi's link thread and its hand-offs: the calls that wait for the server, and the way back to the main thread.
#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <semaphore>

// Inside the JACK layer only (midi/jack/jack_midi.h is its interface).
namespace JackMidi {

using Clock = std::chrono::steady_clock;
// Milliseconds of the steady clock.
long long NowMs();

// The thread every call that waits for the server's answer runs on, one task after the other, in
// the order posted. It is never joined: at the end of the run it may still wait for a server
// that stopped answering.
namespace LinkThread {
// Main thread (and the link thread itself).
void Post(std::function<void()> task);
// Nothing posted is waiting or running.
bool Idle();
// Waits until Idle(), at most ms; true when it is.
bool WaitIdle(int ms);
// When the running task began (NowMs()), 0 while none runs.
long long BusySince();
// Link thread: runs fn on the main thread, after what was handed over before, once the main
// thread's wake-up comes. (Handing over allocates and locks: never from libjack's threads.)
void ToMain(std::function<void()> fn);
// Main thread, before the first ToMain: the main thread's side of the hand-off.
void SetupMainSide();
}  // namespace LinkThread

// libjack's threads run our callbacks, and jack_deactivate and jack_client_close cancel them at
// any instruction (asynchronously). A cancel unwinds the thread, and the unwinder ends the program
// where it meets, between two calls, a frame of ours with something to undo (a destructor, a
// noexcept function): so a callback holds cancelling off while it runs (CallbackScope), and a
// cancel that came meanwhile takes effect as it returns into libjack (the scope's end may unwind,
// so it is no noexcept). A callback only copies into memory made before, counts with atomics,
// writes to the main thread's wake-up descriptor (core/main_wake.h) and releases a LinkWake: it
// neither locks nor allocates. While it runs, its thread is marked (InCallback()).
class CallbackScope
{
public:
    CallbackScope();
    ~CallbackScope() noexcept(false);
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;

private:
    int cancelState_ = 0;
};

// A wait of the link thread that libjack's threads (and the main thread) end early. Signal()
// neither allocates nor locks: while a wait runs, it counts up a semaphore (one futex call).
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

// What libjack reports of a client's server going away (midi/jack/jack_session.cpp's OnShutdown, on
// libjack's notification thread of the client); it outlives the client.
struct Report {
    unsigned session = 0;
    std::atomic<int> running{0};    // shutdown callbacks in progress
    std::atomic<bool> told{false};  // one has finished
    std::atomic<long> reporter{0};  // the system's id of the thread that reported (0: not known)
    LinkWake ended;                 // signalled as each shutdown callback ends
};

}  // namespace JackMidi
