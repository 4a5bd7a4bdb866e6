// MainWake: a descriptor the other threads write to and the main thread's event loop reads.
#include "core/main_wake.h"

#include <QCoreApplication>
#include <QObject>
#include <atomic>
#include <cstdint>

#include "core/handler_list.h"

#if defined(_WIN32)
#include <QMetaObject>
#else
#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#if defined(__linux__)
#include <sys/eventfd.h>
#endif
#endif

namespace MainWake {
namespace {

struct Wake {
    HandlerList<> handlers;
    bool made = false;
    QObject* watch = nullptr;
};

Wake& W()
{
    static Wake* wake = new Wake;  // lives until the process ends: a late signal finds it
    return *wake;
}

void Run()
{
    W().handlers.Run();
}

#if defined(_WIN32)
// No real-time thread of this system calls here: the platform's input threads post to the event
// queue, once for every run of signals.
std::atomic<bool> pending{false};
std::atomic<QObject*> target{nullptr};

void Make()
{
    auto* object = new QObject;
    if (auto* app = QCoreApplication::instance()) object->moveToThread(app->thread());
    W().watch = object;
    target = object;
}

void Post()
{
    QObject* object = target.load();
    if (!object || pending.exchange(true)) return;
    QMetaObject::invokeMethod(
        object,
        [] {
            pending = false;
            Run();
        },
        Qt::QueuedConnection);
}
#else
// Written to by any thread, read by the main thread; -1 until made.
std::atomic<int> writeEnd{-1};
int readEnd = -1;

void Make()
{
#if defined(__linux__)
    const int fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (fd < 0) return;
    readEnd = fd;
    const int writer = fd;
#else
    int ends[2];
    if (::pipe(ends) != 0) return;
    for (int fd : ends) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    readEnd = ends[0];
    const int writer = ends[1];
#endif
    auto* notifier = new QSocketNotifier(readEnd, QSocketNotifier::Read);
    if (auto* app = QCoreApplication::instance()) notifier->moveToThread(app->thread());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
    // Every signal so far is taken with the handlers' one run: an eventfd gives up its whole
    // count in one read (a wake-up costs no read that finds it empty); a pipe is read until it
    // is empty. A signal after the read makes the descriptor readable again.
#if defined(__linux__)
        std::uint64_t count = 0;
        [[maybe_unused]] const auto taken = ::read(readEnd, &count, sizeof count);
#else
        char drained[64];
        while (::read(readEnd, drained, sizeof drained) > 0) {
        }
#endif
        Run();
    });
    W().watch = notifier;
    writeEnd = writer;
}

void Post()
{
    const int fd = writeEnd.load(std::memory_order_acquire);
    if (fd < 0) return;
    // A full pipe means the main thread is due to read it anyway.
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(fd, &one, sizeof one);
}
#endif

}  // namespace

void Setup()
{
    Wake& w = W();
    if (w.made) return;
    w.made = true;
    Make();
}

int Add(std::function<void()> fn)
{
    Setup();
    return W().handlers.Add(std::move(fn));
}

void Remove(int id)
{
    W().handlers.Remove(id);
}

void Signal()
{
    Post();
}

void RunNow()
{
    Run();
}

}  // namespace MainWake
