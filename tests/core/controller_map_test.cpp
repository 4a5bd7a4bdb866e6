// The user's controller map in its file (896 bytes, 7 per row) and the synthesizer's fixed map.
#include "core/controller_map.h"

#include <gtest/gtest.h>

#include "core/controller_map_file.h"
#include "core/global_state.h"
#include "support/test_env.h"
#include "support/user_answers.h"

namespace {

using namespace CNtMapModule;

class MapFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestEnv::ClearFolders();
        cc_map_module::ClearMap();
    }
    void TearDown() override { cc_map_module::ClearMap(); }
    std::string Path(const std::string& name) { return TestEnv::SettingsDir() + "/" + name; }

    // A map whose every field differs from row to row, with the odd values a foreign file can hold.
    static void FillVaried()
    {
        for (int r = 0; r < 128; ++r) {
            CCMapNo[r] = (r * 7) % 128;
            CCMapCh[r] = r % 16;
            for (int t = 0; t < 4; ++t) CCMapPar[t][r] = (r * 3 + t * 50) % 193;
            CCMapOn[r] = r % 3;  // 0 off, 1 on, 2 inactive all the same
        }
        CCMapNo[100] = 200;  // names no controller: kept, never matches
        CCMapCh[101] = 20;
    }
    struct Snapshot {
        std::array<int, 128> no, ch, on;
        std::array<std::array<int, 128>, 4> par;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot Take() { return {CCMapNo, CCMapCh, CCMapOn, CCMapPar}; }
};

TEST_F(MapFileTest, ImageHoldsEachRowAsSevenBytesInRowOrder)
{
    EXPECT_EQ(cc_map_module::MapImage(), Bytes(896, '\0'));  // the empty map
    // Controller 7 on channel 1 to parameters 0 and 24, active, in row 5.
    CCMapNo[5] = 7;
    CCMapPar[0][5] = 1;
    CCMapPar[1][5] = 25;
    CCMapOn[5] = 1;
    CCMapCh[127] = 15;
    const Bytes image = cc_map_module::MapImage();
    ASSERT_EQ(image.size(), 896u);
    EXPECT_EQ(Hex(image.substr(35, 7)), "07 00 01 19 00 00 01");
    EXPECT_EQ(U8(image, 127 * 7 + 1), 15);
    EXPECT_EQ(image.substr(0, 35), Bytes(35, '\0'));
}

TEST_F(MapFileTest, SavedMapLoadsBackRowForRow)
{
    FillVaried();
    const Snapshot saved = Take();
    ASSERT_TRUE(cc_map_module::SaveCnt(Path("mine._cc")));
    EXPECT_TRUE(Q_Declar::BULL);
    EXPECT_EQ(TestEnv::ReadFile(Path("mine._cc")).size(), 896u);
    cc_map_module::ClearMap();
    ASSERT_TRUE(cc_map_module::LoadCnt(Path("mine._cc")));
    EXPECT_TRUE(Take() == saved);

    // The empty map written and read back is the empty map again.
    cc_map_module::ClearMap();
    ASSERT_TRUE(cc_map_module::SaveCnt(Path("empty._cc")));
    FillVaried();
    ASSERT_TRUE(cc_map_module::LoadCnt(Path("empty._cc")));
    EXPECT_EQ(cc_map_module::MapImage(), Bytes(896, '\0'));
}

TEST_F(MapFileTest, FilesThatAreNoMapLeaveTheMapAsItWas)
{
    FillVaried();
    const Snapshot before = Take();
    const Bytes good = cc_map_module::MapImage();
    Bytes target193 = good;
    target193[9 * 7 + 4] = static_cast<char>(193);  // a name character, no target
    Bytes target255 = good;
    target255[127 * 7 + 5] = static_cast<char>(255);
    const struct {
        const char* what;
        Bytes content;
    } cases[] = {{"895 bytes", good.substr(0, 895)},
                 {"897 bytes", good + ByteOf(0)},
                 {"empty", Bytes()},
                 {"target 193", target193},
                 {"target 255", target255}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestEnv::WriteFile(Path("bad._cc"), c.content);
        EXPECT_FALSE(cc_map_module::LoadCnt(Path("bad._cc")));
        EXPECT_FALSE(cc_map_module::LoadCntData(c.content));
        EXPECT_TRUE(Take() == before);
    }
    EXPECT_FALSE(cc_map_module::LoadCnt(Path("missing._cc")));
    EXPECT_TRUE(Take() == before);
}

TEST_F(MapFileTest, AFailedSaveIsReportedAndKeepsTheFileThere)
{
    FillVaried();
    ASSERT_TRUE(cc_map_module::SaveCnt(Path("defult._cc")));
    const Bytes kept = TestEnv::ReadFile(Path("defult._cc"));
    cc_map_module::ClearMap();
    NoticeLog told;
    // A path below a file can never be written.
    EXPECT_FALSE(cc_map_module::SaveCnt(Path("defult._cc") + "/inside"));
    EXPECT_FALSE(Q_Declar::BULL);
    EXPECT_EQ(told.texts.size(), 1u);
    EXPECT_EQ(TestEnv::ReadFile(Path("defult._cc")), kept);
}

TEST(DefaultMapTest, NamedByTheModel)
{
    EXPECT_EQ(cc_map_module::DefaultMapName(10), "defult._cc");
    EXPECT_EQ(cc_map_module::DefaultMapName(11), "defultp._cc");
    EXPECT_EQ(cc_map_module::DefaultMapName(0), "");
    EXPECT_EQ(cc_map_module::DefaultMapName(12), "");
}

TEST(FixedMapTest, ControllersAndConversionsAsTheSynthesizerAnswers)
{
    cc_map_module::SetCCMap();
    using cc_map_module::MapCCPar;
    using cc_map_module::RealCCVal;
    EXPECT_EQ(MapCCPar[74], -1);
    EXPECT_EQ(MapCCPar[52], 16);
    EXPECT_EQ(MapCCPar[62], 60);
    EXPECT_EQ(MapCCPar[109], 38);
    EXPECT_EQ(std::count_if(MapCCPar.begin(), MapCCPar.end(), [](int p) { return p >= 0; }), 43);
    const struct {
        int controller, value, expected;
    } cases[] = {
        // scale 164, with its two departures from the straight scale
        {52, 0, 0},
        {52, 3, 3},
        {52, 4, 5},
        {52, 7, 9},
        {52, 80, 103},
        {52, 81, 104},
        {52, 82, 106},
        {52, 83, 107},
        {52, 89, 114},
        {52, 90, 115},
        {52, 91, 117},
        {52, 127, 164},
        // offset 99
        {54, 0, 99},
        {54, 64, 163},
        {54, 99, 198},
        {54, 100, 199},
        {54, 127, 199},
        // caps and unchanged
        {12, 127, 99},
        {12, 99, 99},
        {12, 98, 98},
        {28, 127, 102},
        {85, 60, 48},
        {85, 47, 47},
        {55, 127, 110},
        {20, 127, 127},
        {31, 64, 64},
        // scale 150
        {102, 1, 1},
        {102, 5, 5},
        {102, 6, 7},
        {102, 64, 75},
        {102, 82, 96},
        {102, 127, 150},
        {104, 127, 150},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RealCCVal[c.controller][c.value], c.expected)
            << "controller " << c.controller << " value " << c.value;
    for (int v = 0; v < 128; ++v) EXPECT_EQ(RealCCVal[0][v], 0);
}

}  // namespace
