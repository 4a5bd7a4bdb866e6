// The end of the desktop session: SIGTERM or SIGHUP sent to a running editor (a process of its own)
// writes what a quit writes, without a question, and ends it; the session manager's request for the
// editor's data writes the same and leaves it running.
#include "app/session_end.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSessionManager>
#include <csignal>
#include <functional>
#include <map>

#include "app/application.h"
#include "app/quit_sequence.h"
#include "app/splash_window.h"
#include "ccmap/mapping_window.h"
#include "core/controller_map.h"
#include "core/controller_map_file.h"
#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/all_data_image.h"
#include "files/editor_settings.h"
#include "files/preferences_file.h"
#include "files/ui/preferences_window.h"
#include "files/unsaved_work.h"
#include "files/working_set.h"
#include "mainwin/hub_links.h"
#include "midi/midi_backends.h"
#include "startup_fixture.h"
#include "support/edit_buffer_testing.h"
#include "support/test_env.h"
#include "support/user_answers.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_store.h"
#include "waves/wave_window.h"

namespace {

constexpr int kNever = 120000;  // waits that end only when something is wrong

QString Folder(const std::string& folder)
{
    return QString::fromStdString(folder);
}

QString WorkingSet()
{
    return Folder(TestEnv::PrefsDir()) + "/Rovovez Pelvarin/rovovez.dat";
}

// The lines of a settings file, without their line ends; none when it is not there.
QStringList Lines(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split('\n');
    for (QString& line : lines) line = line.trimmed();
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

// Every file in the tests' settings and preferences folders with its length and a digest of its
// content, but for the lock files a running editor holds.
std::map<std::string, std::string> FilesInFolders()
{
    std::map<std::string, std::string> files;
    for (const std::string& folder : {TestEnv::SettingsDir(), TestEnv::PrefsDir()}) {
        QDirIterator it(Folder(folder), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith("/rovovez.lock") || path.endsWith("/rovovez.dat.lock")) continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                files[path.toStdString()] = "unreadable";
                continue;
            }
            const QByteArray content = file.readAll();
            files[path.toStdString()] =
                std::to_string(content.size()) + " bytes, " +
                QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex().toStdString();
        }
    }
    return files;
}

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

    // Starts the editor on the tests' folders; its standard error output is forwarded unless the
    // test reads it.
    static bool Launch(QProcess& editor, bool readErrors = false, const char* executable = RV_TEST_EDITOR)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("RV_SETTINGS_DIR", Folder(TestEnv::SettingsDir()));
        env.insert("RV_PREFS_DIR", Folder(TestEnv::PrefsDir()));
        env.insert("RV_RESOURCES_DIR", Folder(TestEnv::ResourcesDir()));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("RV_MIDI_API", "jack");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        editor.setProcessEnvironment(env);
        editor.setProcessChannelMode(readErrors ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
        editor.start(executable, {});
        return editor.waitForStarted(kNever);
    }
    // As Launch; true once it catches the signals (its lock is taken then).
    static bool StartEditor(QProcess& editor, const char* executable = RV_TEST_EDITOR)
    {
        if (!Launch(editor, false, executable)) return false;
        const QString lock = Folder(TestEnv::SettingsDir()) + "/rovovez.lock";
        return WaitUntil([&] { return QFile::exists(lock) || editor.state() == QProcess::NotRunning; }, kNever) &&
               editor.state() == QProcess::Running;
    }
    // Waits until the editor wrote the text to its standard error output (read into errors), or ended.
    static bool WaitForError(QProcess& editor, QByteArray& errors, const QByteArray& text)
    {
        const auto toldOrEnded = [&] {
            errors += editor.readAllStandardError();
            return errors.contains(text) || editor.state() == QProcess::NotRunning;
        };
        return WaitUntil(toldOrEnded, kNever) && errors.contains(text);
    }
    // Sends the signal and waits for the editor to end; true when it ended normally.
    static bool EndBySignal(QProcess& editor, int signal)
    {
        if (::kill(static_cast<pid_t>(editor.processId()), signal) != 0) return false;
        return editor.waitForFinished(kNever) && editor.exitStatus() == QProcess::NormalExit && editor.exitCode() == 0;
    }
};

// Whenever the signal comes (during the start too: it then waits until the working set has been
// read), the editor ends normally with its files written.
TEST_F(SessionEndTest, SigtermAndSighupWriteTheWorkingSetAndEndTheEditor)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QFile::remove(WorkingSet());
        QProcess editor;
        ASSERT_TRUE(StartEditor(editor));
        EXPECT_TRUE(EndBySignal(editor, signal));
        EXPECT_EQ(QFileInfo(WorkingSet()).size(), 145408);
    }
}

// The preferences are written by the end of the session as by a quit, also on a first start that
// never showed the Preferences window (the file then holds the defaults).
TEST_F(SessionEndTest, AFirstStartEndedBySigtermWritesThePreferencesFile)
{
    const std::string prefs = TestEnv::SettingsDir() + "/rovovprf.ini";
    ASSERT_TRUE(Lines(prefs).isEmpty());
    QProcess editor;
    ASSERT_TRUE(StartEditor(editor));
    EXPECT_TRUE(EndBySignal(editor, SIGTERM));
    const QStringList lines = Lines(prefs);
    ASSERT_EQ(lines.size(), 59);
    EXPECT_EQ(lines[0], "#401D0D");
    EXPECT_EQ(lines[6], "1");  // the wheel's step
}

// The list of the working set's user waves not sent is part of its save: one that cannot be written
// is told on the standard error output as the working set's own failure is, and the editor ends.
TEST_F(SessionEndTest, AListOfUnsentWavesThatCannotBeWrittenIsToldOnTheStandardErrorOutput)
{
    const QString marks = WorkingSet() + ".unsent";
    TestEnv::WriteFile((marks + "/keep").toStdString(), "x");  // a folder where the file goes
    QProcess editor;
    ASSERT_TRUE(Launch(editor, true));
    const QString lock = Folder(TestEnv::SettingsDir()) + "/rovovez.lock";
    ASSERT_TRUE(WaitUntil([&] { return QFile::exists(lock) || editor.state() == QProcess::NotRunning; }, kNever));
    EXPECT_TRUE(EndBySignal(editor, SIGTERM));
    const QByteArray errors = editor.readAllStandardError();
    EXPECT_TRUE(errors.contains(
        ("Rovovez Pelvarin: the list of the working set's user waves not sent \"" + marks + "\" could not be written: ")
            .toUtf8()))
        << errors.toStdString();
    EXPECT_EQ(QFileInfo(WorkingSet()).size(), 145408);
}

// A second start on the same folders brings the running editor to the front and ends without a
// box (one would open behind the editor brought forward), saying so on its standard error output
// in its edition's own name.
TEST_F(SessionEndTest, ASecondStartEndsWithoutABoxOnceTheRunningEditorCameForward)
{
    const struct {
        const char* executable;
        const char* name;
    } editions[] = {{RV_TEST_EDITOR, "Rovovez Pelvarin"}, {RV_TEST_EDITOR_FOUR_VOICES, "Zivi-Rovovez Pelvarin"}};
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.name);
        QProcess first;
        ASSERT_TRUE(StartEditor(first, edition.executable));
        QProcess second;
        ASSERT_TRUE(Launch(second, true, edition.executable));
        ASSERT_TRUE(second.waitForFinished(kNever));
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(second.exitCode(), 0);
        const QByteArray errors = second.readAllStandardError();
        const QByteArray told =
            QByteArray(edition.name) + ": " + edition.name + " is already running with the settings in";
        EXPECT_TRUE(errors.contains(told)) << errors.toStdString();
        EXPECT_TRUE(errors.contains("that editor was brought to the front")) << errors.toStdString();
        EXPECT_EQ(first.state(), QProcess::Running);
        // The four-voice edition's first start still waits on its model question, which the end
        // of the session closes.
        EXPECT_TRUE(EndBySignal(first, SIGTERM));
    }
}

// A first start asks which model is connected before it reads the working set. The end of the
// session while nobody answers closes the question unanswered and ends the editor as it ends a
// running one, having written nothing: no model chosen, the user's working set as it was.
TEST_F(SessionEndTest, TheEndOfTheSessionEndsAFirstStartWhoseModelQuestionIsOpen)
{
    const struct {
        const char* executable;
        int signal;
    } cases[] = {
        {RV_TEST_EDITOR_FOUR_VOICES, SIGTERM},
        {RV_TEST_EDITOR_FOUR_VOICES, SIGHUP},
        {RV_TEST_EDITOR, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.executable) + " signal " + std::to_string(c.signal));
        TestEnv::ClearFolders();  // no model chosen yet
        TestEnv::WriteFile(WorkingSet().toStdString(), Bytes(AllDataLayout::kFullImage, '\x11'));
        const auto before = FilesInFolders();
        QProcess editor;
        ASSERT_TRUE(StartEditor(editor, c.executable));
        // The question is open once the editor answers a later start: until the question's own
        // event loop runs, nothing of the start's reads the request.
        QProcess second;
        ASSERT_TRUE(Launch(second, true, c.executable));
        QByteArray errors;
        const bool answered = WaitForError(second, errors, "that editor was brought to the front");
        if (!answered) second.kill();
        second.waitForFinished(kNever);
        ASSERT_TRUE(answered) << errors.toStdString();

        EXPECT_TRUE(EndBySignal(editor, c.signal));
        if (editor.state() != QProcess::NotRunning) {
            editor.kill();
            editor.waitForFinished(kNever);
        }
        EXPECT_EQ(FilesInFolders(), before);
    }
}

// A second start whose box waits for OK (the editor holding its folder did not come forward) ends
// with the session, without a click.
TEST_F(SessionEndTest, TheEndOfTheSessionEndsASecondStartWhoseBoxIsOpen)
{
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("RV_TEST_GUARD_FOLDER", Folder(TestEnv::SettingsDir()));
    holder.setProcessEnvironment(env);
    holder.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=InstanceGuardChild.HoldsTheFolderWithoutComingForward"});
    ASSERT_TRUE(holder.waitForStarted(kNever));
    QByteArray out;
    while (!out.contains("holding") && holder.waitForReadyRead(kNever)) out += holder.readAllStandardOutput();
    ASSERT_TRUE(out.contains("holding")) << out.toStdString();

    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        QProcess second;
        ASSERT_TRUE(Launch(second, true));
        QByteArray errors;
        // Told in a box, which stays open.
        ASSERT_TRUE(WaitForError(second, errors, "is already running (process")) << errors.toStdString();
        EXPECT_TRUE(EndBySignal(second, signal)) << errors.toStdString();
    }
    holder.kill();
    holder.waitForFinished(kNever);
}

// The editor of this process after a whole start, with the end of the session caught as the
// editor catches it: a signal through its own handler, the session manager's request through the
// application's signal. The end of the application is recorded instead of carried out.
class SessionEndInEditorTest : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        StartWhole();
        ASSERT_TRUE(QMQ::existing());
        SessionEnd::CatchSignals();
        SessionEnd::Watch();
        SessionEnd::Claimed();
        savedEnd_ = HubLinks::Installed().EndApplication;
        HubLinks::Installed().EndApplication = [this] { ++ended; };
        // Only what the end writes is found in the folders.
        TestEnv::ClearFolders();
    }
    void TearDown() override
    {
        HubLinks::Installed().EndApplication = savedEnd_;
        delete PrefWin::existing();
        (void)MidiBackEnds::InUse().Kill();
        Migration_Module::QUITED = false;
        StartupFixture::TearDown();
    }
    // SIGTERM to this process, as a logout sends it; true once the editor ended.
    bool EndBySigterm()
    {
        if (::kill(::getpid(), SIGTERM) != 0) return false;
        return WaitUntil([this] { return ended > 0; }, kNever);
    }
    static std::string PrefsFile() { return NewRejModule::app_App_Path() + Pref_Module::PrefIniName(); }
    static std::string EditorSettingsFile() { return TestEnv::SettingsDir() + "/rovov.ini"; }
    static std::string MidiSettingsFile() { return TestEnv::SettingsDir() + "/ruvroved.ini"; }

    int ended = 0;

private:
    std::function<void()> savedEnd_;
};

// A preference changed in the Preferences window, still open, is the store's: the end of the session
// writes it whatever window holds it.
TEST_F(SessionEndInEditorTest, APreferenceChangedInTheOpenWindowIsWrittenBySigterm)
{
    PrefWin* window = PrefWin::get();
    window->show();
    window->ECcom[0]->setCurrentIndex(1);  // "Scroll Up to Increase values"
    ASSERT_EQ(Pref_Module::Pref_Control[0], -1);
    ASSERT_TRUE(EndBySigterm());
    EXPECT_TRUE(Migration_Module::QUITED);
    const QStringList lines = Lines(PrefsFile());
    ASSERT_EQ(lines.size(), 59);
    EXPECT_EQ(lines[6], "-1");
}

// Nobody may be there to answer a box while the session ends: a file that cannot be written is told
// on the standard error output only, and the others are still written.
TEST_F(SessionEndInEditorTest, AFileTheEndCannotWriteOpensNoBox)
{
    TestEnv::WriteFile(EditorSettingsFile() + "/keep", "x");  // a folder where the file goes
    NoticeLog told;
    ASSERT_TRUE(EndBySigterm());
    EXPECT_TRUE(told.texts.empty()) << told.texts.front();
    EXPECT_EQ(QFileInfo(WorkingSet()).size(), 145408);
    EXPECT_EQ(Lines(PrefsFile()).size(), 59);
    EXPECT_FALSE(Lines(MidiSettingsFile()).isEmpty());
}

// Drawing on the Wave Shape canvas is kept in its wave, marked not sent, by the session manager's
// request and by the end of the session, as "Save and Quit" and a click on another wave keep it: the
// working set holds it and its marks name it, so the next start shows it and its quit asks.
TEST_F(SessionEndInEditorTest, TheDrawingOnTheWaveCanvasIsKeptInItsWaveMarkedNotSent)
{
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* manager = gui ? gui->findChild<QSessionManager*>() : nullptr;
    const struct {
        const char* what;
        std::function<bool()> end;
    } ends[] = {
        {"the session manager's request",
         [gui, manager] {
             emit gui->commitDataRequest(*manager);
             return true;
         }},
        {"SIGTERM", [this] { return EndBySigterm(); }},
    };
    EditBufferTesting::Hold(0);
    WavTab::Show(10);
    WavTab* waves = WavTab::existing();
    waves->PFGrid_CellClick(98, 1);  // oscillator 3 plays RAM-03
    for (const auto& e : ends) {
        SCOPED_TRACE(e.what);
        if (!manager && &e == &ends[0]) continue;  // this Qt has no session management
        TestEnv::ClearFolders();
        waves->WaveMenu->SetListIndex(-1);
        waves->WaveMenu->SetListIndex(1);  // INVERT: drawing on RAM-03, not sent
        const Bytes drawn = RUV_Wave_Module::Get_Samples();
        ASSERT_NE(drawn, Q_Declar::RVZ_WAV[98]);
        ASSERT_TRUE(waves->HasUnsentDrawing());

        ASSERT_TRUE(e.end());
        const Bytes image = TestEnv::ReadFile(WorkingSet().toStdString());
        ASSERT_EQ(image.size(), AllDataLayout::kFullImage);
        EXPECT_EQ(image.substr(AllDataLayout::kWaveOffset + 2 * 256, 256), drawn);
        EXPECT_TRUE(Lines(Save_Module::Unsent_Marks_Path()).contains("RAM-03"));
        EXPECT_EQ(Q_Declar::RVZ_WAV[98], drawn);
        EXPECT_TRUE(WaveStore::NotSent(98));
        EXPECT_FALSE(waves->HasUnsentDrawing());
        EXPECT_EQ(waves->UserW->text(), "RAM-03 (not sent)");
    }
    delete waves;
}

// Work no file keeps (the library, the snapshot list, a changed phantom bank) is the stores', kept by
// the session manager's request and by the end of the session beside the working set: the next
// start holds it again, still unsaved, so its quit names it as this run's would have.
TEST_F(SessionEndInEditorTest, WorkNoFileKeepsIsThereAgainAtTheNextStartAndStillUnsaved)
{
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* manager = gui ? gui->findChild<QSessionManager*>() : nullptr;
    const struct {
        const char* what;
        std::function<bool()> end;
    } ends[] = {
        {"the session manager's request",
         [gui, manager] {
             emit gui->commitDataRequest(*manager);
             return true;
         }},
        {"SIGTERM", [this] { return EndBySigterm(); }},
    };
    const auto program = [](int seed, const std::string& name) {
        Rovovez_Program p;
        for (int i = 0; i < 192; ++i) p.Data += static_cast<char>((seed + i) % 100);
        p.Name = name;
        return p;
    };
    // What a user sees of each store: every program with its name (and a library entry's category).
    const auto library = [] {
        std::vector<std::string> entries;
        for (int c = 0; c < 32; ++c)
            for (int p = 0; p < Dude_Lib_Module::LIB_SIZE[c]; ++p) {
                const auto& entry = Dude_Lib_Module::LIB_PRG[c][p];
                entries.push_back(std::to_string(c) + ":" + std::to_string(entry->Cat) + ":" + entry->Data +
                                  entry->Name);
            }
        return entries;
    };
    const auto snapshots = [] {
        std::vector<std::string> entries;
        for (int i = 0; i < QSnapShots::SnapPrgCount; ++i)
            entries.push_back(QSnapShots::SnapPrg[i]->Data + QSnapShots::SnapPrg[i]->Name);
        return entries;
    };
    const auto phantom = [](int bank) {
        std::vector<std::string> programs;
        for (const auto& slot : Phantom_Module::PHANP[bank]) programs.push_back(slot ? slot->Data + slot->Name : "-");
        return programs;
    };
    const auto emptyStores = [] {
        Dude_Lib_Module::ClearLibrary();
        QSnapShots::ClearSnapShots();
        Phantom_Module::ClearAll();
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.what);
        if (!manager && &e == &ends[0]) continue;  // this Qt has no session management
        TestEnv::ClearFolders();
        emptyStores();
        Dude_Lib_Module::Libra_AddItem(program(1, "LIB ONE"), 3);
        Dude_Lib_Module::Libra_AddItem(program(2, "LIB TWO"), 3);
        Dude_Lib_Module::Libra_AddItem(program(3, "LIB LAST"), 31);
        QSnapShots::AddSnapShot(program(4, "SNAP"));
        QSnapShots::AddSnapShot(program(5, "SNAP"));
        ASSERT_TRUE(QSnapShots::SetName(1, "RENAMED"));
        ASSERT_TRUE(Phantom_Module::PutProgram(2, 5, program(6, "PHANTOM")));
        ASSERT_TRUE(Phantom_Module::PutProgram(2, 127, program(7, "PHANTOM END")));
        const std::vector<std::string> unsaved = UnsavedWork::Pending();
        ASSERT_EQ(unsaved, (std::vector<std::string>{"the program library", "the snapshot list", "phantom bank 3"}));
        const auto inLibrary = library();
        const auto inSnapshots = snapshots();
        const auto inBank = phantom(2);

        ASSERT_TRUE(e.end());
        // A new start of the editor in the same folders: its stores begin empty.
        StartupFixture::TearDown();
        Q_Declar::ResetAll();
        emptyStores();
        StartWhole();
        EXPECT_TRUE(intr::Notices.empty()) << intr::Notices.front();
        EXPECT_EQ(library(), inLibrary);
        EXPECT_EQ(snapshots(), inSnapshots);
        EXPECT_EQ(phantom(2), inBank);
        EXPECT_EQ(UnsavedWork::Pending(), unsaved);
    }
}

// The session manager asks for the editor's data (a checkpoint, or a logout another program may
// still cancel): what a quit writes is written, and the editor goes on, MIDI included. A quit
// still asks, and SIGTERM still ends it, writing what changed since.
// The controller map being edited in its window, still open, is written by the session manager's
// request and by the end of the session, as the window's close writes it.
TEST_F(SessionEndInEditorTest, AControllerMapRowSetInTheOpenWindowIsWrittenByACheckpointAndSigterm)
{
    const std::string mapFile = NewRejModule::app_App_Path() + cc_map_module::DefaultMapName(Q_Declar::ROVOVEZ_TYPE);
    CntSetup* window = CntSetup::get();
    window->PrGrid_Click(0, 1);
    window->CntNo_Click(11);
    window->PrGrid_Click(0, 3);
    window->Cntpar_Click(90);
    ASSERT_EQ(cc_map_module::MapImage()[0], 11);
    const Bytes set = cc_map_module::MapImage();

    Migration_Module::WriteForCheckpoint();
    EXPECT_EQ(TestEnv::ReadFile(mapFile), set);
    EXPECT_TRUE(CntSetup::existing());  // the editor goes on, the window with it

    window->PrGrid_Click(1, 1);
    window->CntNo_Click(12);
    const Bytes changed = cc_map_module::MapImage();
    ASSERT_NE(changed, set);
    ASSERT_TRUE(EndBySigterm());
    EXPECT_EQ(TestEnv::ReadFile(mapFile), changed);
    delete CntSetup::existing();
}

TEST_F(SessionEndInEditorTest, TheSessionManagersRequestWritesWhatAQuitWritesAndTheEditorGoesOn)
{
    auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    ASSERT_TRUE(gui);
    auto* manager = gui->findChild<QSessionManager*>();
    if (!manager) GTEST_SKIP() << "this Qt has no session management";
    ASSERT_TRUE(MidiBackEnds::InUse().Running());
    emit gui->commitDataRequest(*manager);
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_TRUE(MidiBackEnds::InUse().Running());
    EXPECT_EQ(QFileInfo(WorkingSet()).size(), 145408);
    EXPECT_FALSE(Lines(EditorSettingsFile()).isEmpty());
    EXPECT_EQ(Lines(PrefsFile()).size(), 59);
    EXPECT_FALSE(Lines(MidiSettingsFile()).isEmpty());

    Pref_Module::Pref_Control[1] = 1;  // knobs drag vertically from now on
    ASSERT_TRUE(EndBySigterm());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_FALSE(MidiBackEnds::InUse().Running());
    const QStringList lines = Lines(PrefsFile());
    ASSERT_EQ(lines.size(), 59);
    EXPECT_EQ(lines[7], "1");
}

}  // namespace

namespace {

// A quit requested while the start-up has not read the working set yet (the system's Quit during
// the model question or the splash) writes nothing then: the editor still holds the factory data.
// It is taken up once the working set is read, and asks as every quit does.
TEST(QuitBeforeTheWorkingSetIsReadTest, WaitsForTheReadAndWritesNothingBefore)
{
    TestEnv::ClearFolders();
    Q_Declar::ROVOVEZ_TYPE = 10;
    Migration_Module::QUITED = false;
    const std::string folder = TestEnv::PrefsDir() + "/Rovovez Pelvarin/";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const Bytes users(AllDataLayout::kFullImage, '\x11');  // the user's working set, not read yet
    TestEnv::WriteFile(folder + "rovovez.dat", users);
    int ended = 0;
    const auto savedEnd = HubLinks::Installed().EndApplication;
    HubLinks::Installed().EndApplication = [&ended] { ++ended; };
    App::HandleQuitRequests(true);
    SessionEnd::Claimed();  // this start runs; the splash has not read the working set

    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_EQ(ModalAnswer::Pending(), 0);
    EXPECT_EQ(TestEnv::ReadFile(folder + "rovovez.dat"), users);

    // Read now (as the splash's tick does): the request is taken up, and asks.
    ModalAnswer::ClickNext("Yes");
    SessionEnd::StartupLoaded();
    EXPECT_TRUE(WaitUntil([&] { return ended > 0; }, kNever));
    EXPECT_EQ(ModalAnswer::Pending(), 0);
    EXPECT_TRUE(Migration_Module::QUITED);
    HubLinks::Installed().EndApplication = savedEnd;
    Migration_Module::QUITED = false;
}

}  // namespace
