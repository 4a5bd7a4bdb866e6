// Benchmark: the editor's start to its main window on screen, the executable started as a user
// starts it: a process of its own, a settings folder of its own in which the model was chosen
// before, on the X server DISPLAY names, with a running JACK server (the simulated synthesizer's
// ports on it and named in the MIDI settings), a stopped one (it answers nothing) and none. Not
// part of the ctest run (see tests/CMakeLists.txt). On a quiet machine:
// xvfb-run -a -s '-screen 0 1366x768x24' bin/test_app --gtest_filter=StartupBenchmark.*
// (RV_BENCH_ROUNDS starts with each server, 3), with a session bus as a desktop has (SessionBus
// below). Each start prints when the splash was mapped,
// when the main window was mapped and when it was drawn (its background on screen), the goal
// and whether the start met it. Beside each start a bare Qt Widgets program (bare_qt_window: one
// plain window of the splash's size) is started and watched the same way, and its window mapped
// and drawn printed beside the splash: the floor this machine sets for any Qt Widgets program's
// first window, which the editor's splash cannot beat. It has no bound of its own.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/types.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "midi/private_jack_server.h"
#include "support/test_env.h"

#if defined(RV_HAVE_XCB)
#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace {

using Clock = std::chrono::steady_clock;

// The splash's three ticks of 100 ms before it shows the main window, and what the rest of the
// start may take beside them.
constexpr double kTicksMs = 300.0;
constexpr double kBesideTicksMs = 150.0;
constexpr double kGoalMs = kTicksMs + kBesideTicksMs;

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// "12.3 ms" from the start, or "never".
std::string At(const std::optional<Clock::time_point>& t, Clock::time_point started)
{
    if (!t) return "never";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", Ms(*t - started));
    return text;
}

int Rounds()
{
    const int asked = qEnvironmentVariableIntValue("RV_BENCH_ROUNDS");
    return asked > 0 ? asked : 3;
}

// The editor settings file of a user who chose the model before (the Rovovez, variant 1): 37
// lines, each at its place.
std::string EditorSettings()
{
    std::string lines = "\n\n0\n0\n0\n10\n";
    for (int i = 0; i < 8; ++i) lines += "1\n";  // the transfer windows' delays
    lines += "0\n0\n0\n0\n1\n";                  // channel, -, skin, sensing, variant
    for (int i = 0; i < 16; ++i) lines += "0\n";
    return lines + "1\n1\n";
}

#if defined(RV_HAVE_XCB)

// What the X server shows of a start: the first window mapped (the editor's splash), the window
// watched for mapped, and that window drawn. Watches the root window for windows mapped; the
// window watched is the first one of the title given and at least the width given (the editor's
// main window is the wide one titled as the editor), and it is drawn once a strip along its right
// edge, where no control lies, shows its background (#0B131A).
class ScreenWatch
{
public:
    ScreenWatch() : connection_(xcb_connect(nullptr, nullptr), &xcb_disconnect)
    {
        if (xcb_connection_has_error(connection_.get())) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_.get());
        ok_ = true;
    }
    bool ok() const { return ok_; }

    struct Moments {
        std::optional<Clock::time_point> first, mapped, drawn;
    };
    // Watches until the window is drawn or ms have passed since `from`.
    Moments Watch(Clock::time_point from, const std::string& title, int minWidth, int ms)
    {
        Moments seen;
        xcb_window_t main = 0;
        const auto deadline = from + std::chrono::milliseconds(ms);
        while (!seen.drawn && Clock::now() < deadline) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get())) {
                if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                    const auto at = Clock::now();
                    if (!seen.first) seen.first = at;
                    if (!main && Title(map->window) == title && Width(map->window) >= minWidth) {
                        main = map->window;
                        seen.mapped = at;
                    }
                }
                std::free(event);
            }
            if (main && Drawn(main)) {
                seen.drawn = Clock::now();
                break;
            }
            pollfd fd{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
            ::poll(&fd, 1, main ? 1 : 20);
        }
        return seen;
    }

private:
    int Width(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_.get(), xcb_get_geometry(connection_.get(), window), nullptr);
        if (!geometry) return 0;
        const int width = geometry->width;
        std::free(geometry);
        return width;
    }
    std::string Title(xcb_window_t window)
    {
        const auto cookie =
            xcb_get_property(connection_.get(), 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64);
        xcb_get_property_reply_t* reply = xcb_get_property_reply(connection_.get(), cookie, nullptr);
        if (!reply) return {};
        const std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                                static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        return title;
    }
    bool Drawn(xcb_window_t window)
    {
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection_.get(), xcb_get_geometry(connection_.get(), window), nullptr);
        if (!geometry) return false;
        const int x = geometry->width - 12, top = geometry->height / 4, height = geometry->height / 2;
        std::free(geometry);
        if (x < 0 || height <= 0) return false;
        xcb_get_image_reply_t* image = xcb_get_image_reply(
            connection_.get(),
            xcb_get_image(connection_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(x),
                          static_cast<int16_t>(top), 1, static_cast<uint16_t>(height), ~0u),
            nullptr);
        if (!image) return false;
        const int length = xcb_get_image_data_length(image);
        const uint8_t* data = xcb_get_image_data(image);
        int background = 0, pixels = 0;
        // 32 bits a pixel, blue first, on a screen of 24 bits.
        for (int i = 0; i + 3 < length; i += 4, ++pixels)
            background += data[i] == 0x1A && data[i + 1] == 0x13 && data[i + 2] == 0x0B;
        std::free(image);
        return pixels > 0 && background * 10 >= pixels * 9;
    }

    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_ = 0;
    bool ok_ = false;
};

// The desktop session's message bus, which a user's session always has (the windows'
// accessibility reaches it at the first label). Under a bare X server such as xvfb-run's there is
// none, and each start would launch one, or try to, before its splash shows: a bus of the
// benchmark's own is started for the editor instead, unless one is set already or
// RV_BENCH_SESSION_BUS=0 asks to measure without it.
class SessionBus
{
public:
    ~SessionBus()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(10000);
    }
    // The address the editor is given; empty when it is given none of the benchmark's.
    QString Start()
    {
        if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || qgetenv("RV_BENCH_SESSION_BUS") == "0")
            return {};
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process_.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        if (!process_.waitForStarted(10000)) return {};
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            if (process_.canReadLine()) return QString::fromUtf8(process_.readLine()).trimmed();
            if (!process_.waitForReadyRead(1000) && process_.state() == QProcess::NotRunning) return {};
        }
        return {};
    }

private:
    QProcess process_;
};

// The simulated synthesizer as a process of its own, on the server JACK_DEFAULT_SERVER names.
class SynthApp
{
public:
    ~SynthApp()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(10000);
    }
    bool Start()
    {
        process_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        process_.start(QCoreApplication::applicationDirPath() + "/sim_synth_process", {});
        if (!process_.waitForStarted(10000)) return false;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 30000) {
            while (process_.canReadLine())
                if (process_.readLine().startsWith("ready")) return true;
            if (!process_.waitForReadyRead(1000) && process_.state() == QProcess::NotRunning) return false;
        }
        return false;
    }

private:
    QProcess process_;
};

class StartupBenchmark : public ::testing::Test
{
protected:
    // Starts the executable in env as a user does, watches the screen until the window of that
    // title and at least that width is drawn (or half a minute has passed), then ends it as the
    // desktop session does (nothing is asked), else kills it. Times are from `started`.
    ScreenWatch::Moments StartAndWatch(const QString& program, const QProcessEnvironment& env, const std::string& title,
                                       int minWidth, Clock::time_point& started)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        started = Clock::now();
        process.start(program, {});
        const ScreenWatch::Moments seen = watch_.Watch(started, title, minWidth, 30000);
        if (process.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
            if (!process.waitForFinished(20000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
        return seen;
    }

    // One start of the editor executable on fresh folders, after one of the bare window in the
    // same environment; prints what the screen showed when. False when the main window was not
    // drawn within half a minute.
    bool StartOnce(const char* server, int round)
    {
        QTemporaryDir folders;
        const QString settings = folders.filePath("settings"), prefs = folders.filePath("prefs");
        QDir().mkpath(settings);
        QDir().mkpath(prefs);
        TestEnv::WriteFile((settings + "/rovov.ini").toStdString(), EditorSettings());
        TestEnv::WriteFile((settings + "/ruvroved.ini").toStdString(),
                           "0\n0\n0\n:SimSynth:synth-out\n\n:SimSynthIn:synth-in\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("RV_SETTINGS_DIR", settings);
        env.insert("RV_PREFS_DIR", prefs);
        env.insert("RV_MIDI_API", "jack");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("RV_RESOURCES_DIR");  // the editor's own, beside the executable
        if (!busAddress_.isEmpty()) env.insert("DBUS_SESSION_BUS_ADDRESS", busAddress_);

        Clock::time_point bareStarted;
        const ScreenWatch::Moments bare = StartAndWatch(RV_TEST_BARE_QT_WINDOW, env, "Bare Qt window", 0, bareStarted);
        Clock::time_point started;
        // Narrower windows of the editor's title (a notice the start shows) are not the main window.
        const ScreenWatch::Moments seen = StartAndWatch(RV_TEST_EDITOR, env, "Rovovez Pelvarin", 800, started);

        const bool met = seen.drawn && Ms(*seen.drawn - started) <= kGoalMs;
        std::printf(
            "%s, start %d: splash mapped %s (bare Qt window mapped %s, drawn %s), main window mapped %s, "
            "drawn %s: %s\n",
            server, round, At(seen.first, started).c_str(), At(bare.mapped, bareStarted).c_str(),
            At(bare.drawn, bareStarted).c_str(), At(seen.mapped, started).c_str(), At(seen.drawn, started).c_str(),
            met ? "met" : "MISSED");
        std::fflush(stdout);
        if (bare.mapped) bareMapped_.push_back(Ms(*bare.mapped - bareStarted));
        if (bare.drawn) bareDrawn_.push_back(Ms(*bare.drawn - bareStarted));
        if (seen.first) splashMapped_.push_back(Ms(*seen.first - started));
        if (seen.drawn) {
            mainDrawn_.push_back(Ms(*seen.drawn - started));
            ::testing::Test::RecordProperty(std::string(server) + ", start " + std::to_string(round),
                                            std::to_string(Ms(*seen.drawn - started)));
        }
        EXPECT_TRUE(met) << server << ", start " << round;
        return seen.drawn.has_value();
    }

    static std::string Median(std::vector<double> values)
    {
        if (values.empty()) return "none";
        std::sort(values.begin(), values.end());
        const std::size_t half = values.size() / 2;
        const double median = values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
        char text[32];
        std::snprintf(text, sizeof text, "%.1f ms", median);
        return text;
    }

    void Run(const char* server)
    {
        if (!watch_.ok()) GTEST_SKIP() << "no X server (DISPLAY): run under xvfb-run";
        busAddress_ = bus_.Start();
        std::printf(
            "the editor (%s) started as a user starts it, to its main window drawn on the X server at "
            "DISPLAY %s, with %s; goal: within %.0f ms (the splash's ticks, %.0f ms, and %.0f ms beside them); "
            "beside each start, a bare Qt Widgets window (%s) started the same way\n",
            RV_TEST_EDITOR, qgetenv("DISPLAY").constData(),
            !busAddress_.isEmpty()                                    ? "a session bus of the benchmark's own"
            : qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ? "no session bus"
                                                                      : "the session bus set",
            kGoalMs, kTicksMs, kBesideTicksMs, RV_TEST_BARE_QT_WINDOW);
        for (int round = 1; round <= Rounds(); ++round)
            if (!StartOnce(server, round)) break;
        std::printf("%s, medians: bare Qt window mapped %s, drawn %s; splash mapped %s; main window drawn %s\n", server,
                    Median(bareMapped_).c_str(), Median(bareDrawn_).c_str(), Median(splashMapped_).c_str(),
                    Median(mainDrawn_).c_str());
        std::fflush(stdout);
    }

    ScreenWatch watch_;
    SessionBus bus_;
    QString busAddress_;
    std::vector<double> bareMapped_, bareDrawn_, splashMapped_, mainDrawn_;
};

TEST_F(StartupBenchmark, WithARunningJackServer)
{
    JackServer jack;
    ASSERT_TRUE(jack.Start(QString("rvstart-%1").arg(QCoreApplication::applicationPid()), 256));
    SynthApp synth;
    ASSERT_TRUE(synth.Start());
    Run("a running JACK server");
    jack.Stop();
}

TEST_F(StartupBenchmark, WithAStoppedJackServer)
{
    JackServer jack;
    ASSERT_TRUE(jack.Start(QString("rvstart-%1").arg(QCoreApplication::applicationPid()), 256));
    ASSERT_TRUE(jack.Pause());
    Run("a stopped JACK server");
    jack.Resume();
    jack.Stop();
}

TEST_F(StartupBenchmark, WithoutAJackServer)
{
    const QByteArray previous = qgetenv("JACK_DEFAULT_SERVER");
    qputenv("JACK_DEFAULT_SERVER", QString("rvnone-%1").arg(QCoreApplication::applicationPid()).toUtf8());
    Run("no JACK server");
    if (previous.isEmpty())
        qunsetenv("JACK_DEFAULT_SERVER");
    else
        qputenv("JACK_DEFAULT_SERVER", previous);
}

#else

TEST(StartupBenchmark, NeedsXcb)
{
    GTEST_SKIP() << "built without libxcb: the start-up benchmark watches the X server through it";
}

#endif

}  // namespace
