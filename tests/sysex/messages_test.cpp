// The message set: every message the editor builds, byte for byte, the hexadecimal status
// text, the name rule and the dump requests.
#include "midi/recording_back_end.h"
#include "sysex/dump_requests.h"
#include "sysex/name_messages.h"
#include "sysex/sequencer_steps.h"
#include "sysex/slot_writes.h"
#include "sysex/sysex_messages.h"
#include "sysex_fixture.h"

namespace {

using namespace RUV_SysexMessage;
using SysexTest::SysexTestBase;

TEST(MessageSetTest, BuildsEveryShortMessageByteForByte)
{
    Q_Declar::ResetAll();  // the header is right even before start-up builds QHEAD
    const struct {
        const char* what;
        Bytes built;
        const char* expected;
    } cases[] = {
        {"program parameter 5 = 200", ParameterChange(ProgramParameter, 5, 200), "F0 01 20 01 01 05 08 0C F7"},
        {"step 35 = 101", ParameterChange(SequencerStep, 35, 101), "F0 01 20 01 08 23 05 06 F7"},
        {"tempo 120", ParameterChange(GlobalParameter, 4, 120), "F0 01 20 01 09 04 08 07 F7"},
        {"combo voice 2 parameter 13", ParameterChange(ComboParameter, 2 * 16 + 13, 16), "F0 01 20 01 2A 2D 00 01 F7"},
        {"value 0", ParameterChange(ProgramParameter, 0, 0), "F0 01 20 01 01 00 00 00 F7"},
        {"value 15", ParameterChange(ProgramParameter, 0, 15), "F0 01 20 01 01 00 0F 00 F7"},
        {"value 255", ParameterChange(ProgramParameter, 0, 255), "F0 01 20 01 01 00 0F 0F F7"},
        {"voice select 2", VoiceSelectMessage(2), "F0 01 20 01 51 02 F7"},
        {"program mode", ModeMessage(0), "F0 01 20 01 30 F7"},
        {"combo mode", ModeMessage(1), "F0 01 20 01 31 F7"},
        {"sequencer reset", SequencerResetMessage(), "F0 01 20 01 04 F7"},
        {"sequencer start/stop", SequencerStartStopMessage(), "F0 01 20 01 12 F7"},
        {"device inquiry", DeviceInquiry(), "F0 7E 7F 06 01 F7"},
        {"request 5 (2,127)", Request(5, 2, 127), "F0 01 20 01 05 02 7F F7"},
        {"request 6", Request(6, 9, 9), "F0 01 20 01 06 F7"},
        {"request 11 (0,96)", Request(11, 0, 96), "F0 01 20 01 0B 60 F7"},
        {"request 14", Request(14, 9, 9), "F0 01 20 01 0E F7"},
        {"request 16 (1,9)", Request(16, 1, 9), "F0 01 20 01 10 01 09 F7"},
        {"request 33 (1,5)", Request(33, 1, 5), "F0 01 20 01 21 01 05 F7"},
        {"name BASS B011", NameMessage(1, 10, RUV_Midi_Module::SendableName("BASS")),
         "F0 01 20 01 11 01 0A 42 41 53 53 20 20 20 20 20 20 20 20 20 20 20 20 F7"},
    };
    for (const auto& c : cases) EXPECT_EQ(Hex(c.built), c.expected) << c.what;
    for (int type : {0, 7, 15, 32, 34}) EXPECT_EQ(Request(type, 1, 1), "") << type;
}

TEST(MessageSetTest, DumpsHaveTheirLengthsAndHeaders)
{
    const Bytes program = RUV_Zip::PackData(SysexTest::Pattern(192, 1));
    const Bytes combo = RUV_Zip::PackData(SysexTest::Pattern(80, 2));
    const Bytes wave = RUV_Zip::PackData(SysexTest::Pattern(256, 3));
    const struct {
        Bytes built;
        std::size_t length;
        const char* start;
    } cases[] = {
        {ProgramDumpMessage(2, 5, program), 228, "F0 01 20 01 02 02 05"},
        {EditBufferDumpMessage(program), 226, "F0 01 20 01 03"},
        {WaveDumpMessage(100, wave), 300, "F0 01 20 01 0A 64"},
        {ComboDumpMessage(1, 127, combo), 100, "F0 01 20 01 22 01 7F"},
        {ComboEditBufferDumpMessage(combo), 98, "F0 01 20 01 37"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.built.size(), c.length) << c.start;
        const std::string start = c.start;
        EXPECT_EQ(Hex(c.built.substr(0, (start.size() + 1) / 3)), start);
        EXPECT_EQ(U8(c.built, c.length - 1), 0xF7);
    }
}

TEST(MessageSetTest, StatusTextIsHexWithoutLeadingZeros)
{
    EXPECT_EQ(MIDISYS::Display_Excl(FromHex("F0 01 20 01 01 05 08 0C F7")), "F0 1 20 1 1 5 8 C F7");
    EXPECT_EQ(MIDISYS::Display_Excl(FromHex("F0 01 20 01 02 00 05")), "F0 1 20 1 2 0 5");
    EXPECT_EQ(MIDISYS::Display_Excl(""), "");
}

TEST(NameRuleTest, FitsToSixteenBytesKeepingTheRightHandEnd)
{
    EXPECT_EQ(RUV_Midi_Module::Format_Name(""), Bytes(16, ' '));
    EXPECT_EQ(RUV_Midi_Module::Format_Name("BASS"), "BASS            ");
    EXPECT_EQ(RUV_Midi_Module::Format_Name("EXACTLY16 BYTES!"), "EXACTLY16 BYTES!");
    EXPECT_EQ(RUV_Midi_Module::Format_Name("XEXACTLY16 BYTES!"), "EXACTLY16 BYTES!");
    EXPECT_EQ(RUV_Midi_Module::Format_Name("A VERY LONG PROGRAM NAME"), "ONG PROGRAM NAME");
    // Stored names keep every byte; only what is sent is made 7-bit printable.
    EXPECT_EQ(RUV_Midi_Module::Format_Name("Caf\xE9"), Bytes("Caf\xE9") + Bytes(12, ' '));
    EXPECT_EQ(RUV_Midi_Module::SendableName(Bytes("Caf\xE9\x7F\x01\xF7x")), "Caf    x        ");
}

class RequestTest : public SysexTestBase
{
};

TEST_F(RequestTest, SendsAndShowsEachRequestWhateverTheGuard)
{
    Q_Declar::GONOT = true;
    RUV_Midi_Module::Dump_Reqest(5, 2, 127);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0]), "F0 01 20 01 05 02 7F F7");
    EXPECT_TRUE(sent.copies[0]);
    EXPECT_EQ(StatusLine::Text(), "F0 1 20 1 5 2 7F F7");
}

TEST_F(RequestTest, UnlistedTypesSendNothingAndTypeZeroSelectsOnlyExistingSlots)
{
    StatusLine::Set("old");
    RUV_Midi_Module::Dump_Reqest(7, 1, 1);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(StatusLine::Text(), "");

    RUV_Midi_Module::Dump_Reqest(0, 2, 40);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);
    EXPECT_EQ(Q_Declar::Cur_SPr, 40);
    RUV_Midi_Module::Dump_Reqest(0, 7, 200);
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);
    EXPECT_EQ(Q_Declar::Cur_SPr, 40);
}

TEST_F(RequestTest, NameWriteRenamesTheSlotAndSendsOnlySendableBytes)
{
    const DeliveringBackEnd synthesizer;  // the name reaches it: the editor's slot takes it
    SlotWrites::ProgramName("Sq\xFCre Lead", 1, 10, "Rename");
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].size(), 24u);
    EXPECT_EQ(sent.messages[0].substr(7, 16), "Sq re Lead      ");
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][10]->Name, Bytes("Sq\xFCre Lead      "));
    EXPECT_EQ(StatusLine::Text(), "");  // the name write leaves the status line alone

    sent.clear();
    RUV_Midi_Module::Send_Write_Name("X", 4, 0);
    SlotWrites::ProgramName("X", 0, 128, "Rename");
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(RequestTest, SequencerResetRestartsThePositionAndIgnoresTheGuard)
{
    Midi_Rovovez_Module::songpos = 77;
    Q_Declar::GONOT = true;
    RUV_Midi_Module::SEQ_COM_reset();
    EXPECT_EQ(Midi_Rovovez_Module::songpos, 0);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0]), "F0 01 20 01 04 F7");
}

}  // namespace
