// A bare Qt Widgets program that does what any window program must do for each message of a bank
// receive, and nothing else: it wakes once a message, at the times the editor's messages arrived,
// and shows a bar and a count in one window and a status line in another, at most four times a
// second (a change sooner than a quarter of a second after the last drawing waits for the next
// message after it, or for a timer when none comes). Each is drawn as cheaply as Qt Widgets draw:
// an opaque widget that fills its own rectangle and draws its text, and of the bar only the strip
// that changed. The transfer benchmark sets its main thread's time beside the editor's: what is
// left between the two is the editor's own.
//
// bare_qt_receiver RECEIVE MAIN BAR STATUS LINE, each geometry as x,y,w,h (the two windows' and the
// three controls'); standard input: each message's arrival as microseconds after the first, one a
// line. Prints "messages N cpu-ms C wake-ups W" once the last message was handled and drawn.
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

bool Geometry(const char* text, QRect& out)
{
    int x = 0, y = 0, w = 0, h = 0;
    if (std::sscanf(text, "%d,%d,%d,%d", &x, &y, &w, &h) != 4 || w <= 0 || h <= 0) return false;
    out = QRect(x, y, w, h);
    return true;
}

// The main thread's processor time (ms) and its voluntary context switches so far.
std::pair<double, long> Thread()
{
    rusage r{};
    getrusage(RUSAGE_THREAD, &r);
    const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
    return {ms(r.ru_utime) + ms(r.ru_stime), r.ru_nvcsw};
}

// A bar: the strip its fill moved over is all it draws again.
class Bar : public QWidget
{
public:
    Bar(QWidget* parent, int of) : QWidget(parent), of_(of) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void SetValue(int value)
    {
        const int from = Width(value_), to = Width(value);
        value_ = value;
        if (from != to) update(std::min(from, to), 0, std::abs(to - from), height());
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        const int filled = Width(value_);
        p.fillRect(event->rect().intersected(QRect(0, 0, filled, height())), Qt::darkBlue);
        p.fillRect(event->rect().intersected(QRect(filled, 0, width() - filled, height())), Qt::lightGray);
    }

private:
    int Width(int value) const { return of_ > 0 ? width() * value / of_ : 0; }
    int of_;
    int value_ = 0;
};

// A line of text on its own background.
class Line : public QWidget
{
public:
    explicit Line(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    void SetText(const QString& text)
    {
        if (text == text_) return;
        text_ = text;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::lightGray);
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text_);
    }

private:
    QString text_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QRect receive, main, bar, status, line;
    if (argc != 6 || !Geometry(argv[1], receive) || !Geometry(argv[2], main) || !Geometry(argv[3], bar) ||
        !Geometry(argv[4], status) || !Geometry(argv[5], line)) {
        std::cerr << "usage: bare_qt_receiver RECEIVE MAIN BAR STATUS LINE (x,y,w,h each)\n";
        return 2;
    }
    std::vector<long long> arrivals;
    for (long long us = 0; std::cin >> us;) arrivals.push_back(us);
    if (arrivals.empty()) return 2;

    QWidget mainWindow;
    mainWindow.setGeometry(main);
    Line statusLine(&mainWindow);
    statusLine.setGeometry(line);
    QWidget receiveWindow;
    receiveWindow.setGeometry(receive);
    Bar progress(&receiveWindow, static_cast<int>(arrivals.size()));
    progress.setGeometry(bar);
    Line count(&receiveWindow);
    count.setGeometry(status);
    mainWindow.show();
    receiveWindow.show();

    const int wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    QSocketNotifier notifier(wake, QSocketNotifier::Read);
    std::size_t handled = 0;
    Clock::time_point lastFrame{};
    bool waiting = false;
    QTimer lastWait;
    lastWait.setSingleShot(true);
    lastWait.setTimerType(Qt::PreciseTimer);
    const auto draw = [&] {
        lastWait.stop();
        waiting = false;
        lastFrame = Clock::now();
        progress.SetValue(static_cast<int>(handled));
        count.SetText(QString("Program %1 of %2 received").arg(handled).arg(arrivals.size()));
        statusLine.SetText(QString(" RECEIVING: F0 01 20 01 02 00 %1 ...").arg(handled % 128, 2, 16, QChar('0')));
    };
    QObject::connect(&lastWait, &QTimer::timeout, draw);
    std::pair<double, long> before{};
    QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
        std::uint64_t n = 0;
        if (read(wake, &n, sizeof n) != sizeof n) return;
        handled += n;
        if (Clock::now() >= lastFrame + std::chrono::milliseconds(250)) {
            QTimer::singleShot(0, draw);  // at the end of this event, as the editor's frames
        } else if (!waiting) {
            waiting = true;
            lastWait.start(375);
        }
        if (handled == arrivals.size()) {
            QTimer::singleShot(400, [&] {
                if (waiting) draw();
                QApplication::processEvents();
                const auto after = Thread();
                std::printf("messages %zu cpu-ms %.3f wake-ups %ld\n", handled, after.first - before.first,
                            after.second - before.second);
                std::fflush(stdout);
                QApplication::quit();
            });
        }
    });

    // The windows are drawn once before the messages come, as the editor's are.
    std::thread writer;
    QTimer::singleShot(1000, [&] {
        before = Thread();
        writer = std::thread([&] {
            const auto start = Clock::now();
            for (const long long us : arrivals) {
                std::this_thread::sleep_until(start + std::chrono::microseconds(us));
                const std::uint64_t one = 1;
                if (write(wake, &one, sizeof one) != sizeof one) return;
            }
        });
    });
    const int status_ = app.exec();
    if (writer.joinable()) writer.join();
    close(wake);
    return status_;
}
