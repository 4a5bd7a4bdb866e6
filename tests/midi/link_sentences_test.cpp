// What the transport tells the user of its link to the synthesizer: each situation and its sentence.
#include <gtest/gtest.h>

#include <QByteArray>
#include <string>
#include <vector>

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
