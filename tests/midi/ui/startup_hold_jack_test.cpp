// End to end on JACK: what the start-up sends the synthesizer waits for the synthesizer's ports,
// however late they come after the server, and reaches it once, in order.
#include <algorithm>
#include <optional>

#include "midi/ui/link_fixture.h"
#include "sysex/parameter_senders.h"
#include "sysex/sysex_messages.h"

namespace {

// Every message the editor hands over for the synthesizer, in order, whatever becomes of it.
class HandedOver
{
public:
    HandedOver() : tap_(MidiTap::AddListener([this](const Bytes& m, bool) { sent.push_back(m); })) {}
    ~HandedOver() { MidiTap::RemoveListener(tap_); }
    HandedOver(const HandedOver&) = delete;
    HandedOver& operator=(const HandedOver&) = delete;
    std::vector<Bytes> sent;

private:
    int tap_;
};

std::string Listed(const std::vector<Bytes>& messages)
{
    std::string text;
    for (const auto& m : messages) text += Hex(m) + "\n";
    return text;
}

class StartupHoldTest : public LinkTest
{
protected:
    // The synthesizer hears the start-up's messages before anything else, in the order they were
    // handed over, and the mode the editor opens in once.
    void ExpectHeardFirst(const std::vector<Bytes>& startup)
    {
        const Bytes programMode = RUV_SysexMessage::ModeMessage(EditorMode::Program);
        ASSERT_NE(std::find(startup.begin(), startup.end(), programMode), startup.end()) << Listed(startup);
        const auto heardFirst = [&] {
            const std::vector<Bytes> heard = synth->Received();
            return heard.size() >= startup.size() && std::equal(startup.begin(), startup.end(), heard.begin());
        };
        EXPECT_TRUE(WaitFor(heardFirst, 20000)) << "handed over:\n"
                                                << Listed(startup) << "heard:\n"
                                                << Listed(synth->Received());
        // Connected once the synthesizer answered (the simulated one says it is a Rovovez).
        ASSERT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE POLY" || QMQ_Status() == "ON-LINE ROVOVEZ"; }, 20000))
            << QMQ_Status();
        const std::vector<Bytes> heard = synth->Received();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), programMode), 1) << Listed(heard);
    }
};

// The four-voice edition starts with its ports saved and no server; the server starts, and the
// synthesizer's application only after it has answered.
TEST_F(StartupHoldTest, TheStartUpsMessagesWaitForTheSynthesizersPortsThatComeAfterTheServer)
{
    Midi_OSX_Module::KillMidi_OSX();
    server_->Kill();
    synth.reset();
    ASSERT_TRUE(JackMidi::Settle(20000));
    const HandedOver record;
    StartEditor(11);
    const std::vector<Bytes> startup = record.sent;

    ASSERT_TRUE(server_->Restart());
    const std::string notThere = " OFF-LINE: " + MidiLink::ServerUpText({kSynthIn, kSynthOut});
    ASSERT_TRUE(WaitFor([&] { return QMQ_Status() == notThere; }, 20000)) << QMQ_Status();
    // The watch's rounds without the synthesizer let nothing go.
    MidiLink::CheckNow();
    MidiLink::CheckNow();

    synth = std::make_unique<SimSynth>();
    ASSERT_TRUE(synth->ok());
    ExpectHeardFirst(startup);
}

// A first start with no ports chosen, on a server that answers: the user picks the synthesizer's
// ports in MIDI Setup afterwards.
TEST_F(StartupHoldTest, TheStartUpsMessagesWaitForThePortsPickedInMidiSetup)
{
    Midi_OSX_Module::KillMidi_OSX();
    // No MIDI settings file of the four-voice edition, and no port chosen.
    Q_Declar::ROVOVEZ_TYPE = 11;
    QFile::remove(QString::fromStdString(MidiSettingsFile::Path()));
    using namespace Midi_Module;
    MIDI_IN_STRING.clear();
    MIDI_OUT_STRING.clear();
    MIDI_IN_NUMBER = MIDI_OUT_NUMBER = -1;
    synth->ClearReceived();
    const HandedOver record;
    StartEditor(11);
    const std::vector<Bytes> startup = record.sent;
    ASSERT_TRUE(WaitFor([] { return JackMidi::State() == JackMidi::Server::Up && !MidiLink::Connecting(); }, 20000));
    MidiLink::CheckNow();
    EXPECT_TRUE(synth->Received().empty()) << Listed(synth->Received());

    Midi_Module::Show_Midi_Setup();
    MIDI_IO* setup = MIDI_IO::existing();
    ASSERT_TRUE(setup);
    const auto rowOf = [](const Listbox* list, const std::string& port) {
        const std::vector<std::string> rows = Rows(list);
        const auto at = std::find(rows.begin(), rows.end(), port);
        return at == rows.end() ? -1 : static_cast<int>(at - rows.begin());
    };
    ASSERT_TRUE(WaitFor([&] { return rowOf(setup->Cbo[0], kSynthIn) >= 0 && rowOf(setup->cbi, kSynthOut) >= 0; }));
    ClickRow(setup->Cbo[0], rowOf(setup->Cbo[0], kSynthIn));
    ClickRow(setup->cbi, rowOf(setup->cbi, kSynthOut));
    ExpectHeardFirst(startup);
}

// The server answers, the synthesizer's ports are not there yet, and the user works meanwhile: an
// edit, a run of dumps, combo mode picked on the toolbar. None of it can leave, so none of it
// reaches the synthesizer when it is plugged in, minutes later or at once: each message is lost
// as it is handed over (its receipt says so, and the run says it was not sent). The synthesizer
// hears only what the editor says as it connects: who it is asked, and the mode the editor is in
// then (the user's choice, not the start-up's older one).
TEST_F(StartupHoldTest, WhatTheUserDoesBeforeTheSynthesizerIsPluggedInNeverReachesIt)
{
    Midi_OSX_Module::KillMidi_OSX();
    synth.reset();
    ASSERT_TRUE(JackMidi::Settle(20000));
    StartEditor(11);
    ASSERT_TRUE(WaitFor([] { return JackMidi::State() == JackMidi::Server::Up && !MidiLink::Connecting(); }, 20000));
    MidiLink::CheckNow();
    ASSERT_TRUE(Midi_Module::HoldsSends());

    const HandedOver record;
    QMQ::get()->ToolBr_Action(EditorMode::Combo);
    const Bytes comboMode = RUV_SysexMessage::ModeMessage(EditorMode::Combo);
    ASSERT_NE(std::find(record.sent.begin(), record.sent.end(), comboMode), record.sent.end()) << Listed(record.sent);
    ZZZZZ::SendProgPar(0, 38, 60);
    const Receipts::Ticket edit = Receipts::LastIssued();
    const auto edited = Receipts::Of(edit);
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->fate, Receipts::Fate::Lost);
    std::optional<bool> runDone;
    Midi_Module::SendPaced({{0, Parameter(5, 20)}, {10, Parameter(6, 30)}}, {},
                           [&runDone](bool completed) { runDone = completed; });

    synth = std::make_unique<SimSynth>();
    ASSERT_TRUE(synth->ok());
    // Once the synthesizer answered who it is, what was held for it has arrived before the answer.
    ASSERT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE POLY" || QMQ_Status() == "ON-LINE ROVOVEZ"; }, 20000))
        << QMQ_Status();
    ASSERT_TRUE(WaitFor([&] { return runDone.has_value(); }, 20000));
    EXPECT_FALSE(*runDone);
    const std::vector<Bytes> heard = synth->Received();
    for (const Bytes& m : heard) EXPECT_TRUE(m == RUV_SysexMessage::DeviceInquiry() || m == comboMode) << Listed(heard);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), comboMode), 1) << Listed(heard);
    EXPECT_EQ(Q_Declar::CUR_MODE, EditorMode::Combo);
}

// What the start-up handed over and still waits, for the server or for the synthesizer's ports, is
// counted as lost when the back end stops.
class StartupHoldStopTest : public StartupHoldTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(StartupHoldStopTest, WhatStillWaitsIsLostWhenTheBackEndStops)
{
    const bool server = GetParam();
    Midi_OSX_Module::KillMidi_OSX();
    if (!server) server_->Kill();
    synth.reset();
    ASSERT_TRUE(JackMidi::Settle(20000));
    const std::uint64_t lostAtStart = Midi_Module::LostSends();
    const HandedOver record;
    StartEditor(11);
    if (server) {
        ASSERT_TRUE(
            WaitFor([] { return JackMidi::State() == JackMidi::Server::Up && !MidiLink::Connecting(); }, 20000));
    }
    // The start-up's messages still wait.
    EXPECT_TRUE(Midi_Module::HoldsSends());
    const std::uint64_t lostBefore = Midi_Module::LostSends();
    Midi_OSX_Module::KillMidi_OSX();
    EXPECT_FALSE(Midi_Module::HoldsSends());
    // Every message handed over is counted as lost, once: none left.
    EXPECT_EQ(Midi_Module::LostSends() - lostAtStart, record.sent.size()) << Listed(record.sent);
    EXPECT_GT(Midi_Module::LostSends(), lostBefore);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutServer, StartupHoldStopTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "AServerWithoutTheSynthesizer" : "NoServer";
                         });

}  // namespace
