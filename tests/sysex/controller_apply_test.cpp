// Incoming controllers through the fixed map (shown only) and the user's map (sent as parameter changes).
#include "sysex/controller_apply.h"

#include "core/controller_map.h"
#include "midi/midi_state.h"
#include "params/tables_fixture.h"
#include "sysex_fixture.h"

namespace {

using namespace CNtMapModule;

class MapCCTest : public SysexTest::SysexTestBase
{
protected:
    static void SetUpTestSuite()
    {
        BuildParamTables();
        cc_map_module::SetCCMap();
    }
    void SetUp() override
    {
        SysexTestBase::SetUp();
        cc_map_module::ClearMap();
        Midi_Module::CCMapActive = true;
    }
    void TearDown() override
    {
        cc_map_module::ClearMap();
        Midi_Module::CCMapActive = false;
    }
    static void Row(int r, int controller, int channel, std::array<int, 4> targets, int on = 1)
    {
        CCMapNo[r] = controller;
        CCMapCh[r] = channel;
        for (int k = 0; k < 4; ++k) CCMapPar[k][r] = targets[k];
        CCMapOn[r] = on;
    }
    std::vector<std::string> SentHex() const
    {
        std::vector<std::string> out;
        for (const Bytes& m : sent.messages) out.push_back(Hex(m));
        return out;
    }
};

TEST_F(MapCCTest, MatchingRowsSendTheirTargetsInRowAndSlotOrder)
{
    Row(5, 7, 0, {1, 0, 0, 0});
    Row(9, 7, 0, {0, 25, 0, 0});
    Row(12, 7, 0, {0, 0, 0, 0});     // no targets: nothing
    Row(20, 7, 0, {4, 0, 0, 0}, 2);  // on flag from a file other than 1: inactive
    Row(21, 7, 1, {4, 0, 0, 0});     // another channel
    Row(22, 8, 0, {4, 0, 0, 0});     // another controller
    cc_map_module::MapCC(0, 7, 0x40, false);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 01 00 00 04 F7", "F0 01 20 01 01 18 00 04 F7"}));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][0], 64);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][24], 64);

    sent.clear();
    cc_map_module::MapCC(2, 7, 0x40, false);
    EXPECT_TRUE(sent.messages.empty());

    // Slots 1 and 3 of a row, the empty slots 0 and 2 skipped; all four slots of one row.
    cc_map_module::ClearMap();
    Row(0, 74, 3, {0, 1, 0, 4});
    Row(1, 74, 3, {5, 6, 7, 8});
    cc_map_module::MapCC(3, 74, 10, false);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 01 00 0A 00 F7", "F0 01 20 01 01 03 0A 00 F7",
                                                   "F0 01 20 01 01 04 0A 00 F7", "F0 01 20 01 01 05 0A 00 F7",
                                                   "F0 01 20 01 01 06 0A 00 F7", "F0 01 20 01 01 07 0A 00 F7"}));
}

TEST_F(MapCCTest, ControllerValuesAreScaledIntoEachTargetsRange)
{
    const struct {
        int target, value, expected;
    } cases[] = {
        {18, 127, 197},  {18, 64, 99},    // parameter 17, 0-198: single-precision factor, one short at the top
        {17, 127, 163},                   // parameter 16, 0-164
        {67, 0, 30},     {67, 127, 250},  // parameter 66, tempo 30-250
        {4, 120, 100},   {4, 50, 50},     // parameter 3, 0-100: taken as it comes, clamped
        {131, 127, 102}, {131, 60, 60},   // step 2 of sequence 1: capped at 102
        {151, 127, 101}, {151, 60, 60},   // step 7 of sequence 2: capped at 101
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("target " + std::to_string(c.target) + " value " + std::to_string(c.value));
        Row(0, 1, 0, {c.target, 0, 0, 0});
        sent.clear();
        cc_map_module::MapCC(0, 1, c.value, false);
        const int p = c.target - 1;
        EXPECT_EQ(p < 128 ? Q_Declar::PRG_PAR[0][p] : Q_Declar::SEQ_PAR[0][p - 128], c.expected);
        ASSERT_EQ(sent.messages.size(), 1u);
        const Bytes& m = sent.messages[0];
        EXPECT_EQ(U8(m, 4), p < 128 ? 0x01 : 0x08);
        EXPECT_EQ(U8(m, 5), p < 128 ? p : p - 128);
        EXPECT_EQ(U8(m, 6) + 16 * U8(m, 7), c.expected);
    }
}

TEST_F(MapCCTest, FixedMapShowsOnlyWhatTheSynthesizerAlsoGot)
{
    // Passed on to the synthesizer (the virtual input with pass-through): the editor shows what
    // the synthesizer makes of it, sending nothing, on any channel.
    cc_map_module::MapCC(5, 52, 127, true);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][16], 164);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_FALSE(Q_Declar::GONOT);
    // Beyond the parameter's range the editor holds its maximum (controller 20 reaches 127 of 0-120).
    cc_map_module::MapCC(0, 20, 127, true);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][0], 120);
    cc_map_module::MapCC(0, 54, 127, true);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][17], 198);
    EXPECT_TRUE(sent.messages.empty());

    // Not passed on (the controller keyboard while mapping): the synthesizer never heard it.
    cc_map_module::MapCC(0, 52, 10, false);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][16], 164);

    // A user row on a fixed-map controller: shown through the fixed map, then sent through the row.
    Row(0, 52, 0, {1, 0, 0, 0});
    cc_map_module::MapCC(0, 52, 64, true);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][16], 82);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"F0 01 20 01 01 00 00 04 F7"});
    EXPECT_FALSE(Q_Declar::GONOT);
    // After a dump from the synthesizer, shown under the dispatcher's guard, the rows still send.
    sent.clear();
    RUV_Midi_Module::MidiExclRec(SysexTest::GlobalDump({}));
    cc_map_module::MapCC(0, 52, 64, true);
    EXPECT_EQ(sent.messages.size(), 1u);
}

TEST_F(MapCCTest, NothingOfTheUserMapWhileMappingIsOffOrForTargetsBeyondTheMap)
{
    Row(0, 7, 0, {1, 0, 0, 0});
    Midi_Module::CCMapActive = false;
    cc_map_module::MapCC(0, 7, 64, false);
    EXPECT_TRUE(sent.messages.empty());
    // A target the map cannot hold (only set by hand here: files refuse it) is skipped.
    Midi_Module::CCMapActive = true;
    Row(0, 7, 0, {193, 255, 0, 2});
    cc_map_module::MapCC(0, 7, 64, false);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"F0 01 20 01 01 01 00 04 F7"});
    // Data bytes out of range never come from a port; they are refused whole.
    sent.clear();
    cc_map_module::MapCC(16, 7, 64, false);
    cc_map_module::MapCC(0, 7, 128, false);
    cc_map_module::MapCC(0, -1, 0, false);
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace
