// The end of the desktop session: SIGTERM or SIGHUP sent to a running editor (a process of its own)
// writes what a quit writes, without a question, and ends it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <csignal>

#include "core/global_state.h"
#include "files/editor_settings.h"
#include "support/test_env.h"

namespace {

constexpr int kNever = 120000;  // waits that end only when something is wrong

// The editor's files in the tests' folders, the model chosen so that the start asks nothing.
class SessionEndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Q_Declar::ResetAll();
        TestEnv::ClearFolders();
        Q_Declar::ROVOVEZ_TYPE = 10;
        Q_Declar::RUVKEY = 1;
        ASSERT_TRUE(RUV_FileM_Module::ReadWriteIni("W"));
    }
    void TearDown() override { Q_Declar::ResetAll(); }
    static QString Folder(const std::string& folder) { return QString::fromStdString(folder); }
    static QString WorkingSet() { return Folder(TestEnv::PrefsDir()) + "/Rovovez Pelvarin/rovovez.dat"; }
};

// Whenever the signal comes (during the start too: it then waits until the working set has been
// read), the editor ends normally with its files written.
TEST_F(SessionEndTest, SigtermAndSighupWriteTheWorkingSetAndEndTheEditor)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QFile::remove(WorkingSet());
        QProcess editor;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("RV_SETTINGS_DIR", Folder(TestEnv::SettingsDir()));
        env.insert("RV_PREFS_DIR", Folder(TestEnv::PrefsDir()));
        env.insert("RV_RESOURCES_DIR", Folder(TestEnv::ResourcesDir()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("RV_MIDI_API", "jack");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        editor.setProcessEnvironment(env);
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        editor.start(RV_TEST_EDITOR, {});
        ASSERT_TRUE(editor.waitForStarted(kNever));
        // Its lock is taken once it catches the signals.
        const QString lock = Folder(TestEnv::SettingsDir()) + "/rovovez.lock";
        ASSERT_TRUE(WaitUntil([&] { return QFile::exists(lock) || editor.state() == QProcess::NotRunning; }, kNever));
        ASSERT_EQ(editor.state(), QProcess::Running);
        ASSERT_EQ(::kill(static_cast<pid_t>(editor.processId()), signal), 0);
        ASSERT_TRUE(editor.waitForFinished(kNever));
        EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(editor.exitCode(), 0);
        EXPECT_EQ(QFileInfo(WorkingSet()).size(), 145408);
    }
}

}  // namespace
