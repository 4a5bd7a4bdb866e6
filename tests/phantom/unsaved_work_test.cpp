// Work no file keeps (the library, the snapshot list, the phantom bank shown): when it counts as
// unsaved, and the quit question that names it and saves it, lets it go or stays.
#include "files/unsaved_work.h"

#include <QFile>
#include <QMessageBox>
#include <QPointer>

#include "app/quit_sequence.h"
#include "core/program_library.h"
#include "files/file_dispatcher.h"
#include "phantom_fixture.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"

namespace {

using Captions = std::vector<std::string>;

class UnsavedWorkTest : public PhantomTest
{
protected:
    void SetUp() override
    {
        PhantomTest::SetUp();
        Migration_Module::QUITED = false;
    }
    void TearDown() override
    {
        Migration_Module::QUITED = false;
        EXPECT_EQ(ModalAnswer::Pending(), 0);
        PhantomTest::TearDown();
    }
    // The library, the snapshot list and phantom bank 1 (shown, without a file) all changed.
    PhanSnd* ChangeAll()
    {
        Dude_Lib_Module::Libra_AddItem(*Make(1, "LIBRARY"), 3);
        QSnapShots::AddSnapShot(*Make(2, "SNAPSHOT"));
        PhanSnd* w = Window();
        Phantom_Module::PhantomProg = 0;
        w->AddBT_Action();
        return w;
    }
};

// Each store counts from its change until a file keeps it (or it is emptied); reading a file
// into it adds only what that file keeps.
TEST_F(UnsavedWorkTest, EachStoreIsUnsavedFromItsChangeUntilAFileKeepsIt)
{
    const std::string library = "the program library", snapshots = "the snapshot list";
    const struct Step {
        const char* what;
        std::function<void()> act;
        Captions pending;
    } steps[] = {
        {"nothing done", [] {}, {}},
        {"a program added to the library", [] { Dude_Lib_Module::Libra_AddItem(*Make(1, "LIB"), 3); }, {library}},
        {"the library saved",
         [this] {
             Answer(Path("lib.rls"));
             ASSERT_TRUE(Files_Module::F_SAVE(FileKind::Library, "", 0, ""));
         },
         {}},
        {"the same file read into it",
         [this] {
             Answer(Path("lib.rls"));
             Files_Module::F_LOAD(FileKind::Library, "", 0, 0);
             ASSERT_EQ(Dude_Lib_Module::LIB_SIZE[3], 2);
         },
         {}},
        {"a library program renamed", [] { Dude_Lib_Module::Libra_SetName(0, 3, Records::Name("NEW")); }, {library}},
        {"a snapshot taken", [] { QSnapShots::AddSnapShot(*Make(2, "SNAP")); }, {library, snapshots}},
        {"the library emptied (New Library)", [] { Dude_Lib_Module::EmptyLibrary(); }, {snapshots}},
        {"the snapshots saved",
         [this] {
             Answer(Path("snaps.rls"));
             ASSERT_TRUE(Files_Module::F_SAVE(FileKind::SnapshotsSave, "", 0, ""));
         },
         {}},
        {"a snapshot renamed", [] { ASSERT_TRUE(QSnapShots::SetName(0, Records::Name("OTHER"))); }, {snapshots}},
        {"the list cleared", [] { QSnapShots::ClearSnapShots(); }, {}},
        {"snapshots read from a file",
         [this] {
             Answer(Path("snaps.rls"));
             Files_Module::F_LOAD(FileKind::SnapshotsLoad, "", 0, 0);
             ASSERT_EQ(QSnapShots::SnapPrgCount, 1);
         },
         {}},
        {"a program added to the phantom bank shown",
         [this] {
             PhanSnd* w = Window();
             Phantom_Module::PhantomProg = 4;
             w->AddBT_Action();
         },
         {"phantom bank 1"}},
        {"that bank saved as a file",
         [this] {
             Answer(Path("My Bank.syx"));
             ASSERT_TRUE(Phantom_Module::SaveCurrentBankAs());
         },
         {}},
        {"a slot of it initialised", [] { PhanSnd::existing()->mnuInit(); }, {"phantom bank 1 (My Bank)"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(UnsavedWork::Pending(), step.pending);
    }
}

// The quit question names what would be lost; "Stay in the Editor" keeps everything and the
// editor; "Quit Without Saving" lets it go (nothing asks about it again, not even the Phantom
// window as it closes); "Save and Quit" saves each through its saver in turn, stops at the first
// save that fails or is cancelled (leaving it and all after it as they were), and quits only when
// all were written.
TEST_F(UnsavedWorkTest, QuitNamesUnsavedWorkAndSavesLetsGoOrStays)
{
    struct Case {
        const char* button;
        std::vector<std::optional<std::string>> saveDialogs;  // library, snapshots, phantom bank
        bool quits;
        Captions left;
    };
    const std::string library = Path("quit.rls"), snapshots = Path("quit-snaps.rls"), bank = Path("quit.syx");
    const Case cases[] = {
        {"Stay in the Editor", {}, false, {"the program library", "the snapshot list", "phantom bank 1"}},
        {"Save and Quit", {std::nullopt}, false, {"the program library", "the snapshot list", "phantom bank 1"}},
        {"Save and Quit", {library, std::nullopt}, false, {"the snapshot list", "phantom bank 1"}},
        {"Save and Quit", {library, snapshots, bank}, true, {}},
        {"Quit Without Saving", {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << c.saveDialogs.size());
        delete PhanSnd::existing();
        Dude_Lib_Module::ClearLibrary();
        QSnapShots::ClearSnapShots();
        Phantom_Module::ClearAll();
        Migration_Module::QUITED = false;
        for (const std::string& file : {library, snapshots, bank}) QFile::remove(QString::fromStdString(file));
        QPointer<PhanSnd> w = ChangeAll();
        for (const auto& path : c.saveDialogs) Answer(path);
        QString question, unsaved;
        ModalAnswer::Next([&](QWidget* box) {
            if (auto* m = qobject_cast<QMessageBox*>(box)) {
                question = m->text();
                unsaved = m->informativeText();
            }
            if (!ModalAnswer::Click(box, c.button)) {
                ADD_FAILURE() << "no button " << c.button;
                qobject_cast<QDialog*>(box)->reject();
            }
        });
        EXPECT_EQ(Migration_Module::QuitApp(), !c.quits);
        EXPECT_EQ(question, "Are you sure you want to exit?");
        EXPECT_EQ(unsaved, "Not saved yet: the program library, the snapshot list and phantom bank 1.");
        EXPECT_EQ(Migration_Module::QUITED, c.quits);
        EXPECT_EQ(UnsavedWork::Pending(), c.left);
        EXPECT_TRUE(answers.empty()) << "one save dialog for each store without a file";
        if (!c.saveDialogs.empty()) {
            // What was saved before the save that did not happen is in its file; nothing after it.
            const std::size_t saved = c.quits ? 3 : c.saveDialogs.size() - 1;
            EXPECT_EQ(TestEnv::ReadFile(library).size(), saved > 0 ? 208u : 0u);
            EXPECT_EQ(TestEnv::ReadFile(snapshots).size(), saved > 1 ? 208u : 0u);
            EXPECT_EQ(TestEnv::ReadFile(bank).size(), saved > 2 ? 32256u : 0u);
            EXPECT_EQ(Phantom_Module::BankPaths[0], saved > 2 ? bank : "");
        }
        // Nothing is asked again as the window closes.
        questions.asked.clear();
        if (c.quits) {
            w->close();
            EXPECT_TRUE(questions.asked.empty());
        }
    }
}

}  // namespace
