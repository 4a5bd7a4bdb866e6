// What the editor idling on JACK costs: its processor time and its threads' wake-ups, on a server at 64 frames.
#include <sys/resource.h>

#include <QEventLoop>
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
// virtual ports open; and the JACK clients other programs see it as. The editor is started as a
// user starts it (its open event, splash, program windows and main window), on the X server when
// one is set, else offscreen: the output says which.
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

struct Usage {
    double cpuSeconds = 0;
    long wakeUps = 0;  // voluntary context switches: a thread went to sleep and was woken
};

Usage Now()
{
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return {seconds(r.ru_utime) + seconds(r.ru_stime), r.ru_nvcsw};
}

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

    const int seconds =
        qEnvironmentVariableIsSet("RV_IDLE_SECONDS") ? qEnvironmentVariableIntValue("RV_IDLE_SECONDS") : 30;
    // Idle: the event loop waits for what comes (the editor's own timers), nothing else runs.
    QEventLoop settle;
    QTimer::singleShot(2000, &settle, &QEventLoop::quit);
    settle.exec();
    const Usage before = Now();
    QElapsedTimer wall;
    wall.start();
    QEventLoop idle;
    QTimer::singleShot(seconds * 1000, &idle, &QEventLoop::quit);
    idle.exec();
    const Usage after = Now();
    const double minutes = wall.elapsed() / 60000.0;
    std::printf("idle for %.1f s: %.2f CPU-seconds a minute (%.1f %% of a core), %.0f wake-ups a second\n",
                wall.elapsed() / 1000.0, (after.cpuSeconds - before.cpuSeconds) / minutes,
                100.0 * (after.cpuSeconds - before.cpuSeconds) / (minutes * 60.0),
                (after.wakeUps - before.wakeUps) / (minutes * 60.0));
    std::fflush(stdout);
    Midi_Rovovez_Module::DispatchObserver = nullptr;
    Midi_OSX_Module::KillMidi_OSX();
}

}  // namespace
