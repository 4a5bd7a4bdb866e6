// Library and snapshot files: the 208-byte record, category handling, the bank
// import into the current category, and a full category.
#include "files/library_files.h"

#include <memory>

#include "core/global_state.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/program_files.h"
#include "files_fixture.h"

namespace {

class LibraryFilesTest : public FilesTest
{
protected:
    static void Add(int cat, const std::string& name, int seed)
    {
        auto p = std::make_shared<Rovovez_Program>();
        p->Name = name;
        p->Cat = cat;
        p->SetData(Records::Program(seed));
        Dude_Lib_Module::LIB_PRG[cat][Dude_Lib_Module::LIB_SIZE[cat]++] = p;
    }
    static const Rovovez_Program& Entry(int cat, int i) { return *Dude_Lib_Module::LIB_PRG[cat][i]; }
};

TEST_F(LibraryFilesTest, RecordLayoutAndNameFitting)
{
    struct Case {
        std::string name;
        Bytes stored;
    };
    const Case cases[] = {
        {"ABC", "ABC" + Bytes(12, ' ')},
        {"SIXTEEN BYTES!!!", "SIXTEEN BYTES!!"},      // the 16th byte is not stored
        {"TWENTY BYTE NAME....", "TY BYTE NAME..."},  // bytes 5-19 of a 20-byte name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes record = LibRecord::Of(c.name, 7, Records::Program(1));
        ASSERT_EQ(record.size(), 208u);
        EXPECT_EQ(record.substr(0, 15), c.stored);
        EXPECT_EQ(U8(record, 15), 7);
        EXPECT_EQ(record.substr(16), Records::Program(1));
    }
}

TEST_F(LibraryFilesTest, CategoriesRoundTripInOrder)
{
    Add(0, "ZERO A", 1);
    Add(5, "FIVE A", 2);
    Add(0, "ZERO B", 3);
    Add(31, "LAST", 4);
    const Bytes file = Save_Module::Save_Library();
    ASSERT_EQ(file.size(), 4u * 208);
    EXPECT_EQ(file.substr(208, 6), "ZERO B");  // category 0 first, in library order
    EXPECT_EQ(U8(file, 3 * 208 + 15), 31);

    Dude_Lib_Module::ClearLibrary();
    Load_Module::Filter_Library(file);
    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[0], 2);
    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[5], 1);
    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[31], 1);
    EXPECT_EQ(Entry(0, 1).Name, "ZERO B" + Bytes(9, ' '));  // 15 bytes, trailing blanks kept
    EXPECT_EQ(Entry(0, 1).Data, Records::Program(3));
    EXPECT_EQ(Entry(31, 0).Cat, 31);
}

TEST_F(LibraryFilesTest, RecordCountsAndBadCategories)
{
    Bytes file = LibRecord::Of("ONE", 32, Records::Program(1)) + LibRecord::Of("TWO", 255, Records::Program(2));
    Load_Module::Filter_Library(file + Bytes(84, 'q'));  // 500 bytes: two records, the rest ignored
    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[0], 2);
    EXPECT_EQ(Entry(0, 1).Cat, 0);
    EXPECT_TRUE(told.empty());
    Load_Module::Filter_Library(Bytes(100, 'q'));
    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[0], 2);
    EXPECT_EQ(told, std::vector<std::string>{
                        "No program was found in this Rovovez Program Library file - nothing was loaded."});
    // 24,577 bytes is no bank: 118 records.
    Dude_Lib_Module::ClearLibrary();
    Load_Module::Filter_Library(Bytes(24577, '\x03'));
    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[3], 118);
}

TEST_F(LibraryFilesTest, BankImportGoesToTheCurrentCategory)
{
    Records::FillMemory();
    Dude_Lib_Module::Cur_Cat = 9;
    Bytes raw;
    for (int p = 0; p < 128; ++p) raw += Records::Program(700 + p);
    Load_Module::Filter_Library(raw);
    ASSERT_EQ(Dude_Lib_Module::LIB_SIZE[9], 128);
    EXPECT_EQ(Entry(9, 0).Name, Bytes(16, ' '));
    EXPECT_EQ(Entry(9, 127).Data, Records::Program(827));
    EXPECT_EQ(Entry(9, 127).Cat, 9);

    // A SysEx bank: program 5 without its name, program 6 without its dump.
    Bytes sysexBank = Save_Module::Save_Program_Bank(1);
    ASSERT_EQ(sysexBank.size(), 32256u);
    sysexBank.replace(252 * 5 + 228, 24, Bytes(24, '\x00'));
    sysexBank.replace(252 * 6, 228, Bytes(228, '\x00'));
    Dude_Lib_Module::Cur_Cat = 2;
    Load_Module::Filter_Library(sysexBank);
    ASSERT_EQ(Dude_Lib_Module::LIB_SIZE[2], 127);
    EXPECT_EQ(Entry(2, 0).Name, Records::Name("B1 NAME"));
    EXPECT_EQ(Entry(2, 5).Name, Records::Name("SYSEX PROG006"));
    EXPECT_EQ(Entry(2, 6).Data, Records::Program(128 + 7));  // program 6 skipped
    EXPECT_FALSE(Q_Declar::Receive_ON);

    // A data byte above 7Fh: not SysEx, nothing added. No program message: nothing found.
    told.clear();
    sysexBank[40] = '\xA0';
    Load_Module::Filter_Library(sysexBank);
    Load_Module::Filter_Library(Bytes(32256, '\0'));
    Bytes names;
    const Bytes nameMessage = Save_Module::Save_Program_Bank(1).substr(228, 24);
    while (names.size() < 32256) names += nameMessage;
    Load_Module::Filter_Library(names.substr(0, 32256));
    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[2], 127);
    const std::string bank = "Rovovez Program Bank";
    EXPECT_EQ(told, (std::vector<std::string>{
                        "This " + bank + " file holds bytes that are not SysEx data - nothing was loaded.",
                        "This " + bank + " file holds bytes that are not SysEx data - nothing was loaded.",
                        "No program was found in this " + bank + " file - nothing was loaded."}));
}

TEST_F(LibraryFilesTest, FullCategoryKeepsWhatFitsAndSaysSo)
{
    Dude_Lib_Module::LIB_SIZE[4] = Dude_Lib_Module::kCategoryCapacity - 1;
    Bytes file;
    for (int i = 0; i < 3; ++i) file += LibRecord::Of("N" + std::to_string(i), 4, Records::Program(i));
    file += LibRecord::Of("OTHER", 6, Records::Program(9));
    Load_Module::Filter_Library(file);
    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[4], Dude_Lib_Module::kCategoryCapacity);
    EXPECT_EQ(Entry(4, Dude_Lib_Module::kCategoryCapacity - 1).Name.substr(0, 2), "N0");
    // The records of the full category are passed over; the rest still go into theirs.
    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[6], 1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("2 program(s) were not loaded"), std::string::npos) << told[0];
}

TEST_F(LibraryFilesTest, SnapshotsAppendAndRoundTrip)
{
    EXPECT_EQ(Save_Module::Save_SnapPrg(), "");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Nothing to save.");

    Rovovez_Program p;
    p.Name = "SNAP";
    p.Cat = 3;
    p.SetData(Records::Program(4));
    QSnapShots::AddSnapShot(p);
    const Bytes file = Save_Module::Save_SnapPrg() + LibRecord::Of("SECOND", 40, Records::Program(5));
    Load_Module::Load_ProgramSnaps(file + file);
    ASSERT_EQ(QSnapShots::SnapPrgCount, 5);
    EXPECT_EQ(QSnapShots::SnapPrg[1]->Name, "SNAP" + Bytes(11, ' '));
    EXPECT_EQ(QSnapShots::SnapPrg[2]->Cat, 0);  // category 40 read as 0
    EXPECT_EQ(QSnapShots::SnapPrg[4]->Data, Records::Program(5));
    told.clear();
    Load_Module::Load_ProgramSnaps(file.substr(0, 207));
    EXPECT_EQ(QSnapShots::SnapPrgCount, 5);
    EXPECT_EQ(told, std::vector<std::string>{
                        "No snapshot was found in this Rovovez Program Library file - nothing was loaded."});
}

}  // namespace
