// End to end on JACK: the server or the synthesizer's ports go away and come back, with the windows, quit and start-up.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "midi/identity_request.h"
#include "midi/ui/link_fixture.h"
#include "sysex/sysex_messages.h"

namespace {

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
    PauseServer();
    // These wait to leave, and every send returns; the server takes none of them, and after a
    // while the editor says that it does not answer.
    const Bytes dump = SimSynth::ProgramDump(0, 2, Bytes(192, '\x22'));
    for (int i = 0; i < 90; ++i) Midi_Module::Send_sysex(true, dump);
    ASSERT_TRUE(WaitUntilServerLost());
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

// The watch on a server that stopped answering looks only while something waits for the server:
// connected with nothing to send, the editor does not wake for it; a message handed over starts
// it, so a server that stopped meanwhile is still found out.
TEST_F(LinkTest, TheWatchForAStoppedServerRestsWhileNothingWaitsAndAMessageWakesIt)
{
    StatusRecord status;
    ASSERT_TRUE(WaitFor([] { return !JackMidi::Watching(); }));
    PauseServer();
    EXPECT_FALSE(JackMidi::Watching());
    Midi_Module::Send_sysex(true, SimSynth::ProgramDump(0, 2, Bytes(192, '\x22')));
    ASSERT_TRUE(WaitUntilServerLost());
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "The JACK server does not answer");
    EXPECT_TRUE(status.Saw(" OFF-LINE: the JACK server does not answer"));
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
    PauseServer();
    StartEditor();
    // The start came back with the server still stopped and its first question unanswered (its
    // first look ends in the event loop, which has not run since).
    EXPECT_EQ(JackMidi::State(), JackMidi::Server::Unknown);
    ASSERT_TRUE(QMQ::existing());
    EXPECT_TRUE(QMQ::existing()->isVisible());
    EXPECT_EQ(QMQ::existing()->StatA->text().toStdString(), " The JACK server has not answered yet");
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "The JACK server has not answered yet");
    Screenshot::Take(QMQ::existing(), "main_window_server_not_answered_yet");
    EXPECT_TRUE(EventLoopAnswers());
    Midi_Module::Show_Midi_Setup();
    MIDI_IO* setup = MIDI_IO::existing();
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->cbi->ListCount(), 0);
    EXPECT_EQ(setup->Cbo[0]->ListCount(), 0);

    ASSERT_TRUE(WaitUntilServerLost());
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

// Every message the editor hands over for the synthesizer, in order, whatever becomes of it.
class SendRecord
{
public:
    SendRecord() : tap_(MidiTap::AddListener([this](const Bytes& m, bool) { sent.push_back(m); })) {}
    ~SendRecord() { MidiTap::RemoveListener(tap_); }
    SendRecord(const SendRecord&) = delete;
    SendRecord& operator=(const SendRecord&) = delete;
    std::vector<Bytes> sent;

private:
    int tap_;
};

std::string Lines(const std::vector<Bytes>& messages)
{
    std::string text;
    for (const auto& m : messages) text += Hex(m) + "\n";
    return text;
}

// The synthesizer hears each message the editor handed over from its start on, once, in the
// order handed over, and none was counted as lost: what the start-up sent before the server
// answered (the mode the editor opens in, its question who the synthesizer is) too.
void ExpectHeardAsSent(SimSynth& synth, const SendRecord& record, std::uint64_t lostBefore)
{
    const Bytes programMode = RUV_SysexMessage::ModeMessage(EditorMode::Program);
    EXPECT_NE(std::find(record.sent.begin(), record.sent.end(), programMode), record.sent.end());
    EXPECT_TRUE(WaitFor([&] { return synth.Received() == record.sent; }, 20000)) << "sent:\n"
                                                                                 << Lines(record.sent) << "heard:\n"
                                                                                 << Lines(synth.Received());
    EXPECT_EQ(Midi_Module::LostSends(), lostBefore);
}

// A start against a server that stops answering (the four-voice edition, as a user met it):
// what the start-up hands over while there is no answer leaves once the server answers, in
// order. What is sent after the start-up meanwhile cannot leave: it is lost (its receipt says so)
// and never reaches the synthesizer when the server answers.
TEST_F(LinkTest, WhatTheStartUpSendsBeforeTheServerAnswersLeavesOnceItAnswersInOrder)
{
    PauseServer();
    synth->ClearReceived();
    const SendRecord record;
    StartEditor(11);
    ASSERT_TRUE(WaitUntilServerLost());
    const std::vector<Bytes> startup = record.sent;
    EXPECT_NE(std::find(startup.begin(), startup.end(), RUV_SysexMessage::ModeMessage(EditorMode::Program)),
              startup.end());
    const Bytes first = Parameter(3, 1), second = Parameter(3, 2);
    const Receipts::Ticket firstTicket = Midi_Module::Send_sysex(true, first);
    Midi_Module::PauseBeforeNext(300);
    const Receipts::Ticket secondTicket = Midi_Module::Send_sysex(true, second);
    for (const Receipts::Ticket ticket : {firstTicket, secondTicket})
        EXPECT_TRUE(WaitFor([ticket] {
            const auto receipt = Receipts::Of(ticket);
            return receipt && receipt->fate == Receipts::Fate::Lost;
        }));
    server_->Resume();
    ASSERT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE POLY" || QMQ_Status() == "ON-LINE ROVOVEZ"; }, 20000))
        << QMQ_Status();
    // The connection's identity request went after the start-up's messages: once the synthesizer
    // answered it, they have all arrived.
    const std::vector<Bytes> heard = synth->Received();
    ASSERT_GE(heard.size(), startup.size()) << "sent:\n" << Lines(record.sent) << "heard:\n" << Lines(heard);
    EXPECT_TRUE(std::equal(startup.begin(), startup.end(), heard.begin())) << "sent:\n"
                                                                           << Lines(record.sent) << "heard:\n"
                                                                           << Lines(heard);
    for (const Bytes& m : heard) {
        EXPECT_NE(m, first) << Lines(heard);
        EXPECT_NE(m, second) << Lines(heard);
    }
}

// Against a server that answers at once, nothing of the start-up reaches the synthesizer twice.
TEST_F(LinkTest, AStartAgainstAServerThatAnswersSendsEachMessageOnce)
{
    synth->ClearReceived();
    const std::uint64_t lostBefore = Midi_Module::LostSends();
    const SendRecord record;
    StartEditor(11);
    ASSERT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE POLY" || QMQ_Status() == "ON-LINE ROVOVEZ"; }, 20000))
        << QMQ_Status();
    ExpectHeardAsSent(*synth, record, lostBefore);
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

// The box that says the MIDI client was refused, as the editor shows it; none while it is not open.
QMessageBox* NoClientBox()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget);
            box && box->isVisible() && box->text().startsWith("Couldn't create a MIDI Client..."))
            return box;
    return nullptr;
}

// A start without a server: the status lines say what is true at each step: no server (and a box
// says so, which nothing waits for); a server that answers without the synthesizer's ports (the
// box is gone: what it said no longer holds); its ports there, with no answer from it; its answer.
TEST_F(LinkTest, AfterAStartWithoutAServerTheStatusSaysWhatIsTrueAtEachStepAndTheBoxGoesOnceOneAnswers)
{
    Midi_OSX_Module::KillMidi_OSX();
    server_->Kill();
    synth.reset();
    ASSERT_TRUE(JackMidi::Settle(20000));
    MidiNotice::SetHandler(nullptr);  // the editor's own box
    StatusRecord status;
    // Each step: what the status line and MIDI Setup's status say now.
    const auto says = [](const std::string& why) {
        return WaitFor(
            [&] { return QMQ_Status() == " OFF-LINE: " + why && MidiSetupReach::Status() == "Not Connected: " + why; },
            20000);
    };
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(says(MidiLink::NoServerText())) << QMQ_Status();
    QPointer<QMessageBox> box = NoClientBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text().toStdString(), "Couldn't create a MIDI Client...\n" + MidiNotice::NoClientHint());
    Screenshot::Screen("main_window_no_server_box_open");

    ASSERT_TRUE(server_->Restart());
    EXPECT_TRUE(says(MidiLink::ServerUpText({kSynthIn, kSynthOut}))) << QMQ_Status();
    EXPECT_TRUE(WaitFor([&] { return !box; }));
    EXPECT_EQ(NoClientBox(), nullptr);
    Screenshot::Screen("main_window_server_answers_box_gone");

    // The synthesizer's application starts, but the synthesizer does not answer (yet).
    synth = std::make_unique<SimSynth>();
    ASSERT_TRUE(synth->ok());
    synth->SetSilent(true);
    EXPECT_TRUE(says(MidiLink::NotAnsweredText({kSynthIn, kSynthOut}))) << QMQ_Status();

    synth->SetSilent(false);
    Midi_Module::POLL();
    const std::string connected = " " + MidiLink::ConnectedText(std::string(kSynthIn) + ", " + kSynthOut);
    EXPECT_TRUE(WaitFor([&] { return status.Saw(connected); }, 20000));
    EXPECT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE ROVOVEZ"; }, 20000)) << QMQ_Status();
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "");
    EXPECT_EQ(NoClientBox(), nullptr);
    for (const auto& text : status.texts) EXPECT_EQ(text.find("reconnected"), std::string::npos) << text;
}

// A synthesizer whose ports come back but that never answers is not said to be connected: the
// status lines say that it does not answer, as MIDI Setup shows it not connected.
TEST_F(LinkTest, ASynthesizerThatDoesNotAnswerIsNotSaidToBeConnected)
{
    StatusRecord status;
    synth.reset();
    // Once the watch has seen the ports go (a synthesizer back before its next look would be
    // connected again by the JACK layer, unseen).
    ASSERT_TRUE(WaitFor([&] { return QMQ_Status().find("has gone away") != std::string::npos; }, 20000))
        << QMQ_Status();
    synth = std::make_unique<SimSynth>();
    ASSERT_TRUE(synth->ok());
    synth->SetSilent(true);
    const std::string why = MidiLink::NotAnsweredText({kSynthIn, kSynthOut});
    ASSERT_TRUE(WaitFor([&] { return QMQ_Status() == " OFF-LINE: " + why; }, 20000)) << QMQ_Status();
    EXPECT_EQ(MidiSetupReach::Status(), "Not Connected: " + why);
    // It was asked, and the watch's later rounds change nothing of it.
    EXPECT_TRUE(WaitFor([&] { return synth->Heard(FromHex("F0 7E 7F 06 01 F7")); }));
    MidiLink::CheckNow();
    MidiLink::CheckNow();
    EXPECT_EQ(QMQ_Status(), " OFF-LINE: " + why);
    for (const auto& text : status.texts) EXPECT_EQ(text.find("connected:"), std::string::npos) << text;

    // Once it answers, the connection is said: again, as one was made before.
    synth->SetSilent(false);
    Midi_Module::POLL();
    EXPECT_TRUE(
        WaitFor([&] { return status.Saw(" " + MidiLink::ReconnectedText(std::string(kSynthIn) + ", " + kSynthOut)); }));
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

// Connected, with the synthesizer's answer in, the watch of its ports looks only when the server
// reports a change of its ports or connections: an idle editor wakes for neither watch, yet a port
// that goes is said at once, and one that comes back is opened again by its name.
TEST_F(LinkTest, AnIdleEditorWakesForNoWatchYetSeesThePortsGoAndComeBack)
{
    StatusRecord status;
    ASSERT_TRUE(WaitFor([] { return !MidiLink::Polling() && !JackMidi::Watching(); }));
    synth.reset();  // the synthesizer's application quits
    ASSERT_TRUE(WaitFor(
        [&] { return status.Saw(std::string(" OFF-LINE: the MIDI port \"") + kSynthIn + "\" has gone away"); }));
    EXPECT_EQ(Midi_Module::SynthPortClosed(), std::string("The MIDI port \"") + kSynthIn + "\" has gone away");
    synth = std::make_unique<SimSynth>();  // and starts again
    ExpectReconnected(status);
    // Answered again: the watch rests once more.
    EXPECT_TRUE(WaitFor([] { return !MidiLink::Polling() && !JackMidi::Watching(); }));
}

// Connected and idle, neither watch looks, so nothing but libjack's report of the server's end
// can tell the editor of it: a server killed, or ended as asked, is said gone at once all the
// same, no port is listed without it, and once a server of its name is back the editor connects
// again and both watches rest once more.
TEST_F(LinkTest, AnIdleEditorHearsTheServerGoWithoutAWatchAndConnectsAgainOnceItIsBack)
{
    enum class End { Killed, EndedAsAsked };
    for (const End end : {End::Killed, End::EndedAsAsked}) {
        SCOPED_TRACE(end == End::Killed ? "killed" : "ended as asked");
        ASSERT_TRUE(WaitFor([] { return !MidiLink::Polling() && !JackMidi::Watching(); }));
        StatusRecord status;
        if (end == End::Killed)
            server_->Kill();
        else
            ASSERT_TRUE(server_->End());
        synth.reset();
        ASSERT_TRUE(WaitFor([] { return MidiLink::ServerLost(); }, 20000));
        EXPECT_EQ(JackMidi::State(), JackMidi::Server::Gone);
        EXPECT_TRUE(status.Saw(" OFF-LINE: " + MidiLink::ServerGoneText(true)));
        EXPECT_EQ(Midi_Module::SynthPortClosed(), "The JACK server has gone away");
        EXPECT_EQ(Midi_Module::MIDIPORT_IN_COUNT, 0);
        EXPECT_EQ(Midi_Module::MIDIPORT_OUT_COUNT, 0);
        ASSERT_TRUE(JackMidi::Settle(20000));

        RestartServer();
        ExpectReconnected(status);
        EXPECT_TRUE(WaitFor([] { return !MidiLink::Polling() && !JackMidi::Watching(); }));
    }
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
    // The connection made again is the synthesizer's, on both of its ports.
    EXPECT_TRUE(WaitFor(
        [&] { return status.Saw(" " + MidiLink::ReconnectedText(std::string(kSynthIn) + ", " + kSynthOut)); }, 20000));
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
    // The ports are connected once the server has taken the editor's clients, and the synthesizer
    // is asked who it is. Its answer waits with the rest of the input until the windows exist:
    // until then nothing calls it connected.
    const std::string asked = " OFF-LINE: " + MidiLink::NotAnsweredText({kSynthIn, kSynthOut});
    ASSERT_TRUE(WaitFor([&] { return status.Saw(asked); }));
    // The start-up's question and the one of the ports connected are one.
    ASSERT_TRUE(WaitFor([] { return IdentityRequest::HandedOver() > 0 && !IdentityRequest::Waiting(); }));
    MidiTap::RemoveListener(tap);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), FromHex("F0 7E 7F 06 01 F7")), 1);
    ASSERT_TRUE(MidiPlatform::InputHeld());
    for (const auto& text : status.texts) EXPECT_EQ(text.find("connected"), std::string::npos) << text;
    ShowWindows();
    ASSERT_TRUE(QMQ::existing());
    ASSERT_FALSE(MidiPlatform::InputHeld());
    // Its answer says the connection, the first of the run (no reconnection), and who it is.
    const std::string connected = " " + MidiLink::ConnectedText(std::string(kSynthIn) + ", " + kSynthOut);
    EXPECT_TRUE(WaitFor([&] { return status.Saw(connected); }));
    EXPECT_TRUE(WaitFor([] { return QMQ::existing()->StatA->text() == "ON-LINE ROVOVEZ"; }, 20000))
        << QMQ::existing()->StatA->text().toStdString();
    for (const auto& text : status.texts) EXPECT_EQ(text.find("reconnected"), std::string::npos) << text;
    EXPECT_EQ(MidiSetupReach::Status(), " RUV - Rovovez Rom Software Version : MAIN 3.1 / VOICE 0.2 / DSP 0.1");
    EXPECT_EQ(MIDI_IO::existing(), nullptr);  // MIDI Setup was never needed
}

}  // namespace
