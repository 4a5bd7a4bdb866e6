// PrivateJackServer: a JACK server (dummy driver) of one test run alone, for the end-to-end tests.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

// A JACK server of this test process alone (dummy driver), so that other programs on the same
// server cannot take the port names the tests look for; the clients made while it runs use it.
//
// The server takes the first free name of "<base>-1" .. "<base>-8". JACK keeps a registry of at
// most eight servers and reclaims the entry of a server that died without ending (a test run
// killed at its time limit) only for a server of the same name: a name of its own for every run
// would fill the registry for good, a small set of names reuses its own stale entries.
class JackServer
{
public:
    // False without jackd or when no server of ours answers.
    bool Start(const QString& base, int periodFrames)
    {
        const QString jackd = QStandardPaths::findExecutable("jackd");
        const QString lsp = QStandardPaths::findExecutable("jack_lsp");
        if (jackd.isEmpty() || lsp.isEmpty()) return false;
        previous_ = qgetenv("JACK_DEFAULT_SERVER");
        for (int n = 1; n <= 8; ++n) {
            const QString name = QString("%1-%2").arg(base).arg(n);
            if (StartNamed(jackd, lsp, name, periodFrames)) return true;
        }
        RestoreDefault();
        return false;
    }
    // Ends the server and points new clients back at the server used before.
    void Stop()
    {
        RestoreDefault();
        EndProcess();
    }

private:
    // False when the name is taken (jackd ends at once) or the server does not answer.
    bool StartNamed(const QString& jackd, const QString& lsp, const QString& name, int periodFrames)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("JACK_NO_AUDIO_RESERVATION", "1");
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.setStandardOutputFile(QProcess::nullDevice());
        server_.start(jackd,
                      {"--no-realtime", "-n", name, "-d", "dummy", "-r", "48000", "-p", QString::number(periodFrames)});
        if (!server_.waitForStarted(5000)) return false;
        qputenv("JACK_DEFAULT_SERVER", name.toUtf8());
        // Asked with jack_lsp: a client of ours refused while the server starts would leak in libjack.
        // An answer counts only while our jackd still runs: a server of another run may hold the name.
        for (int i = 0; i < 100; ++i) {
            if (server_.waitForFinished(0) || server_.state() == QProcess::NotRunning) break;
            QProcess probe;
            probe.setProcessChannelMode(QProcess::MergedChannels);
            probe.start(lsp, {});
            const bool answered =
                probe.waitForFinished(2000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
            if (answered && !server_.waitForFinished(1000) && server_.state() == QProcess::Running) return true;
            if (!answered) QThread::msleep(100);
        }
        EndProcess();
        return false;
    }
    void RestoreDefault()
    {
        if (previous_.isEmpty())
            qunsetenv("JACK_DEFAULT_SERVER");
        else
            qputenv("JACK_DEFAULT_SERVER", previous_);
    }
    void EndProcess()
    {
        if (server_.state() == QProcess::NotRunning) return;
        server_.terminate();
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(2000);
    }

    QProcess server_;
    QByteArray previous_;
};

// The test run's own server (1024 frames a period) for the whole run. Without jackd the
// default server is used.
class PrivateJackServer : public ::testing::Environment
{
public:
    void SetUp() override { server_.Start("rvtest", 1024); }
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
