// The incoming dispatcher: routing by command, the status line, the echo guard, the
// identity reply, and malformed input that must leave the editor's state in range.
#include "midi/midi_setup_reach.h"
#include "params/param_tables.h"
#include "sysex/global_codec.h"
#include "sysex/parameter_entries.h"
#include "sysex/sysex_messages.h"
#include "sysex_fixture.h"

namespace {

using RUV_Midi_Module::MidiExclRec;

class DispatcherTest : public SysexTest::SysexTestBase
{
};

Bytes Identity(int device, int family, const char* versions)
{
    return MakeBytes({0xF0, 0x7E, device, 0x06, 0x02, 0x01, family, 0x00, 0x01, 0x00}) + FromHex(versions) +
           ByteOf(0xF7);
}

TEST_F(DispatcherTest, IdentityReplyShowsModelAndVersions)
{
    const struct {
        int family;
        const char* versions;
        const char* status;
        const char* label;
    } cases[] = {
        {0x22, "12 34 56 78", "ON-LINE ROVOVEZ",
         " RUV - Rovovez Rom Software Version : MAIN 1.2 / VOICE 3.4 / DSP 8.5"},
        {0x20, "2C 02 10 00", "ON-LINE ROVOVEZ",
         " RUV - Rovovez Rom Software Version : MAIN 2.12 / VOICE 0.2 / DSP 0.1"},
        {0x21, "12 34 56 78", "ON-LINE POLY",
         " RUV - Zivi-Rovovez Rom Software Version : MAIN 2.1 / VOICE 4.3 / DSP 8.5"},
        {0x21, "31 02 10 00", "ON-LINE POLY",
         " RUV - Zivi-Rovovez Rom Software Version : MAIN 1.3 / VOICE 2.0 / DSP 0.1"},
        {0x30, "12 34 56 78", "before", "Connected - Device Unknown"},
    };
    for (const auto& c : cases) {
        StatusLine::Set("before");
        MidiExclRec(Identity(0x00, c.family, c.versions));
        EXPECT_EQ(StatusLine::Text(), c.status);
        EXPECT_EQ(MidiSetupReach::Status(), c.label);  // the MIDI Setup window's label
        EXPECT_FALSE(Q_Declar::GONOT);
    }
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(DispatcherTest, ShortIdentityReplyIsShownAsUnknown)
{
    MidiSetupReach::SetStatus("Not Connected");
    for (const char* reply : {"F0 7E 00 06 02 01 22 00 F7", "F0 7E 7F 06 02"}) {
        MidiExclRec(FromHex(reply));
        EXPECT_EQ(StatusLine::Text(), " SYSEX SIZE: " + std::to_string(FromHex(reply).size()));
        EXPECT_EQ(MidiSetupReach::Status(), "Not Connected");
    }
}

TEST_F(DispatcherTest, IdentityReplyFromDevice20IsAlsoDispatchedAsACommand)
{
    const Bytes reply = Identity(0x20, 0x22, "12 34 56 78");
    MidiExclRec(reply);
    EXPECT_EQ(MidiSetupReach::Status().substr(0, 29), " RUV - Rovovez Rom Software V");
    // Command byte 02 of a 15-byte message: a program dump of the wrong length, still shown.
    EXPECT_EQ(StatusLine::Text(), MIDISYS::Display_Excl(reply.substr(0, 10)));
}

TEST_F(DispatcherTest, RoutesModeAndVoiceMessagesWithoutSendingAnything)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    MidiExclRec(FromHex("F0 01 20 01 31 F7"));
    EXPECT_EQ(Q_Declar::CUR_MODE, 1);
    MidiExclRec(FromHex("F0 01 20 01 30 F7"));
    EXPECT_EQ(Q_Declar::CUR_MODE, 0);
    MidiExclRec(FromHex("F0 01 20 01 51 02 F7"));
    EXPECT_EQ(Q_Declar::CUR_MODE, 1);
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 2);
    Q_Declar::CUR_MODE = 0;
    MidiExclRec(FromHex("F0 01 20 01 51 05 F7"));
    EXPECT_EQ(Q_Declar::CUR_MODE, 1);
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 2);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(Q_Declar::GONOT);
}

TEST_F(DispatcherTest, TheMonoModelKeepsProgramModeAndItsOneVoice)
{
    // One voice and one program edit window: mode and voice messages change nothing.
    Q_Declar::ROVOVEZ_TYPE = 10;
    for (const char* message : {"F0 01 20 01 31 F7", "F0 01 20 01 51 02 F7", "F0 01 20 01 30 F7"}) {
        StatusLine::Set("");
        MidiExclRec(FromHex(message));
        EXPECT_EQ(Q_Declar::CUR_MODE, 0) << message;
        EXPECT_EQ(Q_Declar::CUR_CHANNEL, 0) << message;
        EXPECT_EQ(StatusLine::Text(), " SYSEX SIZE: " + std::to_string(FromHex(message).size())) << message;
    }
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(DispatcherTest, ShowsDumpsUnknownCommandsAndLeavesParameterChangesToTheQueue)
{
    const Bytes dump = FromHex("F0 01 20 01 02 00 05") + RUV_Zip::PackData(SysexTest::Pattern(192, 3)) + ByteOf(0xF7);
    MidiExclRec(dump);
    // The handler's name request was shown first; the received dump overwrites it.
    EXPECT_EQ(StatusLine::Text(), MIDISYS::Display_Excl(dump.substr(0, 10)));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][5], U8(SysexTest::Pattern(192, 3), 5));

    MidiExclRec(dump.substr(0, 226) + ByteOf(0x00) + ByteOf(0xF7));  // 228 bytes with 2 extra: wrong length
    MidiExclRec(FromHex("F0 01 20 01 12 F7"));
    EXPECT_EQ(StatusLine::Text(), " SYSEX SIZE: 6");

    StatusLine::Set("kept");
    for (const char* change : {"F0 01 20 01 01 05 03 00 F7", "F0 01 20 01 08 00 01 00 F7", "F0 01 20 01 09 04 08 07 F7",
                               "F0 01 20 01 2A 25 03 02 F7"})
        MidiExclRec(FromHex(change));
    EXPECT_EQ(StatusLine::Text(), "kept");

    // Other families and devices are ignored as a whole.
    MidiExclRec(FromHex("F0 01 21 01 31 F7"));
    EXPECT_EQ(Q_Declar::CUR_MODE, 0);
    EXPECT_EQ(StatusLine::Text(), "kept");
    EXPECT_FALSE(Q_Declar::GONOT);
}

TEST_F(DispatcherTest, GuardIsClearAfterEveryMessageSoLaterEditsAreSent)
{
    Q_Declar::SP_Max[5] = 100;
    MidiExclRec(FromHex("F0 01 20 01 02 00 05") + RUV_Zip::PackData(SysexTest::Pattern(192, 3)) + ByteOf(0xF7));
    EXPECT_FALSE(Q_Declar::GONOT);
    sent.clear();
    RUV_Prog_Module::PRG_Parameter(5, 9);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0]), "F0 01 20 01 01 05 09 00 F7");
}

TEST_F(DispatcherTest, ADispatchInsideAGuardedFillLeavesTheOuterGuardSet)
{
    // A window filling its controls under the guard may hand a message to the dispatcher
    // (a replayed file, a drained queue); when it returns, the fill is still guarded.
    Q_Declar::ROVOVEZ_TYPE = 11;
    const Bytes messages[] = {
        FromHex("F0 01 20 01 02 00 05") + RUV_Zip::PackData(SysexTest::Pattern(192, 3)) + ByteOf(0xF7),
        FromHex("F0 01 20 01 31 F7"),     // combo mode
        FromHex("F0 01 20 01 51 02 F7"),  // voice select
        FromHex("F0 01 20 01 12 F7"),     // unknown command
        FromHex("F0 7E 7F 06 01 F7"),     // not the synthesizer's format
    };
    for (const Bytes& m : messages) {
        Q_Declar::GONOT = true;
        MidiExclRec(m);
        EXPECT_TRUE(Q_Declar::GONOT) << Hex(m);
        Q_Declar::GONOT = false;
        MidiExclRec(m);
        EXPECT_FALSE(Q_Declar::GONOT) << Hex(m);
    }
}

TEST_F(DispatcherTest, AProgramFromOutsideEntersTheEditBufferWithinRangeAndIsStoredAsItCame)
{
    QLoadStr::LoadStrings();
    RUV_Labels_Module::LoadQMicroPar();
    Bytes data = SysexTest::Pattern(192, 3);  // values below 100
    const struct {
        int index, raw, loaded;
    } cases[] = {
        {30, 0xFF, 6},     // a parameter with maximum 6
        {66, 10, 30},      // the tempo starts at 30
        {66 + 1, 99, 12},  // clock divide
        {128, 0xC8, 102},  // sequence 1, step 1: off is the highest
        {150, 0x70, 101},  // sequence 2: reset is the highest
    };
    for (const auto& c : cases) data[c.index] = static_cast<char>(c.raw);
    // The name the editor asks for after the program reaches the synthesizer, which answers it.
    PortTakingAll port;
    MidiExclRec(FromHex("F0 01 20 01 02 00 05") + RUV_Zip::PackData(data) + ByteOf(0xF7));
    // The slot takes it with its name.
    MidiExclRec(FromHex("F0 01 20 01 11 00 05") + Bytes("FROM OUTSIDE    ") + ByteOf(0xF7));
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][5]->Data, data);
    for (const auto& c : cases) {
        const int loaded = c.index < 128 ? Q_Declar::PRG_PAR[0][c.index] : Q_Declar::SEQ_PAR[0][c.index - 128];
        EXPECT_EQ(loaded, c.loaded) << c.index;
    }
    EXPECT_EQ(Q_Declar::PRG_PAR[0][1], U8(data, 1));
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][63], U8(data, 191));
}

TEST_F(DispatcherTest, MalformedMessagesLeaveTheStateInRange)
{
    const Bytes program = RUV_Zip::PackData(SysexTest::Pattern(192, 8));
    const Bytes nibbles = FromHex(
        "05 00 02 00 00 00 00 01 08 07 00 00 00 00 00 00 "
        "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    ASSERT_EQ(nibbles.size(), 32u);
    Bytes badNibble = nibbles;
    badNibble[9] = 0x10;
    const struct {
        const char* what;
        Bytes message;
    } cases[] = {
        {"empty", ""},
        {"F0 F7", FromHex("F0 F7")},
        {"header only", FromHex("F0 01 20 01")},
        {"command without end", FromHex("F0 01 20 01 02")},
        {"short parameter change", FromHex("F0 01 20 01 01 05 F7")},
        {"short voice select", FromHex("F0 01 20 01 51 F7")},
        {"short identity", FromHex("F0 7E 20 06 02 F7")},
        {"program dump bank 7", FromHex("F0 01 20 01 02 07 00") + program + ByteOf(0xF7)},
        {"program dump number 200", FromHex("F0 01 20 01 02 00 C8") + program + ByteOf(0xF7)},
        {"name bank 7", FromHex("F0 01 20 01 11 07 00") + Bytes(16, 'A') + ByteOf(0xF7)},
        {"name number 128", FromHex("F0 01 20 01 11 00 80") + Bytes(16, 'A') + ByteOf(0xF7)},
        {"wave number 200", FromHex("F0 01 20 01 0A C8") + RUV_Zip::PackData(Bytes(256, 1)) + ByteOf(0xF7)},
        {"combo bank 3", FromHex("F0 01 20 01 22 03 00") + RUV_Zip::PackData(Bytes(80, 1)) + ByteOf(0xF7)},
        {"global dump short", FromHex("F0 01 20 01 0F") + nibbles.substr(0, 30) + ByteOf(0xF7)},
        {"global dump long", FromHex("F0 01 20 01 0F") + nibbles + ByteOf(0) + ByteOf(0xF7)},
        {"global dump nibble 10", FromHex("F0 01 20 01 0F") + badNibble + ByteOf(0xF7)},
        {"values above 127", FromHex("F0 01 20 01 02 FF FF") + Bytes(220, '\xFF') + ByteOf(0xF7)},
    };
    Q_Declar::MAIN_PAR[0] = 3;
    for (const auto& c : cases) {
        StatusLine::Set("");
        MidiExclRec(c.message);
        EXPECT_FALSE(Q_Declar::GONOT) << c.what;
        EXPECT_TRUE(Q_Declar::Cur_SBn >= 0 && Q_Declar::Cur_SBn <= 3) << c.what;
        EXPECT_TRUE(Q_Declar::Cur_SPr >= 0 && Q_Declar::Cur_SPr <= 127) << c.what;
        EXPECT_TRUE(Q_Declar::CUR_CHANNEL >= 0 && Q_Declar::CUR_CHANNEL <= 3) << c.what;
        EXPECT_EQ(Q_Declar::MAIN_PAR[0], 3) << c.what;
        // Whatever reached the dispatch is reported: unknown, refused or received.
        if (c.message.size() >= 3 && U8(c.message, 2) == 0x20) {
            EXPECT_NE(StatusLine::Text(), "") << c.what;
        }
    }
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p) ASSERT_EQ(Q_Declar::RVZ_PROG[b][p]->Name, "OLD");
    EXPECT_EQ(Q_Declar::RVZ_WAV[72], "");
    // The same nibbles in a complete dump are taken.
    MidiExclRec(FromHex("F0 01 20 01 0F") + nibbles + ByteOf(0xF7));
    EXPECT_EQ(Q_Declar::MAIN_PAR[0], 5);
}

}  // namespace
