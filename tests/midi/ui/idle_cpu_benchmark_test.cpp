// What the editor idling on JACK costs: its processor time and its threads' wake-ups, on a server
// at 64 frames, against a bare JACK client with one MIDI port beside it on the same server.

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "core/model_code.h"
#include "midi/ui/link_fixture.h"
#include "support/ui/user_start.h"

namespace {

// Not run by ctest (see tests/CMakeLists.txt): on a quiet machine,
// xvfb-run -a -s '-screen 0 1366x768x24' bin/test_midi_ui --gtest_filter=IdleCpuBenchmark.* prints
// the editor's processor time per minute of idling (RV_IDLE_SECONDS long, 30), connected to the
// simulated synthesizer (a process of its own) on a server at 64 frames of 48 kHz, with its
// virtual ports open; and the JACK clients other programs see it as. Beside it, over the same
// time, bare JACK clients with MIDI ports (bin/bare_jack_client, each a process of its own).
//
// The goal: the editor's processor time within 1.1 times that of a bare client with one MIDI
// output port feeding a client that only listens, as the editor's output feeds the synthesizer's
// input. An output connected to another client costs its process thread a system call each cycle:
// as its callback returns, libjack wakes the client it feeds (which an unconnected client, woken by
// the server and waking nobody, never makes); an input fed by another client makes no such call
// (the one feeding it does), yet the comparison rows below show that being fed costs a client more
// than an unconnected input too, so the editor, which must hear the synthesizer, is best read
// beside the bare client in its place as well. The bare sender feeds a listener of its own rather than
// the synthesizer's input: two clients feeding one wake it by turns (the last of them to finish
// does), which would halve what the editor's output costs while the sender runs.
// For comparison it also prints a bare client with one MIDI input port connected to nothing, one
// whose one input the synthesizer's output feeds, and a bare client in the editor's place in the
// server's graph (fed by one bare client, feeding another), and the editor's threads that ran.
// The editor is started as a user starts it (its open event, splash, program windows and main
// window), on the X server when one is set, else offscreen: the output says which.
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
    // Each thread's own, by its id (with its name).
    std::map<QString, std::pair<QString, Usage>> threads;
};

Usage Threads(qint64 pid)
{
    Usage usage;
    const QString tasks = QString("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        Usage thread;
        QFile schedstat(tasks + "/" + task + "/schedstat");
        if (schedstat.open(QIODevice::ReadOnly))
            thread.cpuSeconds = QString::fromLatin1(schedstat.readAll()).section(' ', 0, 0).toDouble() / 1e9;
        QFile status(tasks + "/" + task + "/status");
        if (status.open(QIODevice::ReadOnly))
            for (const QByteArray& line : status.readAll().split('\n'))
                if (line.startsWith("voluntary_ctxt_switches:")) thread.wakeUps = line.mid(24).trimmed().toLong();
        QFile comm(tasks + "/" + task + "/comm");
        const QString name = comm.open(QIODevice::ReadOnly) ? QString::fromLatin1(comm.readAll()).trimmed() : QString();
        usage.cpuSeconds += thread.cpuSeconds;
        usage.wakeUps += thread.wakeUps;
        usage.threads[task] = {name, thread};
    }
    return usage;
}

// A bare client: a JACK client with MIDI ports and nothing else, as a process of its own.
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

    // The bare clients beside it, made in this order, so that each connects to a port that is there.
    struct Beside {
        const char* who = nullptr;
        QStringList arguments;
        bool measured = true;
        BareClient client;
        Usage before, after;
    };
    const QString synthOut = QString(kSynthOut).mid(1), synthIn = QString(kSynthIn).mid(1);
    std::vector<std::unique_ptr<Beside>> beside;
    const auto add = [&beside](const char* who, QStringList arguments, bool measured = true) {
        auto b = std::make_unique<Beside>();
        b->who = who;
        b->arguments = std::move(arguments);
        b->measured = measured;
        beside.push_back(std::move(b));
        return beside.back().get();
    };
    add(nullptr, {"BareListener"}, false);
    Beside* const sender = add("a bare JACK client with one MIDI output port, feeding a client that only listens",
                               {"BareSender", "--out-to", "BareListener:in"});
    Beside* const bare = add("a bare JACK client with one MIDI input port, connected to nothing", {"BareClient"});
    add("a bare JACK client with one MIDI input port, fed by the synthesizer's output",
        {"BareFed", "--from", synthOut});
    add(nullptr, {"BareAfter"}, false);
    Beside* const placed = add("a bare JACK client in the editor's place (fed by one, feeding another)",
                               {"BarePlaced", "--to", "BareAfter:in"});
    add(nullptr, {"BareBefore", "--to", "BarePlaced:in"}, false);
    for (const auto& b : beside)
        ASSERT_TRUE(b->client.Start(b->arguments)) << "the bare JACK client " << b->arguments.join(' ').toStdString()
                                                   << " did not start (bin/bare_jack_client)";

    const int seconds =
        qEnvironmentVariableIsSet("RV_IDLE_SECONDS") ? qEnvironmentVariableIntValue("RV_IDLE_SECONDS") : 30;
    // Idle: the event loop waits for what comes (the editor's own timers), nothing else runs.
    QEventLoop settle;
    QTimer::singleShot(2000, &settle, &QEventLoop::quit);
    settle.exec();
    const Usage editorBefore = Threads(QCoreApplication::applicationPid());
    for (const auto& b : beside) b->before = Threads(b->client.Pid());
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const Usage editorAfter = Threads(QCoreApplication::applicationPid());
    for (const auto& b : beside) b->after = Threads(b->client.Pid());
    const double minutes = wall.elapsed() / 60000.0;
    const auto line = [minutes](const std::string& who, double cpu, long wakeUps) {
        std::printf("%s: %.3f CPU-seconds a minute (%.2f %% of a core), %.0f wake-ups a second\n", who.c_str(),
                    cpu / minutes, 100.0 * cpu / (minutes * 60.0), wakeUps / (minutes * 60.0));
    };
    const auto cost = [](const Usage& before, const Usage& after) { return after.cpuSeconds - before.cpuSeconds; };
    std::printf(
        "idle for %.1f s, on a server at 64 frames; goal: the editor's processor time at most 1.1 times that of a "
        "bare client with one MIDI output port feeding a listener\n",
        wall.elapsed() / 1000.0);
    const double editor = cost(editorBefore, editorAfter);
    line("the editor (this process)", editor, editorAfter.wakeUps - editorBefore.wakeUps);
    // Its threads that ran meanwhile (one gone meanwhile counts in the total only).
    for (const auto& [id, thread] : editorAfter.threads) {
        const auto was = editorBefore.threads.find(id);
        const Usage none;
        const Usage& before = was != editorBefore.threads.end() ? was->second.second : none;
        const double cpu = thread.second.cpuSeconds - before.cpuSeconds;
        const long wakeUps = thread.second.wakeUps - before.wakeUps;
        if (cpu > 0 || wakeUps > 0)
            line("    its thread " + id.toStdString() + " \"" + thread.first.toStdString() + "\"", cpu, wakeUps);
    }
    for (const auto& b : beside)
        if (b->measured) line(b->who, cost(b->before, b->after), b->after.wakeUps - b->before.wakeUps);
    const double goalCpu = cost(sender->before, sender->after), bareCpu = cost(bare->before, bare->after),
                 placedCpu = cost(placed->before, placed->after);
    const double quotient = goalCpu > 0 ? editor / goalCpu : 0;
    std::printf("the editor's processor time %.2f times the bare sender's: %s\n", quotient,
                quotient <= 1.1 && goalCpu > 0 ? "met" : "MISSED");
    std::printf(
        "the editor's processor time %.2f times the unconnected bare client's, %.2f times the bare client's "
        "in its place\n",
        bareCpu > 0 ? editor / bareCpu : 0, placedCpu > 0 ? editor / placedCpu : 0);
    std::fflush(stdout);
    EXPECT_GT(goalCpu, 0.0) << "the bare sender's time was not read";
    EXPECT_LE(quotient, 1.1);
    Midi_Rovovez_Module::DispatchObserver = nullptr;
    Midi_OSX_Module::KillMidi_OSX();
}

}  // namespace
