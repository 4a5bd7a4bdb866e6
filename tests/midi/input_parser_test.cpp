// The synthesizer input parser: SysEx assembly across packets, clock display, notes, selection and thru.
#include "midi_test_support.h"

namespace {

class ParserTest : public MidiTest
{
protected:
    void SetUp() override
    {
        MidiTest::SetUp();
        Midi_Rovovez_Module::DispatchObserver = [this](const Bytes& m) { dispatched.push_back(Hex(m)); };
    }
    void Feed(const std::vector<std::string>& packets)
    {
        for (const auto& p : packets) Midi_Rovovez_Module::SysexFilter(FromHex(p));
    }
    std::vector<std::string> dispatched;
};

TEST_F(ParserTest, SysexAssembledAcrossPackets)
{
    struct Case {
        const char* name;
        std::vector<std::string> packets;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"three fragments", {"F0 01 20 01", "01 05 03", "00 F7"}, {"F0 01 20 01 01 05 03 00 F7"}},
        {"clocks between fragments", {"F0 01 20", "F8", "01 01 05", "F8", "03 00 F7"}, {"F0 01 20 01 01 05 03 00 F7"}},
        {"unfinished message dropped by the next F0",
         {"F0 01 20 01 02 00", "F0 01 20 01 30 F7"},
         {"F0 01 20 01 30 F7"}},
        {"continuation before any F0", {"01 02 F7", "F0 7E 00 06 02 F7"}, {"F0 7E 00 06 02 F7"}},
        {"whole messages back to back",
         {"F0 01 20 01 31 F7", "F0 01 20 01 30 F7"},
         {"F0 01 20 01 31 F7", "F0 01 20 01 30 F7"}},
        // A finished message is never joined to what follows and dispatched again.
        {"data after a finished message", {"F0 01 20 01 31 F7", "05 06 F7"}, {"F0 01 20 01 31 F7"}},
        {"shortest block", {"F0 F7"}, {"F0 F7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dispatched.clear();
        Midi_Rovovez_Module::ResetParser();
        Feed(c.packets);
        EXPECT_EQ(dispatched, c.expected);
        EXPECT_TRUE(Midi_Rovovez_Module::midimex().empty());
    }
}

TEST_F(ParserTest, OverlongSysexIsDroppedWithANoteAndTheNextMessageStillArrives)
{
    Bytes start = FromHex("F0 01 20 01 02");
    Midi_Rovovez_Module::SysexFilter(start);
    const Bytes chunk(1000, '\x11');
    for (int i = 0; i < 12; ++i) Midi_Rovovez_Module::SysexFilter(chunk);
    Midi_Rovovez_Module::SysexFilter(FromHex("11 F7"));
    EXPECT_TRUE(dispatched.empty());
    EXPECT_LE(Midi_Rovovez_Module::midimex().size(), Midi_Rovovez_Module::kMaxSysex);
    EXPECT_NE(QMQ_Status().find("SYSEX DROPPED"), std::string::npos);

    Feed({"F0 01 20 01 31 F7"});
    EXPECT_EQ(dispatched, std::vector<std::string>{"F0 01 20 01 31 F7"});
}

TEST_F(ParserTest, LargestSynthMessageStillPasses)
{
    Bytes wave = FromHex("F0 01 20 01 0A 60") + Bytes(293, '\x01') + FromHex("F7");
    ASSERT_EQ(wave.size(), 300u);
    Midi_Rovovez_Module::SysexFilter(wave.substr(0, 100));
    Midi_Rovovez_Module::SysexFilter(wave.substr(100));
    ASSERT_EQ(dispatched.size(), 1u);
    EXPECT_EQ(FromHex(dispatched[0]), wave);
}

TEST_F(ParserTest, ClockDrivesThePositionMarker)
{
    std::vector<int> shown;
    MidiInputTargets::Installed().SeqRunner = [&](int step) { shown.push_back(step); };
    Q_Declar::Win_SeqF = 1;
    Q_Declar::ClockDiv.fill(8);
    Q_Declar::ClockCount.fill(8);
    Q_Declar::ClockDiv[0] = 48;
    Q_Declar::ClockCount[0] = 768;
    Q_Declar::ClockDiv[7] = 6;
    Q_Declar::ClockCount[7] = 96;

    // Divide setting 0, no early reset: 16 steps of 48 clocks, then the count wraps.
    Q_Declar::PRG_PAR[0][67] = 0;
    Q_Declar::ClockRes = 17;
    for (int i = 0; i < 769; ++i) Midi_Rovovez_Module::SysexFilter(FromHex("F8"));
    ASSERT_EQ(shown.size(), 769u);
    EXPECT_EQ(shown[0], 0);
    EXPECT_EQ(shown[47], 0);
    EXPECT_EQ(shown[48], 1);
    EXPECT_EQ(shown[767], 15);
    EXPECT_EQ(shown[768], 0);

    // Early reset at step 4 with 6 clocks a step: step 4 shows for one clock.
    shown.clear();
    Midi_Rovovez_Module::songpos = 0;
    Q_Declar::PRG_PAR[0][67] = 7;
    Q_Declar::ClockRes = 4;
    for (int i = 0; i < 26; ++i) Midi_Rovovez_Module::SysexFilter(FromHex("F8"));
    EXPECT_EQ(shown[23], 3);
    EXPECT_EQ(shown[24], 4);
    EXPECT_EQ(shown[25], 0);

    // Continue restarts the display; Start changes nothing.
    for (int i = 0; i < 13; ++i) Midi_Rovovez_Module::SysexFilter(FromHex("F8"));
    Midi_Rovovez_Module::SysexFilter(FromHex("FA"));
    shown.clear();
    Midi_Rovovez_Module::SysexFilter(FromHex("F8"));
    EXPECT_EQ(shown, std::vector<int>{2});
    Midi_Rovovez_Module::SysexFilter(FromHex("FB"));
    shown.clear();
    Midi_Rovovez_Module::SysexFilter(FromHex("F8"));
    EXPECT_EQ(shown, std::vector<int>{0});

    // A divide setting outside the tables stops the clock's handling without advancing.
    Q_Declar::PRG_PAR[0][67] = 300;
    const int before = Midi_Rovovez_Module::songpos;
    Midi_Rovovez_Module::SysexFilter(FromHex("F8"));
    EXPECT_EQ(Midi_Rovovez_Module::songpos, before);
}

TEST_F(ParserTest, NotesReachStepEntryAndPianoOnItsChannel)
{
    std::vector<std::string> events;
    auto& t = MidiInputTargets::Installed();
    t.SeqEditKey = [&](int n) { events.push_back("step " + std::to_string(n)); };
    t.PianoNoteOn = [&](int n) { events.push_back("on " + std::to_string(n)); };
    t.PianoNoteOff = [&](int n) { events.push_back("off " + std::to_string(n)); };
    ZZZZZ::SeqEdit_Win = true;
    Key_Piano_Module::VPiano_Win = 1;
    Key_Piano_Module::MIDI_CH = 2;

    Feed({"92 3C 64", "93 3D 64", "82 3C 40", "92 3E 00", "90", "80"});
    EXPECT_EQ(events, (std::vector<std::string>{"step 60", "on 60", "step 61", "off 60", "off 62"}));

    // With the V-Piano never opened, nothing is shown.
    events.clear();
    Key_Piano_Module::VPiano_Win = 0;
    ZZZZZ::SeqEdit_Win = false;
    Feed({"92 3C 64", "82 3C 40"});
    EXPECT_TRUE(events.empty());
}

TEST_F(ParserTest, ProgramChangeAndBankSelectMoveTheSelection)
{
    Q_Declar::Cur_SBn = 1;
    Feed({"C0 05"});
    EXPECT_EQ(Q_Declar::Cur_SBn, 1);
    EXPECT_EQ(Q_Declar::Cur_SPr, 5);
    Feed({"B3 20 02"});
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);
    EXPECT_EQ(Q_Declar::Cur_SPr, 5);
    // Banks the editor does not have, other controllers and truncated packets change nothing.
    Feed({"B0 20 09", "B0 07 01", "B0 20", "C0", "B0"});
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);
    EXPECT_EQ(Q_Declar::Cur_SPr, 5);

    Q_Declar::CUR_MODE = 1;
    Q_Declar::Cur_CBn = 2;
    Feed({"C4 11", "B0 20 03"});
    EXPECT_EQ(Q_Declar::Cur_CBn, 2);
    EXPECT_EQ(Q_Declar::Cur_CPr, 0x11);
    Feed({"B0 20 01"});
    EXPECT_EQ(Q_Declar::Cur_CBn, 1);
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);  // program selection untouched in combo mode
}

TEST_F(ParserTest, ThruGoesToTheVirtualOutputOnlyAndNeverBackToTheSynth)
{
    SentLog sent;
    VirtualLog virt;
    struct Case {
        const char* packet;
        bool midiIn, clock, cc;
        const char* copied;  // empty: not copied
    };
    const Case cases[] = {
        {"F8", true, true, false, "F8"},
        {"FB", true, true, false, "FB"},
        {"FC", true, true, false, "FC"},
        {"FA", true, true, true, ""},  // Start is not passed on
        {"F8", false, true, true, ""},
        {"F8", true, false, true, ""},
        {"B0 07 64", true, false, true, "B0 07 64"},
        {"C0 05", true, false, true, "C0 05"},
        {"C0 05", true, true, false, ""},
        {"90 3C 64", true, true, true, ""},  // notes never
        {"E0 00 40", true, true, true, ""},  // pitch bend is ignored
        {"FE", true, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packet);
        virt.messages.clear();
        Midi_Module::VFO_MidiINOn = c.midiIn;
        Midi_Module::VFO_ClockOn = c.clock;
        Midi_Module::VFO_CCOn = c.cc;
        Midi_Rovovez_Module::SysexFilter(FromHex(c.packet));
        if (*c.copied)
            EXPECT_EQ(virt.messages, std::vector<Bytes>{FromHex(c.copied)});
        else
            EXPECT_TRUE(virt.messages.empty());
    }
    EXPECT_TRUE(sent.messages.empty());

    // The back end without virtual ports has nowhere to copy to.
    MidiBackEnds::Use(Midi_PC_Module::BackEnd());
    virt.messages.clear();
    Midi_Rovovez_Module::SysexFilter(FromHex("F8"));
    EXPECT_TRUE(virt.messages.empty());
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
