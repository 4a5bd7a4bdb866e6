// LinkTest: the editor and its synthesizer on a JACK server of the test's own, which it kills, stops and restarts.
#pragma once
#include <signal.h>
#include <sys/prctl.h>

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/application.h"
#include "app/quit_sequence.h"
#include "app/splash_window.h"
#include "core/display_registry.h"
#include "core/message_box.h"
#include "files/working_set.h"
#include "mainwin/main_window.h"
#include "midi/jack/jack_midi.h"
#include "midi/jack_fixture.h"
#include "midi/midi_link.h"
#include "midi/midi_platform.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_setup_reach.h"
#include "midi/private_jack_server.h"
#include "midi/ui/midi_window_fixture.h"
#include "params/param_tables.h"
#include "progedit/program_window.h"
#include "support/ui/modal_answer.h"
#include "support/ui/screenshot.h"
#include "transfer/receive_window.h"
#include "transfer/transfer_openers.h"
#include "transfer/transmit_window.h"

// Every text the main window's status line is given, in order.
class StatusRecord : public StatusLine::View
{
public:
    StatusRecord() { link_.Attach(this); }
    void StatusChanged() override { texts.push_back(StatusLine::Text()); }
    bool Saw(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    std::vector<std::string> texts;

private:
    DisplayLink<StatusLine::View> link_;
};

// A press and release of the left button on a row of a list, as the user clicks it.
inline void ClickRow(Listbox* list, int row)
{
    const QPointF at = list->visualRect(list->model()->index(row, 1)).center();
    const QPointF global = list->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &press);
    QCoreApplication::sendEvent(list->viewport(), &release);
}

// The port names a list shows, in order.
inline std::vector<std::string> Rows(const Listbox* list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list->ListCount(); ++i) rows.push_back(list->Cell(i, 1));
    return rows;
}

// The port name on the highlighted row; empty when none is.
inline std::string Highlighted(const Listbox* list)
{
    const int row = list->ListIndex();
    return row >= 0 ? list->Cell(row, 1) : std::string();
}

inline Bytes Parameter(int n, int value)
{
    return MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x01, n, value % 16, value / 16, 0xF7});
}

// The editor with its synthesizer on a JACK server of the test's own, which the test kills,
// stops and starts again.
class LinkTest : public MidiWindowTest
{
protected:
    void SetUp() override
    {
        MidiWindowTest::SetUp();
        server_ = std::make_unique<JackServer>();
        const bool up = server_->Start(QString("rvlink-%1").arg(QCoreApplication::applicationPid()), 256);
        if (!up) server_.reset();
        RV_SKIP_OR_FAIL_WITHOUT_JACK(up);
        qputenv("RV_MIDI_API", "jack");
        Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
        Q_Declar::ROVOVEZ_TYPE = 10;
        Q_Declar::RUVKEY = 1;
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p) {
                auto program = std::make_shared<Rovovez_Program>();
                program->SetData(SimSynth::WithinLimits(Bytes(192, static_cast<char>((b * 128 + p) % 90))));
                program->Name = "EDITOR          ";
                Q_Declar::RVZ_PROG[b][p] = program;
            }
        QLoadStr::LoadStrings();
        RUV_Labels_Module::LoadQMicroPar();
        RUV_Labels_Module::LOAD_MAIN_DESC();
        QMQ::get();
        // The receive's watchdog question, should it come (a reply lost by a starved server), is
        // answered OK: the request goes again, as a user would have it.
        previousBox_ = ZZZZZ::InstallOpenBox([](QObject*, const std::string&, ZZZZZ::Answered answered) {
            QTimer::singleShot(0, [answered] { answered(1); });
        });
        synth = std::make_unique<SimSynth>();
        ASSERT_TRUE(synth->ok());
        TestEnv::WriteFile(MidiSettingsFile::Path(), std::string("0\n0\n0\n") + kSynthOut + "\n\n" + kSynthIn + "\n");
        Midi_OSX_Module::Initialize_Midi_OSX();
        ASSERT_TRUE(WaitUntilConnected(*synth));
    }
    void TearDown() override
    {
        if (startedApp_) {
            for (auto& window : ModPop::PrgWin) {
                delete window;
                window = nullptr;
            }
            delete intr::existing();
            if (QMQ::existing()) QMQ::existing()->hide();
        }
        ZZZZZ::InstallOpenBox(previousBox_);
        delete M_TRN::existing();
        delete M_REC::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Migration_Module::QUITED = false;
        MidiWindowTest::TearDown();
        JackMidi::SetStuckTimeForTests(0);
        if (server_) server_->Resume();
        // The server stops once the editor's clients have closed: none is left behind with threads
        // of libjack's no one joins.
        EXPECT_TRUE(EditorsClientsClosed());
        synth.reset();
        if (server_) server_->Stop();
        qputenv("RV_MIDI_API", "none");
    }

    // The server goes the way a killed one does. The synthesizer's clients (of this process) go
    // with it before the editor makes new ones: in one process, libjack frees the clients of a
    // server that went away once another client is made.
    void KillServer()
    {
        server_->Kill();
        synth.reset();
        ASSERT_TRUE(WaitFor([] { return MidiLink::ServerLost(); }, 20000));
        ASSERT_TRUE(JackMidi::Settle(20000));
    }
    void RestartServer()
    {
        ASSERT_TRUE(server_->Restart());
        synth = std::make_unique<SimSynth>();
        ASSERT_TRUE(synth->ok());
    }
    // The server stops answering (it is stopped, as by SIGSTOP). The editor takes it for stuck, or
    // its first question for unanswered, kTestStuckMs after that: a test waits for it
    // (WaitUntilServerLost), so a short time of the tests' own holds until the editor has said so.
    // A stop lands at any point of the server's cycle: a cycle it had begun (on a busy machine
    // also one begun before the last had ended) still runs through its clients, and carries what
    // the editor was handed meanwhile (one cycle takes 20 KB). The pause returns once the
    // synthesizer's clients, on either side of the editor, show that the last cycle has gone
    // through it: nothing handed over from then on leaves.
    void PauseServer()
    {
        JackMidi::SetStuckTimeForTests(kTestStuckMs);
        ASSERT_TRUE(server_->Pause());
        if (synth) ASSERT_TRUE(WaitFor([this] { return synth->CycleThrough(); }, 20000));
    }
    static bool WaitUntilServerLost()
    {
        const bool lost = WaitFor([] { return MidiLink::ServerLost(); }, 30000);
        JackMidi::SetStuckTimeForTests(0);
        return lost;
    }
    static constexpr int kTestStuckMs = 200;

    // Events are still handled: a timer due now fires.
    static bool EventLoopAnswers()
    {
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        return WaitFor([&fired] { return fired; });
    }
    // Some 20 KB for the synthesizer (more than the platform library's JACK buffer of 16 KB,
    // which it waited on for good once its server was gone): every send returns, and each
    // message is counted as one that could not leave.
    static void SendWhileLost()
    {
        const std::uint64_t before = Midi_Module::LostSends();
        const Bytes dump = SimSynth::ProgramDump(0, 1, Bytes(192, '\x11'));
        for (int i = 0; i < 90; ++i) Midi_Module::Send_sysex(true, dump);
        EXPECT_EQ(Midi_Module::LostSends() - before, 90u);
    }
    void ExpectReconnected(const StatusRecord& status)
    {
        ASSERT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE ROVOVEZ"; }, 20000)) << QMQ_Status();
        EXPECT_TRUE(status.Saw(" " + MidiLink::ReconnectedText(std::string(kSynthIn) + ", " + kSynthOut)));
        EXPECT_EQ(Midi_Module::SynthPortClosed(), "");
        const Bytes change = Parameter(5, 77);
        Midi_Module::Send_sysex(true, change);
        EXPECT_TRUE(WaitFor([&] { return synth->Heard(change); }));
    }
    static QPointer<M_TRN> StartTransmit()
    {
        TransferWindows::OpenTransmit(1);
        QPointer<M_TRN> w = M_TRN::existing();
        WaitFor([&w] { return w && w->isActiveWindow(); }, 500);
        w->Period = 11;
        w->PaceByWire = false;
        w->StartCom->click();
        return w;
    }
    static QPointer<M_REC> StartReceive()
    {
        TransferWindows::OpenReceive(1);
        QPointer<M_REC> w = M_REC::existing();
        WaitFor([&w] { return w && w->isActiveWindow(); }, 500);
        w->Period = 1;
        w->StartCom->click();
        return w;
    }

    // The application's start as it runs: its open event (which starts MIDI) ...
    void StartMidi(int modelCode = 10)
    {
        Midi_OSX_Module::KillMidi_OSX();  // the start asks for a server anew
        delete QMQ::existing();
        StatusLine::Set("-");
        startedApp_ = true;
        App::Event_Open(modelCode);
        intr::get()->Timer3->stop();  // its ticks are the test's
    }
    // ... and the splash's ticks up to the main window shown.
    static void ShowWindows()
    {
        for (int tick = 0; tick < 3; ++tick) intr::get()->Timer3_Action();
    }
    void StartEditor(int modelCode = 10)
    {
        StartMidi(modelCode);
        ShowWindows();
    }

    std::unique_ptr<JackServer> server_;
    std::unique_ptr<SimSynth> synth;

private:
    ZZZZZ::OpenBoxHandler previousBox_;
    bool startedApp_ = false;
};

// The simulated synthesizer as another application, in a process of its own. (libjack keeps the
// clients of one process together, and frees those of a server that went away once another
// client is made: the synthesizer's must not share the editor's process while the editor takes
// in the server's end.)
class SynthProcess
{
public:
    ~SynthProcess() { Quit(); }
    // On the server JACK_DEFAULT_SERVER names; true once its ports are there.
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
    void Quit()
    {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(10000);
    }

private:
    QProcess process_;
};
