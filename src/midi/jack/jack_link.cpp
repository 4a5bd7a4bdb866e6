// JackMidi's link thread, its queue of tasks, and the tasks it hands back to the main thread.
#include "midi/jack/jack_link.h"

#if defined(RV_HAVE_JACK) && !defined(_WIN32)
#include <pthread.h>
#include <signal.h>
#endif

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "midi/jack/jack_midi.h"
#include "core/main_wake.h"

namespace JackMidi {

long long NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

namespace LinkThread {
namespace {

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
    long long BusySince() const { return busySince_.load(); }

private:
    void Loop()
    {
#if defined(RV_HAVE_JACK) && !defined(_WIN32)
        // libjack writes a request to the server's socket on the calling thread: one written to a
        // server that went away fails, instead of ending the program. The threads libjack makes
        // from here (a client's notification and process threads) start with the same mask.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
#endif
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

}  // namespace

void Post(std::function<void()> task)
{
    TheLink().Post(std::move(task));
}

bool Idle()
{
    return TheLink().Idle();
}

bool WaitIdle(int ms)
{
    return TheLink().WaitIdle(ms);
}

long long BusySince()
{
    return TheLink().BusySince();
}

void ToMain(std::function<void()> fn)
{
    {
        ToMainQueue& queue = MainTasks();
        std::lock_guard lock(queue.mutex);
        queue.tasks.push_back(std::move(fn));
    }
    MainWake::Signal();
}

void SetupMainSide()
{
    static bool done = false;
    if (done) return;
    done = true;
    MainWake::Add(&RunMainTasks);
}

}  // namespace LinkThread

namespace {
thread_local bool inCallback = false;
}  // namespace

CallbackScope::CallbackScope()
{
#if defined(RV_HAVE_JACK) && !defined(_WIN32)
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &cancelState_);
#endif
    inCallback = true;
}

CallbackScope::~CallbackScope() noexcept(false)
{
    inCallback = false;
#if defined(RV_HAVE_JACK) && !defined(_WIN32)
    pthread_setcancelstate(cancelState_, nullptr);  // a cancel that came meanwhile acts here
#endif
}

bool InCallback()
{
    return inCallback;
}

}  // namespace JackMidi
