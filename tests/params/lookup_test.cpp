// Checked readers: table entries inside the bounds, the empty text for anything outside.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "params/global_value_texts.h"
#include "params/param_lookup.h"
#include "tables_fixture.h"

namespace {

using LookupTest = ParamTablesTest;

TEST_F(LookupTest, ReadersReturnTheTableEntries)
{
    EXPECT_EQ(ParamLookup::ParamName(191), "Seq 4 Step 16");
    EXPECT_EQ(ParamLookup::ParamText(55, 37), "----");
    EXPECT_EQ(ParamLookup::ShortName(66), "Program Tempo");
    EXPECT_EQ(ParamLookup::NoteName(130), "A#8");
    EXPECT_EQ(ParamLookup::ComboName(15), "High Velocity");
    EXPECT_EQ(ParamLookup::ComboText(8, 8), "External Input gates the sequencer");
    EXPECT_EQ(ParamLookup::ComboTextShort(8, 8), "EXT IN G");
    EXPECT_EQ(ParamLookup::MainDesc(4, 250), "250 BPM");
}

TEST_F(LookupTest, IndexesOutsideATableGiveTheEmptyText)
{
    const struct {
        const char* what;
        std::function<const std::string&()> read;
    } cases[] = {
        {"name -1", []() -> const std::string& { return ParamLookup::ParamName(-1); }},
        {"name 401", []() -> const std::string& { return ParamLookup::ParamName(401); }},
        {"text list -1", []() -> const std::string& { return ParamLookup::ParamText(-1, 0); }},
        {"text list 128", []() -> const std::string& { return ParamLookup::ParamText(128, 0); }},
        {"text value -1", []() -> const std::string& { return ParamLookup::ParamText(0, -1); }},
        {"text value 257", []() -> const std::string& { return ParamLookup::ParamText(3, 257); }},
        {"text INT_MAX", []() -> const std::string& { return ParamLookup::ParamText(INT_MAX, INT_MAX); }},
        {"short 257", []() -> const std::string& { return ParamLookup::ShortName(257); }},
        {"note -1", []() -> const std::string& { return ParamLookup::NoteName(-1); }},
        {"note 131", []() -> const std::string& { return ParamLookup::NoteName(131); }},
        {"combo name 51", []() -> const std::string& { return ParamLookup::ComboName(51); }},
        {"combo 16", []() -> const std::string& { return ParamLookup::ComboText(16, 0); }},
        {"combo value 257", []() -> const std::string& { return ParamLookup::ComboText(11, 257); }},
        {"combo short -1", []() -> const std::string& { return ParamLookup::ComboTextShort(-1, 0); }},
        {"combo short INT_MIN", []() -> const std::string& { return ParamLookup::ComboTextShort(0, INT_MIN); }},
        {"main row 41", []() -> const std::string& { return ParamLookup::MainDesc(41, 0); }},
        {"main value 251", []() -> const std::string& { return ParamLookup::MainDesc(4, 251); }},
        {"main value -1", []() -> const std::string& { return ParamLookup::MainDesc(0, -1); }},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(), "") << c.what;
}

// Every global parameter number names a row, so a slider index from the numbering reads safely.
TEST_F(LookupTest, EveryGlobalParameterNumberHasARow)
{
    EXPECT_EQ(RUV_Main::MAIN_DESC.size(), 41u);
    EXPECT_EQ(ParamLookup::MainDesc(40, 250), "");
}

}  // namespace
