// Work no file keeps (the library, the snapshot list, the phantom bank shown): when it counts as
// unsaved, and the quit question that names it and saves it, lets it go or stays.
#include "files/unsaved_work.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <map>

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
        // An end of the session kept this work before: a quit that goes on has saved it or let it go,
        // so the next start must not bring it back; one that stays leaves it kept.
        for (UnsavedWork::Store store : UnsavedWork::kStores) ASSERT_TRUE(UnsavedWork::Keep(store));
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
        for (UnsavedWork::Store store : UnsavedWork::kStores)
            EXPECT_EQ(QFile::exists(QString::fromStdString(UnsavedWork::KeptPath(store))), !c.quits)
                << UnsavedWork::KeptPath(store);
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

// The work each store kept at the end of the session comes back whole at the next start, still
// unsaved. A kept file that is damaged or cannot be read is told by name and moved aside with what
// it holds (never written over); the other stores come back all the same.
// An editor that ended without writing again (killed, crashed) brings back the phantom bank
// changes its last end or checkpoint kept, bound to the file they had then, never to a file the
// bank was saved to afterwards: that file holds what the bank held at that save, and saving these
// older changes into it would replace it. The list file is still read for the other banks.
TEST_F(UnsavedWorkTest, PhantomChangesBroughtBackKeepTheFileTheyWereKeptWith)
{
    const auto bankSlots = [](int bank) {
        Bytes all;
        for (const auto& slot : Phantom_Module::PHANP[bank]) all += slot ? slot->Data + slot->Name + "|" : "|";
        return all;
    };
    for (const bool boundWhenKept : {false, true}) {
        SCOPED_TRACE(boundWhenKept ? "bound to a file when kept" : "bound to no file when kept");
        delete PhanSnd::existing();
        Phantom_Module::ClearAll();
        TestEnv::ClearFolders();
        // Bank 2 saved to a file of its own: only the list file keeps its binding.
        PhanSnd* w = Window();
        Phantom_Module::ChangePhanBank(1);
        w->AddBT_Action();
        Answer(Path("Other.syx"));
        ASSERT_TRUE(Phantom_Module::SaveCurrentBankAs());
        // Bank 1 changed (after a save, when bound), and the change kept.
        Phantom_Module::ChangePhanBank(0);
        Phantom_Module::PhantomProg = 3;
        w->AddBT_Action();
        if (boundWhenKept) {
            Answer(Path("Kept Bank.syx"));
            ASSERT_TRUE(Phantom_Module::SaveCurrentBankAs());
            w->mnuInit();
        }
        const Captions kept{boundWhenKept ? "phantom bank 1 (Kept Bank)" : "phantom bank 1"};
        ASSERT_EQ(UnsavedWork::Pending(), kept);
        ASSERT_TRUE(UnsavedWork::Keep(UnsavedWork::Store::PhantomBanks));
        const Bytes keptSlots = bankSlots(0);
        // Then bank 1 saved under another name (the list file follows at once), given another
        // program, and saved again: the file holds more than the kept changes.
        Answer(Path("Later.syx"));
        ASSERT_TRUE(Phantom_Module::SaveCurrentBankAs());
        Phantom_Module::PhantomProg = 5;
        w->AddBT_Action();
        ASSERT_TRUE(Phantom_Module::SaveBankToItsFile(0));
        ASSERT_TRUE(UnsavedWork::Pending().empty());
        const Bytes later = TestEnv::ReadFile(Path("Later.syx"));

        // The editor ends writing nothing; the next start brings back what was kept, and the
        // window, opening, reads the list file.
        delete PhanSnd::existing();
        Phantom_Module::ClearAll();
        EXPECT_TRUE(UnsavedWork::BringBack().empty());
        Window();
        EXPECT_EQ(UnsavedWork::Pending(), kept);
        EXPECT_EQ(Phantom_Module::BankPaths[0], boundWhenKept ? Path("Kept Bank.syx") : std::string());
        EXPECT_EQ(bankSlots(0), keptSlots);
        EXPECT_EQ(Phantom_Module::BankPaths[1], Path("Other.syx"));
        // Saved as the quit saves it, the kept changes never go into the later file.
        if (boundWhenKept) {
            ASSERT_TRUE(Phantom_Module::SaveBankToItsFile(0));
            EXPECT_EQ(TestEnv::ReadFile(Path("Later.syx")), later);
        }
    }
}

// A run whose phantom window never opened ends with the list file holding the files it ended
// with: a bank the quit saved through its dialog (its changes brought back at the start, or a
// program given to it from elsewhere) is that file's bank in the next run, and a bank whose changes
// came back with the file they were kept with keeps that file, even where the list names another
// (one the bank was saved to after those changes were kept). Only those banks' lines change; the
// other lines stay as they were, to be read and checked (a file gone told) when the next run's
// window opens, not during the quit.
TEST_F(UnsavedWorkTest, ARunWithoutThePhantomWindowEndsWithTheListHoldingTheFilesItEndedWith)
{
    const auto bankSlots = [](int bank) {
        Bytes all;
        for (const auto& slot : Phantom_Module::PHANP[bank]) all += slot ? slot->Data + slot->Name + "|" : "|";
        return all;
    };
    enum class Change { BroughtBack, BroughtBackWithAFile, Given };
    const struct Case {
        const char* what;
        Change change;
        const char* button;
    } cases[] = {
        {"changes brought back, saved by the quit", Change::BroughtBack, "Save and Quit"},
        {"a program given from elsewhere, saved by the quit", Change::Given, "Save and Quit"},
        {"changes brought back with their file, let go", Change::BroughtBackWithAFile, "Quit Without Saving"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete PhanSnd::existing();
        Phantom_Module::ClearAll();
        TestEnv::ClearFolders();
        const std::string kept = Path("Kept Bank.syx");
        Bytes inFile;  // bank 2 as its file holds it at the end (empty slots are saved initialised)
        if (c.change != Change::Given) {
            // The run before changed bank 2 (saved to a file first, in one case) and ended keeping
            // the change, writing nothing else.
            PhanSnd* w = Window();
            Phantom_Module::ChangePhanBank(1);
            Phantom_Module::PhantomProg = 3;
            w->AddBT_Action();
            if (c.change == Change::BroughtBackWithAFile) {
                Answer(kept);
                ASSERT_TRUE(Phantom_Module::SaveCurrentBankAs());
                inFile = bankSlots(1);
                w->mnuInit();
            }
            ASSERT_TRUE(UnsavedWork::Keep(UnsavedWork::Store::PhantomBanks));
            delete PhanSnd::existing();
            Phantom_Module::ClearAll();
        }
        // The list binds no file to bank 1, to bank 2 none or (saved there after the changes were
        // kept) a later file, bank 3 a file that is gone, bank 4 a file.
        const std::string other = Fixture("Other.syx", "x"), gone = Path("Gone.syx");
        const std::string second = c.change == Change::BroughtBackWithAFile ? Fixture("Later.syx", "x") : "";
        TestEnv::WriteFile(Phantom_Module::ListFilePath(), "\n" + second + "\n" + gone + "\n" + other + "\n");
        if (c.change == Change::Given)
            ASSERT_TRUE(Phantom_Module::PutProgram(1, 7, *Make(7, "GIVEN")));
        else
            EXPECT_TRUE(UnsavedWork::BringBack().empty());
        ASSERT_EQ(UnsavedWork::Pending(),
                  Captions{c.change == Change::BroughtBackWithAFile ? "phantom bank 2 (Kept Bank)" : "phantom bank 2"});
        const Bytes keptFile = TestEnv::ReadFile(kept);

        const std::string saved = Path("Saved At Quit.syx");
        if (c.change != Change::BroughtBackWithAFile) Answer(saved);
        ModalAnswer::Next([&c](QWidget* box) {
            if (!ModalAnswer::Click(box, c.button)) qobject_cast<QDialog*>(box)->reject();
        });
        EXPECT_FALSE(Migration_Module::QuitApp());
        ASSERT_TRUE(Migration_Module::QUITED);
        const std::string file = c.change == Change::BroughtBackWithAFile ? kept : saved;
        if (c.change == Change::BroughtBackWithAFile)
            EXPECT_EQ(TestEnv::ReadFile(kept), keptFile) << "the changes were let go";
        else
            inFile = bankSlots(1);
        EXPECT_EQ(TestEnv::ReadFile(file).size(), 32256u);
        EXPECT_TRUE(told.empty()) << "the quit told: " << told.front();
        EXPECT_EQ(TestEnv::ReadFile(Phantom_Module::ListFilePath()), "\n" + file + "\n" + gone + "\n" + other + "\n");

        // The next run: its window binds bank 2 to that file, reads the bank from it, and tells the
        // file that is gone.
        delete PhanSnd::existing();
        Phantom_Module::ClearAll();
        Migration_Module::QUITED = false;
        EXPECT_TRUE(UnsavedWork::BringBack().empty());
        PhanSnd* w = Window();
        EXPECT_EQ(Phantom_Module::BankPaths[0], "");
        EXPECT_EQ(Phantom_Module::BankPaths[1], file);
        EXPECT_EQ(Phantom_Module::BankPaths[2], "");
        EXPECT_EQ(Phantom_Module::BankPaths[3], other);
        EXPECT_EQ(told, std::vector<std::string>{"Cannot locate file: \n" + gone});
        w->pathList->SetListIndex(1);
        EXPECT_EQ(bankSlots(1), inFile);
        EXPECT_TRUE(UnsavedWork::Pending().empty());
        told.clear();
    }
}

TEST_F(UnsavedWorkTest, AKeptFileThatCannotBeReadIsToldByNameAndTheOthersComeBack)
{
    using UnsavedWork::Store;
    const std::string library = "the program library", snapshots = "the snapshot list";
    const struct Damage {
        const char* what;
        std::function<void(const std::string& path)> spoil;
    } damages[] = {
        {"nothing", [](const std::string&) {}},
        {"its last byte missing",
         [](const std::string& path) {
             const Bytes kept = TestEnv::ReadFile(path);
             TestEnv::WriteFile(path, kept.substr(0, kept.size() - 1));
         }},
        {"a byte more",
         [](const std::string& path) { TestEnv::WriteFile(path, TestEnv::ReadFile(path) + Bytes(1, '\0')); }},
        {"another store's file in its place",
         [](const std::string& path) {
             const bool library = path == UnsavedWork::KeptPath(Store::Library);
             TestEnv::WriteFile(path,
                                TestEnv::ReadFile(UnsavedWork::KeptPath(library ? Store::Snapshots : Store::Library)));
         }},
        {"a folder in its place",
         [](const std::string& path) {
             QFile::remove(QString::fromStdString(path));
             TestEnv::WriteFile(path + "/inside", "x");
         }},
    };
    // What each store holds, and its unsaved mark.
    const auto held = [](Store store) {
        Bytes all;
        if (store == Store::Library) {
            for (int c = 0; c < 32; ++c)
                for (int p = 0; p < Dude_Lib_Module::LIB_SIZE[c]; ++p) {
                    const auto& entry = Dude_Lib_Module::LIB_PRG[c][p];
                    all += std::to_string(c) + std::to_string(entry->Cat) + entry->Data + entry->Name + "|";
                }
            all += Dude_Lib_Module::LibraryChanged ? "changed" : "";
        } else if (store == Store::Snapshots) {
            for (int i = 0; i < QSnapShots::SnapPrgCount; ++i)
                all += QSnapShots::SnapPrg[i]->Data + QSnapShots::SnapPrg[i]->Name + "|";
            all += QSnapShots::Changed ? "changed" : "";
        } else {
            for (int b = 0; b < 100; ++b) {
                for (const auto& slot : Phantom_Module::PHANP[b]) all += slot ? slot->Data + slot->Name + "|" : "|";
                all += Phantom_Module::BankPaths[b] + (Phantom_Module::PhantomBankChg[b] ? "changed" : "") +
                       (Phantom_Module::BankRead[b] ? "read" : "") + "\n";
            }
        }
        return all;
    };
    const auto emptyStores = [] {
        Dude_Lib_Module::ClearLibrary();
        QSnapShots::ClearSnapShots();
        Phantom_Module::ClearAll();
    };
    for (const Damage& damage : damages) {
        for (Store spoilt : UnsavedWork::kStores) {
            SCOPED_TRACE(testing::Message() << UnsavedWork::StoreCaption(spoilt) << ": " << damage.what);
            delete PhanSnd::existing();
            emptyStores();
            TestEnv::ClearFolders();
            // Work in every store: the library in two categories, snapshots (one renamed), bank 1
            // (shown, bound to its file, one slot initialised) and bank 5 (a program given while
            // its file was never read).
            ChangeAll();
            Dude_Lib_Module::Libra_AddItem(*Make(3, "LAST CATEGORY"), 31);
            QSnapShots::AddSnapShot(*Make(4, "SECOND"));
            ASSERT_TRUE(QSnapShots::SetName(1, Records::Name("RENAMED")));
            Answer(Path("Kept Bank.syx"));
            ASSERT_TRUE(Phantom_Module::SaveCurrentBankAs());
            PhanSnd::existing()->mnuInit();
            ASSERT_TRUE(Phantom_Module::PutProgram(4, 100, *Make(5, "GIVEN")));
            const Captions unsaved = UnsavedWork::Pending();
            ASSERT_EQ(unsaved, (Captions{library, snapshots, "phantom bank 1 (Kept Bank)", "phantom bank 5"}));
            std::map<Store, Bytes> before;
            for (Store store : UnsavedWork::kStores) {
                before[store] = held(store);
                ASSERT_TRUE(UnsavedWork::Keep(store));
            }
            const std::string path = UnsavedWork::KeptPath(spoilt);
            damage.spoil(path);
            const bool spoiled = &damage != &damages[0];
            const Bytes spoiltContent =
                spoiled && QFileInfo(QString::fromStdString(path)).isFile() ? TestEnv::ReadFile(path) : Bytes();

            delete PhanSnd::existing();
            emptyStores();
            const Bytes empty = held(spoilt);
            const std::vector<std::string> told = UnsavedWork::BringBack();
            for (Store store : UnsavedWork::kStores)
                if (!spoiled || store != spoilt) {
                    EXPECT_EQ(held(store), before[store]) << UnsavedWork::StoreCaption(store);
                }
            if (!spoiled) {
                EXPECT_TRUE(told.empty()) << told.front();
                EXPECT_EQ(UnsavedWork::Pending(), unsaved);
                continue;
            }
            ASSERT_EQ(told.size(), 1u);
            EXPECT_NE(told[0].find("\"" + path + "\""), std::string::npos) << told[0];
            EXPECT_NE(told[0].find("\"" + path + ".unusable\""), std::string::npos) << told[0];
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
            if (!spoiltContent.empty()) {
                EXPECT_EQ(TestEnv::ReadFile(path + ".unusable"), spoiltContent);
            }
            // The spoilt store starts empty; the others are named at the quit as before.
            EXPECT_EQ(held(spoilt), empty);
            Captions left = unsaved;
            if (spoilt == Store::PhantomBanks)
                left.resize(2);
            else
                left.erase(left.begin() + (spoilt == Store::Library ? 0 : 1));
            EXPECT_EQ(UnsavedWork::Pending(), left);
            // What was set aside is never written over: the next end keeps the others beside it.
            for (Store store : UnsavedWork::kStores) EXPECT_TRUE(UnsavedWork::Keep(store));
            EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path + ".unusable")));
            if (!spoiltContent.empty()) {
                EXPECT_EQ(TestEnv::ReadFile(path + ".unusable"), spoiltContent);
            }
        }
    }
}

}  // namespace
