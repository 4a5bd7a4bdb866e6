// Working set: always a complete image at quit, read back at the next start, atomic on failure.
#include "files/working_set.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <memory>

#include "core/app_folders.h"
#include "core/global_state.h"
#include "files/all_data_image.h"
#include "files/record_defaults.h"
#include "files_fixture.h"
#include "support/test_env.h"
#include "sysex/wave_store.h"

namespace {

class WorkingSetTest : public FilesTest
{
};

std::string WorkingSetPath()
{
    return NewRejModule::PREFER_FOLDER() + Prefix_Module::Data_File_Name();
}

TEST_F(WorkingSetTest, FullMemoryIsWrittenAndRestoredExactly)
{
    for (int model : {10, 11}) {
        SCOPED_TRACE(model);
        Records::FillMemory();
        Q_Declar::ROVOVEZ_TYPE = model;
        const Bytes expected = Save_Module::Save_Rovovez("");
        ASSERT_TRUE(Save_Module::Save_Rovovez_Set());
        const Bytes written = TestEnv::ReadFile(WorkingSetPath());
        ASSERT_EQ(written.size(), 145408u);  // combos included with either model
        EXPECT_EQ(written.substr(0, expected.size()), expected);

        Q_Declar::ResetAll();
        RUV_FileL_Module::PreLoadRovovez(
            NewRejModule::Load_PREFER(Prefix_Module::Data_File_Name(), AllDataLayout::kFullImage));
        EXPECT_EQ(Q_Declar::RVZ_PROG[3][64]->Data, Records::Program(3 * 128 + 64));
        EXPECT_EQ(Q_Declar::RVZ_WAV[110], Records::Wave(110));
        EXPECT_EQ(Q_Declar::RVZ_COMB[2][5]->Data, Records::Combo(261, "COMBO 261"));
    }
}

TEST_F(WorkingSetTest, EmptyRecordsAreWrittenAsInitialOnesSoTheFileIsAlwaysUsable)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    RUV_FileL_Module::PreLoadRovovez("");  // nothing ever received
    for (int w = 0; w < 96; ++w) Q_Declar::RVZ_WAV[w] = Records::Wave(w);
    auto given = std::make_shared<Rovovez_Program>();
    given->SetData(Records::Program(7));
    given->Name = "SHORT";  // never fitted
    Q_Declar::RVZ_PROG[1][2] = given;

    const Bytes image = Save_Module::Rovovez_Set_Image();
    ASSERT_EQ(image.size(), 145408u);
    const Bytes initial = RecordDefaults::InitialProgramData();
    ASSERT_EQ(initial.size(), 192u);
    EXPECT_EQ(image.substr(0, 192), initial);
    EXPECT_EQ(image.substr(24576 + 2 * 192, 192), Records::Program(7));
    EXPECT_EQ(image.substr(106496, 16), RecordDefaults::InitialProgramName());
    EXPECT_EQ(image.substr(108544 + 2 * 16, 16), Records::Name("SHORT"));
    EXPECT_EQ(image.substr(98304, 256), Records::Wave(0));  // user wave 96 falls back on ROM shape 0
    EXPECT_EQ(image.substr(114688, 80), RecordDefaults::InitialComboData());
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Data, "");  // memory itself unchanged
}

TEST_F(WorkingSetTest, FailedWriteKeepsTheOldFile)
{
    Records::FillMemory();
    Q_Declar::ROVOVEZ_TYPE = 11;
    ASSERT_TRUE(Save_Module::Save_Rovovez_Set());
    const Bytes before = TestEnv::ReadFile(WorkingSetPath());
    Q_Declar::RVZ_PROG[0][0]->SetData(Records::Program(999));
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(Save_Module::Save_Rovovez_Set());
    }
    EXPECT_EQ(TestEnv::ReadFile(WorkingSetPath()), before);
    // The working set and its marks, and no temporary file left behind.
    EXPECT_EQ(QDir(QString::fromStdString(NewRejModule::PREFER_FOLDER())).entryList(QDir::Files),
              (QStringList{"rovovez.dat", "rovovez.dat.unsent"}));
}

// The user waves' "not sent" marks are written beside the working set and come back when it is
// read, only with the very working set they were written with: none from a marks file that is not
// there, nor for a working set replaced (even one whose waves are the same) or one that cannot be
// used, so that no mark points at a wave it does not describe. Of a damaged marks file the waves
// its whole lines name stay marked (and the user is told).
TEST_F(WorkingSetTest, TheNotSentMarksComeBackOnlyWithTheWorkingSetTheyWereWrittenWith)
{
    Records::FillMemory();
    Q_Declar::ROVOVEZ_TYPE = 10;
    WaveStore::StoreUnsent(101, Records::Wave(900));
    WaveStore::StoreUnsent(120, Records::Wave(901));
    WaveStore::StoreUnsent(121, Records::Wave(902));
    Q_Declar::RVZ_WAV[121] = Records::Wave(903);  // stored since from elsewhere: no longer its drawing
    ASSERT_TRUE(Save_Module::Save_Rovovez_Set());
    const std::string set = Save_Module::Rovovez_Set_Path(), marks = Save_Module::Unsent_Marks_Path();
    EXPECT_EQ(marks, set + ".unsent");
    const Bytes image = TestEnv::ReadFile(set), written = TestEnv::ReadFile(marks);
    ASSERT_EQ(image.size(), AllDataLayout::kFullImage);
    EXPECT_EQ(image, Save_Module::Rovovez_Set_Image());  // the working set as it ever was

    Bytes another = image;
    another[5] = static_cast<char>(another[5] ^ 1);  // a program changed, the waves the same
    const struct {
        const char* what;
        Bytes set, marks;
        std::vector<int> marked;
    } starts[] = {
        {"the working set they were written with", image, written, {101, 120}},
        {"no marks file", image, "", {}},
        {"a marks file cut short", image, written.substr(0, written.size() - 4), {101}},
        {"a marks file naming no user wave", image, written + "ROM-05\n", {101, 120}},
        {"another working set in its place", another, written, {}},
        {"a working set that cannot be used", image.substr(1), written, {}},
        {"no working set", "", written, {}},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.what);
        QFile::remove(QString::fromStdString(set));
        QFile::remove(QString::fromStdString(marks));
        if (!start.set.empty()) TestEnv::WriteFile(set, start.set);
        if (!start.marks.empty()) TestEnv::WriteFile(marks, start.marks);
        WaveStore::Clear();
        const ZZZZZ::FileRead read = Save_Module::Read_Rovovez_Set();
        // What the start-up loads: the working set when it is whole; here the same waves otherwise.
        RUV_FileL_Module::PreLoadRovovez(read.data.size() == AllDataLayout::kFullImage ? read.data : image);
        EXPECT_EQ(WaveStore::MarkedWaves(), start.marked);
    }

    // A working set that could not be written keeps its place, and its marks with it.
    TestEnv::WriteFile(set, image);
    TestEnv::WriteFile(marks, written);
    WaveStore::StoreUnsent(96, Records::Wave(904));
    {
        FileSizeLimit limit(4096);
        EXPECT_FALSE(Save_Module::Save_Rovovez_Set());
    }
    WaveStore::Clear();
    RUV_FileL_Module::PreLoadRovovez(Save_Module::Read_Rovovez_Set().data);
    EXPECT_EQ(WaveStore::MarkedWaves(), (std::vector<int>{101, 120}));
}

// The marks are part of the working set's save: a marks file that cannot be written fails the save,
// naming that file, while the working set itself is written; the marks stay in memory, so this
// run's quit still names the waves.
TEST_F(WorkingSetTest, AListOfUnsentWavesThatCannotBeWrittenFailsTheSaveAndTheMarksStay)
{
    Records::FillMemory();
    Q_Declar::ROVOVEZ_TYPE = 10;
    WaveStore::StoreUnsent(100, Records::Wave(900));
    const std::string marks = Save_Module::Unsent_Marks_Path();
    TestEnv::WriteFile(marks + "/keep", "x");  // a folder where the file goes
    std::string error;
    EXPECT_FALSE(Save_Module::Save_Rovovez_Set(&error));
    const std::string named =
        "the list of the working set's user waves not sent \"" + marks + "\" could not be written: ";
    EXPECT_EQ(error.substr(0, named.size()), named) << error;
    EXPECT_GT(error.size(), named.size());  // and why
    EXPECT_EQ(TestEnv::ReadFile(WorkingSetPath()), Save_Module::Rovovez_Set_Image());
    EXPECT_EQ(WaveStore::MarkedWaves(), std::vector<int>{100});
}

TEST_F(WorkingSetTest, FoldersEndWithTheSeparator)
{
    EXPECT_EQ(NewRejModule::FILE_SEP(), "/");
    for (const std::string& folder :
         {NewRejModule::app_App_Path(), NewRejModule::app_Pref_Path(), NewRejModule::PREFER_FOLDER()}) {
        ASSERT_FALSE(folder.empty());
        EXPECT_TRUE(folder.back() == '/' || folder.back() == QDir::separator().toLatin1()) << folder;
    }
    EXPECT_NE(NewRejModule::PREFER_FOLDER().find("Rovovez Pelvarin"), std::string::npos);
    EXPECT_EQ(NewRejModule::Load_PREFER("no such file", AllDataLayout::kFullImage), "");
}

}  // namespace
