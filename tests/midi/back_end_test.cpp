// The MIDI back end in use: every caller reaches it, and the start, shut-down, reopening and
// port watch the two back ends share run once for either.
#include <algorithm>

#include "core/display_registry.h"
#include "midi/controller_inputs.h"
#include "midi/midi_settings_file.h"
#include "midi/recording_back_end.h"
#include "midi_test_support.h"
#include "sysex/status_line.h"

namespace {

class BackEndTest : public MidiTest
{
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        fake.outputs = {":Synth:in"};
        fake.inputs = {":Keys:out", ":Synth:out"};
        MidiBackEnds::Use(fake);
    }
    void TearDown() override
    {
        fake.Kill();
        MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
        MidiTest::TearDown();
    }
    // The MIDI settings file with these ports saved (letter case as the user's system had it).
    static void Save(const std::string& in, const std::string& out, const std::string& kbd = "")
    {
        TestEnv::WriteFile(MidiSettingsFile::Path(), "0\n0\n0\n" + in + "\n" + kbd + "\n" + out + "\n");
    }
    // What reached the fake since the last look.
    std::vector<std::string> Taken()
    {
        std::vector<std::string> calls;
        calls.swap(fake.calls);
        return calls;
    }
    RecordingBackEnd fake;
};

using Calls = std::vector<std::string>;

TEST_F(BackEndTest, StartKillAndReopenOpenTheSavedPortsByNameAndKeepTheSettings)
{
    Save(":synth:OUT", ":Synth:in", ":Keys:out");
    MidiBackEnds::InUse().Start();
    // Listed, found by name whatever their number in the file, opened output first; the watch
    // then asks which of the synthesizer's ports are connected (its answer is awaited on them)
    // and why nothing would pass.
    const Calls started{"open",   "output 0", "input 1", "keyboard 0", "connected? output", "connected? input",
                        "closed?"};
    EXPECT_EQ(Taken(), started);
    EXPECT_TRUE(MidiLink::Running());

    MidiBackEnds::InUse().Reopen();
    EXPECT_EQ(Taken(), (Calls{"close", "open", "output 0", "input 1", "keyboard 0"}));

    // A start while it runs shuts it down first.
    MidiBackEnds::InUse().Start();
    Calls restarted{"close"};
    restarted.insert(restarted.end(), started.begin(), started.end());
    EXPECT_EQ(Taken(), restarted);

    Midi_Module::MIDI_OUT_STRING = ":Other:in";
    EXPECT_TRUE(MidiBackEnds::InUse().Kill());
    EXPECT_EQ(Taken(), Calls{"close"});
    EXPECT_FALSE(MidiLink::Running());
    EXPECT_TRUE(TestEnv::ReadFile(MidiSettingsFile::Path()).find("\n:Other:in\n") != std::string::npos);
    // Once down, nothing more to close or reopen.
    EXPECT_TRUE(MidiBackEnds::InUse().Kill());
    MidiBackEnds::InUse().Reopen();
    EXPECT_TRUE(Taken().empty());
    // The other back ends were never reached.
    EXPECT_FALSE(Midi_OSX_Module::Running());
    EXPECT_FALSE(Midi_PC_Module::Running());
}

TEST_F(BackEndTest, EveryCallerReachesTheBackEndInUse)
{
    using namespace Midi_Module;
    struct Case {
        const char* name;
        std::function<void()> call;
        Calls calls;
    };
    const Case cases[] = {
        {"a SysEx message", [] { Send_sysex(true, FromHex("F0 01 20 01 F7")); }, {"sysex F0 01 20 01 F7 copy"}},
        {"a 3-byte message", [] { Send_CC(false, 0x90, 60, 100); }, {"short 90 3C 64"}},
        {"a 1-byte message", [] { Send_CS(true, 0xFA); }, {"short FA copy"}},
        {"a message passed on with its own length", [] { Send_Short(true, FromHex("C0 05")); }, {"short C0 05 copy"}},
        {"the output's connection", [] { EXPECT_TRUE(SynthPortConnected(true)); }, {"connected? output"}},
        {"a missing port", [] { EXPECT_EQ(MissingSynthPort(), "missing, as the back end says"); }, {"missing?"}},
        {"why nothing passes", [] { EXPECT_EQ(SynthPortClosed(), "closed, as the back end says"); }, {"closed?"}},
        {"the clock from the synthesizer, passed on",
         [] {
             VFO_MidiINOn = VFO_ClockOn = true;
             Midi_Rovovez_Module::SysexFilter(FromHex("F8"));
         },
         {"virtual F8"}},
        {"a parameter change from the synthesizer, passed on",
         [] {
             VFO_MidiINOn = VFO_SysexOn = true;
             Midi_Rovovez_Module::RECEIVEMIDI(FromHex("F0 01 20 01 2A 03 01 00 F7"));
         },
         {"virtual F0 01 20 01 2A 03 01 00 F7"}},
    };
    fake.outLinked = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_EQ(Taken(), c.calls);
    }
}

// Every text the status line is given while it lives, in order.
class StatusTexts : public StatusLine::View
{
public:
    StatusTexts() { link_.Attach(this); }
    void StatusChanged() override { texts.push_back(StatusLine::Text()); }
    std::vector<std::string> texts;

private:
    DisplayLink<StatusLine::View> link_;
};

TEST_F(BackEndTest, TheWatchFollowsThePortsThroughTheBackEnd)
{
    using namespace Midi_Module;
    Save(":Synth:out", ":Synth:in");
    MidiBackEnds::InUse().Start();
    // Its ports are connected at once: the synthesizer is asked who it is on them, and its answer
    // says the connection.
    const std::string asked = " OFF-LINE: the synthesizer has not answered on \":Synth:in\" and \":Synth:out\"";
    EXPECT_EQ(QMQ_Status(), asked);
    const std::string request = "sysex F0 7E 7F 06 01 F7 copy";
    ASSERT_TRUE(WaitFor([&] { return std::count(fake.calls.begin(), fake.calls.end(), request) == 1; }));
    const Bytes reply = FromHex("F0 7E 00 06 02 01 20 00 00 00 31 02 10 00 F7");
    {
        const StatusTexts said;
        Midi_Rovovez_Module::SysexFilter(reply);
        EXPECT_EQ(said.texts,
                  (std::vector<std::string>{asked, " MIDI connected: :Synth:in, :Synth:out", "ON-LINE ROVOVEZ"}));
    }
    Taken();
    MidiLink::CheckNow();
    EXPECT_EQ(Taken(), (Calls{"watched", "closed?"}));

    // The output's endpoint goes, and the platform drops the connection: said, and the lists follow.
    fake.outputs.clear();
    fake.outLinked = false;
    MidiLink::CheckNow();
    EXPECT_EQ(Taken(), (Calls{"watched", "list", "closed?"}));
    EXPECT_EQ(QMQ_Status(), " OFF-LINE: the MIDI port \":Synth:in\" has gone away");

    // Back at another place: opened on its new number; once it is connected the synthesizer is
    // asked who it is, and its answer says the connection made again.
    fake.outputs = {":Other:in", ":Synth:in"};
    MidiLink::CheckNow();
    EXPECT_EQ(Taken(), (Calls{"watched", "list", "list", "output 1", "closed?"}));
    EXPECT_EQ(MIDI_OUT_NUMBER, 1);
    MidiLink::CheckNow();
    EXPECT_EQ(Taken(), (Calls{"watched", "closed?"}));
    EXPECT_EQ(QMQ_Status(), " OFF-LINE: the synthesizer has not answered on \":Synth:in\"");
    ASSERT_TRUE(WaitFor([&] { return std::count(fake.calls.begin(), fake.calls.end(), request) == 1; }));
    {
        const StatusTexts said;  // shown the text of now as it joins
        Midi_Rovovez_Module::SysexFilter(reply);
        // The connection made again is the synthesizer's two ports.
        EXPECT_EQ(said.texts,
                  (std::vector<std::string>{" OFF-LINE: the synthesizer has not answered on \":Synth:in\"",
                                            " MIDI reconnected: :Synth:in, :Synth:out", "ON-LINE ROVOVEZ"}));
    }
    Taken();

    // The controller port is never opened on the synthesizer's own input, but on another one.
    for (const auto& [saved, calls] : {std::pair{":Synth:out", Calls{"watched", "closed?"}},
                                       std::pair{":Keys:out", Calls{"watched", "list", "keyboard 0", "closed?"}}}) {
        SCOPED_TRACE(saved);
        MIDI_KBD_STRING = saved;
        MidiLink::CheckNow();
        EXPECT_EQ(Taken(), calls);
    }
}

}  // namespace
