// Quitting: the confirmation, the files written once confirmed, and later requests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include "app/application.h"
#include "app/quit_sequence.h"
#include "core/global_state.h"
#include "midi/midi_backends.h"
#include "midi/midi_osx_backend.h"
#include "midi/midi_send.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"

namespace {

class QuitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Q_Declar::ResetAll();
        Q_Declar::ROVOVEZ_TYPE = 10;
        TestEnv::ClearFolders();
        Migration_Module::QUITED = false;
    }
    void TearDown() override
    {
        Migration_Module::QUITED = false;
        EXPECT_EQ(ModalAnswer::Pending(), 0);
    }
    static QStringList SettingsFiles()
    {
        return QDir(QString::fromStdString(TestEnv::SettingsDir())).entryList(QDir::Files);
    }
};

TEST_F(QuitTest, NoKeepsRunningAndWritesNothing)
{
    QString question;
    ModalAnswer::Next([&question](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) question = box->text();
        ModalAnswer::Click(w, "No");
    });
    EXPECT_TRUE(App::Event_CancelClose());
    EXPECT_EQ(question, "Are you sure you want to exit?");
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_TRUE(SettingsFiles().isEmpty());
}

TEST_F(QuitTest, YesQuitsAndLaterRequestsAreGrantedWithoutAsking)
{
    ModalAnswer::ClickNext("Yes");
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(Migration_Module::QUITED);

    // A second request (the application's own after the main window's) must not ask again.
    bool asked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&asked] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            asked = true;
            ModalAnswer::Click(w, "No");
        }
    });
    watch.start(5);
    EXPECT_FALSE(App::Event_CancelClose());
    watch.stop();
    EXPECT_FALSE(asked);
}

// Each file of the quit is written on its own: one that cannot be written is
// reported, and the others are still written.
TEST_F(QuitTest, EveryOtherFileIsWrittenWhenOneWriteFails)
{
    const std::string settings = TestEnv::SettingsDir();
    const std::string workingSet = TestEnv::PrefsDir() + "/Rovovez Pelvarin/rovovez.dat";
    const struct {
        const char* blocked;  // this path is made a folder, so it cannot become a file
        const char* notice;   // words of the report
    } cases[] = {{"settings", "rovov.ini"}, {"working set", "rovovez.dat"}, {"midi", "MIDI settings"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked);
        TestEnv::ClearFolders();
        Migration_Module::QUITED = false;
        Q_Declar::RUVKEY = 2;
        Midi_Rovovez_Module::MACX = true;
        Midi_OSX_Module::Initialize_Midi_OSX();
        const std::string blocked = c.blocked;
        const bool blockSettings = blocked == "settings";
        const std::string midiFile = settings + "/ruvroved.ini";
        TestEnv::WriteFile((blockSettings       ? settings + "/rovov.ini"
                            : blocked == "midi" ? midiFile
                                                : workingSet) +
                               "/keep",
                           "x");

        QString reported;
        ModalAnswer::ClickNext("Yes");
        ModalAnswer::Next([&reported, &c](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) reported = box->text();
            ModalAnswer::Click(w, std::string(c.blocked) == "working set" ? "Quit Anyway" : "OK");
        });
        EXPECT_FALSE(Migration_Module::QuitApp());
        EXPECT_TRUE(reported.contains(c.notice)) << reported.toStdString();

        if (!blockSettings) {
            const QStringList lines = QString::fromStdString(TestEnv::ReadFile(settings + "/rovov.ini")).split('\n');
            ASSERT_GT(lines.size(), 35);
            EXPECT_EQ(lines[35].trimmed(), "2");
        }
        if (blocked != "working set") EXPECT_EQ(TestEnv::ReadFile(workingSet).size(), 145408u);
        if (blocked != "midi") EXPECT_FALSE(TestEnv::ReadFile(midiFile).empty());
    }
}

TEST_F(QuitTest, AnUnwritableWorkingSetNamesFileAndReasonAndTheUserMayStay)
{
    const std::string workingSet = TestEnv::PrefsDir() + "/Rovovez Pelvarin/rovovez.dat";
    TestEnv::WriteFile(workingSet + "/keep", "x");  // a folder where the file goes
    Midi_Rovovez_Module::MACX = true;
    Midi_OSX_Module::Initialize_Midi_OSX();
    const std::string midiFile = TestEnv::SettingsDir() + "/ruvroved.ini";

    QString reported, question;
    ModalAnswer::ClickNext("Yes");
    ModalAnswer::Next([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            reported = box->text();
            question = box->informativeText();
        }
        ModalAnswer::Click(w, "Stay in the Editor");
    });
    EXPECT_TRUE(Migration_Module::QuitApp());  // cancelled
    EXPECT_TRUE(reported.contains(QString::fromStdString("\"" + workingSet + "\""))) << reported.toStdString();
    EXPECT_TRUE(reported.contains(": ")) << reported.toStdString();  // and why
    EXPECT_TRUE(question.contains("Save All Rovovez Data")) << question.toStdString();
    EXPECT_FALSE(Migration_Module::QUITED);
    // Still running: MIDI is up, its settings not yet written.
    EXPECT_TRUE(Midi_OSX_Module::Running());
    EXPECT_TRUE(TestEnv::ReadFile(midiFile).empty());

    // The next request asks again; quitting anyway writes the rest.
    ModalAnswer::ClickNext("Yes");
    ModalAnswer::ClickNext("Quit Anyway");
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_FALSE(Midi_OSX_Module::Running());
    EXPECT_FALSE(TestEnv::ReadFile(midiFile).empty());
}

}  // namespace
