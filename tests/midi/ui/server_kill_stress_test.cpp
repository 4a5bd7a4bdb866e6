// The JACK server killed again and again while the editor idles, receives, transmits, sends waves, sets up ports.
#include <QCoreApplication>

#include "midi/ui/freeze_watch.h"
#include "midi/ui/link_fixture.h"
#include "support/edit_buffer_testing.h"
#include "sysex/edit_buffer.h"
#include "sysex/wave_thumbnails.h"
#include "waves/wave_window.h"

namespace {

// Not run by ctest (see tests/CMakeLists.txt). RV_KILLS rounds (200), each killing the server
// with SIGKILL in the middle of one of the activities below (in turn), on a machine kept busy
// meanwhile; each time the editor must say so, stop what it was doing, and connect again to the
// server started anew (the simulated synthesizer runs as a process of its own). A round that
// makes no progress for two minutes ends the run with every thread's backtrace; so does a kill
// after which the C library's loader lock is held by a thread that no longer exists (the freeze
// to come: the next thread made waits for it for good). Prints one line every ten rounds.
class ServerKillStress : public LinkTest
{
protected:
    enum Activity { Idle, Receive, Transmit, WaveSend, MidiSetup, kActivities };
    static const char* Name(int activity)
    {
        static const char* const names[] = {"idle", "receive", "transmit", "wave send", "MIDI Setup"};
        return names[activity];
    }

    // Starts the activity of a round; the kill follows once `ready` holds.
    std::function<bool()> Begin(int activity, int round)
    {
        const int before = sent_;
        const int heard = 1 + round % 7 * 3;
        switch (activity) {
            case Receive: {
                if (auto* w = M_REC::existing(); w && w->PortNotice()) w->PortNotice()->close();
                StartReceive();
                return [this, before, heard] { return sent_ - before >= heard; };
            }
            case Transmit: {
                if (auto* w = M_TRN::existing(); w && w->PortNotice()) w->PortNotice()->close();
                StartTransmit();
                return [this, before, heard] { return sent_ - before >= heard; };
            }
            case WaveSend:
                // Send, again and again: a wave dump and the oscillator's shape change each time.
                WavTab::Show(10);
                repeat_.callOnTimeout([] {
                    if (auto* w = WavTab::existing()) w->ToolC_Action(6);
                });
                repeat_.start(1);
                return [this, before, heard] { return sent_ - before >= 2 * heard; };
            case MidiSetup: {
                // The user opens the ports again and again on the rows shown (a click on the
                // highlighted row opens its port anew), as the server goes.
                Midi_Module::Show_Midi_Setup();
                auto clicks = std::make_shared<int>(0);
                repeat_.callOnTimeout([clicks] {
                    if (MIDI_IO* setup = MIDI_IO::existing())
                        for (Listbox* list : {setup->Cbo[0], setup->cbi})
                            if (const int row = list->ListIndex(); row >= 0) {
                                ClickRow(list, row);
                                ++*clicks;
                            }
                });
                repeat_.start(3);
                return [clicks, round] { return *clicks >= 2 * (1 + round % 7); };
            }
            default: {
                // Killed at a different moment after the reconnection each time.
                auto since = std::make_shared<QElapsedTimer>();
                since->start();
                return [since, round] { return since->elapsed() >= round % 11 * 7; };
            }
        }
    }
    // The activity of the round has stopped (the transfers said why).
    bool End(int activity)
    {
        repeat_.stop();
        repeat_.disconnect();
        switch (activity) {
            case Receive:
                return WaitFor([] { return !Q_Declar::Receive_ON; }, 30000);
            case Transmit:
                return WaitFor([] { return M_TRN::existing() && !M_TRN::existing()->Sending(); }, 30000);
            default:
                return true;
        }
    }

    int sent_ = 0;
    QTimer repeat_;
};

TEST_F(ServerKillStress, TheServerKilledAgainAndAgainInTheMiddleOfWhatTheEditorDoes)
{
    const int kills = qEnvironmentVariableIsSet("RV_KILLS") ? qEnvironmentVariableIntValue("RV_KILLS") : 200;
    FreezeWatch::Watchdog watchdog(std::chrono::minutes(2));
    const FreezeWatch::LoaderLock loaderLock;
    FreezeWatch::LockRecorder recorder(loaderLock);
    if (!loaderLock.Known())
        std::printf("The loader lock's owner is not known (no gdb, or no debug information of the C library)\n");
    for (int w = 0; w < 128; ++w) {
        Bytes shape;
        for (int i = 0; i < 256; ++i) shape += ByteOf((i * 37 + w * 11 + 5) & 0xFF);
        Q_Declar::RVZ_WAV[w] = shape;
    }
    RUV_Wave_Module::LittleWavesAll();
    // Voice 0 holds a program whose oscillator 3 plays a wave of the synthesizer's memory.
    Q_Declar::PRG_PAR[0][10] = 100;
    EditBufferTesting::Hold(0);

    // The synthesizer of the fixture goes; one of its own process takes its place, and the editor
    // connects to it again.
    StatusRecord status;
    const std::string reconnected = " " + MidiLink::ReconnectedText(std::string(kSynthIn) + ", " + kSynthOut);
    synth.reset();
    SynthProcess synthApp;
    ASSERT_TRUE(synthApp.Start());
    ASSERT_TRUE(WaitFor([&] { return status.Saw(reconnected) && Midi_Module::SynthPortClosed().empty(); }, 30000));
    const int tap = MidiTap::AddListener([this](const Bytes&, bool) { ++sent_; });
    int rounds[kActivities] = {};
    QElapsedTimer all;
    all.start();
    for (int k = 1; k <= kills && !HasFailure(); ++k) {
        const int activity = k % kActivities;
        const std::string round = "round " + std::to_string(k) + " (" + Name(activity) + ")";
        watchdog.Progress(round + ": begins");
        status.texts.clear();
        const auto ready = Begin(activity, k);
        ASSERT_TRUE(WaitFor(ready, 20000)) << round << ", sent " << sent_ << ", receive "
                                           << (M_REC::existing() ? M_REC::existing()->Stat->text().toStdString() : "-");

        // The event loop runs on at once, as a user's editor does: it takes in the server's end
        // while libjack's threads may still be reporting it. A machine busy elsewhere (a thread
        // spinning on every core) lets any thread be stopped anywhere.
        watchdog.Progress(round + ": the server killed");
        std::atomic<bool> busy{true};
        std::vector<std::thread> spinners;
        for (unsigned i = 0; i < std::thread::hardware_concurrency(); ++i)
            spinners.emplace_back([&busy] {
                while (busy.load(std::memory_order_relaxed)) {
                }
            });
        server_->Kill(false);
        const bool lost = WaitFor([] { return MidiLink::ServerLost(); }, 20000);
        const bool settled = JackMidi::Settle(20000);
        busy = false;
        for (auto& t : spinners) t.join();
        ASSERT_TRUE(lost) << round;
        ASSERT_TRUE(settled) << round;
        if (const pid_t owner = loaderLock.Owner(); owner && !FreezeWatch::ThreadAlive(owner)) {
            FreezeWatch::DumpThreads();
            FAIL() << round << ": the loader lock is held by thread " << owner << " (" << recorder.Seen(owner)
                   << "), which no longer exists";
        }
        ASSERT_TRUE(status.Saw(" OFF-LINE: the JACK server has gone away")) << round;
        ASSERT_TRUE(WaitFor([&] { return server_->Ended(); }, 20000)) << round;
        synthApp.Quit();
        ASSERT_TRUE(End(activity)) << round;
        ASSERT_TRUE(EventLoopAnswers()) << round;

        watchdog.Progress(round + ": the server started again");
        ASSERT_TRUE(server_->Restart()) << round;
        ASSERT_TRUE(synthApp.Start()) << round;
        ASSERT_TRUE(WaitFor([&] { return status.Saw(reconnected) && QMQ_Status() == "ON-LINE ROVOVEZ"; }, 30000))
            << round << ": " << QMQ_Status();
        ++rounds[activity];
        if (k % 10 == 0) {
            std::printf("%d kills, %lld s, every one reconnected, no abort, no freeze\n", k,
                        static_cast<long long>(all.elapsed() / 1000));
            std::fflush(stdout);
        }
    }
    MidiTap::RemoveListener(tap);
    for (int a = 0; a < kActivities; ++a) std::printf("%s: %d kills\n", Name(a), rounds[a]);
}

}  // namespace
