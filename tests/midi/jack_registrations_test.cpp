// The editor's ports on the JACK server: each registered once a session, at its first use, and
// never taken away while the session's client runs (libjack's notification thread walks a running
// client's ports unguarded); a port closed and made again takes the one it had.
#include <algorithm>
#include <functional>
#include <set>

#include "jack_fixture.h"
#include "jack_port_watch.h"
#include "midi/backends/midi_osx_backend.h"
#include "midi/jack/jack_midi.h"
#include "midi/midi_link.h"
#include "midi/midi_send.h"

namespace {

// The editor's ports the server lists now, each once.
std::multiset<std::string> OwnPorts()
{
    std::multiset<std::string> ports;
    for (const auto& list : {JackMidi::Sources(), JackMidi::Destinations()})
        for (const std::string& name : list)
            if (name.rfind(std::string(JackMidi::kClientName) + ":", 0) == 0) ports.insert(name);
    return ports;
}

int Index(const std::vector<std::string>& endpoints, const std::string& endpoint)
{
    const auto it = std::find(endpoints.begin(), endpoints.end(), endpoint);
    return it == endpoints.end() ? -1 : static_cast<int>(it - endpoints.begin());
}

// MIDI Setup's choice of the synthesizer's ports: the output to that destination, the input from
// that source.
void Choose(const std::string& destination, const std::string& source)
{
    using namespace Midi_Module;
    Midi_OSX_Module::GetDeviceNamesOSX();
    MIDI_OUT_NUMBER = Index(Midi_OSX_Module::realDestinations, destination);
    MIDI_IN_NUMBER = Index(Midi_OSX_Module::realSources, source);
    Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
    Midi_OSX_Module::MIDI_IN_OSX_ACTIVATE();
}

Bytes Parameter(int n)
{
    return MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x01, n % 100, n % 16, 0x00, 0xF7});
}

// Each change below closes one of the editor's ports and makes it again, three times; the ports
// keep the registrations they had (the controller keyboard's registers once, as it is first
// chosen), none is taken away, and messages still pass both ways.
TEST_F(JackTest, APortClosedAndMadeAgainKeepsItsOneRegistrationWhileTheClientRuns)
{
    SimSynth other("Other"), keys("Keys");
    ASSERT_TRUE(other.ok());
    ASSERT_TRUE(keys.ok());
    keys.SetSilent(true);
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    using namespace Midi_Module;
    MC_NoteOn = true;  // what the controller keyboard plays goes on to the synthesizer
    const std::string client = std::string(JackMidi::kClientName) + ":";
    std::multiset<std::string> ours{client + "outport", client + "inport", client + "Virtual-Output Port",
                                    client + "Virtual-Input Port"};
    ASSERT_TRUE(WaitFor([&] { return OwnPorts() == ours; })) << ::testing::PrintToString(OwnPorts());

    int n = 0;
    // Messages pass both ways, with the ports the synthesizer's again.
    const auto passBothWays = [&] {
        const Bytes out = Parameter(++n), in = Numbered(n);
        Send_sysex(true, out);
        synth->Say(in);
        return SynthHeard(out) && Dispatched(in);
    };
    struct Case {
        const char* what;
        int registered;
        std::function<bool()> change;  // false: it did not happen
    };
    const Case cases[] = {
        {"the synthesizer's ports go and come back", 0,
         [&] {
             synth.reset();
             if (!WaitFor([] { return !SynthPortClosed().empty(); }, 20000)) return false;
             synth = std::make_unique<SimSynth>();
             return synth->ok() && WaitFor([] { return SynthPortClosed().empty(); }, 20000) && SynthPortsConnected();
         }},
        {"MIDI Setup chooses another application's ports, then the synthesizer's again", 0,
         [&] {
             Choose("OtherIn:synth-in", "Other:synth-out");
             const Bytes toOther = Parameter(++n);
             Send_sysex(true, toOther);
             if (!WaitFor([&] { return other.Heard(toOther); })) return false;
             Choose("SimSynthIn:synth-in", "SimSynth:synth-out");
             return SynthPortsConnected();
         }},
        {"the output is opened anew while a message still waits for it", 0,
         [&] {
             // The first waits for its pause in the queue, so the port it was given to lets it out
             // before the one made anew connects.
             const std::uint64_t lost = LostSends();
             const Bytes first = Parameter(++n), second = Parameter(++n);
             synth->ClearReceived();
             PauseBeforeNext(100);
             Send_sysex(true, first);
             Midi_OSX_Module::MIDI_OUT_OSX_ACTIVATE();
             Send_sysex(true, second);
             return SynthHeard(second) && synth->Received() == std::vector<Bytes>{first, second} && LostSends() == lost;
         }},
        {"the controller keyboard is chosen and dropped", 1,
         [&] {
             Midi_OSX_Module::GetDeviceNamesOSX();
             MIDI_KBD_NUMBER = Index(Midi_OSX_Module::realSources, "Keys:synth-out");
             Midi_OSX_Module::MIDI_KBD_OSX_ACTIVATE();
             // Its connection takes effect from a later cycle of the server: played until heard.
             const Bytes note = MakeBytes({0x90, 40 + n++ % 40, 100});
             bool heard = false;
             for (int i = 0; i < 40 && !heard; ++i) {
                 keys.Say(note);
                 heard = WaitFor([&] { return synth->Heard(note); }, 500);
             }
             Midi_OSX_Module::MIDI_KBD_OSX_DEACTIVATE();
             MIDI_KBD_NUMBER = -1;
             return heard;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JackPortWatch::Reset();
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(c.change()) << "round " << round;
            ASSERT_TRUE(passBothWays()) << "round " << round;
        }
        ASSERT_TRUE(WaitFor([] { return JackMidi::Settle(0); }));
        const JackPortWatch::Changes changes = JackPortWatch::Of(true);
        EXPECT_EQ(changes.registered, c.registered);
        EXPECT_EQ(changes.unregistered, 0);
        if (c.registered) ours.insert(client + "inport-2");
        EXPECT_TRUE(WaitFor([&] { return OwnPorts() == ours; })) << ::testing::PrintToString(OwnPorts());
    }
}

// MIDI Setup chooses another application's ports and then the synthesizer's again: while the link
// thread still makes the connections asked for, the watch takes neither port for one whose
// connection was removed (which it would say, and connect again).
TEST_F(JackTest, APortBeingConnectedAnewIsNotTakenForADroppedConnection)
{
    SimSynth other("Other");
    ASSERT_TRUE(other.ok());
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    using namespace Midi_Module;
    Choose("OtherIn:synth-in", "Other:synth-out");
    ASSERT_TRUE(WaitFor([] { return JackMidi::Settle(0); }));
    MidiLink::CheckNow();
    ASSERT_EQ(SynthPortClosed(), "");
    Choose("SimSynthIn:synth-in", "SimSynth:synth-out");
    MidiLink::CheckNow();  // at once: the connections are still being made
    EXPECT_EQ(SynthPortClosed(), "");
    ASSERT_TRUE(WaitFor([] { return JackMidi::Settle(0); }));
    MidiLink::CheckNow();
    EXPECT_EQ(SynthPortClosed(), "");
    EXPECT_TRUE(SynthPortsConnected());
    const Bytes out = Parameter(91), in = Numbered(91);
    Send_sysex(true, out);
    synth->Say(in);
    EXPECT_TRUE(SynthHeard(out));
    EXPECT_TRUE(Dispatched(in));
}

// An output made `after` another one to the same place waits for that one's registration; when
// that one links anew under another name instead of closing, the registration it gave up goes to
// the one waiting, whose messages leave once the other has closed.
TEST_F(JackTest, APortWaitingForAnothersRegistrationTakesItOnceThatOneLinksUnderAnotherName)
{
    SaveChoice(kSynthOut, kSynthIn);
    Midi_OSX_Module::Initialize_Midi_OSX();
    ASSERT_TRUE(WaitUntilConnected(*synth));
    const std::string endpoint = "SimSynthIn:synth-in";
    auto first = std::make_unique<JackMidi::Port>(JackMidi::Port::Kind::Out);
    ASSERT_TRUE(first->ok());
    ASSERT_TRUE(first->Connect(endpoint, "relinked"));
    JackMidi::Port second(JackMidi::Port::Kind::Out, {}, nullptr, first.get());
    ASSERT_TRUE(second.Connect(endpoint, "relinked"));
    ASSERT_TRUE(first->Connect(endpoint, "relinked elsewhere"));
    const Bytes before = Parameter(89);
    ASSERT_TRUE(first->Send(reinterpret_cast<const unsigned char*>(before.data()), before.size()));
    ASSERT_TRUE(WaitFor([&] { return synth->Heard(before); }));
    first.reset();
    const Bytes message = Parameter(90);
    ASSERT_TRUE(second.Send(reinterpret_cast<const unsigned char*>(message.data()), message.size()));
    EXPECT_TRUE(WaitFor([&] { return synth->Heard(message); }));
}

}  // namespace
