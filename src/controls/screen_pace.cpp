// ScreenPace: the latest of a run of changes, drawn at most once an interval.
#include "controls/screen_pace.h"

ScreenPace::ScreenPace(QObject* parent, std::function<void()> show) : QObject(parent), show_(std::move(show))
{
    timer_.setSingleShot(true);
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &ScreenPace::Show);
}

void ScreenPace::Changed()
{
    if (!timer_.isActive()) timer_.start();
}

void ScreenPace::Flush()
{
    if (timer_.isActive()) Show();
}

void ScreenPace::Show()
{
    timer_.stop();
    show_();
}
