// ScreenPace: what a window shows of a quick run of changes, drawn at most at a screen's pace.
#pragma once
#include <QObject>
#include <chrono>
#include <functional>

// A window that is told of changes faster than anyone can read them (a bar and a count for each
// message of a bank) keeps the latest of them and lets one of these draw it. Every pace of the
// application draws in the same frames, at most one an interval: a change an interval or more
// after the last frame is drawn in a frame at the end of the event being handled (so a lone
// change shows at once, and the windows told of one message draw together); a change sooner
// waits, and is drawn as the latest with the first change after the interval, or kLastWait
// after it when none comes. So a run of changes costs each window one drawing an interval,
// whatever their number, and no wake-up of its own; the last change is always shown, at most
// kLastWait late. Flush() shows a change that waits at once: before the window writes
// something itself (a stop, an end) and as it closes.
class ScreenPace : public QObject
{
public:
    // Four drawings a second: as often as anyone reads a count that keeps changing.
    static constexpr std::chrono::milliseconds kInterval{250};
    // The longest a change waits when no later one comes: longer than the interval, so that in
    // a run of changes the run's next change draws it, not a wake-up of its own.
    static constexpr std::chrono::milliseconds kLastWait{kInterval * 3 / 2};

    // show draws the latest state onto the window's controls.
    ScreenPace(QObject* parent, std::function<void()> show);
    ~ScreenPace() override;

    // The state to show changed.
    void Changed();
    // A change that waits is shown now.
    void Flush();
    bool Waiting() const { return waiting_; }
    // How many frames so far came kLastWait after a change rather than with a change (for the
    // tests).
    static int FramesWaitedOut();

private:
    friend class ScreenFrames;
    void Show();
    std::function<void()> show_;
    bool waiting_ = false;
};
