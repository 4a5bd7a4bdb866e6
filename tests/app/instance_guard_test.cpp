// One editor per settings folder: the lock, the request to come forward, and what a second
// start tells the user.
#include "app/instance_guard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "support/test_env.h"
#include "support/user_answers.h"

namespace {

constexpr int kNever = 120000;  // waits that end only when something is wrong
constexpr const char* kChildFolder = "RV_TEST_GUARD_FOLDER";

std::string Folder(const QTemporaryDir& dir)
{
    return dir.path().toStdString();
}

TEST(InstanceGuardTest, OneEditorPerSettingsFolderForAsLongAsItRuns)
{
    QTemporaryDir a, b;
    auto first = std::make_unique<InstanceGuard>(Folder(a));
    EXPECT_TRUE(first->Held());
    EXPECT_FALSE(first->Elsewhere());
    // However long the editor has been running, its lock stands.
    QFile lock(QDir(a.path()).filePath("rovovez.lock"));
    ASSERT_TRUE(lock.open(QIODevice::Append));
    ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
    lock.close();

    InstanceGuard second(Folder(a));
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.Elsewhere());
    EXPECT_EQ(second.HolderPid(), QCoreApplication::applicationPid());
    InstanceGuard elsewhere(Folder(b));  // another settings folder is another editor's
    EXPECT_TRUE(elsewhere.Held());

    first.reset();
    InstanceGuard after(Folder(a));
    EXPECT_TRUE(after.Held());
    EXPECT_TRUE(SingleEditor::Claim(after));
}

TEST(InstanceGuardTest, ASecondStartBringsTheRunningEditorForwardTellsTheUserAndEnds)
{
    QTemporaryDir dir;
    InstanceGuard running(Folder(dir));
    int forward = 0;
    running.OnAskedToComeForward([&forward] { ++forward; });

    InstanceGuard second(Folder(dir));
    NoticeLog told;
    EXPECT_FALSE(SingleEditor::Claim(second));
    EXPECT_TRUE(WaitUntil([&forward] { return forward > 0; }, kNever));
    EXPECT_EQ(forward, 1);
    ASSERT_EQ(told.texts.size(), 1u);
    const std::string& text = told.texts[0];
    EXPECT_NE(text.find("already running"), std::string::npos) << text;
    EXPECT_NE(text.find("\"" + QDir::toNativeSeparators(dir.path()).toStdString() + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("brought to the front"), std::string::npos) << text;
}

// The editor holding the folder, in a process of its own (this test program, running the test
// below with the folder in its environment).
TEST(InstanceGuardChild, HoldsTheFolderUntilAskedToComeForward)
{
    const QByteArray folder = qgetenv(kChildFolder);
    if (folder.isEmpty()) GTEST_SKIP() << "run by TwoProcesses";
    InstanceGuard guard(folder.toStdString());
    ASSERT_TRUE(guard.Held());
    QEventLoop loop;
    guard.OnAskedToComeForward([&loop] {
        std::printf("asked to come forward\n");
        std::fflush(stdout);
        loop.quit();
    });
    std::printf("holding\n");
    std::fflush(stdout);
    loop.exec();
}

// Starts the holding editor's process on the folder; returns what it wrote once it holds it.
QByteArray StartHolder(QProcess& holder, const QTemporaryDir& dir)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildFolder, dir.path());
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=InstanceGuardChild.HoldsTheFolderUntilAskedToComeForward"});
    QByteArray out;
    if (!holder.waitForStarted(kNever)) return out;
    while (!out.contains("holding") && holder.waitForReadyRead(kNever)) out += holder.readAllStandardOutput();
    return out;
}

TEST(InstanceGuardTest, TwoProcesses)
{
    QTemporaryDir dir;
    QProcess holder;
    QByteArray out = StartHolder(holder, dir);
    ASSERT_TRUE(out.contains("holding")) << out.toStdString();

    InstanceGuard second(Folder(dir));
    EXPECT_TRUE(second.Elsewhere());
    EXPECT_EQ(second.HolderPid(), holder.processId());
    NoticeLog told;
    EXPECT_FALSE(SingleEditor::Claim(second));
    ASSERT_TRUE(holder.waitForFinished(kNever));
    out += holder.readAllStandardOutput();
    EXPECT_TRUE(out.contains("asked to come forward")) << out.toStdString();
    EXPECT_EQ(holder.exitCode(), 0) << out.toStdString();
    ASSERT_EQ(told.texts.size(), 1u);
    EXPECT_NE(told.texts[0].find("brought to the front"), std::string::npos) << told.texts[0];

    // The folder is free again once that editor has ended.
    InstanceGuard after(Folder(dir));
    EXPECT_TRUE(after.Held());
}

// An editor that was killed leaves its lock file behind; the next start takes the folder.
TEST(InstanceGuardTest, AKilledEditorLeavesTheFolderFree)
{
    QTemporaryDir dir;
    QProcess holder;
    const QByteArray out = StartHolder(holder, dir);
    ASSERT_TRUE(out.contains("holding")) << out.toStdString();
    EXPECT_TRUE(InstanceGuard(Folder(dir)).Elsewhere());
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(kNever));
    EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath("rovovez.lock")));

    InstanceGuard next(Folder(dir));
    EXPECT_TRUE(next.Held());
}

}  // namespace
