// Whole-file helpers.
#include "core/whole_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/test_env.h"
#include "support/user_answers.h"

namespace {

class WholeFileTest : public ::testing::Test
{
protected:
    void SetUp() override { TestEnv::ClearFolders(); }
    std::string Path(const std::string& name) { return TestEnv::SettingsDir() + "/" + name; }
};

TEST_F(WholeFileTest, SaveReplacesTheWholeContentEvenWhenShorter)
{
    const std::string path = Path("f.bin");
    Bytes binary;
    for (int v = 0; v < 256; ++v) binary += ByteOf(v);
    ASSERT_TRUE(Migration_Module::Save_File(path, binary));
    EXPECT_EQ(ZZZZZ::Open_File(path), binary);
    ASSERT_TRUE(ZZZZZ::Save_Settings(path, "ab"));
    EXPECT_EQ(ZZZZZ::Open_File(path), "ab");
    ASSERT_TRUE(Migration_Module::Save_File(path, ""));
    EXPECT_EQ(QFile(QString::fromStdString(path)).size(), 0);
}

TEST_F(WholeFileTest, FailedSaveLeavesWhatWasThereTellsTheUserAndReturnsFalse)
{
    // Targets that cannot become files whatever the permissions: a path below
    // a file, and a folder that holds a file.
    TestEnv::WriteFile(Path("plain.bin"), "old content");
    TestEnv::WriteFile(Path("folder/inner.bin"), "inner");
    NoticeLog told;
    for (const std::string& target : {Path("plain.bin/inside"), Path("folder")}) {
        EXPECT_FALSE(Migration_Module::Save_File(target, "new")) << target;
        EXPECT_FALSE(ZZZZZ::Save_Settings(target, "new")) << target;
    }
    EXPECT_FALSE(Migration_Module::Save_File("", "new"));
    EXPECT_EQ(ZZZZZ::Open_File(Path("plain.bin")), "old content");
    EXPECT_EQ(ZZZZZ::Open_File(Path("folder/inner.bin")), "inner");
    EXPECT_EQ(told.texts.size(), 5u);  // every failed save told the user
}

TEST_F(WholeFileTest, OpenGivesEmptyForMissingEmptyOrFolderPaths)
{
    TestEnv::WriteFile(Path("empty.bin"), "");
    for (const std::string& p : {Path("missing.bin"), Path("empty.bin"), TestEnv::SettingsDir(), std::string()})
        EXPECT_EQ(ZZZZZ::Open_File(p), "") << p;
}

TEST_F(WholeFileTest, FolderPathIsTheNativeAbsolutePath)
{
    const std::string path = Path("x.ini");
    EXPECT_EQ(Migration_Module::GetFolderPath(QFileInfo(QString::fromStdString(path))),
              QDir::toNativeSeparators(QString::fromStdString(path)).toStdString());
}

}  // namespace
