// Combo bank and single-combo files: layouts, accepted lengths, scan, placing a loaded combo.
#include "files/combo_files.h"

#include <memory>

#include "core/global_state.h"
#include "files/file_dispatcher.h"
#include "files_fixture.h"
#include "midi/recording_back_end.h"
#include "support/test_env.h"
#include "sysex/packing.h"

namespace {

class ComboFilesTest : public FilesTest
{
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        Records::FillMemory();
    }
};

Bytes Header()
{
    return MakeBytes({0xF0, 0x01, 0x20, 0x01});
}
Bytes ComboDump(int bank, int n, const Bytes& record)
{
    return Header() + ByteOf(0x22) + ByteOf(bank) + ByteOf(n) + RUV_Zip::PackData(record) + ByteOf(0xF7);
}

TEST_F(ComboFilesTest, BankFileIsOneDumpPerCombo)
{
    const Bytes file = Save_Module::Save_Combo_Bank(1);
    ASSERT_EQ(file.size(), 12800u);
    EXPECT_EQ(file.substr(0, 100), ComboDump(1, 0, Records::Combo(128, "COMBO 128")));
    EXPECT_EQ(file.substr(100 * 127, 100), ComboDump(1, 127, Records::Combo(255, "COMBO 255")));

    Q_Declar::RVZ_COMB[2][9]->Data.clear();
    EXPECT_EQ(Save_Module::Save_Combo_Bank(2), "");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Combo Bank not complete!");
}

TEST_F(ComboFilesTest, BankLengthsAndTheBankTheUserChose)
{
    const Bytes sysexBank = Save_Module::Save_Combo_Bank(0);
    Bytes raw;
    for (int c = 0; c < 128; ++c) raw += Records::Combo(500 + c, "RAW " + std::to_string(c));
    Bytes highByte = sysexBank;
    highByte[12800 - 20] = '\xC0';
    Bytes noCombo(12800, '\0');
    noCombo.replace(0, 24, ComboDump(0, 1, Records::Combo(1, "X")).substr(0, 23) + ByteOf(0xF7));
    const std::string type = "Rovovez Combo Bank";
    const std::string notSysex = "This " + type + " file holds bytes that are not SysEx data - nothing was loaded.";
    struct Case {
        const char* what;
        Bytes file;
        int firstSeed;  // -1: nothing loads
        std::string firstName;
        std::string refusal;  // what the user is told then
    };
    const Case cases[] = {
        {"raw 10,240", raw, 500, "RAW 0", ""},
        {"raw with leading byte", "x" + raw, 500, "RAW 0", ""},
        {"SysEx 12,800 from bank A", sysexBank, 0, "COMBO 0", ""},
        {"SysEx with leading byte", "x" + sysexBank, 0, "COMBO 0", ""},
        {"12,799", sysexBank.substr(1), -1, "", "This is not a " + type + " file (12799 bytes) - nothing was loaded."},
        {"10,242", "xy" + raw, -1, "", "This is not a " + type + " file (10242 bytes) - nothing was loaded."},
        {"a data byte above 7Fh", highByte, -1, "", notSysex},
        {"the same with a leading byte", "x" + highByte, -1, "", notSysex},
        {"one message, not a combo", noCombo, -1, "",
         "No combo was found in this " + type + " file - nothing was loaded."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Records::FillMemory();
        told.clear();
        auto object = Q_Declar::RVZ_COMB[2][0];
        Load_Module::Filter_Combo_Bank(2, c.file);
        EXPECT_EQ(Q_Declar::RVZ_COMB[2][0], object);  // the records keep their identity
        if (c.firstSeed < 0) {
            EXPECT_EQ(object->Data, Records::Combo(256, "COMBO 256"));
            EXPECT_EQ(told, std::vector<std::string>{c.refusal});
            continue;
        }
        EXPECT_TRUE(told.empty());
        EXPECT_EQ(object->Data, Records::Combo(c.firstSeed, c.firstName));
        EXPECT_EQ(object->Name, Records::Name(c.firstName));
    }
}

TEST_F(ComboFilesTest, SysexScanReplacesOnlyWhatTheFileHolds)
{
    Bytes file = ComboDump(0, 3, Records::Combo(900, "THREE")) +
                 ComboDump(0, 5, Records::Combo(901, "BAD")).substr(0, 98) + ByteOf(0xF7) + ByteOf(0xF7) +
                 ComboDump(0, 4, Records::Combo(902, "FOUR")).substr(0, 50);
    file.resize(12800, '\x01');
    Q_Declar::CMB_PAR[0][0] = 66;
    Load_Module::Filter_Combo_Bank(1, file);
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][3]->Name, Records::Name("THREE"));
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][4]->Data, Records::Combo(132, "COMBO 132"));
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][5]->Data, Records::Combo(133, "COMBO 133"));
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][2]->Data, Records::Combo(130, "COMBO 130"));
    EXPECT_EQ(Q_Declar::CMB_PAR[0][0], 66);
}

TEST_F(ComboFilesTest, SingleComboFormsAreNamedAfterTheirFile)
{
    const Bytes record = Records::Combo(7, "RECORD NAME");
    const Bytes saved = Save_Module::Save_Combo_Single(record);
    ASSERT_EQ(saved.size(), 98u);
    EXPECT_EQ(U8(saved, 4), 0x03);
    EXPECT_EQ(Save_Module::Save_Combo_Single(record.substr(2)), "");

    const std::string notSysex = "This Rovovez Combo file holds bytes that are not SysEx data - nothing was loaded.";
    struct Case {
        const char* what;
        Bytes file;
        bool loads;
        std::string refusal;  // what the user is told when it does not
    };
    const Case cases[] = {
        {"raw 80", record, true, ""},
        {"raw with leading byte", "x" + record, true, ""},
        {"written 98", saved, true, ""},
        {"combo dump 100", ComboDump(2, 9, record), true, ""},
        {"101", "x" + ComboDump(2, 9, record), true, ""},
        {"99", "x" + saved, false, "This is not a Rovovez Combo file (99 bytes) - nothing was loaded."},
        {"97", saved.substr(1), false, "This is not a Rovovez Combo file (97 bytes) - nothing was loaded."},
        {"a data byte above 7Fh", ComboDump(2, 9, record).replace(50, 1, 1, '\xFF'), false, notSysex},
        {"98 bytes without a message", Bytes(98, 'a'), false, notSysex},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Files_Module::FILE_DATA_RAW.clear();
        Q_Declar::CMB_PAR[0][0] = 12;
        told.clear();
        Load_Module::Filter_Combo_Single(c.file, Records::Name("FileName"));
        if (!c.loads) {
            EXPECT_TRUE(Files_Module::FILE_DATA_RAW.empty());
            EXPECT_EQ(told, std::vector<std::string>{c.refusal});
            continue;
        }
        EXPECT_TRUE(told.empty());
        EXPECT_EQ(Files_Module::FILE_DATA_RAW, record);
        EXPECT_EQ(Files_Module::FILE_DATA_NAME, Records::Name("FileName"));
        EXPECT_EQ(Q_Declar::CMB_PAR[0][0], 12);  // the combo edit buffer is left alone
    }
}

TEST_F(ComboFilesTest, PlacedComboTakesTheFileNameAndOnlyItsSlot)
{
    const DeliveringBackEnd synthesizer;  // the slot follows what reached it
    SentLog sent;
    Files_Module::FILE_DATA_RAW = Records::Combo(3, "RECORD NAME");
    Files_Module::FILE_DATA_NAME = Records::Name("FileName");
    auto neighbour = Q_Declar::RVZ_COMB[0][6];
    Load_Module::Zap_Combo_File(0, 5, true);
    EXPECT_EQ(Q_Declar::RVZ_COMB[0][5]->Data, Records::Combo(3, "FileName"));
    EXPECT_EQ(Q_Declar::RVZ_COMB[0][6], neighbour);
    EXPECT_EQ(neighbour->Data, Records::Combo(6, "COMBO 6"));
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0], ComboDump(0, 5, Records::Combo(3, "FileName")));

    sent.clear();
    Load_Module::Zap_Combo_File(3, 0, true);
    EXPECT_TRUE(sent.messages.empty());
    Load_Module::Zap_Combo_File(0, 0, false);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(U8(sent.messages[0], 4), 0x37);
}

}  // namespace
