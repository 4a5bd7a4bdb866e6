// Quitting: the confirmation, the files written once confirmed, and later requests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/about_window.h"
#include "app/application.h"
#include "app/quit_sequence.h"
#include "app/splash_window.h"
#include "bankmgr/bank_manager_window.h"
#include "ccmap/sliders_window.h"
#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/file_dispatcher.h"
#include "files/phantom_bank_files.h"
#include "files/ui/preferences_window.h"
#include "files/unsaved_work.h"
#include "genetics/genetics_window.h"
#include "genetics/morpher_window.h"
#include "keyboard/vpiano_window.h"
#include "mainwin/hub_links.h"
#include "mainwin/main_window.h"
#include "midi/backends/midi_osx_backend.h"
#include "midi/midi_backends.h"
#include "midi/midi_send.h"
#include "midi/ui/midi_setup_window.h"
#include "phantom/phantom_window.h"
#include "phantom/snapshots_window.h"
#include "progedit/program_window.h"
#include "startup_fixture.h"
#include "support/edit_buffer_testing.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
#include "support/ui/screenshot.h"
#include "sysex/edit_buffer.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_store.h"
#include "waves/wave_window.h"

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
    } cases[] = {{"settings", "rovov.ini"}, {"working set", "rovovez.dat"}, {"midi", "ruvroved.ini"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blocked);
        TestEnv::ClearFolders();
        Migration_Module::QUITED = false;
        Q_Declar::RUVKEY = 2;
        MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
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
        if (blocked != "working set") {
            EXPECT_EQ(TestEnv::ReadFile(workingSet).size(), 145408u);
        }
        if (blocked != "midi") {
            EXPECT_FALSE(TestEnv::ReadFile(midiFile).empty());
        }
    }
}

TEST_F(QuitTest, AnUnwritableWorkingSetNamesFileAndReasonAndTheUserMayStay)
{
    const std::string workingSet = TestEnv::PrefsDir() + "/Rovovez Pelvarin/rovovez.dat";
    TestEnv::WriteFile(workingSet + "/keep", "x");  // a folder where the file goes
    MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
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

// A window that stays open when asked to close (work it must finish first).
class Refusing : public QWidget
{
public:
    bool refuse = true;
    int asked = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++asked;
        if (refuse) event->ignore();
    }
};

// Quitting with work no file keeps: the library, the snapshot list and the phantom bank shown.
class QuitWithUnsavedWorkTest : public QuitTest
{
protected:
    void SetUp() override
    {
        QuitTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        // The edit buffer holds a program: the one the phantom bank's Add takes, whose
        // oscillator's wave the Wave Shape window shows.
        EditBufferTesting::Hold(0);
        Files_Module::SetDialogHook([this](int, const std::string& title, const FileType&,
                                           const std::string& name) -> std::optional<std::string> {
            titles.push_back(title);
            offered.push_back(name);
            if (answers.empty()) return std::nullopt;
            const std::string path = answers.front();
            answers.erase(answers.begin());
            return path;
        });
        watch_.callOnTimeout([this] {
            // Every box that no answer of the test waits for.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || ModalAnswer::Pending() > 0) return;
            boxes.push_back(box->text().toStdString());
            box->done(QDialog::Rejected);
        });
        watch_.start(5);
    }
    void TearDown() override
    {
        watch_.stop();
        Files_Module::SetDialogHook(nullptr);
        delete PhanSnd::existing();
        QuitTest::TearDown();
    }
    std::string Path(const std::string& name) const { return (dir_.path() + "/").toStdString() + name; }
    static Rovovez_Program Program(char fill, const std::string& name)
    {
        Rovovez_Program p;
        p.SetData(Bytes(192, fill));
        p.Name = (name + std::string(16, ' ')).substr(0, 16);
        return p;
    }
    static void ChangeLibraryAndSnapshots()
    {
        Dude_Lib_Module::Libra_AddItem(Program(1, "LIBRARY"), 3);
        QSnapShots::AddSnapShot(Program(2, "SNAPSHOT"));
    }
    // The Phantom window open on bank 1, which is kept in bankFile, with a program added.
    static void ChangePhantomBankWithAFile(const std::string& bankFile)
    {
        PhanSnd::ShowWindow();
        Phantom_Module::BankPaths[0] = bankFile;
        Phantom_Module::PhantomProg = 5;
        PhanSnd::existing()->AddBT_Action();
    }
    // Answers the quit question with the button; returns what it named as not saved.
    static std::shared_ptr<QString> Answer(const QString& button)
    {
        auto unsaved = std::make_shared<QString>();
        ModalAnswer::Next([unsaved, button](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) *unsaved = box->informativeText();
            Screenshot::Take(w, "quit_question_unsaved");
            if (!ModalAnswer::Click(w, button)) {
                ADD_FAILURE() << "no button " << button.toStdString();
                static_cast<QDialog*>(w)->reject();
            }
        });
        return unsaved;
    }

    std::vector<std::string> answers;  // paths the save dialogs choose, in order
    std::vector<std::string> titles;   // of the save dialogs shown
    std::vector<std::string> offered;  // the file names they offered
    std::vector<std::string> boxes;    // texts of the other boxes shown

private:
    QTemporaryDir dir_;
    QTimer watch_;
};

// Each save dialog says what it saves, and once every store is in its file the editor ends: a
// save's own confirmation would be one more box to click on the way out. A save that fails is
// told, and the editor stays.
TEST_F(QuitWithUnsavedWorkTest, SaveAndQuitTitlesEachDialogAndEndsWithoutABoxOnceAllIsSaved)
{
    const struct {
        const char* bankFile;  // the phantom bank's own file
        bool quits;
    } cases[] = {{"bank.syx", true}, {"not-a-folder/bank.syx", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bankFile);
        Migration_Module::QUITED = false;
        titles.clear();
        boxes.clear();
        Dude_Lib_Module::ClearLibrary();
        QSnapShots::ClearSnapShots();
        Phantom_Module::ClearAll();
        TestEnv::WriteFile(Path("not-a-folder"), "a file where a folder should be");
        ChangeLibraryAndSnapshots();
        ChangePhantomBankWithAFile(Path(c.bankFile));
        answers = {Path("library.rls"), Path("snapshots.rls")};

        const auto unsaved = Answer("Save and Quit");
        EXPECT_EQ(Migration_Module::QuitApp(), !c.quits);
        EXPECT_EQ(unsaved->toStdString(),
                  "Not saved yet: the program library, the snapshot list and phantom bank 1 (bank).");
        EXPECT_EQ(titles, (std::vector<std::string>{"Save Rovovez Program Library As", "Save Rovovez Snapshots As"}));
        EXPECT_EQ(TestEnv::ReadFile(Path("library.rls")).size(), 208u);
        EXPECT_EQ(TestEnv::ReadFile(Path("snapshots.rls")).size(), 208u);
        EXPECT_EQ(Migration_Module::QUITED, c.quits);
        if (c.quits) {
            EXPECT_TRUE(boxes.empty()) << boxes.front();
            EXPECT_FALSE(TestEnv::ReadFile(Path(c.bankFile)).empty());
            EXPECT_TRUE(UnsavedWork::Pending().empty());
        } else {
            // The failure is told, and the bank is still named as not saved.
            EXPECT_FALSE(boxes.empty());
            EXPECT_EQ(UnsavedWork::Pending(), std::vector<std::string>{"phantom bank 1 (bank)"});
        }
        delete PhanSnd::existing();
    }
}

// "Quit Without Saving" lets the work go only when the quit happens: a quit stopped after that
// answer (by a window that will not close, or by staying when the working set cannot be written)
// keeps it unsaved, and the next quit names it again.
TEST_F(QuitWithUnsavedWorkTest, WorkLetGoComesBackWhenTheQuitIsStopped)
{
    const std::string workingSet = TestEnv::PrefsDir() + "/Rovovez Pelvarin/rovovez.dat";
    const std::vector<std::string> both = {"the program library", "the snapshot list"};
    const char* const stoppers[] = {"a window", "the working set"};
    for (const std::string stopper : stoppers) {
        SCOPED_TRACE(stopper);
        TestEnv::ClearFolders();
        Migration_Module::QUITED = false;
        ChangeLibraryAndSnapshots();
        Refusing window;
        Answer("Quit Without Saving");
        if (stopper == "a window") {
            window.show();
        } else {
            TestEnv::WriteFile(workingSet + "/keep", "x");  // a folder where the file goes
            ModalAnswer::ClickNext("Stay in the Editor");
        }
        EXPECT_TRUE(Migration_Module::QuitApp());  // stopped
        EXPECT_FALSE(Migration_Module::QUITED);
        EXPECT_EQ(UnsavedWork::Pending(), both);

        // Once nothing stops it, the next quit names the work again and lets it go.
        window.refuse = false;
        TestEnv::ClearFolders();
        const auto unsaved = Answer("Quit Without Saving");
        EXPECT_FALSE(Migration_Module::QuitApp());
        EXPECT_EQ(unsaved->toStdString(), "Not saved yet: the program library and the snapshot list.");
        EXPECT_TRUE(Migration_Module::QUITED);
        EXPECT_TRUE(UnsavedWork::Pending().empty());
        EXPECT_TRUE(boxes.empty()) << boxes.front();
    }
}

// A phantom bank's changes let go by "Quit Without Saving" are still the store's when the quit is
// then stopped (the working set cannot be written, "Stay in the Editor"): the next quit names the
// bank, and the window, opened again, shows the program rather than reading the file over it.
TEST_F(QuitWithUnsavedWorkTest, APhantomBankLetGoForAQuitThatIsStoppedIsStillUnsaved)
{
    const std::string workingSet = TestEnv::PrefsDir() + "/Rovovez Pelvarin/rovovez.dat";
    const std::string bankFile = Path("bound.syx");
    PhanSnd::ShowWindow();
    Phantom_Module::PutProgram(0, 0, Program(3, "IN FILE"));
    answers = {bankFile};
    ASSERT_TRUE(Phantom_Module::SaveCurrentBankAs());
    Phantom_Module::PhantomProg = 5;
    PhanSnd::existing()->AddBT_Action();
    const Bytes added = Phantom_Module::PHANP[0][5]->Name;

    TestEnv::WriteFile(workingSet + "/keep", "x");  // a folder where the file goes
    Answer("Quit Without Saving");
    ModalAnswer::ClickNext("Stay in the Editor");
    EXPECT_TRUE(Migration_Module::QuitApp());
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_EQ(UnsavedWork::Pending(), std::vector<std::string>{"phantom bank 1 (bound)"});

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PhanSnd::ShowWindow();
    ASSERT_EQ(Phantom_Module::mPhantomBank, 0);
    EXPECT_EQ(PhanSnd::existing()->LPrGrid->Cell(5, 1), added);
    EXPECT_TRUE(Phantom_Module::SlotHoldsProgram(0, 5));
}

// "Save and Quit" stops at the first save that does not happen: Cancel in the library's dialog
// asks nothing more and saves or lets go nothing else; the wave drawing not sent stays on the
// canvas, not stored, named "not sent" by its label and by the next quit. Each dialog offers the
// file its work was last saved to or loaded from.
TEST_F(QuitWithUnsavedWorkTest, SaveAndQuitOffersTheLastFileAndStopsAtTheFirstCancel)
{
    Dude_Lib_Module::Libra_AddItem(Program(1, "LIBRARY"), 3);
    answers = {Path("mine.rls")};
    ASSERT_TRUE(Files_Module::F_SAVE(FileKind::Library, "", 0, ""));
    Dude_Lib_Module::Libra_AddItem(Program(4, "LATER"), 3);
    // The snapshot list saved to two files, then read from the first: that is the one offered.
    QSnapShots::AddSnapShot(Program(2, "SNAPSHOT"));
    answers = {Path("snaps.rls"), Path("elsewhere.rls"), Path("snaps.rls")};
    ASSERT_TRUE(Files_Module::F_SAVE(FileKind::SnapshotsSave, "", 0, ""));
    ASSERT_TRUE(Files_Module::F_SAVE(FileKind::SnapshotsSave, "", 0, ""));
    Files_Module::F_LOAD(FileKind::SnapshotsLoad, "", 0, 0);
    QSnapShots::AddSnapShot(Program(5, "LATER"));
    for (int w = 0; w < 128; ++w) Q_Declar::RVZ_WAV[w] = Bytes(256, static_cast<char>(w));
    Q_Declar::PRG_PAR[0][10] = 100;
    WavTab::Show(10);
    WavTab* waves = WavTab::existing();
    waves->WaveMenu->SetListIndex(1);  // INVERT: drawing on RAM-05, not sent
    const Bytes drawn = RUV_Wave_Module::Get_Samples();
    ASSERT_NE(drawn, Q_Declar::RVZ_WAV[100]);
    waves->hide();
    titles.clear();
    offered.clear();

    const std::vector<std::string> all = {"the program library", "the snapshot list", "unsent drawing of RAM-05"};
    const auto unsaved = Answer("Save and Quit");  // and Cancel in the library's save dialog
    EXPECT_TRUE(Migration_Module::QuitApp());
    EXPECT_EQ(unsaved->toStdString(), "Not saved yet: " + UnsavedWork::Listed(all) + ".");
    EXPECT_EQ(titles, std::vector<std::string>{"Save Rovovez Program Library As"});
    EXPECT_EQ(offered, std::vector<std::string>{"mine.rls"});
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_EQ(UnsavedWork::Pending(), all);
    EXPECT_NE(Q_Declar::RVZ_WAV[100], drawn);
    EXPECT_EQ(RUV_Wave_Module::Get_Samples(), drawn);
    EXPECT_EQ(waves->UserW->text(), "RAM-05 (not sent)");
    EXPECT_TRUE(boxes.empty()) << boxes.front();

    // Saved in turn: the library where it was, the snapshot list where it was last read from.
    answers = {Path("mine.rls"), Path("snaps.rls")};
    titles.clear();
    offered.clear();
    Answer("Save and Quit");
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_EQ(offered, (std::vector<std::string>{"mine.rls", "snaps.rls"}));
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], drawn);
    EXPECT_EQ(UnsavedWork::Pending(), std::vector<std::string>{"unsent drawing of RAM-05"});
}

// The list of the working set's user waves not sent is part of its save: one that cannot be written
// is told as the working set's own failure is, and the user may stay; the marks stay, so the next
// quit names the waves again.
TEST_F(QuitWithUnsavedWorkTest, AListOfUnsentWavesThatCannotBeWrittenIsToldAndTheUserMayStay)
{
    const std::string marks = TestEnv::PrefsDir() + "/Rovovez Pelvarin/rovovez.dat.unsent";
    TestEnv::WriteFile(marks + "/keep", "x");  // a folder where the file goes
    WaveStore::StoreUnsent(100, Bytes(256, '\x11'));
    const std::vector<std::string> unsent = {"unsent drawing of RAM-05"};
    ASSERT_EQ(UnsavedWork::Pending(), unsent);

    const auto reported = std::make_shared<QString>();
    Answer("Quit Without Saving");
    ModalAnswer::Next([reported](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) *reported = box->text();
        ModalAnswer::Click(w, "Stay in the Editor");
    });
    EXPECT_TRUE(Migration_Module::QuitApp());  // stayed
    EXPECT_TRUE(reported->startsWith(QString::fromStdString("The list of the working set's user waves not sent \"" +
                                                            marks + "\" could not be written: ")))
        << reported->toStdString();
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_EQ(UnsavedWork::Pending(), unsent);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// A phantom bank's save dialog names the bank and offers its own file: at the quit a bank without
// one is offered a file named after it; "Save As" of a bank offers the file it was last saved to
// or loaded from.
TEST_F(QuitWithUnsavedWorkTest, APhantomBanksSaveDialogNamesTheBankAndOffersItsFile)
{
    PhanSnd::ShowWindow();
    Phantom_Module::ChangePhanBank(2);
    ASSERT_TRUE(Phantom_Module::PutProgram(2, 0, Program(3, "THIRD")));
    answers = {Path("third.syx")};
    Answer("Save and Quit");
    EXPECT_FALSE(Migration_Module::QuitApp());
    EXPECT_EQ(titles, std::vector<std::string>{"Save Phantom Bank 3 As"});
    EXPECT_EQ(offered, std::vector<std::string>{"Phantom Bank 3"});
    EXPECT_FALSE(TestEnv::ReadFile(Path("third.syx")).empty());

    titles.clear();
    offered.clear();
    ASSERT_TRUE(Phantom_Module::PutProgram(2, 1, Program(4, "LATER")));
    answers = {Path("third.syx")};
    EXPECT_TRUE(Phantom_Module::SaveCurrentBankAs());
    EXPECT_EQ(titles, std::vector<std::string>{"Save Phantom Bank 3 As"});
    EXPECT_EQ(offered, std::vector<std::string>{"third.syx"});
    EXPECT_TRUE(boxes.empty()) << boxes.front();

    // The dialog itself, as the user sees it (cancelled).
    Files_Module::SetDialogHook(nullptr);
    ASSERT_TRUE(Phantom_Module::PutProgram(2, 2, Program(5, "LAST")));
    QString title, name;
    ModalAnswer::Next([&](QWidget* w) {
        Screenshot::Take(w, "phantom_bank_save_dialog");
        title = w->windowTitle();
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            if (!dialog->selectedFiles().isEmpty()) name = QFileInfo(dialog->selectedFiles().front()).fileName();
            dialog->reject();
        }
    });
    EXPECT_FALSE(Phantom_Module::SaveCurrentBankAs());
    EXPECT_EQ(title, "Save Phantom Bank 3 As");
    EXPECT_EQ(name, "third.syx");
}

// The phantom bank list follows every binding at once and is written at quit, whether the window
// was closed, hidden with File > Close, or never shown again.
TEST_F(QuitWithUnsavedWorkTest, TheQuitWritesThePhantomListWhateverTheWindowDid)
{
    const std::string list = Phantom_Module::ListFilePath();
    const char* const ways[] = {"File > Close", "close button"};
    for (const std::string way : ways) {
        SCOPED_TRACE(way);
        delete PhanSnd::existing();
        Phantom_Module::ClearAll();
        Migration_Module::QUITED = false;
        TestEnv::WriteFile(list, "");
        PhanSnd::ShowWindow();
        Phantom_Module::PutProgram(0, 0, Program(3, "BOUND"));
        answers = {Path(way + ".syx")};
        ASSERT_TRUE(Phantom_Module::SaveCurrentBankAs());
        EXPECT_EQ(TestEnv::ReadFile(list), Path(way + ".syx") + "\n");
        TestEnv::WriteFile(list, "");  // as another editor might have left it
        if (way == "File > Close")
            PhanSnd::existing()->Bar->Item("FileClose")->trigger();
        else
            PhanSnd::existing()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ModalAnswer::ClickNext("Yes");
        EXPECT_FALSE(Migration_Module::QuitApp());
        EXPECT_EQ(TestEnv::ReadFile(list), Path(way + ".syx") + "\n");
    }
}

// The end of the desktop session writes what a quit writes, without a question, and keeps what the
// user did not save unsaved (nothing written over its files).
TEST_F(QuitWithUnsavedWorkTest, TheSessionEndWritesWhatAQuitWritesWithoutAQuestion)
{
    const std::string workingSet = TestEnv::PrefsDir() + "/Rovovez Pelvarin/rovovez.dat";
    PhanSnd::ShowWindow();
    Phantom_Module::PutProgram(0, 0, Program(3, "BOUND"));
    answers = {Path("bank.syx")};
    ASSERT_TRUE(Phantom_Module::SaveCurrentBankAs());
    const Bytes bankFile = TestEnv::ReadFile(Path("bank.syx"));
    Phantom_Module::PutProgram(0, 1, Program(4, "UNSAVED"));
    ChangeLibraryAndSnapshots();
    Q_Declar::RUVKEY = 2;
    MidiBackEnds::Use(Midi_OSX_Module::BackEnd());
    Midi_OSX_Module::Initialize_Midi_OSX();
    Migration_Module::WriteForSessionEnd();
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_EQ(TestEnv::ReadFile(workingSet).size(), 145408u);
    EXPECT_FALSE(TestEnv::ReadFile(TestEnv::SettingsDir() + "/rovov.ini").empty());
    EXPECT_FALSE(TestEnv::ReadFile(TestEnv::SettingsDir() + "/ruvroved.ini").empty());
    EXPECT_EQ(TestEnv::ReadFile(Phantom_Module::ListFilePath()), Path("bank.syx") + "\n");
    EXPECT_EQ(TestEnv::ReadFile(Path("bank.syx")), bankFile);
    EXPECT_TRUE(titles.size() == 1 && boxes.empty());
    EXPECT_EQ(ModalAnswer::Pending(), 0);
}

// Quitting with the editor's windows open: a full start, then every window that hides
// instead of closing, plus two that close. File > Quit and Yes must end the editor with its
// files written, whatever window the framework would have offered to close first.
class QuitWithWindowsTest : public StartupFixture
{
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        StartWhole();
        ASSERT_TRUE(QMQ::existing() && QMQ::existing()->isVisible());
        ASSERT_TRUE(ModPop::PrgWin[0]);
    }
    void TearDown() override
    {
        HubLinks::Installed().EndApplication = savedEnd_;
        Migration_Module::QUITED = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != QMQ::existing()) w->hide();
        StartupFixture::TearDown();
    }
    static std::vector<QPointer<QWidget>> OpenEveryWindow()
    {
        MBANK::get()->show();
        WavTab::Show(10);
        ModPop::PrgWin[0]->show();
        MIDI_IO::get()->show();
        CCEmu::get()->show();
        Morpher::Show();
        SndMut::Show();
        VPiano::get()->show();
        SNAP::ShowWindow();
        PrefWin::get()->show();
        About::get()->show();
        std::vector<QPointer<QWidget>> open = {MBANK::get(), WavTab::get(),  ModPop::PrgWin[0], MIDI_IO::get(),
                                               CCEmu::get(), Morpher::get(), SndMut::get(),     VPiano::get(),
                                               SNAP::get(),  PrefWin::get(), About::get()};
        for (const auto& w : open) EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
        return open;
    }
    // Runs the application's event loop, asks File > Quit from it and returns whether the
    // editor ended (the loop ends either way).
    bool QuitFromTheMenu()
    {
        QAction* quit = nullptr;
        for (QAction* top : QMQ::existing()->menuBar()->actions())
            if (top->menu() && top->text().remove('&') == "File") {
                emit top->menu()->aboutToShow();
                for (QAction* item : top->menu()->actions())
                    if (item->text() == "Quit") quit = item;
            }
        EXPECT_TRUE(quit);
        if (!quit) return false;
        bool ended = false;
        savedEnd_ = HubLinks::Installed().EndApplication;
        HubLinks::Installed().EndApplication = [&ended] {
            ended = true;
            QCoreApplication::exit(0);
        };
        QTimer::singleShot(0, quit, [quit, &ended] {
            quit->trigger();
            if (!ended) QCoreApplication::exit(1);  // the request came back with the editor still running
        });
        const int status = QApplication::exec();
        HubLinks::Installed().EndApplication = savedEnd_;
        return ended && status == 0;
    }
    static bool Written(const std::string& path) { return !TestEnv::ReadFile(path).empty(); }

    std::function<void()> savedEnd_;
};

TEST_F(QuitWithWindowsTest, QuitEndsTheEditorWhateverWindowsAreOpen)
{
    const std::vector<QPointer<QWidget>> open = OpenEveryWindow();
    ModalAnswer::ClickNext("Yes");
    EXPECT_TRUE(QuitFromTheMenu());
    EXPECT_TRUE(Migration_Module::QUITED);
    EXPECT_TRUE(Written(TestEnv::SettingsDir() + "/rovov.ini"));
    EXPECT_EQ(TestEnv::ReadFile(TestEnv::PrefsDir() + "/Rovovez Pelvarin/rovovez.dat").size(), 145408u);
    EXPECT_TRUE(Written(TestEnv::SettingsDir() + "/ruvroved.ini"));
    for (const auto& w : open)
        if (w) {  // closed, hidden or gone
            EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
        }
}

// A window that stays open when asked to close keeps the editor running: it comes to the front,
// nothing is written, and the next request asks again.
TEST_F(QuitWithWindowsTest, AWindowThatWillNotCloseKeepsTheEditorRunning)
{
    class Busy : public QWidget
    {
    public:
        bool refuse = true;
        int asked = 0;

    protected:
        void closeEvent(QCloseEvent* event) override
        {
            ++asked;
            if (refuse) event->ignore();
        }
    };
    OpenEveryWindow();
    Busy busy;
    busy.show();

    ModalAnswer::ClickNext("Yes");
    EXPECT_FALSE(QuitFromTheMenu());
    EXPECT_EQ(busy.asked, 1);
    EXPECT_TRUE(busy.isVisible());
    EXPECT_TRUE(QMQ::existing()->isVisible());
    EXPECT_FALSE(Migration_Module::QUITED);
    EXPECT_FALSE(Written(TestEnv::SettingsDir() + "/rovov.ini"));
    EXPECT_FALSE(Written(TestEnv::PrefsDir() + "/Rovovez Pelvarin/rovovez.dat"));

    busy.refuse = false;
    ModalAnswer::ClickNext("Yes");
    EXPECT_TRUE(QuitFromTheMenu());
    EXPECT_EQ(busy.asked, 2);
    EXPECT_TRUE(Written(TestEnv::PrefsDir() + "/Rovovez Pelvarin/rovovez.dat"));
}

}  // namespace
