// End to end on JACK: when the editor asks the synthesizer who it is, and how often.
#include <QElapsedTimer>

#include "midi/identity_request.h"
#include "midi/ui/link_fixture.h"

namespace {

const Bytes kIdentityRequest = FromHex("F0 7E 7F 06 01 F7");

// The identity requests among what the synthesizer heard.
std::size_t IdentityRequests(SimSynth& synth)
{
    const auto heard = synth.Received();
    return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), kIdentityRequest));
}

// The row of a list that shows that port; -1 when none does.
int RowOf(const Listbox* list, const std::string& port)
{
    for (int i = 0; i < list->ListCount(); ++i)
        if (list->Cell(i, 1) == port) return i;
    return -1;
}

TEST_F(LinkTest, ChoosingThePortsInMidiSetupAsksTheSynthesizerOnce)
{
    // A first start: no port saved yet.
    Midi_OSX_Module::KillMidi_OSX();
    TestEnv::WriteFile(MidiSettingsFile::Path(), "0\n0\n0\n\n\n\n");
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(ServerAnswered());
    Midi_Module::Show_Midi_Setup();
    MIDI_IO* setup = MIDI_IO::existing();
    ASSERT_TRUE(setup);
    ASSERT_TRUE(WaitFor([&] { return RowOf(setup->cbi, kSynthOut) >= 0 && RowOf(setup->Cbo[0], kSynthIn) >= 0; }));
    ASSERT_TRUE(JackMidi::Settle(20000));
    synth->ClearReceived();

    ClickRow(setup->Cbo[0], RowOf(setup->Cbo[0], kSynthIn));
    ClickRow(setup->cbi, RowOf(setup->cbi, kSynthOut));
    ASSERT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE ROVOVEZ"; }, 20000)) << QMQ_Status();
    ASSERT_TRUE(WaitFor([] { return !IdentityRequest::Waiting(); }));
    // Its note names the MIDI system it runs on.
    EXPECT_EQ(setup->CaptionsM[1]->text().toStdString(), MIDI_IO::NotesOn(RtMidi::UNIX_JACK).caption);
    Screenshot::Take(setup, "midi_setup_connected_on_jack");
    ASSERT_TRUE(JackMidi::Settle(20000));
    ASSERT_TRUE(WaitFor([] { return OutputQueue::get().Idle(); }));
    const std::uint64_t cycle = synth->Cycles();
    ASSERT_TRUE(WaitFor([&] { return synth->Cycles() >= cycle + 3 && synth->Settled(); }));
    EXPECT_EQ(IdentityRequests(*synth), 1u);
}

// A synthesizer switched on after the editor connected its ports: while it does not answer, it
// is asked again every few seconds, and found once it answers, without a click; then it is not
// asked again.
TEST_F(LinkTest, ASynthesizerThatAnswersLateIsFoundWithoutAClickAndThenNoLongerAsked)
{
    StatusRecord status;
    std::vector<qint64> askedAt;
    QElapsedTimer clock;
    clock.start();
    const int tap = MidiTap::AddListener([&](const Bytes& m, bool) {
        if (m == kIdentityRequest) askedAt.push_back(clock.elapsed());
    });
    Midi_OSX_Module::KillMidi_OSX();
    synth->SetSilent(true);
    synth->ClearReceived();
    Midi_OSX_Module::Initialize_Midi_OSX();
    const std::string why = MidiLink::NotAnsweredText({kSynthIn, kSynthOut});
    ASSERT_TRUE(WaitFor([&] { return QMQ_Status() == " OFF-LINE: " + why; }, 20000)) << QMQ_Status();
    ASSERT_TRUE(WaitFor([&] { return IdentityRequests(*synth) >= 2; }, 20000)) << IdentityRequests(*synth);
    ASSERT_GE(askedAt.size(), 2u);
    EXPECT_GE(askedAt[1] - askedAt[0], IdentityRequest::RepeatMs());
    EXPECT_EQ(QMQ_Status(), " OFF-LINE: " + why);

    synth->SetSilent(false);
    const std::string connected = " " + MidiLink::ConnectedText(std::string(kSynthIn) + ", " + kSynthOut);
    EXPECT_TRUE(WaitFor([&] { return status.Saw(connected); }, 20000));
    EXPECT_TRUE(WaitFor([] { return QMQ_Status() == "ON-LINE ROVOVEZ"; }, 20000)) << QMQ_Status();
    EXPECT_EQ(Midi_Module::SynthPortClosed(), "");

    // Answered: once the repeat would have been due and the watch has looked again, nothing more
    // was asked.
    const std::uint64_t asked = IdentityRequest::HandedOver();
    ASSERT_TRUE(WaitFor([] { return IdentityRequest::SinceLastMs() > IdentityRequest::RepeatMs() + 1000; }, 20000));
    MidiLink::CheckNow();
    EXPECT_FALSE(IdentityRequest::Waiting());
    EXPECT_EQ(IdentityRequest::HandedOver(), asked);
    MidiTap::RemoveListener(tap);
}

}  // namespace
