// End to end on JACK: the server or the synthesizer's ports go away and come back, with the windows, quit and start-up.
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
#include "midi/jack_fixture.h"
#include "midi/jack_midi.h"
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

namespace {

// Every text the main window's status line is given, in order.
class StatusRecord : public StatusLine::View
{
public:
    StatusRecord() { link_.Attach(this); }
    void ShowStatus(const std::string& text) override { texts.push_back(text); }
    bool Saw(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }
    std::vector<std::string> texts;

private:
    DisplayLink<StatusLine::View> link_;
};

// A press and release of the left button on a row of a list, as the user clicks it.
void ClickRow(Listbox* list, int row)
{
    const QPointF at = list->visualRect(list->model()->index(row, 1)).center();
    const QPointF global = list->viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &press);
    QCoreApplication::sendEvent(list->viewport(), &release);
}

// The port names a list shows, in order.
std::vector<std::string> Rows(const Listbox* list)
{
    std::vector<std::string> rows;
    for (int i = 0; i < list->ListCount(); ++i) rows.push_back(list->Cell(i, 1));
    return rows;
}

// The port name on the highlighted row; empty when none is.
std::string Highlighted(const Listbox* list)
{
    const int row = list->ListIndex();
    return row >= 0 ? list->Cell(row, 1) : std::string();
}

Bytes Parameter(int n, int value)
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
        if (server_) server_->Resume();
        JackMidi::Settle(20000);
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
    void StartMidi()
    {
        Midi_OSX_Module::KillMidi_OSX();  // the start asks for a server anew
        delete QMQ::existing();
        StatusLine::Set("-");
        startedApp_ = true;
        App::Event_Open(10);
        intr::get()->Timer3->stop();  // its ticks are the test's
    }
    // ... and the splash's ticks up to the main window shown.
    static void ShowWindows()
    {
        for (int tick = 0; tick < 3; ++tick) intr::get()->Timer3_Action();
    }
    void StartEditor()
    {
        StartMidi();
        ShowWindows();
    }

    std::unique_ptr<JackServer> server_;
    std::unique_ptr<SimSynth> synth;

private:
    ZZZZZ::OpenBoxHandler previousBox_;
    bool startedApp_ = false;
};

TEST_F(LinkTest, AServerKilledMidTransmitStopsItSaysWhyAndIsReconnectedWhenBack)
{
    StatusRecord status;
    const QPointer<M_TRN> w = StartTransmit();
    ASSERT_TRUE(WaitFor([&] { return synth->Received().size() >= 5; }, 20000));
    KillServer();

    // The transmit stops and says so; the status lines no longer say ON-LINE.
    ASSERT_TRUE(WaitFor([&] { return w && w->PortNotice(); }, 20000));
    EXPECT_FALSE(w->Sending());
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_NE(w->PortNotice()->text().toStdString().find("has gone away"), std::string::npos);
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "The JACK server has gone away");
    EXPECT_TRUE(status.Saw(" OFF-LINE: the JACK server has gone away"));
    EXPECT_EQ(QMQ_Status().find("ON-LINE"), std::string::npos) << QMQ_Status();
    EXPECT_EQ(MidiSetupReach::Status(), "Not Connected: the JACK server has gone away");
    SendWhileLost();
    EXPECT_TRUE(EventLoopAnswers());

    // A server of the same name again: the saved ports by name, and the editor says so.
    RestartServer();
    ExpectReconnected(status);
    EXPECT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
    EXPECT_GE(Midi_Module::MIDI_IN_NUMBER, 0);
}

TEST_F(LinkTest, AServerKilledMidReceiveStopsItSaysWhyAndAReceiveAfterTheReconnectCompletes)
{
    StatusRecord status;
    const QPointer<M_REC> w = StartReceive();
    ASSERT_TRUE(WaitFor([&] { return synth->Received().size() >= 6; }, 20000));
    KillServer();

    ASSERT_TRUE(WaitFor([&] { return w && w->PortNotice(); }, 20000));
    EXPECT_FALSE(Q_Declar::Receive_ON);
    EXPECT_NE(w->PortNotice()->text().toStdString().find("has gone away"), std::string::npos);
    EXPECT_TRUE(status.Saw(" OFF-LINE: the JACK server has gone away"));
    SendWhileLost();
    EXPECT_TRUE(EventLoopAnswers());

    RestartServer();
    ExpectReconnected(status);
    // Start again: every request leaves and the whole bank arrives.
    w->PortNotice()->close();
    w->StartCom->click();
    ASSERT_TRUE(WaitFor([] { return !Q_Declar::Receive_ON; }, 60000));
    for (int n = 0; n < 128; ++n) EXPECT_EQ(Q_Declar::RVZ_PROG[0][n]->Data, synth->Program(0, n)) << n;
}

TEST_F(LinkTest, AServerThatStopsAnsweringHoldsUpNeitherSendsNorTheQuit)
{
    StatusRecord status;
    server_->Pause();
    // These wait to leave, and every send returns; the server takes none of them, and after a
    // while the editor says that it does not answer.
    const Bytes dump = SimSynth::ProgramDump(0, 2, Bytes(192, '\x22'));
    for (int i = 0; i < 90; ++i) Midi_Module::Send_sysex(true, dump);
    ASSERT_TRUE(WaitFor([] { return MidiLink::ServerLost(); }, 30000));
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "The JACK server does not answer");
    EXPECT_TRUE(status.Saw(" OFF-LINE: the JACK server does not answer"));
    SendWhileLost();
    EXPECT_TRUE(EventLoopAnswers());

    // Quit: the three files are written, and the ports are given up without waiting for the server.
    ModalAnswer::ClickNext("Yes");
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_FALSE(Midi_OSX_Module::Running());
    const std::string settings = TestEnv::ReadFile(MidiSettingsFile::Path());
    EXPECT_NE(settings.find(std::string("\n") + kSynthOut + "\n"), std::string::npos) << settings;
    EXPECT_NE(settings.find(std::string("\n") + kSynthIn + "\n"), std::string::npos) << settings;
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Save_Module::Rovovez_Set_Path())));
    EXPECT_TRUE(EventLoopAnswers());
}

// The start-up asks for a server without waiting for its answer: against one that does not
// answer, the main window opens at once and says that there is no answer yet (nothing went away);
// once a first look has gone unanswered, that the server does not answer. MIDI Setup opened
// meanwhile lists no port, and follows once the server answers: the editor then connects by the
// saved names, says so as a first connection, not as a reconnection, and asks the synthesizer who
// it is.
TEST_F(LinkTest, AStartAgainstAServerThatDoesNotAnswerOpensTheWindowAtOnceAndConnectsOnceItAnswers)
{
    StatusRecord status;
    server_->Pause();
    StartEditor();
    // The start came back with the server still stopped and its first question unanswered.
    EXPECT_EQ(JackMidi::State(), JackMidi::Server::Unknown);
    ASSERT_TRUE(QMQ::existing());
    EXPECT_TRUE(QMQ::existing()->isVisible());
    EXPECT_EQ(QMQ::existing()->StatA->text().toStdString(), " The JACK server has not answered yet");
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "The JACK server has not answered yet");
    EXPECT_TRUE(EventLoopAnswers());
    Midi_Module::Show_Midi_Setup();
    MIDI_IO* setup = MIDI_IO::existing();
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->cbi->ListCount(), 0);
    EXPECT_EQ(setup->Cbo[0]->ListCount(), 0);
    Screenshot::Take(QMQ::existing(), "main_window_server_not_answered_yet");

    ASSERT_TRUE(WaitFor([] { return MidiLink::ServerLost(); }, 20000));
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "The JACK server does not answer");
    EXPECT_TRUE(status.Saw(" OFF-LINE: the JACK server does not answer"));
    EXPECT_TRUE(EventLoopAnswers());

    server_->Resume();
    // Said as a first connection; the synthesizer's answer to the question who it is then shows.
    const std::string connected = " " + MidiLink::ConnectedText(std::string(kSynthIn) + ", " + kSynthOut);
    ASSERT_TRUE(WaitFor([&] { return status.Saw(connected); }, 20000));
    ASSERT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE ROVOVEZ"; }, 20000)) << QMQ_Status();
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "");
    EXPECT_TRUE(WaitFor([&] { return Highlighted(setup->Cbo[0]) == kSynthIn && Highlighted(setup->cbi) == kSynthOut; }))
        << Highlighted(setup->Cbo[0]) << " / " << Highlighted(setup->cbi);
    // Until the server answered, nothing was said to have gone or to be back.
    for (const auto& text : status.texts) {
        EXPECT_EQ(text.find("away"), std::string::npos) << text;
        EXPECT_EQ(text.find("reconnected"), std::string::npos) << text;
        EXPECT_EQ(text.find("is back"), std::string::npos) << text;
    }
    const Bytes change = Parameter(5, 77);
    Midi_Module::Send_sysex(true, change);
    EXPECT_TRUE(WaitFor([&] { return synth->Heard(change); }));
}

// No server at all at the start: said once, as a client refused, and on the status line; the
// editor connects once a server starts.
TEST_F(LinkTest, AStartWithoutAServerSaysSoAndConnectsOnceOneStarts)
{
    Midi_OSX_Module::KillMidi_OSX();
    server_->Kill();
    synth.reset();
    ASSERT_TRUE(JackMidi::Settle(20000));
    StatusRecord status;
    notices.clear();
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitFor([] { return JackMidi::State() == JackMidi::Server::Absent; }, 20000));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], "Couldn't create a MIDI Client...\n" + MidiNotice::NoClientHint());
    EXPECT_TRUE(status.Saw(" OFF-LINE: no JACK server is running"));
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "No JACK server is running");

    RestartServer();
    const std::string connected = " " + MidiLink::ConnectedText(std::string(kSynthIn) + ", " + kSynthOut);
    ASSERT_TRUE(WaitFor([&] { return status.Saw(connected); }, 20000));
    ASSERT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE ROVOVEZ"; }, 20000)) << QMQ_Status();
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "");
    EXPECT_EQ(notices.size(), 1u);
    const Bytes change = Parameter(6, 12);
    Midi_Module::Send_sysex(true, change);
    EXPECT_TRUE(WaitFor([&] { return synth->Heard(change); }));
}

TEST_F(LinkTest, TheSynthesizersPortsGoAndComeBackAndAreOpenedAgainByName)
{
    StatusRecord status;
    Midi_Module::Show_Midi_Setup();
    MIDI_IO* setup = MIDI_IO::existing();
    ASSERT_TRUE(setup);
    synth.reset();  // the synthesizer's application quits
    ASSERT_TRUE(WaitFor([&] { return !Midi_Module::SynthPortClosed().empty(); }));
    EXPECT_EQ(Midi_Module::SynthPortClosed(), std::string("The MIDI port \"") + kSynthIn + "\" has gone away");
    EXPECT_TRUE(WaitFor(
        [&] { return status.Saw(std::string(" OFF-LINE: the MIDI port \"") + kSynthIn + "\" has gone away"); }));
    const std::uint64_t before = Midi_Module::LostSends();
    Midi_Module::Send_sysex(true, Parameter(1, 2));
    EXPECT_EQ(Midi_Module::LostSends() - before, 1u);

    synth = std::make_unique<SimSynth>();  // and starts again
    ExpectReconnected(status);
    // MIDI Setup shows the lists anew, its rows on the ports open now.
    using namespace Midi_Module;
    EXPECT_EQ(setup->Cbo[0]->ListIndex(), MIDI_OUT_NUMBER);
    EXPECT_EQ(setup->cbi->ListIndex(), MIDI_IN_NUMBER);
    EXPECT_EQ(setup->Cbo[0]->Cell(MIDI_OUT_NUMBER, 1), kSynthIn);
    EXPECT_EQ(setup->cbi->Cell(MIDI_IN_NUMBER, 1), kSynthOut);

    // A receive started now gets every program of the bank.
    synth->ClearReceived();
    const QPointer<M_REC> w = StartReceive();
    ASSERT_TRUE(WaitFor([] { return !Q_Declar::Receive_ON; }, 60000))
        << synth->Received().size() << " heard; " << (w ? w->Stat->text().toStdString() : "no window");
    for (int n = 0; n < 128; ++n) EXPECT_EQ(Q_Declar::RVZ_PROG[0][n]->Data, synth->Program(0, n)) << n;
}

TEST_F(LinkTest, MidiSetupListsThePortsThereAreWhileTheServerGoesAndComesBack)
{
    StatusRecord status;
    Midi_Module::Show_Midi_Setup();
    MIDI_IO* setup = MIDI_IO::existing();
    ASSERT_TRUE(setup);
    ASSERT_TRUE(
        WaitFor([&] { return Highlighted(setup->Cbo[0]) == kSynthIn && Highlighted(setup->cbi) == kSynthOut; }));

    // Without the server there is no port to list.
    KillServer();
    EXPECT_TRUE(WaitFor([&] {
        return setup->cbi->ListCount() == 0 && setup->Cbo[0]->ListCount() == 0 && setup->cbk->ListCount() == 0;
    })) << setup->cbi->ListCount()
        << " inputs, " << setup->Cbo[0]->ListCount() << " outputs";
    Screenshot::Take(setup, "midi_setup_server_gone");

    // The server is back with another application's ports, not the synthesizer's: the editor
    // says so, and the lists show the ports there are.
    ASSERT_TRUE(server_->Restart());
    const auto keys = std::make_unique<SimSynth>("Keys");
    ASSERT_TRUE(keys->ok());
    const std::string notBack = " OFF-LINE: " + MidiLink::ServerBackText({kSynthIn, kSynthOut});
    EXPECT_TRUE(WaitFor([&] { return status.Saw(notBack); }, 20000));
    EXPECT_EQ(MidiSetupReach::Status(), "Not Connected: " + MidiLink::ServerBackText({kSynthIn, kSynthOut}));
    const std::vector<std::string> keysIn{":Keys:synth-out"}, keysOut{":KeysIn:synth-in"};
    EXPECT_TRUE(WaitFor([&] { return Rows(setup->cbi) == keysIn && Rows(setup->Cbo[0]) == keysOut; }))
        << Rows(setup->cbi).size() << " inputs, " << Rows(setup->Cbo[0]).size() << " outputs";
    EXPECT_EQ(Rows(setup->cbk), keysIn);
    Screenshot::Take(setup, "midi_setup_server_back_without_synthesizer");

    // The synthesizer starts: its ports are listed as well, opened by their saved names and
    // highlighted.
    synth = std::make_unique<SimSynth>();
    ASSERT_TRUE(synth->ok());
    ASSERT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE ROVOVEZ"; }, 20000)) << QMQ_Status();
    EXPECT_TRUE(WaitFor([&] { return Highlighted(setup->Cbo[0]) == kSynthIn && Highlighted(setup->cbi) == kSynthOut; }))
        << Highlighted(setup->Cbo[0]) << " / " << Highlighted(setup->cbi);
    auto sorted = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(sorted(Rows(setup->cbi)), sorted({keysIn[0], kSynthOut}));
    EXPECT_EQ(sorted(Rows(setup->Cbo[0])), sorted({keysOut[0], kSynthIn}));
    using namespace Midi_Module;
    EXPECT_EQ(setup->Cbo[0]->ListIndex(), MIDI_OUT_NUMBER);
    EXPECT_EQ(setup->cbi->ListIndex(), MIDI_IN_NUMBER);
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "");
    Screenshot::Take(setup, "midi_setup_synthesizer_back");
}

TEST_F(LinkTest, AConnectionRemovedByAnotherProgramIsSaidAsSuchAndMadeAgain)
{
    const QString disconnect = QStandardPaths::findExecutable("jack_disconnect");
    if (disconnect.isEmpty()) GTEST_SKIP() << "no jack_disconnect";
    StatusRecord status;
    std::vector<std::string> problems;
    const int listener = Midi_Module::AddLinkListener([&] { problems.push_back(Midi_Module::SynthPortClosed()); });
    // The editor's output to the synthesizer, as another program sees it.
    const std::string endpoint = std::string(kSynthIn).substr(1);
    const std::vector<std::string> ours = JackMidi::ConnectionsOf(endpoint);
    ASSERT_EQ(ours.size(), 1u);
    ASSERT_EQ(QProcess::execute(disconnect, {QString::fromStdString(ours[0]), QString::fromStdString(endpoint)}), 0);

    const std::string why =
        std::string("the MIDI port \"") + kSynthIn + "\" is listed, but not connected to the editor";
    EXPECT_TRUE(WaitFor([&] { return status.Saw(" OFF-LINE: " + why); }, 20000));
    EXPECT_TRUE(WaitFor([&] { return status.Saw(" " + MidiLink::ReconnectedText(kSynthIn)); }, 20000));
    Midi_Module::RemoveLinkListener(listener);
    // Why nothing could pass meanwhile, as it was; the port never went away.
    std::string told = why;
    told[0] = 'T';
    EXPECT_NE(std::find(problems.begin(), problems.end(), told), problems.end());
    for (const auto& text : status.texts) EXPECT_EQ(text.find("away"), std::string::npos) << text;
    for (const auto& text : problems) EXPECT_EQ(text.find("away"), std::string::npos) << text;

    // Messages reach the synthesizer again.
    ASSERT_TRUE(WaitUntilConnected(*synth));
    const Bytes change = Parameter(7, 11);
    Midi_Module::Send_sysex(true, change);
    EXPECT_TRUE(WaitFor([&] { return synth->Heard(change); }));
}

TEST_F(LinkTest, AClickOnTheHighlightedRowOpensThePortOnItAgain)
{
    MidiLink::Stop();  // the user reconnects here, not the watch
    Midi_Module::Show_Midi_Setup();
    MIDI_IO* setup = MIDI_IO::existing();
    ASSERT_TRUE(setup);
    using namespace Midi_Module;
    ASSERT_TRUE(WaitFor([&] { return setup->Cbo[0]->ListIndex() == MIDI_OUT_NUMBER; }));
    synth.reset();
    synth = std::make_unique<SimSynth>();  // gone and back: nothing connects the editor to it
    ASSERT_TRUE(
        WaitFor([] { return !Midi_OSX_Module::PortConnected(true) && !Midi_OSX_Module::PortConnected(false); }));

    for (Listbox* list : {setup->Cbo[0], setup->cbi}) {
        const int row = list->ListIndex();
        ASSERT_GE(row, 0);
        ClickRow(list, row);
    }
    EXPECT_EQ(setup->Cbo[0]->Cell(MIDI_OUT_NUMBER, 1), kSynthIn);
    ASSERT_TRUE(WaitUntilConnected(*synth));  // requests leave and answers come back
    const Bytes change = Parameter(9, 3);
    Send_sysex(true, change);
    EXPECT_TRUE(WaitFor([&] { return synth->Heard(change); }));
}

TEST_F(LinkTest, TheStartUpAsksTheSynthesizerWhoItIsAndTheStatusLineShowsTheAnswer)
{
    StatusRecord status;
    std::vector<Bytes> sent;
    const int tap = MidiTap::AddListener([&sent](const Bytes& m, bool) { sent.push_back(m); });
    StartMidi();
    // Connected once the server has taken the editor's clients: the first connection of the run
    // is no reconnection. The synthesizer is asked who it is; its answer waits with the rest of
    // the input until the windows exist.
    const std::string connected = " " + MidiLink::ConnectedText(std::string(kSynthIn) + ", " + kSynthOut);
    ASSERT_TRUE(WaitFor([&] { return status.Saw(connected); }));
    for (const auto& text : status.texts) EXPECT_EQ(text.find("reconnected"), std::string::npos) << text;
    MidiTap::RemoveListener(tap);
    EXPECT_NE(std::find(sent.begin(), sent.end(), FromHex("F0 7E 7F 06 01 F7")), sent.end());
    ASSERT_TRUE(MidiPlatform::InputHeld());
    ShowWindows();
    ASSERT_TRUE(QMQ::existing());
    ASSERT_FALSE(MidiPlatform::InputHeld());
    EXPECT_TRUE(WaitFor([] { return QMQ::existing()->StatA->text() == "ON-LINE ROVOVEZ"; }, 20000))
        << QMQ::existing()->StatA->text().toStdString();
    EXPECT_EQ(MidiSetupReach::Status(), " RUV - Rovovez Rom Software Version : MAIN 3.1 / VOICE 0.2 / DSP 0.1");
    EXPECT_EQ(MIDI_IO::existing(), nullptr);  // MIDI Setup was never needed
}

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

// Not run by ctest (see tests/CMakeLists.txt): the server killed with SIGKILL, again and again,
// while a transmit runs; each time the editor says so, and connects again to the server started
// anew. It must neither abort nor freeze: a round that does not end within two minutes ends the
// run, naming the round. RV_KILLS rounds (200); prints one line every ten.
class ServerKillStress : public LinkTest
{
};

TEST_F(ServerKillStress, TheServerKilledMidTransmitAgainAndAgain)
{
    const int kills = qEnvironmentVariableIsSet("RV_KILLS") ? qEnvironmentVariableIntValue("RV_KILLS") : 200;
    using Clock = std::chrono::steady_clock;
    std::atomic<int> round{0};
    std::atomic<Clock::rep> roundStart{Clock::now().time_since_epoch().count()};
    std::atomic<bool> finished{false};
    std::thread watchdog([&] {
        while (!finished) {
            const auto started = Clock::time_point(Clock::duration(roundStart.load()));
            if (Clock::now() - started > std::chrono::minutes(2)) {
                std::fprintf(stderr, "FROZEN in round %d\n", round.load());
                std::abort();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    // The synthesizer of the fixture goes; one of its own process takes its place.
    synth.reset();
    SynthProcess synthApp;
    ASSERT_TRUE(synthApp.Start());
    ASSERT_TRUE(
        WaitFor([] { return Midi_Module::SynthPortClosed().empty() && QMQ_Status() == "ON-LINE ROVOVEZ"; }, 30000));
    int sent = 0;
    const int tap = MidiTap::AddListener([&sent](const Bytes&, bool) { ++sent; });
    QElapsedTimer all;
    all.start();
    for (int k = 1; k <= kills && !HasFailure(); ++k) {
        round = k;
        roundStart = Clock::now().time_since_epoch().count();
        QPointer<M_TRN> w = M_TRN::existing();
        if (w && w->PortNotice()) w->PortNotice()->close();
        const int before = sent;
        w = StartTransmit();
        // Killed at a different point of the transmit each time.
        const int heard = 1 + k % 7 * 3;
        ASSERT_TRUE(WaitFor([&] { return sent - before >= heard; }, 20000)) << "round " << k;
        // The event loop runs on at once, as a user's editor does: it takes in the server's end
        // while libjack's threads of its other clients may still be reporting it. A machine busy
        // elsewhere (a thread spinning on every core) lets any thread be stopped anywhere.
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
        ASSERT_TRUE(lost) << "round " << k;
        ASSERT_TRUE(settled) << "round " << k;
        ASSERT_TRUE(WaitFor([&] { return server_->Ended(); }, 20000)) << "round " << k;
        synthApp.Quit();
        ASSERT_TRUE(WaitFor([&] { return w && !w->Sending(); }, 20000)) << "round " << k;
        ASSERT_TRUE(EventLoopAnswers()) << "round " << k;
        ASSERT_TRUE(server_->Restart()) << "round " << k;
        ASSERT_TRUE(synthApp.Start()) << "round " << k;
        ASSERT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE ROVOVEZ"; }, 30000))
            << "round " << k << ": " << QMQ_Status();
        if (k % 10 == 0)
            std::printf("%d kills, %lld s, no abort, no freeze\n", k, static_cast<long long>(all.elapsed() / 1000));
    }
    MidiTap::RemoveListener(tap);
    finished = true;
    watchdog.join();
}

}  // namespace
