// What the editor idling on JACK costs: its processor time and its threads' wake-ups, on a server
// at 64 frames, against a bare JACK client with one MIDI port beside it on the same server.

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <set>

#include "core/model_code.h"
#include "midi/ui/link_fixture.h"
#include "support/ui/user_start.h"

namespace {

// Not run by ctest (see tests/CMakeLists.txt): on a quiet machine,
// xvfb-run -a -s '-screen 0 1366x768x24' bin/test_midi_ui --gtest_filter=IdleCpuBenchmark.* prints
// the editor's processor time per minute of idling (RV_IDLE_SECONDS long, 30), connected to the
// simulated synthesizer (a process of its own) on a server at 64 frames of 48 kHz, with its
// virtual ports open; and the JACK clients other programs see it as. Beside it, over the same
// time, a bare JACK client with one MIDI port (bin/bare_jack_client, a process of its own): the
// goal is the editor's processor time within 1.1 times the bare client's. The editor is started
// as a user starts it (its open event, splash, program windows and main window), on the X server
// when one is set, else offscreen: the output says which.
// For comparison it also prints the time of a bare client in the editor's place in the server's
// graph: the editor's input is fed by the synthesizer's client, and its output feeds the
// synthesizer's other client, which libjack on the editor's process thread wakes each cycle (a
// system call that wakes a thread of another process: most of what the editor's process thread
// costs beyond the unconnected bare client's). That bare client's input is fed by a bare client,
// and its output feeds another (three processes more on the server).
class IdleCpuBenchmark : public MidiWindowTest
{
protected:
    void SetUp() override
    {
        MidiWindowTest::SetUp();
        const bool up = server_.Start(QString("rvidle-%1").arg(QCoreApplication::applicationPid()), 64);
        RV_SKIP_OR_FAIL_WITHOUT_JACK(up);
        qputenv("RV_MIDI_API", "jack");
    }
    void TearDown() override
    {
        UserStart::Stop();
        MidiWindowTest::TearDown();
        JackMidi::Settle(20000);
        server_.Stop();
        qputenv("RV_MIDI_API", "none");
    }
    JackServer server_;
};

// What the threads of a process have cost so far, read alike for the editor (this process) and
// the bare client from /proc: each thread's time on a processor (nanoseconds, schedstat) and its
// voluntary context switches (it went to sleep and was woken).
struct Usage {
    double cpuSeconds = 0;
    long wakeUps = 0;
};

Usage Threads(qint64 pid)
{
    Usage usage;
    const QString tasks = QString("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks + "/" + task + "/schedstat");
        if (schedstat.open(QIODevice::ReadOnly))
            usage.cpuSeconds += QString::fromLatin1(schedstat.readAll()).section(' ', 0, 0).toDouble() / 1e9;
        QFile status(tasks + "/" + task + "/status");
        if (!status.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:")) usage.wakeUps += line.mid(24).trimmed().toLong();
    }
    return usage;
}

// The bare client: a JACK client with one MIDI input port, as a process of its own.
class BareClient
{
public:
    ~BareClient()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();  // its end
        if (!process_.waitForFinished(5000)) process_.kill();
        process_.waitForFinished(5000);
    }
    // arguments: its name, and its connections (see tests/support/bare_jack_client.cpp).
    bool Start(const QStringList& arguments = {"BareClient"})
    {
        process_.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(QCoreApplication::applicationDirPath() + "/bare_jack_client", arguments);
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
    qint64 Pid() const { return process_.processId(); }

private:
    QProcess process_;
};

TEST_F(IdleCpuBenchmark, TheEditorIdlingOnAServerAt64Frames)
{
    SynthProcess synthApp;
    ASSERT_TRUE(synthApp.Start());
    TestEnv::WriteFile(MidiSettingsFile::Path(), std::string("0\n0\n0\n") + kSynthOut + "\n\n" + kSynthIn + "\n");
    bool identified = false;
    Midi_Rovovez_Module::DispatchObserver = [&identified](const Bytes& m) {
        identified = identified || m == SimSynth::IdentityReply();
    };
    // The start asks the synthesizer who it is, and takes in its answer once the windows are up.
    ASSERT_TRUE(UserStart::Start(ModelCode::Rovovez));
    std::printf("the editor as a user starts it, its windows on %s\n", UserStart::Platform().c_str());
    ASSERT_TRUE(SynthPortsConnected());
    ASSERT_TRUE(WaitFor([&] { return identified; }, 20000));

    // The JACK clients the editor's ports belong to, as other programs see them.
    std::set<std::string> clients, ports;
    for (const auto& list : {JackMidi::Sources(), JackMidi::Destinations()})
        for (const std::string& name : list)
            if (name.rfind("Rovovez Pelvarin", 0) == 0) {
                ports.insert(name);
                clients.insert(name.substr(0, name.find(':')));
            }
    std::printf("JACK clients holding the editor's ports: %zu; the ports:", clients.size());
    for (const auto& p : ports) std::printf(" \"%s\"", p.c_str());
    std::printf("\n");

    BareClient bare;
    ASSERT_TRUE(bare.Start()) << "the bare JACK client did not start (bin/bare_jack_client)";
    // The bare client in the editor's place: one before it, one after it (made in that order, so
    // that each connects to a port that is there).
    BareClient after, placed, before;
    ASSERT_TRUE(after.Start({"BareAfter"}));
    ASSERT_TRUE(placed.Start({"BarePlaced", "--to", "BareAfter:in"}));
    ASSERT_TRUE(before.Start({"BareBefore", "--to", "BarePlaced:in"}));

    const int seconds =
        qEnvironmentVariableIsSet("RV_IDLE_SECONDS") ? qEnvironmentVariableIntValue("RV_IDLE_SECONDS") : 30;
    // Idle: the event loop waits for what comes (the editor's own timers), nothing else runs.
    QEventLoop settle;
    QTimer::singleShot(2000, &settle, &QEventLoop::quit);
    settle.exec();
    const Usage editorBefore = Threads(QCoreApplication::applicationPid()), bareBefore = Threads(bare.Pid()),
                placedBefore = Threads(placed.Pid());
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const Usage editorAfter = Threads(QCoreApplication::applicationPid()), bareAfter = Threads(bare.Pid()),
                placedAfter = Threads(placed.Pid());
    const double minutes = wall.elapsed() / 60000.0;
    const auto report = [&](const char* who, const Usage& before, const Usage& after) {
        const double cpu = after.cpuSeconds - before.cpuSeconds;
        std::printf("%s: %.3f CPU-seconds a minute (%.2f %% of a core), %.0f wake-ups a second\n", who, cpu / minutes,
                    100.0 * cpu / (minutes * 60.0), (after.wakeUps - before.wakeUps) / (minutes * 60.0));
        return cpu;
    };
    std::printf(
        "idle for %.1f s, on a server at 64 frames; goal: the editor's processor time at most 1.1 times the "
        "bare client's\n",
        wall.elapsed() / 1000.0);
    const double editor = report("the editor (this process)", editorBefore, editorAfter);
    const double bareCpu = report("a bare JACK client with one MIDI port", bareBefore, bareAfter);
    const double placedCpu =
        report("a bare JACK client in the editor's place (fed by one, feeding another)", placedBefore, placedAfter);
    const double quotient = bareCpu > 0 ? editor / bareCpu : 0;
    std::printf("the editor's processor time %.2f times the bare client's: %s\n", quotient,
                quotient <= 1.1 && bareCpu > 0 ? "met" : "MISSED");
    std::printf("the editor's processor time %.2f times the bare client's in its place\n",
                placedCpu > 0 ? editor / placedCpu : 0);
    std::fflush(stdout);
    EXPECT_GT(bareCpu, 0.0) << "the bare client's time was not read";
    EXPECT_LE(quotient, 1.1);
    Midi_Rovovez_Module::DispatchObserver = nullptr;
    Midi_OSX_Module::KillMidi_OSX();
}

}  // namespace
