// All-data image: layout of the saved image, completeness checks, the lengths the
// loader takes or refuses, and the start-up preload.
#include "files/all_data_image.h"

#include <memory>

#include "core/global_state.h"
#include "files_fixture.h"
#include "support/test_env.h"

namespace {

using namespace AllDataLayout;

class AllDataTest : public FilesTest
{
};

TEST_F(AllDataTest, SavedImagePutsEveryBlockAtItsOffset)
{
    Records::FillMemory();
    for (int model : {10, 11}) {
        Q_Declar::ROVOVEZ_TYPE = model;
        const Bytes image = Save_Module::Save_Rovovez("");
        ASSERT_EQ(image.size(), model == 10 ? 114688u : 145408u);
        EXPECT_EQ(image.substr(0, 192), Records::Program(0));                      // A1
        EXPECT_EQ(image.substr(2 * 24576 + 5 * 192, 192), Records::Program(261));  // C6
        EXPECT_EQ(image.substr(98304 - 192, 192), Records::Program(511));          // D128
        EXPECT_EQ(image.substr(98304, 256), Records::Wave(96));                    // user wave 96
        EXPECT_EQ(image.substr(106496 - 256, 256), Records::Wave(127));
        EXPECT_EQ(image.substr(106496, 16), Records::Name("A1 NAME"));
        EXPECT_EQ(image.substr(110592 + 9 * 16, 16), Records::Name("C10 NAME"));
        EXPECT_EQ(image.substr(114688 - 16, 16), Records::Name("D128 NAME"));
        if (model == 11) {
            EXPECT_EQ(image.substr(114688, 80), Records::Combo(0, "COMBO 0"));
            EXPECT_EQ(image.substr(124928 + 3 * 80, 80), Records::Combo(131, "COMBO 131"));
            EXPECT_EQ(image.substr(145408 - 80, 80), Records::Combo(383, "COMBO 383"));
        }
    }
    EXPECT_TRUE(told.empty());
}

TEST_F(AllDataTest, IncompleteMemoryIsNamedAndNothingIsWritten)
{
    struct Case {
        const char* what;
        int model;
        void (*damage)();
        std::string message;
    };
    const Case cases[] = {
        {"program without data", 10, [] { Q_Declar::RVZ_PROG[3][127]->Data.clear(); },
         "Missing some Program Data - please download Program Banks"},
        {"empty user wave", 10, [] { Q_Declar::RVZ_WAV[100].clear(); },
         "Missing some Wave Data (7936) - please download User Waves"},
        {"short name in bank C", 10, [] { Q_Declar::RVZ_PROG[2][4]->Name = "C5"; },
         "Missing Program Bank C Data - please download Program Bank C"},
        {"empty combo in bank B, model 11", 11, [] { Q_Declar::RVZ_COMB[1][0]->Data.clear(); },
         "Missing Combo Bank B Data - please download Combo Bank B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        Records::FillMemory();
        Q_Declar::ROVOVEZ_TYPE = c.model;
        c.damage();
        EXPECT_EQ(Save_Module::Save_Rovovez(""), "");
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], c.message);
    }
    // Model 10 does not look at the combo banks at all.
    told.clear();
    Records::FillMemory();
    Q_Declar::ROVOVEZ_TYPE = 10;
    Q_Declar::RVZ_COMB[1][0]->Data.clear();
    EXPECT_EQ(Save_Module::Save_Rovovez("").size(), 114688u);
    EXPECT_TRUE(told.empty());
}

TEST_F(AllDataTest, RecordsOfWrongSizeNeverShiftTheImage)
{
    // 191 + 193 bytes join to the right length but would move every later program.
    Records::FillMemory();
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::RVZ_PROG[0][0]->Data.pop_back();
    Q_Declar::RVZ_PROG[0][1]->Data += 'x';
    EXPECT_EQ(Save_Module::Save_Rovovez(""), "");
    ASSERT_EQ(told.size(), 1u);
}

// A full image whose every byte says where it came from.
Bytes SourceImage()
{
    Records::FillMemory();
    Q_Declar::ROVOVEZ_TYPE = 11;
    return Save_Module::Save_Rovovez("");
}

void ClearMemory()
{
    Q_Declar::ResetAll();
    Q_Declar::ROVOVEZ_TYPE = 11;
    RUV_FileL_Module::PreLoadRovovez("");  // records exist, all empty
}

TEST_F(AllDataTest, AcceptedLengthsLoadFromByteZeroOfProgramA1)
{
    const Bytes full = SourceImage();
    const Bytes shortImage = full.substr(0, 114688);
    struct Case {
        const char* what;
        Bytes file;
        bool combos;
    };
    const Case cases[] = {
        {"145,408", full, true},
        {"145,409 with leading byte", Bytes(1, '\x55') + full, true},
        {"114,688", shortImage, false},
        {"114,689 with leading byte", Bytes(1, '\x55') + shortImage, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearMemory();
        Load_Module::Filter_Rovovez_All(c.file);
        EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, Records::Program(0));
        EXPECT_EQ(Q_Declar::RVZ_PROG[3][127]->Data, Records::Program(511));
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][2]->Name, Records::Name("B3 NAME"));
        EXPECT_EQ(Q_Declar::RVZ_WAV[96], Records::Wave(96));
        EXPECT_EQ(Q_Declar::RVZ_WAV[127], Records::Wave(127));
        EXPECT_EQ(Q_Declar::RVZ_COMB[2][127]->Data, c.combos ? Records::Combo(383, "COMBO 383") : Bytes());
        if (c.combos) {
            EXPECT_EQ(Q_Declar::RVZ_COMB[2][127]->Name, Records::Name("COMBO 383"));
        }
        EXPECT_TRUE(told.empty());
    }
}

TEST_F(AllDataTest, RefusedLengthsChangeNothingAndSaySo)
{
    const Bytes full = SourceImage();
    const std::size_t refused[] = {10, 24576, 50000, 98304, 114687, 114690, 145407, 145410, 200000};
    for (std::size_t n : refused) {
        SCOPED_TRACE(n);
        told.clear();
        Records::FillMemory();
        auto a1 = Q_Declar::RVZ_PROG[0][0];
        Bytes file = full;
        file.resize(n, '\x11');
        Load_Module::Filter_Rovovez_All(file);
        EXPECT_EQ(Q_Declar::RVZ_PROG[0][0], a1);  // same object: nothing replaced
        EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, Records::Program(0));
        EXPECT_EQ(Q_Declar::RVZ_PROG[3][127]->Name, Records::Name("D128 NAME"));
        EXPECT_EQ(Q_Declar::RVZ_WAV[96], Records::Wave(96));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(std::to_string(n)), std::string::npos) << told[0];
    }
}

TEST_F(AllDataTest, LoadingKeepsCombosWhenTheImageHasNone)
{
    const Bytes shortImage = SourceImage().substr(0, 114688);
    Records::FillMemory();
    auto combo = Q_Declar::RVZ_COMB[0][0];
    for (auto& bank : Q_Declar::RVZ_PROG)
        for (auto& p : bank) p->Data = "old";
    Load_Module::Load_Rovovez_Data(shortImage, "The file \"short.rvl\"");
    EXPECT_EQ(Q_Declar::RVZ_COMB[0][0], combo);
    EXPECT_EQ(combo->Data, Records::Combo(0, "COMBO 0"));
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][0]->Data, Records::Program(256));
}

TEST_F(AllDataTest, ShortImageGivesShortProgramsAndKeepsBlocksItDoesNotHold)
{
    // The factory-preset road hands images over without a length gate.
    const Bytes image = SourceImage().substr(0, 50000);
    Records::FillMemory();
    Load_Module::Load_Rovovez_Data(image, "The file \"all.rvl\"");
    EXPECT_TRUE(Q_Declar::RVZ_PROG[2][3]->OK());            // C4 whole
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][4]->Data.size(), 80u);  // C5 cut
    EXPECT_TRUE(Q_Declar::RVZ_PROG[2][5]->Data.empty());    // C6 on: empty
    EXPECT_TRUE(Q_Declar::RVZ_PROG[3][127]->Data.empty());
    EXPECT_TRUE(Q_Declar::RVZ_PROG[0][0]->Name.empty());  // names block missing
    EXPECT_EQ(Q_Declar::RVZ_WAV[96], Records::Wave(96));  // waves untouched
}

TEST_F(AllDataTest, PreloadCreatesEveryRecordAndReadsWithoutChecks)
{
    const Bytes full = SourceImage();
    Q_Declar::ResetAll();
    RUV_FileL_Module::PreLoadRovovez(full);
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][1]->Data, Records::Program(129));
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][1]->Name, Records::Name("B2 NAME"));
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][1]->Name, Records::Name("COMBO 129"));
    EXPECT_EQ(Q_Declar::RVZ_WAV[127], Records::Wave(127));

    Q_Declar::ResetAll();
    RUV_FileL_Module::PreLoadRovovez("");
    for (int b = 0; b < 4; ++b)
        for (int p = 0; p < 128; ++p) ASSERT_TRUE(Q_Declar::RVZ_PROG[b][p] && Q_Declar::RVZ_PROG[b][p]->Data.empty());
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 128; ++c) ASSERT_TRUE(Q_Declar::RVZ_COMB[k][c] && Q_Declar::RVZ_COMB[k][c]->Data.empty());
    EXPECT_TRUE(Q_Declar::RVZ_WAV[96].empty());
}

}  // namespace
