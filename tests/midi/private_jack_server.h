// PrivateJackServer: a JACK server (dummy driver) of one test run alone, for the end-to-end tests.
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstdio>
#include <cstring>

// A JACK server of this test process alone (dummy driver), so that other programs on the same
// server cannot take the port names the tests look for; the clients made while it runs use it.
class JackServer
{
public:
    // False without jackd or when it does not answer. The server is synchronous: it waits for
    // every client at the end of each cycle, so a client late with its cycle delays the server
    // instead of reading a buffer its writer already fills for the next one, and a message lost
    // on it is the editor's fault, not the server's. The machine keeps room for eight servers:
    // while other test runs hold every place, the start waits for one to come free.
    bool Start(const QString& name, int periodFrames)
    {
        name_ = name;
        period_ = periodFrames;
        const bool up = LaunchWhenThereIsRoom();
        previous_ = qgetenv("JACK_DEFAULT_SERVER");
        qputenv("JACK_DEFAULT_SERVER", name.toUtf8());
        if (!up) {
            Stop();
            return false;
        }
        return true;
    }
    // The server goes as if killed by the user: no goodbye to its clients. Without `reap` the
    // caller goes on at once (its event loop takes the server's end in).
    void Kill(bool reap = true)
    {
        if (server_.state() == QProcess::NotRunning) return;
        ::kill(static_cast<pid_t>(server_.processId()), SIGKILL);
        if (reap) server_.waitForFinished(5000);
        killed_ = true;
    }
    bool Ended() { return server_.state() == QProcess::NotRunning || server_.waitForFinished(0); }
    qint64 ProcessId() const { return server_.processId(); }
    // The server ends as when asked to (SIGTERM): it tells its clients and leaves. False when it
    // had not ended within a minute.
    bool End() { return server_.state() == QProcess::NotRunning || EndsWhenAsked(); }
    // Stops answering (and goes on again). Returns once every thread of the server has stopped
    // (false if that did not come within a minute): from then on it begins no new cycle, though
    // its clients still end the one it had begun.
    bool Pause()
    {
        const auto pid = static_cast<pid_t>(server_.processId());
        if (pid <= 0 || ::kill(pid, SIGSTOP) != 0) return false;
        QElapsedTimer waited;
        waited.start();
        while (!Stopped(pid)) {
            if (waited.elapsed() > 60000) return false;
            QThread::usleep(500);
        }
        return true;
    }
    void Resume() { ::kill(static_cast<pid_t>(server_.processId()), SIGCONT); }
    // A killed server of the same name starts again (the clients made from then on use it).
    bool Restart()
    {
        if (server_.state() != QProcess::NotRunning || !Launch()) return false;
        killed_ = false;
        return Answers();
    }
    // Ends the server and points new clients back at the server used before.
    void Stop()
    {
        if (previous_.isEmpty())
            qunsetenv("JACK_DEFAULT_SERVER");
        else
            qputenv("JACK_DEFAULT_SERVER", previous_);
        // A killed server left its name in the machine's list of servers: one of the same name
        // takes the entry over and gives it back as it ends.
        if (killed_ && Launch()) {
            killed_ = false;
            Answers();
        }
        if (server_.state() == QProcess::NotRunning) return;
        Resume();
        if (EndsWhenAsked()) return;
        // Killed, it keeps its place in the list for good: a server of its name starts again
        // and ends the way it should.
        server_.kill();
        server_.waitForFinished(5000);
        if (Launch() && Answers()) EndsWhenAsked();
    }

    // A thread's state letter from its stat line in /proc ("S", "T", ...; "?" when unreadable).
    static char ThreadState(qint64 pid, const QString& thread)
    {
        QFile stat(QString("/proc/%1/task/%2/stat").arg(pid).arg(thread));
        if (!stat.open(QIODevice::ReadOnly)) return '?';
        const QByteArray line = stat.readAll();
        // "pid (name) state ...": the name may hold spaces and parentheses.
        const qsizetype close = line.lastIndexOf(')');
        return close < 0 || close + 2 >= line.size() ? '?' : line.at(close + 2);
    }

private:
    // Whether every thread of the process is stopped (by a signal): "T" in each one's stat.
    static bool Stopped(pid_t pid)
    {
        const QDir tasks(QString("/proc/%1/task").arg(pid));
        const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        if (ids.isEmpty()) return false;
        for (const QString& id : ids)
            if (ThreadState(pid, id) != 'T') return false;
        return true;
    }
    // Asked to end, the server waits for each client it still has (several seconds for one that
    // does not answer) before it leaves the list: a busy machine gets all the time it needs.
    bool EndsWhenAsked()
    {
        server_.terminate();
        return server_.waitForFinished(60000);
    }
    bool Launch()
    {
        const QString jackd = QStandardPaths::findExecutable("jackd");
        if (jackd.isEmpty()) return false;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("JACK_NO_AUDIO_RESERVATION", "1");
        server_.setProcessEnvironment(env);
        // Its output goes to a file: a server holding the test's own output open would keep the
        // test runner waiting for it after a crashed test. It is asked to end with the test
        // process, and ends properly: a killed server would keep its place in the list.
        server_.setStandardOutputFile(QProcess::nullDevice());
        server_.setStandardErrorFile(LogPath(), QIODevice::Append);
        server_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        const QStringList arguments{"-S", "--no-realtime",         "-n", name_, "-d", "dummy", "-r", "48000",
                                    "-p", QString::number(period_)};
        server_.start(jackd, arguments);
        return server_.waitForStarted(5000);
    }
    QString LogPath() const { return QDir::temp().filePath(name_ + ".jackd.log"); }
    // Launches the server until it answers, again and again while the machine's list of servers
    // is full, for up to five minutes.
    bool LaunchWhenThereIsRoom()
    {
        QElapsedTimer waited;
        waited.start();
        bool told = false;
        for (;;) {
            const qint64 logged = QFileInfo(LogPath()).size();
            if (!Launch()) return false;
            if (Answers()) return true;
            if (!Ended()) return false;  // runs, yet never answers
            QFile log(LogPath());
            if (!log.open(QIODevice::ReadOnly) || !log.seek(logged) ||
                !log.readAll().contains("Too many servers already active") || waited.elapsed() > 300000)
                return false;
            // Places held by servers that were killed (by a test, or with the test run that
            // started them) come free as a server of each name starts and ends.
            if (ReclaimPlacesOfDeadServers() > 0) continue;
            if (!told) {
                std::fprintf(stderr, "JACK server %s waits for room among the machine's servers\n", qPrintable(name_));
                told = true;
            }
            QThread::msleep(2000);
        }
    }
    // The machine's list of servers (libjack's registry in shared memory) holds eight places,
    // each a process id followed by the name "jack-<uid>:<server>:". A server killed without
    // leaving keeps its place until a server of the same name starts; nothing else frees it.
    static QStringList DeadServersInTheList()
    {
        QFile registry("/dev/shm/jack-shm-registry");
        if (!registry.open(QIODevice::ReadOnly)) return {};
        const QByteArray list = registry.read(64 * 1024);
        const QByteArray prefix = "jack-" + QByteArray::number(::getuid()) + ":";
        QStringList dead;
        for (qsizetype at = list.indexOf(prefix); at >= 0; at = list.indexOf(prefix, at + 1)) {
            const qsizetype end = list.indexOf('\0', at);
            if (at < static_cast<qsizetype>(sizeof(pid_t)) || end < 0 || list.at(end - 1) != ':') continue;
            pid_t pid = 0;
            std::memcpy(&pid, list.constData() + at - sizeof(pid_t), sizeof(pid_t));
            if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
            const QByteArray name = list.mid(at + prefix.size(), end - 1 - at - prefix.size());
            if (!name.isEmpty() && !name.contains(':')) dead << QString::fromUtf8(name);
        }
        return dead;
    }
    // Starts and ends a server of each dead one's name; returns how many places came free.
    int ReclaimPlacesOfDeadServers()
    {
        int freed = 0;
        for (const QString& name : DeadServersInTheList()) {
            JackServer heir;
            heir.name_ = name;
            heir.period_ = period_;
            if (heir.Launch() && heir.Answers() && heir.EndsWhenAsked()) ++freed;
            if (heir.server_.state() != QProcess::NotRunning) {
                heir.server_.kill();
                heir.server_.waitForFinished(5000);
            }
        }
        if (freed > 0) std::fprintf(stderr, "JACK server %s freed %d places of killed servers\n", qPrintable(name_), freed);
        return freed;
    }
    // Asked with jack_lsp: a client of ours refused while the server starts would leak in libjack.
    bool Answers()
    {
        const QString lsp = QStandardPaths::findExecutable("jack_lsp");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("JACK_DEFAULT_SERVER", name_);
        QElapsedTimer waited;
        waited.start();
        while (!lsp.isEmpty() && !Ended() && waited.elapsed() < 60000) {
            QProcess probe;
            probe.setProcessEnvironment(env);
            probe.setProcessChannelMode(QProcess::MergedChannels);
            probe.start(lsp, {});
            if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
                return true;
            probe.kill();
            probe.waitForFinished(1000);
            QThread::msleep(100);
        }
        return false;
    }

    QProcess server_;
    QByteArray previous_;
    QString name_;
    int period_ = 1024;
    bool killed_ = false;
};

// The test run's own server (1024 frames a period) for the whole run. Without jackd the
// default server is used.
class PrivateJackServer : public ::testing::Environment
{
public:
    void SetUp() override { server_.Start(QString("rvtest-%1").arg(QCoreApplication::applicationPid()), 1024); }
    void TearDown() override { server_.Stop(); }

private:
    JackServer server_;
};

// In a JACK test's SetUp: without a reachable server the test is skipped, or fails where the test
// command sets RV_REQUIRE_JACK (CI).
#define RV_SKIP_OR_FAIL_WITHOUT_JACK(available)                                                               \
    do {                                                                                                      \
        if (!(available)) {                                                                                   \
            if (qEnvironmentVariableIntValue("RV_REQUIRE_JACK") != 0)                                         \
                FAIL() << "no JACK server reachable, and RV_REQUIRE_JACK is set (start one: jackd -d dummy)"; \
            GTEST_SKIP() << "no JACK server reachable (start one: jackd -d dummy)";                           \
        }                                                                                                     \
    } while (false)
