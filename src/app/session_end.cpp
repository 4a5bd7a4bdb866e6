// SessionEnd: a self-pipe for SIGTERM and SIGHUP, the session manager's requests, and the end itself.
#include "app/session_end.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <utility>
#include <vector>

#include "app/quit_sequence.h"
#include "core/test_reset.h"
#include "mainwin/hub_links.h"

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace SessionEnd {
namespace {

bool watching = false;                         // Watch() has run
bool claimed = false;                          // the start holds its folders: the editor runs
bool endedUnclaimed = false;                   // an end came before that
bool loaded = false;                           // the start-up has read the working set
bool requested = false;                        // an end came before that
bool checkpointAsked = false;                  // a request for the editor's data came before that
bool givenUp = false;                          // an end came while the start asked: it goes no further
QPointer<QDialog> startQuestion;               // the start's question while it is open
std::vector<std::function<void()>> afterLoad;  // what waits for the working set to be read

// Back to a start that has neither claimed its folders nor read the working set (tests' reset);
// the signal handlers and the watch stay.
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    claimed = endedUnclaimed = loaded = requested = checkpointAsked = givenUp = false;
    startQuestion = nullptr;
    afterLoad.clear();
});
#if defined(Q_OS_UNIX)
int pipeEnds[2] = {-1, -1};

// Async-signal-safe: one byte into the pipe, errno left as it was.
extern "C" void OnSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    if (pipeEnds[1] >= 0) (void)!::write(pipeEnds[1], &byte, 1);
    errno = saved;
}
#endif

void EndNow()
{
    Migration_Module::WriteForSessionEnd();
    if (const auto& end = HubLinks::Installed().EndApplication)
        end();
    else
        QCoreApplication::exit(0);
}

}  // namespace

void CatchSignals()
{
#if defined(Q_OS_UNIX)
    if (pipeEnds[0] >= 0 || ::pipe(pipeEnds) != 0) return;
    for (int end : pipeEnds) {
        ::fcntl(end, F_SETFL, ::fcntl(end, F_GETFL) | O_NONBLOCK);
        ::fcntl(end, F_SETFD, FD_CLOEXEC);
    }
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
#endif
}

void Watch()
{
    if (std::exchange(watching, true)) return;
#if defined(Q_OS_UNIX)
    if (pipeEnds[0] >= 0) {
        auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
            char bytes[16];
            while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
            }
            End();
        });
    }
#endif
    // Sent for a checkpoint, and for a logout that another program may still cancel: the editor
    // keeps running. The logout itself ends it (SIGTERM, SIGHUP).
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QObject::connect(gui, &QGuiApplication::commitDataRequest, gui, [](QSessionManager&) { Checkpoint(); });
}

void Claimed()
{
    claimed = true;
}

void StartupLoaded()
{
    loaded = true;
    // Carried out once the start-up's step is over.
    for (auto& fn : std::exchange(afterLoad, {})) QTimer::singleShot(0, QCoreApplication::instance(), std::move(fn));
    if (requested)
        QTimer::singleShot(0, QCoreApplication::instance(), &EndNow);
    else if (std::exchange(checkpointAsked, false))
        QTimer::singleShot(0, QCoreApplication::instance(), &Checkpoint);
}

bool StartupHasLoaded()
{
    return loaded;
}

void WhenLoaded(std::function<void()> fn)
{
    if (loaded)
        fn();
    else
        afterLoad.push_back(std::move(fn));
}

int AskDuringStart(QDialog& question)
{
    // An end that came before the question opened waits in the pipe: the question's own event
    // loop reads it, and closes the question at once.
    if (givenUp) return QDialog::Rejected;
    startQuestion = &question;
    const int result = question.exec();
    startQuestion = nullptr;
    return givenUp ? int(QDialog::Rejected) : result;
}

bool StartGivenUp()
{
    return givenUp;
}

void End()
{
    if (givenUp) return;  // the start is ending already
    if (startQuestion && !loaded) {
        // Its own event loop ends with it; the start then ends without going on to read the
        // working set (which an end must not wait for: nobody answers the question).
        givenUp = true;
        QPointer<QDialog> question = std::exchange(startQuestion, nullptr);
        question->done(QDialog::Rejected);
        return;
    }
    if (!claimed) {
        // A start that may not run (its box open, say) has nothing to write.
        endedUnclaimed = true;
        QCoreApplication::exit(0);
        return;
    }
    if (!loaded) {
        requested = true;
        return;
    }
    EndNow();
}

bool EndedUnclaimed()
{
    return endedUnclaimed;
}

void Checkpoint()
{
    if (!claimed) return;
    if (!loaded) {
        checkpointAsked = true;
        return;
    }
    Migration_Module::WriteForCheckpoint();
}

}  // namespace SessionEnd
