// ScreenPace: what a window shows of a quick run of changes, drawn at most at a screen's pace.
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

// A window that is told of changes faster than anyone can read them (a bar and a count for each
// message of a bank) keeps the latest of them and lets one of these draw it: the first change
// after a showing starts an interval of kIntervalMs, and when it ends the window shows what is
// latest then, once. So a run of changes costs one drawing an interval, whatever their number,
// and the last change is always shown, at most one interval late. Flush() shows a change that
// waits at once: before the window writes something itself (a stop, an end) and as it closes.
class ScreenPace : public QObject
{
public:
    static constexpr int kIntervalMs = 40;

    // show draws the latest state onto the window's controls.
    ScreenPace(QObject* parent, std::function<void()> show);

    // The state to show changed.
    void Changed();
    // A change that waits is shown now.
    void Flush();
    bool Waiting() const { return timer_.isActive(); }

private:
    void Show();
    std::function<void()> show_;
    QTimer timer_;
};
