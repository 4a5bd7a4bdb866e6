// Typed keys: notes that always end as they started, the settings keys and the sequencer keys.
#include "sysex/key_entry.h"

#include "core/key_piano.h"
#include "core/key_state.h"
#include "midi/input_targets.h"
#include "midi/key_notes.h"
#include "midi/transport_timers.h"
#include "params/param_tables.h"
#include "sysex/sequencer_steps.h"
#include "sysex_fixture.h"

namespace {

using namespace Key_Piano_Module;

class KeyEntryTest : public SysexTest::SysexTestBase
{
protected:
    static void SetUpTestSuite() { QLoadStr::LoadStrings(); }
    void SetUp() override
    {
        SysexTestBase::SetUp();
        sent.clear();
        piano.clear();
        popUp.clear();
        notes.fill(0);
        MIDI_CH = 0;
        MIDIVolume = 100;
        octave = 48;
        VPiano_Win = 1;
        RUV_Midi_Module::Seq_State = false;
        KeyState::ReleaseAll();
        MidiInputTargets::Installed() = {};
        MidiInputTargets::Installed().PianoNoteOn = [this](int n) { piano.push_back("on " + std::to_string(n)); };
        MidiInputTargets::Installed().PianoNoteOff = [this](int n) { piano.push_back("off " + std::to_string(n)); };
        KeyPianoShow::Installed().StatusPopUp = [this](const std::string& t) { popUp.push_back(t); };
    }
    void TearDown() override
    {
        TransportTimers::get().StopAll();
        MidiInputTargets::Installed() = {};
        KeyPianoShow::Installed() = {};
        KeyState::ReleaseAll();
        notes.fill(0);
        VPiano_Win = 0;
    }
    // Types a key that stays held until Up().
    void Down(char key)
    {
        KeyState::Set(key, true);
        PlayNoteON(std::string(1, key));
    }
    void Up(char key)
    {
        KeyState::Set(key, false);
        ReleaseTick();
    }
    std::vector<std::string> SentHex() const
    {
        std::vector<std::string> out;
        for (const Bytes& m : sent.messages) out.push_back(Hex(m));
        return out;
    }
    std::vector<std::string> piano;
    std::vector<std::string> popUp;
};

TEST_F(KeyEntryTest, NoteKeyPlaysOnceAndShowsItsNoteOnTheStatusLine)
{
    Down('z');
    PlayNoteON("z");  // auto-repeat while held
    EXPECT_EQ(SentHex(), std::vector<std::string>{"90 30 64"});
    EXPECT_EQ(StatusLine::Text(), "Play Chn: 1 Key: C2 Vel: 100");
    EXPECT_TRUE(TransportTimers::get().TimerNote.isActive());
    Up('z');
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"90 30 64", "80 30 64"}));
    EXPECT_EQ(piano, (std::vector<std::string>{"on 48", "off 48"}));
    EXPECT_TRUE(popUp.empty());

    // Two keys held together end one by one.
    sent.clear();
    Down('s');
    Down('m');
    Up('m');
    Up('s');
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"90 31 64", "90 3B 64", "80 3B 64", "80 31 64"}));
}

TEST_F(KeyEntryTest, ANoteEndsWithTheNoteAndChannelItStartedWith)
{
    // Whatever is changed while the key is held, its Note Off matches its Note On, and the
    // V-Piano releases the key it lit.
    const struct {
        const char* changes;
        const char* on;
        const char* off;
    } cases[] = {
        {"p", "90 30 64", "80 30 64"},    // octave up
        {"oo", "90 30 64", "80 30 64"},   // octave down twice
        {"yyy", "90 30 64", "80 30 64"},  // channel up
        {"yt", "90 30 64", "80 30 64"},   // channel up and down again
        {"ipy", "90 30 64", "80 30 69"},  // velocity: the release takes the current one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changes);
        SetUp();
        Down('z');
        for (const char* k = c.changes; *k; ++k) PlayNoteON(std::string(1, *k));
        Up('z');
        EXPECT_EQ(SentHex(), (std::vector<std::string>{c.on, c.off}));
        EXPECT_EQ(piano, (std::vector<std::string>{"on 48", "off 48"}));
    }
    // From channel 5 at octave 60: the next note follows the new settings.
    SetUp();
    MIDI_CH = 4;
    octave = 60;
    Down('x');
    PlayNoteON("t");
    PlayNoteON("o");
    Down('x');  // still held: nothing new
    Up('x');
    Down('x');
    Up('x');
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"94 3E 64", "84 3E 64", "93 32 64", "83 32 64"}));
}

TEST_F(KeyEntryTest, ModifiersStopKeysButNeverARelease)
{
    KeyState::SetOptionOrCommand(true);
    PlayNoteON("z");
    PlayNoteON("p");
    PlayNoteON(" ");
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(octave, 48);
    KeyState::SetOptionOrCommand(false);
    Down('z');
    KeyState::SetOptionOrCommand(true);  // Command held as z comes up
    Up('z');
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"90 30 64", "80 30 64"}));
    KeyState::SetOptionOrCommand(false);
    // Upper case, digits and other keys play nothing.
    for (const char* key : {"Z", "1", "\r", "a", ""}) PlayNoteON(key);
    EXPECT_EQ(sent.messages.size(), 2u);
}

TEST_F(KeyEntryTest, NotesAbove127AreNotSent)
{
    octave = 120;
    Down('b');  // 127, the top note
    Up('b');
    for (char key : {'h', 'n', 'j', 'm'}) {
        Down(key);
        Up(key);
        EXPECT_EQ(notes[static_cast<unsigned char>(key)], 0);
    }
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"90 7F 64", "80 7F 64"}));
}

TEST_F(KeyEntryTest, SettingKeysMoveWithinTheirLimitsAndShowWhereTheyShould)
{
    const struct {
        char key;
        int channel, octave, velocity;  // before
        int channelAfter, octaveAfter, velocityAfter;
        const char* popUp;  // "" nothing shown
        bool statusLine;    // also on the main status line
    } cases[] = {
        {'t', 3, 48, 100, 2, 48, 100, "Playing Midi Chn: 3", true},
        {'t', 0, 48, 100, 0, 48, 100, "Playing Midi Chn: 1", true},  // at the limit: shown again
        {'y', 3, 48, 100, 4, 48, 100, "Play Chn: 5", false},
        {'y', 15, 48, 100, 15, 48, 100, "Play Chn: 16", false},
        {'o', 0, 48, 100, 0, 36, 100, "Octave 1", false},
        {'o', 0, 0, 100, 0, 0, 100, "", false},  // at the limit: nothing shown
        {'p', 0, 108, 100, 0, 120, 100, "Octave 8", false},
        {'p', 0, 120, 100, 0, 120, 100, "", false},
        {'p', 0, 0, 100, 0, 12, 100, "Octave -1", false},
        {'u', 0, 48, 100, 0, 48, 95, "Note Velocity: 95", false},
        {'u', 0, 48, 4, 0, 48, 4, "Note Velocity: 4", false},
        {'i', 0, 48, 120, 0, 48, 125, "Note Velocity: 125", false},
        {'i', 0, 48, 125, 0, 48, 125, "Note Velocity: 125", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.key) + " " + c.popUp);
        SetUp();
        MIDI_CH = c.channel;
        octave = c.octave;
        MIDIVolume = c.velocity;
        StatusLine::Set("before");
        PlayNoteON(std::string(1, c.key));
        EXPECT_EQ(MIDI_CH, c.channelAfter);
        EXPECT_EQ(octave, c.octaveAfter);
        EXPECT_EQ(MIDIVolume, c.velocityAfter);
        EXPECT_EQ(popUp, *c.popUp ? std::vector<std::string>{c.popUp} : std::vector<std::string>{});
        EXPECT_EQ(StatusLine::Text(), c.statusLine ? c.popUp : "before");
        EXPECT_TRUE(sent.messages.empty());
    }
    // Velocity down from 100 ends at 0, where a note still plays (at velocity 0).
    SetUp();
    for (int i = 0; i < 25; ++i) PlayNoteON("u");
    EXPECT_EQ(MIDIVolume, 0);
    Down('z');
    EXPECT_EQ(SentHex(), std::vector<std::string>{"90 30 00"});
}

TEST_F(KeyEntryTest, SequencerKeysAndSpace)
{
    PlayNoteON("q");
    EXPECT_TRUE(RUV_Midi_Module::Seq_State);
    PlayNoteON("q");
    EXPECT_FALSE(RUV_Midi_Module::Seq_State);
    PlayNoteON("w");
    EXPECT_EQ(SentHex(),
              (std::vector<std::string>{"F0 01 20 01 12 F7", "FA", "F0 01 20 01 12 F7", "FC", "F0 01 20 01 04 F7"}));
    // Space silences all 16 channels; a held note still ends when its key comes up.
    Down('z');
    sent.clear();
    PlayNoteON(" ");
    ASSERT_EQ(sent.messages.size(), 16u);
    EXPECT_EQ(Hex(sent.messages[0]), "B0 7B 00");
    EXPECT_EQ(Hex(sent.messages[15]), "BF 7B 00");
    EXPECT_EQ(notes['z'], 1);
    sent.clear();
    Up('z');
    EXPECT_EQ(SentHex(), std::vector<std::string>{"80 30 64"});
}

TEST_F(KeyEntryTest, ReleasingEveryNoteAtOnce)
{
    Down('z');
    Down('v');
    sent.clear();
    ReleaseAllNotes();
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"80 30 64", "80 35 64"}));
    // Before the V-Piano was ever opened nothing is drawn there.
    SetUp();
    VPiano_Win = 0;
    Down('z');
    Up('z');
    EXPECT_TRUE(piano.empty());
}

}  // namespace
