// One editor per settings folder and per working set: the locks, the request to come forward,
// what a second start tells the user, and a start that cannot take its lock.
#include "app/instance_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "app/application.h"
#include "app/quit_sequence.h"
#include "core/global_state.h"
#include "core/user_notice.h"
#include "files/files_fixture.h"
#include "mainwin/hub_links.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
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

// The running editor comes forward and answers so: the second start ends without a box, which
// could open behind it. One that cannot come forward yet (it has just taken the folder) says so by
// closing the connection: the second start then tells the user in a box which process runs.
TEST(InstanceGuardTest, ASecondStartEndsWithoutABoxOnceTheRunningEditorCameForward)
{
    for (const bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "ready" : "not ready yet");
        QTemporaryDir dir;
        InstanceGuard running(Folder(dir));
        int forward = 0;
        if (ready) running.OnAskedToComeForward([&forward] { ++forward; });

        InstanceGuard second(Folder(dir));
        NoticeLog told;
        EXPECT_FALSE(SingleEditor::Claim(second));
        if (ready) {
            EXPECT_EQ(forward, 1);
            EXPECT_TRUE(told.texts.empty()) << told.texts.front();
            continue;
        }
        ASSERT_EQ(told.texts.size(), 1u);
        const std::string& text = told.texts[0];
        const std::string pid = std::to_string(QCoreApplication::applicationPid());
        EXPECT_NE(text.find("already running (process " + pid + ")"), std::string::npos) << text;
        EXPECT_NE(text.find(Quoted(QDir::toNativeSeparators(dir.path()).toStdString())), std::string::npos) << text;
        EXPECT_EQ(text.find("brought to the front"), std::string::npos) << text;
    }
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

// An editor holding the folder that never comes forward (one busy for good, say), in a process of
// its own until it is killed.
TEST(InstanceGuardChild, HoldsTheFolderWithoutComingForward)
{
    const QByteArray folder = qgetenv(kChildFolder);
    if (folder.isEmpty()) GTEST_SKIP() << "run by the tests of a second start";
    InstanceGuard guard(folder.toStdString());
    ASSERT_TRUE(guard.Held());
    std::printf("holding\n");
    std::fflush(stdout);
    QEventLoop().exec();
}

// Records the quit requests that reach the framework's own handling (which would close every
// window and end the test program's event loops), and keeps them from it.
class QuitRequestsSeen : public QObject
{
public:
    int seen = 0;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != qApp || event->type() != QEvent::Quit) return false;
        ++seen;
        return true;
    }
};

// A start that may not run writes nothing, whatever comes while its box says so: a quit request
// then (the system's Quit, as macOS sends it, while the box waits for OK) ends it without writing
// the working set, its marks or the settings over the running editor's.
TEST(SecondStartTest, AQuitRequestDuringTheBoxOfAStartThatMayNotRunWritesNothing)
{
    TestEnv::ClearFolders();
    Q_Declar::ResetAll();
    Q_Declar::ROVOVEZ_TYPE = 10;
    Migration_Module::QUITED = false;
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildFolder, QString::fromStdString(TestEnv::SettingsDir()));
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=InstanceGuardChild.HoldsTheFolderWithoutComingForward"});
    ASSERT_TRUE(holder.waitForStarted(kNever));
    QByteArray out;
    while (!out.contains("holding") && holder.waitForReadyRead(kNever)) out += holder.readAllStandardOutput();
    ASSERT_TRUE(out.contains("holding")) << out.toStdString();

    // As in a start that has not claimed its folders yet.
    App::HandleQuitRequests(false);
    QuitRequestsSeen framework;
    qApp->installEventFilter(&framework);
    int ended = 0;
    const auto savedEnd = HubLinks::Installed().EndApplication;
    HubLinks::Installed().EndApplication = [&ended] { ++ended; };
    // A quit that asks is confirmed.
    QTimer confirm;
    confirm.callOnTimeout([] {
        if (QWidget* box = QApplication::activeModalWidget()) ModalAnswer::Click(box, "Yes");
    });
    confirm.start(5);
    std::string told;
    const UserNotice::Handlers shown = UserNotice::Install({[&told](const std::string& text) {
                                                                told = text;
                                                                QEvent quit(QEvent::Quit);
                                                                QCoreApplication::sendEvent(qApp, &quit);
                                                            },
                                                            {},
                                                            {},
                                                            {}});
    {
        SingleEditor::Guards guards;
        EXPECT_FALSE(RovovezEdition::Claim(guards));
    }
    UserNotice::Install(shown);
    confirm.stop();
    HubLinks::Installed().EndApplication = savedEnd;
    qApp->removeEventFilter(&framework);
    App::HandleQuitRequests(true);
    const bool quitted = Migration_Module::QUITED;
    Migration_Module::QUITED = false;
    holder.kill();
    holder.waitForFinished(kNever);

    EXPECT_NE(told.find("is already running"), std::string::npos) << told;
    EXPECT_EQ(framework.seen, 1);
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(quitted);
    const std::string folder = TestEnv::PrefsDir() + "/Rovovez Pelvarin/";
    for (const std::string& path : {folder + "rovovez.dat", folder + "rovovez.dat.unsent",
                                    TestEnv::SettingsDir() + "/rovov.ini", TestEnv::SettingsDir() + "/rovovprf.ini"})
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path))) << path;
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
    EXPECT_TRUE(told.texts.empty()) << told.texts.front();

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
    // The socket the killed editor left is taken over too: a later start reaches the new holder.
    int forward = 0;
    next.OnAskedToComeForward([&forward] { ++forward; });
    InstanceGuard later(Folder(dir));
    EXPECT_TRUE(later.Elsewhere());
    NoticeLog told;
    EXPECT_FALSE(SingleEditor::Claim(later));
    EXPECT_EQ(forward, 1);
    EXPECT_TRUE(told.texts.empty()) << told.texts.front();
}

// Points an environment variable elsewhere while it lives.
class EnvSet
{
public:
    EnvSet(const char* name, const QString& value) : name_(name), before_(qgetenv(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~EnvSet() { qputenv(name_, before_); }

private:
    const char* name_;
    QByteArray before_;
};

// Only the user's own starts may ask the editor holding a folder to come forward.
TEST(InstanceGuardTest, OnlyTheUserReachesTheEditorHoldingTheFolder)
{
    QTemporaryDir dir, temp;
    EnvSet tempFolder("TMPDIR", temp.path());  // where the socket goes, without other editors' sockets
    InstanceGuard held(Folder(dir));
    ASSERT_TRUE(held.Held());
    const QFileInfoList sockets = QDir(temp.path()).entryInfoList(QDir::System);
    ASSERT_EQ(sockets.size(), 1);
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(sockets[0].permissions() & others) << sockets[0].fileName().toStdString();
}

// Every editor of the user writes its working set in one folder, whatever its settings folder:
// a second editor is refused when either folder is the first one's, and is told which.
TEST(EditorGuardsTest, ASecondEditorIsRefusedOnTheSameSettingsOrTheSameWorkingSet)
{
    QTemporaryDir root;
    const QString a = root.filePath("settings-a"), b = root.filePath("settings-b");
    const QString p = root.filePath("prefs-p"), q = root.filePath("prefs-q");
    auto first = [&] {
        EnvSet settings("RV_SETTINGS_DIR", a), prefs("RV_PREFS_DIR", p);
        return std::make_unique<SingleEditor::Guards>();
    }();
    ASSERT_TRUE(first->settings.Held());
    ASSERT_TRUE(first->workingSet.Held());
    // Which of the first editor's guards was asked to come forward.
    int forwardSettings = 0, forwardWorkingSet = 0;
    first->settings.OnAskedToComeForward([&forwardSettings] { ++forwardSettings; });
    first->workingSet.OnAskedToComeForward([&forwardWorkingSet] { ++forwardWorkingSet; });

    enum class Refused { OnSettings, OnWorkingSet, No };
    const struct {
        QString settings, prefs;
        Refused refused;
    } cases[] = {{b, p, Refused::OnWorkingSet}, {a, q, Refused::OnSettings}, {b, q, Refused::No}};
    for (const auto& c : cases) {
        SCOPED_TRACE((c.settings + " " + c.prefs).toStdString());
        EnvSet settings("RV_SETTINGS_DIR", c.settings), prefs("RV_PREFS_DIR", c.prefs);
        forwardSettings = forwardWorkingSet = 0;
        NoticeLog told;
        SingleEditor::Guards second;
        EXPECT_EQ(SingleEditor::Claim(second), c.refused == Refused::No);
        EXPECT_TRUE(told.texts.empty()) << told.texts.front();
        EXPECT_EQ(forwardSettings, c.refused == Refused::OnSettings ? 1 : 0);
        EXPECT_EQ(forwardWorkingSet, c.refused == Refused::OnWorkingSet ? 1 : 0);
    }

    // One folder for both is no second editor.
    first.reset();
    EnvSet settings("RV_SETTINGS_DIR", p + "/Rovovez Pelvarin"), prefs("RV_PREFS_DIR", p);
    SingleEditor::Guards alone;
    EXPECT_TRUE(alone.settings.Held());
    EXPECT_TRUE(alone.workingSet.Held());
    EXPECT_TRUE(SingleEditor::Claim(alone));
}

// One of two editors started at the same instant, in a process of its own (this test program,
// running the test below with kRaceChild set): takes its guards when told "go" on its standard
// input, and says whether it runs; the one that runs waits until it is asked to come forward.
constexpr const char* kRaceChild = "RV_TEST_GUARD_RACE";  // "<settings folder>|<preferences folder>"

TEST(InstanceGuardChild, StartsWhenToldAndSaysWhetherItRuns)
{
    const QList<QByteArray> folders = qgetenv(kRaceChild).split('|');
    if (folders.size() != 2) GTEST_SKIP() << "run by OfTwoEditorsStartedAtOnce...";
    EnvSet settings("RV_SETTINGS_DIR", QString::fromLocal8Bit(folders[0]));
    EnvSet prefs("RV_PREFS_DIR", QString::fromLocal8Bit(folders[1]));
    std::printf("ready\n");
    std::fflush(stdout);
    char go[8] = {};
    if (!std::fgets(go, sizeof go, stdin)) return;
    NoticeLog told;
    SingleEditor::Guards guards;
    if (!SingleEditor::Claim(guards)) {
        std::printf("ends: %s\n", told.texts.empty() ? "" : told.texts.front().c_str());
        std::fflush(stdout);
        return;
    }
    QEventLoop loop;
    for (InstanceGuard* guard : {&guards.settings, &guards.workingSet})
        guard->OnAskedToComeForward([&loop] {
            std::printf("asked to come forward\n");
            std::fflush(stdout);
            loop.quit();
        });
    std::printf("runs\n");
    std::fflush(stdout);
    loop.exec();
}

// Two editors started at the same instant on the same folders, again and again: exactly one runs,
// and the other brings it to the front and ends (without a box, once it came forward).
TEST(EditorGuardsTest, OfTwoEditorsStartedAtOnceExactlyOneRunsAndTheOtherBringsItForward)
{
    QTemporaryDir root;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kRaceChild, root.filePath("settings") + "|" + root.filePath("prefs"));
    ASSERT_TRUE(QDir().mkpath(root.filePath("settings")));
    ASSERT_TRUE(QDir().mkpath(root.filePath("prefs") + "/Rovovez Pelvarin"));
    constexpr int kTries = 40;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        SCOPED_TRACE(attempt);
        QProcess editors[2];
        QByteArray out[2];
        for (int i = 0; i < 2; ++i) {
            editors[i].setProcessEnvironment(env);
            editors[i].start(QCoreApplication::applicationFilePath(),
                             {"--gtest_filter=InstanceGuardChild.StartsWhenToldAndSaysWhetherItRuns"});
            ASSERT_TRUE(editors[i].waitForStarted(kNever));
        }
        for (int i = 0; i < 2; ++i)
            while (!out[i].contains("ready") && editors[i].waitForReadyRead(kNever))
                out[i] += editors[i].readAllStandardOutput();
        for (QProcess& editor : editors) editor.write("go\n");
        for (QProcess& editor : editors) editor.waitForBytesWritten(kNever);
        for (int i = 0; i < 2; ++i) {
            const bool finished = editors[i].waitForFinished(kNever);
            out[i] += editors[i].readAllStandardOutput();
            ASSERT_TRUE(finished) << out[0].toStdString() << "\n--\n" << out[1].toStdString();
            out[i] += editors[i].readAllStandardOutput();
        }
        const int running = out[0].contains("\nruns") + out[1].contains("\nruns");
        ASSERT_EQ(running, 1) << out[0].toStdString() << "\n--\n" << out[1].toStdString();
        const QByteArray& runner = out[0].contains("\nruns") ? out[0] : out[1];
        const QByteArray& other = out[0].contains("\nruns") ? out[1] : out[0];
        EXPECT_TRUE(runner.contains("asked to come forward")) << runner.toStdString();
        EXPECT_TRUE(other.contains("ends: \n")) << other.toStdString();  // without a box
    }
}

// A lock that cannot be written (a full disk, a folder that is not there) guards nothing: the
// start is told why and ends, rather than run beside another editor unguarded.
TEST(InstanceGuardTest, ALockThatCannotBeWrittenEndsTheStart)
{
    QTemporaryDir dir;
    const std::string notAFolder = TestEnv::WriteFile(dir.filePath("plain-file").toStdString(), "x");
    const struct {
        const char* what;
        std::string folder;
        std::function<std::unique_ptr<FileSizeLimit>()> limit;
        const char* reason;
        int model;  // the edition that starts, which names itself
    } cases[] = {
        {"full disk", Folder(dir), [] { return std::make_unique<FileSizeLimit>(0); }, "the disk may be full",
         ModelCode::DadiRazazev},
        {"no folder", notAFolder + "/settings", [] { return nullptr; }, "the folder is not there", ModelCode::Rovovez},
    };
    const int model = Q_Declar::ROVOVEZ_TYPE;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q_Declar::ROVOVEZ_TYPE = c.model;
        std::optional<InstanceGuard> guard;
        {
            const auto limit = c.limit();
            guard.emplace(c.folder);
        }
        EXPECT_FALSE(guard->Held());
        EXPECT_FALSE(guard->Elsewhere());
        NoticeLog told;
        EXPECT_FALSE(SingleEditor::Claim(*guard));
        ASSERT_EQ(told.texts.size(), 1u);
        const std::string& text = told.texts[0];
        EXPECT_EQ(text.rfind(std::string(ModelCode::EditionName(c.model)) + " cannot start", 0), 0u) << text;
        EXPECT_NE(text.find(Quoted(QDir::toNativeSeparators(guard->LockPath()).toStdString())), std::string::npos)
            << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    }
    Q_Declar::ROVOVEZ_TYPE = model;
    // Nothing was left behind that would keep the next start out.
    InstanceGuard next(Folder(dir));
    EXPECT_TRUE(next.Held());
}

}  // namespace
