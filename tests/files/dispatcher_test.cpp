// Load/save dispatcher: dialogs and titles per kind, the 10-byte rule, names
// from paths, extensions, failed writes, and every kind saved and loaded back.
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <memory>

#include "core/controller_map.h"
#include "core/controller_map_file.h"
#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/file_dispatcher.h"
#include "files/file_types.h"
#include "files_fixture.h"
#include "midi/backends/midi_osx_backend.h"
#include "midi/backends/midi_pc_backend.h"
#include "midi/midi_send.h"
#include "support/named_pipe.h"
#include "support/test_env.h"
#include "support/user_answers.h"

namespace {

class DispatcherTest : public FilesTest
{
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        Records::FillMemory();
        Q_Declar::ROVOVEZ_TYPE = 11;
        MidiBackEnds::Use(Midi_PC_Module::BackEnd());
    }
    void TearDown() override
    {
        MidiBackEnds::Use(Midi_PC_Module::BackEnd());
        FilesTest::TearDown();
    }
    // Saves kind to a file of the temporary folder and returns the file's content.
    Bytes SaveTo(int kind, const std::string& file, int bank = 0, const Bytes& data = "")
    {
        Answer(Path(file));
        EXPECT_TRUE(Files_Module::F_SAVE(kind, "suggested", bank, data)) << "kind " << kind;
        return TestEnv::ReadFile(Path(file));
    }
    void LoadFrom(int kind, const std::string& file, int bank = 0)
    {
        Answer(Path(file));
        Files_Module::F_LOAD(kind, "", bank, 0);
    }
};

TEST_F(DispatcherTest, FileTypesAndTitlesOfEveryKind)
{
    struct Case {
        int kind;
        const char* typeName;
        const char* defaultExt;
        bool offersSyx;
        const char* titled = nullptr;  // what the titles name, when not the type
    };
    const Case cases[] = {
        {3, "Rovovez Combo Bank", ".rbc", true},
        {4, "Rovovez Combo", ".rvc", false},
        {6, "Rovovez All Data", ".rvl", false},
        {8, "Rovovez Program Bank", ".rbp", true},
        {9, "Rovovez Program Bank", ".rbp", true},
        {10, "Rovovez Program Library", ".rls", false},
        {11, "Rovovez Program", ".rvp", true},
        {12, "Sequence Templates", ".rsq", false},
        // The snapshot list is kept in files of the library's type; its dialogs say what they hold.
        {13, "Rovovez Program Library", ".rls", false, "Rovovez Snapshots"},
        {14, "Rovovez Program Library", ".rls", false, "Rovovez Snapshots"},
        {15, "Raw Sysex Data", ".syx", true},
        {16, "Wave Shape Bank", ".rwb", false},
        {17, "Wave Shape Templates", ".rwt", false},
        {90, "CC Map", "._cc", false},
        {91, "CC Map", "._cc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const FileType* type = RV_FileTypes::ForKind(c.kind);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->Name, c.typeName);
        EXPECT_EQ(type->DefaultExtension(), c.defaultExt);
        EXPECT_EQ(type->DialogFilter().contains("*.syx"), c.offersSyx);
        Answer(std::nullopt);
        EXPECT_FALSE(Files_Module::SetFileDial(c.kind, 1, "name"));
        const std::string titled = c.titled ? c.titled : c.typeName;
        EXPECT_EQ(dialogs.back().title, "Load " + titled);
        EXPECT_EQ(dialogs.back().typeName, c.typeName);
        EXPECT_EQ(Files_Module::DefExt, c.defaultExt);
        Answer(std::nullopt);
        EXPECT_FALSE(Files_Module::SetFileDial(c.kind, 2, "name"));
        EXPECT_EQ(dialogs.back().title, "Save " + titled + " As");
        EXPECT_EQ(dialogs.back().suggested, "name");
    }
    EXPECT_EQ(RV_FileTypes::All().size(), 14u);
    EXPECT_EQ(RV_FileTypes::ForKind(5), nullptr);
    EXPECT_FALSE(Files_Module::SetFileDial(5, 1, ""));  // no dialog for an unknown kind
}

TEST_F(DispatcherTest, NameFromPath)
{
    const char* sep = QDir::separator() == '/' ? "/" : "\\";
    struct Case {
        std::string path;
        std::string name;
    };
    const Case cases[] = {
        {std::string("folder") + sep + "Lead.rvp", "Lead"},
        {std::string("folder") + sep + "Pad.syx", "Pad"},
        {std::string("x") + sep + "a.ev", "a.ev"},
        {std::string("x") + sep + "Much Longer Than Sixteen.rvp", "Much Longer Than"},
        {std::string("x") + sep + "Two.dots.rbp", "Two.dots"},
        {std::string("x") + sep + "Long.extension", "Long.extension"},
        {"NoSeparator.rvp", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RUV_FileL_Module::GetFileName(c.path), Records::Name(c.name)) << c.path;
}

TEST_F(DispatcherTest, ExtensionAppendedOnlyWithTheMacSettingAndUnknownExtensions)
{
    struct Case {
        const char* chosen;
        bool mac;
        const char* written;
    };
    const Case cases[] = {
        {"PATCH", true, "PATCH.rvp"},     {"PATCH.syx", true, "PATCH.syx"},     {"PATCH.txt", true, "PATCH.txt"},
        {"PATCH.RVP", true, "PATCH.RVP"}, {"PATCH.abc", true, "PATCH.abc.rvp"}, {"PATCH", false, "PATCH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        MidiBackEnds::Use(c.mac ? Midi_OSX_Module::BackEnd() : Midi_PC_Module::BackEnd());
        Answer(Path(c.chosen));
        Files_Module::F_SAVE(11, "Prog", 0, Records::Program(1));
        EXPECT_EQ(Q_Declar::FILEMANFileName, Path(c.written));
        EXPECT_EQ(TestEnv::ReadFile(Path(c.written)).size(), 226u);
    }
    EXPECT_TRUE(Files_Module::CheckExtensions("._CC"));
    EXPECT_FALSE(Files_Module::CheckExtensions(".rv"));
}

TEST_F(DispatcherTest, FilesThatReachNoReaderAreTold)
{
    Fixture("nine.rwt", Bytes(9, 'a'));
    Fixture("ten.rwt", Bytes(10, 'a'));
    Fixture("empty.rbp", "");
    Bytes map;
    for (int r = 0; r < 128; ++r) map += MakeBytes({r, 0, r == 9 ? 193 : 1, 0, 0, 0, 1});  // one target too high
    Fixture("wide._cc", map);
    QDir(QString::fromStdString(dir.path().toStdString())).mkdir("folder.rbp");
    NamedPipe pipe(Path("pipe.rwt"), Bytes(300, 'p'));  // what a reader of the pipe would get
    ASSERT_TRUE(pipe.Made());
    struct Case {
        int kind;
        const char* file;
        std::string told;
    };
    const Case cases[] = {
        {17, "nine.rwt", "This is not a Wave Shape Templates file (9 bytes) - nothing was loaded."},
        // the template reader takes any length; this one holds no record
        {17, "ten.rwt", "No Wave Templates found in this file!"},
        {9, "empty.rbp", "The file \"empty.rbp\" is empty - nothing was loaded."},
        {9, "missing.rbp", "The file \"missing.rbp\" could not be read (it is not there) - nothing was loaded."},
        {9, "folder.rbp", "The file \"folder.rbp\" could not be read (it is a folder) - nothing was loaded."},
        {17, "pipe.rwt", "The file \"pipe.rwt\" could not be read (it is not a regular file) - nothing was loaded."},
        {90, "ten.rwt", "This is not a CC Map file (10 bytes) - nothing was loaded."},
        {90, "wide._cc", "This CC Map file holds values out of range - nothing was loaded."},
    };
    auto bankA = Q_Declar::RVZ_PROG[0][0];
    const int mapped = CNtMapModule::CCMapNo[0] = 42;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        told.clear();
        LoadFrom(c.kind, c.file);
        EXPECT_EQ(told, std::vector<std::string>{c.told});
    }
    EXPECT_FALSE(Q_Declar::RVZ_WLIB);
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0], bankA);
    EXPECT_EQ(CNtMapModule::CCMapNo[0], mapped);
}

// A file longer than its kind can use is refused by its length before it is read, with the
// notice of any length the kind does not take, and nothing changes. (The readers that take any
// length, all-data image, library, snapshots and templates, filled memory with such a file.)
// A file of the longest length is still loaded.
TEST_F(DispatcherTest, FilesLongerThanTheirKindCanUseAreRefusedUnread)
{
    auto sparse = [this](const std::string& file, std::uint64_t size) {
        QFile f(QString::fromStdString(Path(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(static_cast<qint64>(size)));
    };
    const Bytes programB5 = Q_Declar::RVZ_PROG[1][5]->Data;
    const Bytes wave100 = Q_Declar::RVZ_WAV[100];
    const int mapped = CNtMapModule::CCMapNo[0] = 42;
    for (int kind : {3, 4, 6, 8, 9, 10, 11, 12, 13, 15, 16, 17, 90}) {
        SCOPED_TRACE(kind);
        const std::uint64_t size = Files_Module::LargestFile(kind) + 1;
        const std::string file = "long" + std::to_string(kind);
        sparse(file, size);
        told.clear();
        Answer(Path(file));
        // The operating-system update reads through the dialog step itself.
        if (kind == 15)
            EXPECT_FALSE(Files_Module::SetFileDial(kind, 1, ""));
        else
            Files_Module::F_LOAD(kind, "", kind == 8 ? Phantom_Module::PhantomBank : 0, 0);
        EXPECT_EQ(told, std::vector<std::string>{"This is not a " + RV_FileTypes::ForKind(kind)->Name + " file (" +
                                                 std::to_string(size) + " bytes) - nothing was loaded."});
        QFile::remove(QString::fromStdString(Path(file)));
    }
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Data, programB5);
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], wave100);
    EXPECT_EQ(CNtMapModule::CCMapNo[0], mapped);
    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[0], 0);
    EXPECT_EQ(QSnapShots::SnapPrgCount, 0);
    EXPECT_FALSE(Q_Declar::RVZ_WLIB);
    EXPECT_FALSE(Q_Declar::SEQ_COL);

    sparse("longest.rwt", Files_Module::LargestFile(17));
    told.clear();
    LoadFrom(17, "longest.rwt");
    EXPECT_TRUE(told.empty());
    ASSERT_TRUE(Q_Declar::RVZ_WLIB);
    EXPECT_EQ(Q_Declar::RVZ_WLIB->size(), Files_Module::LargestFile(17) / 272);
}

TEST_F(DispatcherTest, WriterThatRefusesOpensNoDialog)
{
    Q_Declar::RVZ_PROG[0][0]->Data.clear();
    EXPECT_FALSE(Files_Module::F_SAVE(9, "", 0, ""));
    EXPECT_TRUE(dialogs.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(Q_Declar::FILEMANFileName, "");
    // A cancelled save leaves the suggested name, which callers pass empty.
    Answer(std::nullopt);
    EXPECT_FALSE(Files_Module::F_SAVE(9, "", 1, ""));
    EXPECT_EQ(Q_Declar::FILEMANFileName, "");
}

TEST_F(DispatcherTest, FailedSaveKeepsTheOldFileAndTellsTheUser)
{
    const Bytes old = SaveTo(9, "bank.rbp", 0);
    ASSERT_EQ(old.size(), 32256u);
    NoticeLog notices;
    {
        FileSizeLimit limit(1000);
        Answer(Path("bank.rbp"));
        EXPECT_FALSE(Files_Module::F_SAVE(9, "", 1, ""));
    }
    // The file and the system's reason for a write cut short (as by a full disk).
    EXPECT_EQ(notices.texts, std::vector<std::string>{"The file \"" + Path("bank.rbp") + "\" could not be written (" +
                                                      std::strerror(EFBIG) + ")."});
    EXPECT_EQ(TestEnv::ReadFile(Path("bank.rbp")), old);
}

TEST_F(DispatcherTest, EveryKindSavesAndLoadsBack)
{
    // Program bank B into bank D.
    SaveTo(9, "b.rbp", 1);
    Q_Declar::RVZ_PROG[3][0]->Data.clear();
    LoadFrom(9, "b.rbp", 3);
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][0]->Data, Records::Program(128));

    // Single program, named after its file.
    SaveTo(11, "Bright Lead.rvp", 0, Records::Program(77));
    Files_Module::FILE_DATA_RAW.clear();
    LoadFrom(11, "Bright Lead.rvp");
    EXPECT_EQ(Files_Module::FILE_DATA_RAW, Records::Program(77));
    EXPECT_EQ(Files_Module::FILE_DATA_NAME, Records::Name("Bright Lead"));

    // Combo bank and single combo.
    SaveTo(3, "c.rbc", 2);
    Q_Declar::RVZ_COMB[0][1]->Data.clear();
    LoadFrom(3, "c.rbc", 0);
    EXPECT_EQ(Q_Declar::RVZ_COMB[0][1]->Data, Records::Combo(257, "COMBO 257"));
    SaveTo(4, "Split.rvc", 0, Records::Combo(5, "X"));
    LoadFrom(4, "Split.rvc");
    EXPECT_EQ(Files_Module::FILE_DATA_RAW, Records::Combo(5, "X"));
    EXPECT_EQ(Files_Module::FILE_DATA_NAME, Records::Name("Split"));

    // All data.
    ASSERT_EQ(SaveTo(6, "all.rvl").size(), 145408u);
    Q_Declar::RVZ_PROG[1][5]->Data.clear();
    LoadFrom(6, "all.rvl");
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][5]->Data, Records::Program(133));

    // Phantom bank: saved from phantom bank 4, loaded into the current one.
    auto phantom = std::make_shared<Rovovez_Program>();
    phantom->SetData(Records::Program(50));
    phantom->Name = Records::Name("PHANTOM");
    Phantom_Module::PHANP[4][0] = phantom;
    ASSERT_EQ(SaveTo(8, "p.rbp", 4).size(), 32256u);
    Phantom_Module::PhantomBank = 9;
    LoadFrom(8, "p.rbp", 9);
    ASSERT_TRUE(Phantom_Module::PHANP[9][0]);
    EXPECT_EQ(Phantom_Module::PHANP[9][0]->Name, Records::Name("PHANTOM"));
    // Empty slots are saved as the initial program and read back as empty slots.
    EXPECT_FALSE(Phantom_Module::SlotHoldsProgram(9, 127));
    EXPECT_EQ(Phantom_Module::BankPaths[9], Path("p.rbp"));

    // Library and snapshots.
    auto entry = std::make_shared<Rovovez_Program>();
    entry->SetData(Records::Program(60));
    entry->Name = "LIB";
    entry->Cat = 3;
    Dude_Lib_Module::LIB_PRG[3][0] = entry;
    Dude_Lib_Module::LIB_SIZE[3] = 1;
    SaveTo(10, "l.rls");
    LoadFrom(10, "l.rls");
    EXPECT_EQ(Dude_Lib_Module::LIB_SIZE[3], 2);
    QSnapShots::AddSnapShot(*entry);
    SaveTo(14, "s.rls");
    LoadFrom(13, "s.rls");
    EXPECT_EQ(QSnapShots::SnapPrgCount, 2);

    // Wave bank and templates.
    SaveTo(16, "w.rwb");
    Q_Declar::RVZ_WAV[100].clear();
    LoadFrom(16, "w.rwb");
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], Records::Wave(100));
    Q_Declar::RVZ_WLIB = std::make_shared<std::vector<Q_Declar::WaveTemplate>>();
    Q_Declar::RVZ_WLIB->push_back({Records::Name("T"), Records::Wave(1)});
    SaveTo(17, "t.rwt");
    Q_Declar::RVZ_WLIB.reset();
    LoadFrom(17, "t.rwt");
    ASSERT_TRUE(Q_Declar::RVZ_WLIB);
    EXPECT_EQ(Q_Declar::RVZ_WLIB->size(), 1u);

    // Sequence templates.
    Q_Declar::SEQ_COL = std::make_shared<std::vector<Bytes>>();
    Q_Declar::SEQ_COL->push_back(Records::Name("S") + Bytes(64, '\0') + MakeBytes({1, 2, 3, 4, 120, 2}));
    SaveTo(12, "q.rsq");
    Q_Declar::SEQ_COL.reset();
    LoadFrom(12, "q.rsq");
    ASSERT_TRUE(Q_Declar::SEQ_COL);
    EXPECT_EQ(U8((*Q_Declar::SEQ_COL)[0], 84), 120);

    // Controller map, saved with 91 (and 90) and loaded with 90.
    CNtMapModule::CCMapNo[5] = 74;
    CNtMapModule::CCMapPar[3][5] = 17;
    ASSERT_EQ(SaveTo(91, "m._cc").size(), 896u);
    EXPECT_EQ(SaveTo(90, "m2._cc"), TestEnv::ReadFile(Path("m._cc")));
    CNtMapModule::CCMapNo[5] = 0;
    CNtMapModule::CCMapPar[3][5] = 0;
    LoadFrom(90, "m._cc");
    EXPECT_EQ(CNtMapModule::CCMapNo[5], 74);
    EXPECT_EQ(CNtMapModule::CCMapPar[3][5], 17);
}

}  // namespace
