// Whole-file helpers.
#include "core/whole_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "support/named_pipe.h"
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
    EXPECT_EQ(ZZZZZ::Open_File(path, ZZZZZ::kAnySize), binary);
    ASSERT_TRUE(ZZZZZ::Save_Settings(path, "ab"));
    EXPECT_EQ(ZZZZZ::Open_File(path, ZZZZZ::kAnySize), "ab");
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
    EXPECT_EQ(ZZZZZ::Open_File(Path("plain.bin"), ZZZZZ::kAnySize), "old content");
    EXPECT_EQ(ZZZZZ::Open_File(Path("folder/inner.bin"), ZZZZZ::kAnySize), "inner");
    EXPECT_EQ(told.texts.size(), 5u);  // every failed save told the user
}

TEST_F(WholeFileTest, OpenGivesEmptyForMissingEmptyOrFolderPaths)
{
    TestEnv::WriteFile(Path("empty.bin"), "");
    for (const std::string& p : {Path("missing.bin"), Path("empty.bin"), TestEnv::SettingsDir(), std::string()})
        EXPECT_EQ(ZZZZZ::Open_File(p, ZZZZZ::kAnySize), "") << p;
}

// What cannot be read like a file is refused before it is opened: opening a pipe waits for a
// writer, a device may never end. The pipe's writer here sends a little text to any reader, so a
// read that should have refused the pipe takes the text instead of waiting.
TEST_F(WholeFileTest, ReadRefusesWhatIsNotARegularFile)
{
    TestEnv::WriteFile(Path("folder/inner.bin"), "inner");
    NamedPipe pipe(Path("pipe.bin"), Bytes(300, 'p'));
    ASSERT_TRUE(pipe.Made());
    const struct {
        std::string path;
        const char* why;
    } cases[] = {{Path("folder"), "it is a folder"}, {pipe.Path(), "it is not a regular file"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const ZZZZZ::FileRead read = ZZZZZ::Read_File(c.path);
        EXPECT_EQ(read.result, ZZZZZ::FileRead::Result::Failed);
        EXPECT_EQ(read.error, c.why);
        EXPECT_EQ(read.data, "");
        EXPECT_EQ(ZZZZZ::Open_File(c.path, ZZZZZ::kAnySize), "");
    }
}

// A file longer than the reader can use is refused by its length alone: a sparse file of 4 GiB
// is never read into memory.
TEST_F(WholeFileTest, ReadRefusesAFileLongerThanTheLimitUnread)
{
    TestEnv::WriteFile(Path("eleven.bin"), "elevenbytes");
    using Result = ZZZZZ::FileRead::Result;
    const struct {
        std::uint64_t largest;
        Result result;
        const char* data;
    } cases[] = {
        {10, Result::TooLarge, ""}, {11, Result::Read, "elevenbytes"}, {ZZZZZ::kAnySize, Result::Read, "elevenbytes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.largest);
        const ZZZZZ::FileRead read = ZZZZZ::Read_File(Path("eleven.bin"), c.largest);
        EXPECT_EQ(read.result, c.result);
        EXPECT_EQ(read.data, c.data);
        EXPECT_EQ(read.size, 11u);
    }

    QFile huge(QString::fromStdString(Path("huge.bin")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(qint64{4} << 30));  // sparse: takes no room on the disk
    huge.close();
    const ZZZZZ::FileRead read = ZZZZZ::Read_File(Path("huge.bin"), 1 << 20);
    EXPECT_EQ(read.result, Result::TooLarge);
    EXPECT_EQ(read.size, std::uint64_t{4} << 30);
    EXPECT_EQ(read.data, "");
}

// A write cut short by a full disk or the file-size limit names the system's reason, and the
// old file stays. (The limit stands in for a full disk: both end a write part-way.)
TEST_F(WholeFileTest, WriteCutShortNamesTheFileAndTheSystemsReason)
{
    const std::string path = Path("bank.bin");
    TestEnv::WriteFile(path, "old content");
    NoticeLog told;
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = before;
    limited.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &limited);
    std::string why;
    const bool written = Migration_Module::Write_File(path, Bytes(40000, 'x'), &why);
    const bool saved = Migration_Module::Save_File(path, Bytes(40000, 'x'));
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(saved);
    EXPECT_EQ(why, std::strerror(EFBIG));
    ASSERT_EQ(told.texts.size(), 1u);
    EXPECT_EQ(told.texts[0], "The file \"" + path + "\" could not be written (" + std::strerror(EFBIG) + ").");
    EXPECT_EQ(ZZZZZ::Open_File(path, ZZZZZ::kAnySize), "old content");
}

// A write past the file-size limit fails like any other instead of ending the process: in a
// process left with the system's default for the limit's signal, the write reports the failure
// and the process goes on to its end.
TEST_F(WholeFileTest, WritePastTheSizeLimitDoesNotEndTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string path = Path("limited.bin");
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limited{};
            getrlimit(RLIMIT_FSIZE, &limited);
            limited.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &limited);
            std::string why;
            const bool written = Migration_Module::Write_File(path, Bytes(40000, 'x'), &why);
            std::fprintf(stderr, "written %d: %s\n", written ? 1 : 0, why.c_str());
            std::_Exit(written ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "written 0: File too large");
}

TEST_F(WholeFileTest, FolderPathIsTheNativeAbsolutePath)
{
    const std::string path = Path("x.ini");
    EXPECT_EQ(Migration_Module::GetFolderPath(QFileInfo(QString::fromStdString(path))),
              QDir::toNativeSeparators(QString::fromStdString(path)).toStdString());
}

}  // namespace
