// What the transport tells the user of its link to the synthesizer: each situation and its sentence.
#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>
#include <string>
#include <vector>

#include "midi/link_status.h"
#include "midi/midi_link.h"
#include "midi/midi_notice.h"

namespace {

// RV_MIDI_API for the length of a test (the sentences name the MIDI system it chooses).
class MidiApi
{
public:
    explicit MidiApi(const char* name) : previous_(qgetenv("RV_MIDI_API")) { qputenv("RV_MIDI_API", name); }
    ~MidiApi() { qputenv("RV_MIDI_API", previous_); }

private:
    QByteArray previous_;
};

MidiLink::SynthSide Side(bool open, bool listed, bool missing, bool dropped, const std::string& name)
{
    MidiLink::SynthSide side;
    side.open = open;
    side.listed = listed;
    side.missing = missing;
    side.dropped = dropped;
    side.name = name;
    return side;
}

TEST(LinkSentencesTest, WhyNothingPassesSaysWhatHappenedToThePort)
{
    const std::string out = ":Synth:in", in = ":Synth:out";
    const MidiLink::SynthSide fineOut = Side(true, true, false, false, out),
                              fineIn = Side(true, true, false, false, in);
    const struct {
        const char* situation;
        MidiLink::SynthSide output, input;
        std::string sentence;
    } cases[] = {
        {"both usable", fineOut, fineIn, ""},
        {"no output chosen", Side(false, false, false, false, ""), fineIn,
         "No MIDI output port to the synthesizer is connected"},
        {"no input chosen", fineOut, Side(false, false, false, false, ""),
         "No MIDI input port from the synthesizer is connected"},
        {"output endpoint no longer listed", Side(true, false, true, false, out), fineIn,
         "The MIDI port \":Synth:in\" has gone away"},
        {"input endpoint no longer listed", fineOut, Side(true, false, true, false, in),
         "The MIDI port \":Synth:out\" has gone away"},
        {"endpoint listed again, not connected yet", Side(true, true, true, false, out), fineIn,
         "The MIDI port \":Synth:in\" went away and has not been connected again"},
        {"connection removed, endpoint still listed", Side(true, true, true, true, out), fineIn,
         "The MIDI port \":Synth:in\" is listed, but not connected to the editor"},
        {"input connection removed", fineOut, Side(true, true, true, true, in),
         "The MIDI port \":Synth:out\" is listed, but not connected to the editor"},
        // An endpoint that is not listed has gone away, whatever went before.
        {"dropped, then gone", Side(true, false, true, true, out), fineIn, "The MIDI port \":Synth:in\" has gone away"},
    };
    for (const auto& c : cases) EXPECT_EQ(MidiLink::SynthPortText(c.output, c.input), c.sentence) << c.situation;
}

TEST(LinkSentencesTest, TheServerGoneOrBackIsSaidWithThePortsThatAreNotBack)
{
    const MidiApi jack("jack");
    const struct {
        const char* situation;
        std::string sentence, expected;
    } cases[] = {
        {"killed", MidiLink::ServerGoneText(true), "the JACK server has gone away"},
        {"stopped answering", MidiLink::ServerGoneText(false), "the JACK server does not answer"},
        {"back, no port chosen", MidiLink::ServerBackText({}), "the JACK server is back"},
        {"back without the synthesizer's output", MidiLink::ServerBackText({":Synth:in"}),
         "the JACK server is back, but not the MIDI port \":Synth:in\""},
        {"back without the synthesizer's ports", MidiLink::ServerBackText({":Synth:in", ":Synth:out"}),
         "the JACK server is back, but not the MIDI ports \":Synth:in\" and \":Synth:out\""},
        {"ports connected again", MidiLink::ReconnectedText(":Synth:in, :Synth:out"),
         "MIDI reconnected: :Synth:in, :Synth:out"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.sentence, c.expected) << c.situation;
}

// What the link watch saw, one event at a time, and the sentence that is true after it.
struct Step {
    std::function<void(MidiLink::LinkStatus&)> event;
    std::string status;
};

using MidiLink::LinkStatus;
using Server = JackMidi::Server;
const std::string out = ":Synth:in", in = ":Synth:out";

Step Started(bool awaitingServer, const std::string& status)
{
    return {[awaitingServer](LinkStatus& s) { s.Start(awaitingServer); }, status};
}
Step ServerIs(Server state, const std::string& status)
{
    return {[state](LinkStatus& s) { s.Server(state); }, status};
}
Step Linked(const std::vector<std::string>& connected, const std::vector<std::string>& notThere,
            const std::string& status)
{
    return {[connected, notThere](LinkStatus& s) { s.Linked(connected, notThere); }, status};
}
Step Off(const std::string& port, bool dropped, const std::string& status)
{
    return {[port, dropped](LinkStatus& s) { s.PortOff(port, dropped); }, status};
}
Step Back(const std::string& port, const std::string& status)
{
    return {[port](LinkStatus& s) { s.PortBack(port, port == out); }, status};
}
// MIDI Setup chose these ports (the watch's round says so).
Step Chosen(const std::vector<std::string>& ports, const std::string& status)
{
    return {[ports](LinkStatus& s) { s.Chosen(ports); }, status};
}
// The synthesizer's answer, with the ports connected as it came (both, unless one is named).
Step Answered(const std::string& status, const std::vector<std::string>& connected = {out, in})
{
    return {[connected](LinkStatus& s) { s.Answered(connected); }, status};
}

TEST(LinkSentencesTest, EachStateOfTheServerAndThePortsHasOneSentenceWhateverLedToIt)
{
    const MidiApi jack("jack");
    const std::string pending = " The JACK server has not answered yet",
                      noServer = " OFF-LINE: no JACK server is running",
                      gone = " OFF-LINE: the JACK server has gone away",
                      notAnswering = " OFF-LINE: the JACK server does not answer", answers = " The JACK server answers",
                      back = " The JACK server is back",
                      notAnswered = " OFF-LINE: the synthesizer has not answered on \":Synth:in\" and \":Synth:out\"",
                      outNotAnswered = " OFF-LINE: the synthesizer has not answered on \":Synth:in\"",
                      connected = " MIDI connected: :Synth:in, :Synth:out",
                      reconnected = " MIDI reconnected: :Synth:in, :Synth:out";
    const struct {
        const char* sequence;
        std::vector<Step> steps;
    } cases[] = {
        {"a server that answers, a synthesizer that answers",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          Answered(connected),
          // An answer to a later question changes nothing.
          Answered(connected)}},
        {"a synthesizer that never answers is never said to be connected",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          Off(out, false, " OFF-LINE: the MIDI port \":Synth:in\" has gone away"), Back(out, notAnswered)}},
        {"no server at the start, one started later without the synthesizer, which comes later still",
         {Started(true, pending), ServerIs(Server::Absent, noServer), ServerIs(Server::Up, answers),
          Linked({}, {out, in},
                 " OFF-LINE: the JACK server answers, but the MIDI ports \":Synth:in\" and \":Synth:out\" are not "
                 "there"),
          Back(out, " OFF-LINE: the JACK server answers, but the MIDI port \":Synth:out\" is not there"),
          Back(in, notAnswered), Answered(connected)}},
        {"a server that does not answer at first",
         {Started(true, pending), ServerIs(Server::NotAnswering, notAnswering), ServerIs(Server::Up, answers),
          Linked({out, in}, {}, notAnswered), Answered(connected)}},
        {"the server killed after the connection, and back",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          Answered(connected), ServerIs(Server::Gone, gone), ServerIs(Server::Up, back),
          Linked({out, in}, {}, notAnswered), Answered(reconnected)}},
        {"the server back without the synthesizer's ports",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          Answered(connected), ServerIs(Server::NotAnswering, notAnswering), ServerIs(Server::Up, back),
          Linked({}, {out, in},
                 " OFF-LINE: the JACK server is back, but not the MIDI ports \":Synth:in\" and \":Synth:out\""),
          Back(out, " OFF-LINE: the JACK server is back, but not the MIDI port \":Synth:out\""), Back(in, notAnswered),
          Answered(reconnected)}},
        {"the server lost before the synthesizer ever answered: its first answer is the first connection",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          ServerIs(Server::Gone, gone), ServerIs(Server::Up, back), Linked({out, in}, {}, notAnswered),
          Answered(connected)}},
        {"a server named anew, not answered yet",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          Answered(connected), ServerIs(Server::Unknown, pending), ServerIs(Server::Up, back),
          Linked({out, in}, {}, notAnswered), Answered(reconnected)}},
        // The connection is the synthesizer's two ports, whichever of them went.
        {"a port gone and back",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          Answered(connected), Off(out, false, " OFF-LINE: the MIDI port \":Synth:in\" has gone away"),
          Back(out, outNotAnswered), Answered(reconnected)}},
        // The sentence names the synthesizer's input first, whichever of its ports the watch saw back first.
        {"both ports gone, and back one at a time, the synthesizer's input last",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          Answered(connected), Off(out, false, " OFF-LINE: the MIDI port \":Synth:in\" has gone away"),
          Off(in, false, " OFF-LINE: the MIDI port \":Synth:in\" has gone away"),
          Back(in, " OFF-LINE: the MIDI port \":Synth:in\" has gone away"), Back(out, notAnswered),
          Answered(reconnected)}},
        // Another application's ports chosen in MIDI Setup, then the synthesizer's again before
        // that one answered: what was said of the other's holds no more (nor is it asked again).
        {"another application's ports chosen, then the synthesizer's again",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          Answered(connected), Back(":Other:in", " OFF-LINE: the synthesizer has not answered on \":Other:in\""),
          Back(":Other:out", " OFF-LINE: the synthesizer has not answered on \":Other:in\" and \":Other:out\""),
          Chosen({out, in}, connected), Answered(connected)}},
        {"a connection removed by another program, then the port gone, then back",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          Answered(connected),
          Off(out, true, " OFF-LINE: the MIDI port \":Synth:in\" is listed, but not connected to the editor"),
          Off(out, false, " OFF-LINE: the MIDI port \":Synth:in\" has gone away"), Back(out, outNotAnswered),
          Answered(reconnected)}},
        {"a port gone while the synthesizer answers on the other: that one waits for its own answer",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          Off(out, false, " OFF-LINE: the MIDI port \":Synth:in\" has gone away"),
          Answered(" OFF-LINE: the MIDI port \":Synth:in\" has gone away", {in}), Back(out, outNotAnswered),
          Answered(reconnected)}},
        // The input's connection made after the link was told of, and its answer before the watch
        // saw it back: the connection said names both ports, once, as the first of the run.
        {"no server at the start, the synthesizer's input connected a little after its output",
         {Started(true, pending), ServerIs(Server::Absent, noServer), ServerIs(Server::Up, answers),
          Linked({out}, {in}, " OFF-LINE: the JACK server answers, but the MIDI port \":Synth:out\" is not there"),
          Answered(connected), Back(in, connected), Answered(connected)}},
        {"the server killed and back, the synthesizer's input connected a little after its output",
         {Started(true, pending), ServerIs(Server::Up, answers), Linked({out, in}, {}, notAnswered),
          Answered(connected), ServerIs(Server::Gone, gone), ServerIs(Server::Up, back),
          Linked({out}, {in}, " OFF-LINE: the JACK server is back, but not the MIDI port \":Synth:out\""),
          Answered(reconnected), Back(in, reconnected)}},
        // An answer that came before any connection waited for one says nothing, and makes the first
        // connection said no reconnection.
        {"an answer before the server's ports are connected",
         {Started(true, pending), ServerIs(Server::Up, answers), Answered(answers), Linked({out, in}, {}, notAnswered),
          Answered(connected)}},
        {"a system without a server: its ports connected at the start wait for the answer",
         {Started(false, ""), Linked({out, in}, {}, notAnswered), Answered(connected),
          Off(in, false, " OFF-LINE: the MIDI port \":Synth:out\" has gone away"),
          Back(in, " OFF-LINE: the synthesizer has not answered on \":Synth:out\""), Answered(reconnected)}},
        {"a system without a server, the synthesizer's port there only later",
         {Started(false, ""), Back(out, outNotAnswered), Answered(" MIDI connected: :Synth:in", {out})}},
    };
    for (const auto& c : cases) {
        LinkStatus status;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i].event(status);
            const LinkStatus::Sentence now = status.Now();
            EXPECT_EQ(now.status, c.steps[i].status) << c.sequence << ", step " << i + 1;
            // MIDI Setup says the same: not connected, and why, while the main window is off line.
            const std::string offLine = " OFF-LINE: ";
            if (now.status.rfind(offLine, 0) == 0) {
                EXPECT_EQ(now.setup, "Not Connected: " + now.status.substr(offLine.size()))
                    << c.sequence << ", step " << i + 1;
            } else if (!now.status.empty()) {
                EXPECT_EQ(" " + now.setup, now.status) << c.sequence << ", step " << i + 1;
            }
        }
    }
}

TEST(LinkSentencesTest, ARefusedMidiSystemIsExplainedByWhatChoseIt)
{
    const struct {
        const char* situation;
        RtMidi::Api api;
        bool asked;
        std::vector<const char*> says, never;
    } cases[] = {
        {"JACK, as there is no ALSA sequencer",
         RtMidi::UNIX_JACK,
         false,
         {"Tried JACK", "as there is no ALSA sequencer", "jackd"},
         {"RV_MIDI_API asks"}},
        {"JACK, asked for by RV_MIDI_API",
         RtMidi::UNIX_JACK,
         true,
         {"Tried JACK", "as RV_MIDI_API asks", "jackd", "RV_MIDI_API=alsa"},
         {"no ALSA sequencer"}},
        {"ALSA, asked for", RtMidi::LINUX_ALSA, true, {"Tried the ALSA sequencer", "snd-seq", "RV_MIDI_API=jack"}, {}},
        {"ALSA, the platform's choice", RtMidi::LINUX_ALSA, false, {"Tried the ALSA sequencer", "snd-seq"}, {}},
    };
    for (const auto& c : cases) {
        const std::string hint = MidiNotice::NoClientHint(c.api, c.asked);
        EXPECT_EQ(hint.find('\n'), std::string::npos) << c.situation;
        for (const char* part : c.says) EXPECT_NE(hint.find(part), std::string::npos) << c.situation << ": " << hint;
        for (const char* part : c.never) EXPECT_EQ(hint.find(part), std::string::npos) << c.situation << ": " << hint;
    }

    // This run's hint: JACK chosen by name is explained by the name.
    const MidiApi jack("jack");
    EXPECT_EQ(MidiNotice::NoClientHint(), MidiNotice::NoClientHint(RtMidi::UNIX_JACK, true));
}

}  // namespace
