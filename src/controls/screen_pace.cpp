// ScreenPace: the latest of a run of changes, drawn in the application's frames, at most once an
// interval.
#include "controls/screen_pace.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {
int framesWaitedOut = 0;  // frames the timer drew kLastWait after a change
}  // namespace

// The frames every pace draws in: one timer for all of them, so that the windows told of one
// change wake the event loop once between them.
class ScreenFrames : public QObject
{
public:
    using Clock = std::chrono::steady_clock;

    // The application's frames (made with the application's first change, gone with it).
    static ScreenFrames& Get()
    {
        if (!Slot()) Slot() = new ScreenFrames(QCoreApplication::instance());
        return *Slot();
    }
    static ScreenFrames* Existing() { return Slot(); }

    // A change an interval or more after the last frame is drawn in a frame at the end of the
    // event that made it. One sooner waits for the first change after the interval, which in a
    // run of changes (a bank being received) comes with the run's own events; when none comes,
    // a timer draws it, kLastWait after it. So a run costs no wake-up of its own.
    void Changed(ScreenPace* pace)
    {
        if (!pace->waiting_) {
            pace->waiting_ = true;
            waiting_.push_back(pace);
        }
        const auto now = Clock::now();
        if (now >= lastFrame_ + ScreenPace::kInterval) {
            if (!frameNow_) {
                frameNow_ = true;
                timer_.start(0);
            }
        } else if (!timer_.isActive()) {
            timer_.start(ScreenPace::kLastWait);
        }
    }
    void Drop(ScreenPace* pace)
    {
        waiting_.erase(std::remove(waiting_.begin(), waiting_.end(), pace), waiting_.end());
        std::replace(drawing_.begin(), drawing_.end(), pace, static_cast<ScreenPace*>(nullptr));
    }

private:
    static QPointer<ScreenFrames>& Slot()
    {
        static QPointer<ScreenFrames> frames;
        return frames;
    }
    explicit ScreenFrames(QObject* parent) : QObject(parent)
    {
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &ScreenFrames::Frame);
    }
    void Frame()
    {
        if (!frameNow_) ++framesWaitedOut;
        timer_.stop();
        frameNow_ = false;
        lastFrame_ = Clock::now();
        // A drawing may tell a pace of another change, or close a window and so end a pace,
        // while the frame runs: what was waiting when it began is drawn now (unless it went
        // meanwhile), anything newer in the next frame.
        drawing_.clear();
        drawing_.swap(waiting_);
        for (std::size_t i = 0; i < drawing_.size(); ++i)
            if (ScreenPace* pace = drawing_[i]; pace && pace->waiting_) pace->Show();
        drawing_.clear();
    }

    QTimer timer_;
    std::vector<ScreenPace*> waiting_;
    std::vector<ScreenPace*> drawing_;  // the frame running now draws these
    Clock::time_point lastFrame_{};
    bool frameNow_ = false;  // the timer is set for the end of the event being handled
};

ScreenPace::ScreenPace(QObject* parent, std::function<void()> show) : QObject(parent), show_(std::move(show)) {}

ScreenPace::~ScreenPace()
{
    if (ScreenFrames* frames = ScreenFrames::Existing()) frames->Drop(this);
}

void ScreenPace::Changed()
{
    ScreenFrames::Get().Changed(this);
}

void ScreenPace::Flush()
{
    if (!waiting_) return;
    ScreenFrames::Get().Drop(this);
    Show();
}

int ScreenPace::FramesWaitedOut()
{
    return framesWaitedOut;
}

void ScreenPace::Show()
{
    waiting_ = false;
    show_();
}
