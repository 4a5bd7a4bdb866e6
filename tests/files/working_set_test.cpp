// Working set: always a complete image at quit, read back at the next start, atomic on failure.
#include "files/working_set.h"

#include <QDir>
#include <QFile>
#include <memory>

#include "core/app_folders.h"
#include "core/global_state.h"
#include "files/all_data_image.h"
#include "files/record_defaults.h"
#include "files_fixture.h"
#include "support/test_env.h"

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
    EXPECT_EQ(QDir(QString::fromStdString(NewRejModule::PREFER_FOLDER())).entryList(QDir::Files).size(), 1)
        << "no temporary file left behind";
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
