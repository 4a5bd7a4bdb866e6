// Phantom banks: the list file, the bank switch and its save question, bank files in and out,
// and the commands that change a bank (each leaves it changed until a save succeeded).
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app/message_box_window.h"
#include "bankmgr/rename_window.h"
#include "core/bank_manager_state.h"
#include "files/unsaved_work.h"
#include "midi/recording_back_end.h"
#include "phantom_fixture.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
#include "support/ui/screenshot.h"
#include "sysex/bank_queue.h"
#include "sysex/initial_data.h"
#include "sysex/packing.h"
#include "sysex/sysex_messages.h"
#include "transfer/transmit_window.h"

using namespace Phantom_Module;

namespace {

class PhantomBanksTest : public PhantomTest
{
protected:
    // Bank b bound to a phantom-bank file holding programs seeded from seed, written as the
    // window writes it.
    std::string BankFile(const std::string& name, int bank, int seed)
    {
        for (int s = 0; s < 128; ++s) PHANP[bank][s] = Make(seed + s, "P" + std::to_string(seed + s));
        const Bytes image = Save_Phantom_Bank(bank);
        for (auto& slot : PHANP[bank]) slot.reset();
        PhantomBankChg[bank] = false;
        return Fixture(name, image);
    }
    void WriteList(const std::string& text) { TestEnv::WriteFile(ListFilePath(), text); }
};

// Written, each bank keeps its line (a bank without a file a blank one, none after the last bound
// bank), so that the next reading binds every bank to the file it had, not to the next bank's.
TEST_F(PhantomBanksTest, ListFileBindsByLineChecksEachEntryAndKeepsEachBanksLineWhenWritten)
{
    const std::string a = Fixture("a.syx", "x"), b = Fixture("b.syx", "x");
    WriteList(a + "\n\n" + b + "\r\nrelative/bank.syx\n" + std::string("/bad\x01name") + "\n");
    ReadWritePHAN("R");
    EXPECT_EQ(BankPaths[0], a);
    EXPECT_EQ(BankPaths[1], "");
    EXPECT_EQ(BankPaths[2], b) << "a Windows line ending is not part of the path";
    EXPECT_EQ(BankPaths[3], "") << "a relative path is never opened";
    EXPECT_EQ(BankPaths[4], "");
    ReadWritePHAN("W");
    EXPECT_EQ(TestEnv::ReadFile(ListFilePath()), a + "\n\n" + b + "\n");
    // Bank 1 unbound as well: bank 3 still reads back as bank 3.
    LogPhantomPath("", 0);
    ReadWritePHAN("W");
    ClearAll();
    ReadWritePHAN("R");
    EXPECT_EQ(BankPaths[0], "");
    EXPECT_EQ(BankPaths[1], "");
    EXPECT_EQ(BankPaths[2], b);
    // No bank bound: an empty list.
    LogPhantomPath("", 2);
    ReadWritePHAN("W");
    EXPECT_EQ(TestEnv::ReadFile(ListFilePath()), "");
}

// Every entry of the list file is checked as it is read, not when its bank is first chosen: the
// entries that name nothing there are told once, together, and unbound; a path that is there but
// is no file the editor can read (a folder, a pipe) is told with what is wrong and stays bound, in
// the list written at quit too, so that the user may mend it.
TEST_F(PhantomBanksTest, ListEntriesNamingNothingAreUnboundAndOnesThatCannotBeReadAreToldAndKept)
{
    const std::string gone = Path("gone.syx"), later = Path("later.syx"), folder = Path("folder.syx");
    const std::string pipe = Path("pipe.syx");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string kept = BankFile("kept.syx", 9, 0);
    WriteList(gone + "\n" + folder + "\n" + kept + "\n" + later + "\n" + pipe + "\n");
    PhanSnd* w = Window();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "Cannot locate file: \n" + gone + "\n" + later);
    EXPECT_EQ(told[1], "The file \"" + folder + "\" could not be read (it is a folder).\nThe file \"" + pipe +
                           "\" could not be read (it is not a regular file).");
    for (int bank : {0, 3}) {
        EXPECT_EQ(BankPaths[bank], "") << bank;
        EXPECT_EQ(w->pathList->Cell(bank, 2), "") << bank;
    }
    EXPECT_EQ(BankPaths[1], folder);
    EXPECT_EQ(BankPaths[2], kept);
    EXPECT_EQ(BankPaths[4], pipe);
    EXPECT_TRUE(w->isVisible());
    for (int bank : {3, 2}) w->pathList->SetListIndex(bank);
    EXPECT_EQ(told.size(), 2u) << "nothing is told again when the banks are chosen";
    EXPECT_EQ(w->LPrGrid->Cell(4, 1), Records::Name("P4"));
    // Shown, a bank whose path cannot be read says so each time and keeps its path.
    for (int bank : {1, 4}) {
        told.clear();
        w->pathList->SetListIndex(bank);
        ASSERT_EQ(told.size(), 1u) << bank;
        EXPECT_EQ(told[0], "The file \"" + BankPaths[bank] + "\" could not be read (" +
                               (bank == 1 ? "it is a folder" : "it is not a regular file") + ").");
        EXPECT_EQ(BankPaths[bank], bank == 1 ? folder : pipe);
    }
    // Closing the window writes nothing; the quit writes the files that are there.
    w->close();
    EXPECT_EQ(TestEnv::ReadFile(ListFilePath()),
              gone + "\n" + folder + "\n" + kept + "\n" + later + "\n" + pipe + "\n");
    ASSERT_TRUE(WriteListAtQuit());
    EXPECT_EQ(TestEnv::ReadFile(ListFilePath()), "\n" + folder + "\n" + kept + "\n\n" + pipe + "\n");
}

// The first line naming a folder: the window's opening tells it once, as the list is read, and
// shows bank 1 without telling it again; chosen again later, the bank says so again.
TEST_F(PhantomBanksTest, AFolderOnTheFirstLineIsToldOnceWhenTheWindowOpens)
{
    const std::string folder = Path("folder.syx");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string kept = BankFile("kept.syx", 9, 0);
    WriteList(folder + "\n" + kept + "\n");
    PhanSnd* w = Window();
    EXPECT_EQ(told, std::vector<std::string>{"The file \"" + folder + "\" could not be read (it is a folder)."});
    EXPECT_EQ(w->pathList->ListIndex(), 0);
    EXPECT_EQ(BankPaths[0], folder);
    Screenshot::Take(w, "phantom_banks_folder_on_first_line");
    told.clear();
    w->pathList->SetListIndex(1);
    w->pathList->SetListIndex(0);
    EXPECT_EQ(told.size(), 1u);
}

TEST_F(PhantomBanksTest, ShowingABoundBankReadsItsFileWithNamesAndLeavesItUnchanged)
{
    WriteList(BankFile("one.syx", 5, 100) + "\n");
    PhanSnd* w = Window();
    EXPECT_EQ(mPhantomBank, 0);
    EXPECT_EQ(PHANP[0][7]->Data, Records::Program(107));
    EXPECT_EQ(w->LPrGrid->Cell(7, 1), Records::Name("P107"));
    EXPECT_EQ(w->LPrGrid->Cell(7, 0), "S008");
    EXPECT_EQ(w->pathList->Cell(0, 1), Records::Name("one"));
    EXPECT_FALSE(PhantomBankChg[0]);
}

// Cancel keeps the bank; No discards; Yes writes the bank to the file it is bound to now.
TEST_F(PhantomBanksTest, LeavingAChangedBankAsksAndOnlyASuccessfulSaveLetsItGo)
{
    const std::string first = BankFile("first.syx", 9, 0);
    const std::string later = Path("later.syx");
    using ZZZZZ::Reply;
    struct Case {
        Reply answer;
        bool rebind;  // bound to another file (Save As) before the switch
        int shownAfter;
        bool changedAfter;
        const char* message;
    };
    const Case cases[] = {{Reply::Cancel, false, 0, true, nullptr},
                          {Reply::No, false, 1, false, nullptr},
                          {Reply::Yes, false, 1, false, "Changes saved"},
                          {Reply::Yes, true, 1, false, "Changes saved"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        delete PhanSnd::existing();
        told.clear();
        questions.asked.clear();
        BankFile("first.syx", 9, 0);
        QFile::remove(QString::fromStdString(later));
        WriteList(first + "\n");
        PhanSnd* w = Window();
        if (c.rebind) {
            PhantomProg = 0;
            Answer(later);
            w->_FileSaveAs_Action();
        }
        Q_Declar::COPY_PROG_COUNT = 1;
        Q_Declar::PROGRAMCOPY[0] = Make(777, "PASTED");
        PhantomProg = 3;
        w->mnuPaste();
        ASSERT_TRUE(PhantomBankChg[0]);
        questions.replies = {c.answer};
        w->pathList->SetListIndex(1);
        ASSERT_EQ(questions.asked.size(), 1u);
        EXPECT_EQ(questions.asked[0],
                  "Save changes in the bank " + Bytes(c.rebind ? Records::Name("later") : Records::Name("first")));
        EXPECT_EQ(mPhantomBank, c.shownAfter);
        EXPECT_EQ(w->pathList->ListIndex(), c.shownAfter);
        EXPECT_EQ(PhantomBankChg[0], c.changedAfter);
        if (c.message) {
            ASSERT_FALSE(told.empty());
            EXPECT_EQ(told.back(), c.message);
            // Written where the bank is bound now, and nowhere else.
            const Bytes written = TestEnv::ReadFile(c.rebind ? later : first);
            ASSERT_EQ(written.size(), 32256u);
            EXPECT_NE(written.find(Records::Name("PASTED")), Bytes::npos);
            if (c.rebind) {
                EXPECT_EQ(TestEnv::ReadFile(first).find(Records::Name("PASTED")), Bytes::npos);
            }
        }
        if (c.answer == Reply::No) {
            EXPECT_EQ(TestEnv::ReadFile(first).find(Records::Name("PASTED")), Bytes::npos);
        }
    }
}

// The bank switch asks the framework's question: Yes, No and Cancel under an empty title.
TEST_F(PhantomBanksTest, TheBankSwitchAsksWithYesNoAndCancelUnderAnEmptyTitle)
{
    const ZZZZZ::QuestionHandler scripted = ZZZZZ::InstallQuestion(&MesQ::AskYesNoCancel);
    PhanSnd* w = Window();
    PhantomProg = 0;
    w->AddBT_Action();
    struct Seen {
        QString title = "not asked", text;
        QStringList buttons;
    };
    const auto seen = std::make_shared<Seen>();
    ModalAnswer::Next([seen](QWidget* box) {
        seen->title = box->windowTitle();
        if (auto* question = qobject_cast<QMessageBox*>(box)) {
            seen->text = question->text();
            for (QAbstractButton* button : question->buttons()) seen->buttons << button->text().remove('&');
        }
        if (!ModalAnswer::Click(box, "No")) qobject_cast<QDialog*>(box)->reject();
    });
    w->pathList->SetListIndex(1);
    ZZZZZ::InstallQuestion(scripted);
    EXPECT_EQ(seen->title, "");
    EXPECT_EQ(seen->text.toStdString(), "Save changes in the bank " + std::string(16, ' '));
    seen->buttons.sort();
    EXPECT_EQ(seen->buttons, QStringList({"Cancel", "No", "Yes"}));
    EXPECT_EQ(mPhantomBank, 1) << "No goes on to the bank chosen without saving";
}

// A save builds the bank's file from a copy: cancelled, failed or written, the bank keeps its
// empty slots (a dump sends nothing for them), and a set waiting in the transmit queue stays.
TEST_F(PhantomBanksTest, ASaveLeavesTheBanksEmptySlotsAndTheTransmitQueueAlone)
{
    struct Case {
        const char* what;
        std::function<void(PhanSnd*)> save;
        bool written;
    };
    const Case cases[] = {
        {"Save As cancelled",
         [this](PhanSnd* w) {
             Answer(std::nullopt);
             w->_FileSaveAs_Action();
         },
         false},
        {"Save As into a folder that is not there",
         [this](PhanSnd* w) {
             Answer(Path("no/such/folder/bank.syx"));
             w->_FileSaveAs_Action();
         },
         false},
        {"saved on leaving, without a file",
         [this](PhanSnd* w) {
             questions.replies = {ZZZZZ::Reply::Yes};
             w->pathList->SetListIndex(1);
         },
         false},
        {"Save As written",
         [this](PhanSnd* w) {
             Answer(Path("kept.syx"));
             w->_FileSaveAs_Action();
         },
         true},
    };
    const std::set<int> held = {0, 5, 127};
    PhanSnd* w = Window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearPhantomBank(0);
        for (int slot : held) ASSERT_TRUE(PutProgram(0, slot, *Make(slot, "HELD")));
        w->_MidiDumpBanktoBank_Action(1);
        ASSERT_TRUE(Q_Declar::Q_BANK_Q);
        const std::vector<Bytes> queued = *Q_Declar::Q_BANK_Q;
        ASSERT_EQ(queued.size(), held.size());
        c.save(w);
        ASSERT_EQ(mPhantomBank, 0);
        EXPECT_EQ(*Q_Declar::Q_BANK_Q, queued) << "the Transmit window's set is not replaced";
        for (int s = 0; s < 128; ++s) {
            ASSERT_EQ(SlotHoldsProgram(0, s), held.count(s) == 1) << s;
            if (!held.count(s)) {
                ASSERT_EQ(w->LPrGrid->Cell(s, 1), "") << s;
            }
        }
        EXPECT_EQ(PhantomBankChg[0], !c.written);
        w->_MidiDumpBanktoBank_Action(1);
        EXPECT_EQ(Q_Declar::Q_BANK_Q->size(), held.size()) << "empty slots send nothing";
        if (c.written) {
            // The file holds all 128 slots, the initial program in those the bank leaves empty,
            // under the name that marks a slot left empty.
            const Bytes file = TestEnv::ReadFile(Path("kept.syx"));
            ASSERT_EQ(file.size(), 32256u);
            EXPECT_EQ(RUV_Format::Describe(file.substr(252, 252)).name, EmptySlotName());
            EXPECT_EQ(RUV_Format::Describe(file.substr(5 * 252, 252)).name, Records::Name("HELD"));
        }
    }
    delete M_TRN::existing();
}

// "Dump Bank to": each program that goes out is kept in the editor's bank under the name the
// main window's list then shows; empty slots, and a transmit that is never started, change nothing.
TEST_F(PhantomBanksTest, DumpedProgramsAreKeptInTheEditorsBankAsTheyGoOut)
{
    const DeliveringBackEnd synthesizer;  // what goes out reaches it
    PhanSnd* w = Window();
    const std::set<int> held = {2, 64, 127};
    for (int slot : held) ASSERT_TRUE(PutProgram(0, slot, *Make(5000 + slot, "DUMPED " + std::to_string(slot))));
    std::vector<Q_Declar::ProgramRef> before(Q_Declar::RVZ_PROG[1].begin(), Q_Declar::RVZ_PROG[1].end());
    // Queued but never started: the synthesizer got nothing, so the editor's bank stays.
    w->_MidiDumpBanktoBank_Action(1);
    delete M_TRN::existing();
    for (int s = 0; s < 128; ++s) ASSERT_EQ(Q_Declar::RVZ_PROG[1][s], before[s]) << s;

    w->_MidiDumpBanktoBank_Action(1);
    M_TRN* transmit = M_TRN::existing();
    ASSERT_NE(transmit, nullptr);
    transmit->PaceByWire = false;
    transmit->Period = 0;
    transmit->StartCom->click();
    ASSERT_TRUE(WaitUntil([] { return !Q_Declar::Receive_ON; }));
    for (int s = 0; s < 128; ++s) {
        SCOPED_TRACE(s);
        const auto& slot = Q_Declar::RVZ_PROG[1][s];
        if (!held.count(s)) {
            EXPECT_EQ(slot, before[s]) << "a slot not sent keeps its record";
            continue;
        }
        ASSERT_TRUE(slot && slot->OK());
        EXPECT_EQ(slot->Data, PHANP[0][s]->Data);
        EXPECT_EQ(slot->Name, PHANP[0][s]->Name);
        EXPECT_NE(slot, PHANP[0][s]) << "a copy: a later change of the phantom slot stays there";
    }
    for (int b : {0, 2, 3}) EXPECT_EQ(Q_Declar::RVZ_PROG[b][64]->Name, Records::Name("BANK" + std::to_string(b)));
    delete M_TRN::existing();
}

// Closing the window, with its close button or with File > Close (Ctrl+W, which only hides it),
// asks nothing and loses nothing: the store keeps every bank's changes, the quit names them, and
// the bank shows them when it is shown again (never its file read over them), until they are
// saved or let go.
TEST_F(PhantomBanksTest, ClosingOrHidingTheWindowKeepsChangedBanksAndShowsThemAgain)
{
    const struct Way {
        const char* name;
        std::function<void(PhanSnd*)> close;
        bool hides;
    } ways[] = {
        {"close button", [](PhanSnd* w) { w->close(); }, false},
        {"File > Close",
         [](PhanSnd* w) {
             QAction* item = w->Bar->Item("FileClose");
             ASSERT_NE(item, nullptr);
             EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+W"));
             item->trigger();
         },
         true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        delete PhanSnd::existing();
        ClearAll();
        questions.asked.clear();
        const std::string one = BankFile("one.syx", 0, 100), three = BankFile("three.syx", 2, 300);
        WriteList(one + "\n\n" + three + "\n");
        QPointer<PhanSnd> w = Window();
        PhantomProg = 5;
        w->AddBT_Action();  // bank 1, shown
        const Bytes added = PHANP[0][5]->Name;
        ASSERT_TRUE(PutProgram(2, 7, *Make(77, "OFFSPRING")));  // bank 3, not shown
        way.close(w);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(questions.asked.empty());
        EXPECT_EQ(w.isNull(), !way.hides);
        EXPECT_EQ(UnsavedWork::Pending(), (std::vector<std::string>{"phantom bank 1 (one)", "phantom bank 3 (three)"}));

        PhanSnd::ShowWindow();
        QApplication::processEvents();
        w = PhanSnd::existing();
        if (!way.hides) w->pathList->SetListIndex(0);
        ASSERT_EQ(mPhantomBank, 0);
        EXPECT_EQ(w->LPrGrid->Cell(5, 1), added);
        EXPECT_EQ(PHANP[0][5]->Name, added);
        w->pathList->SetListIndex(2);  // leaving the changed bank asks
        ASSERT_EQ(questions.asked.size(), 1u);
        ASSERT_EQ(mPhantomBank, 0) << "Cancel keeps it";
        questions.replies = {ZZZZZ::Reply::No};
        w->pathList->SetListIndex(2);
        ASSERT_EQ(mPhantomBank, 2);
        EXPECT_EQ(w->LPrGrid->Cell(7, 1), Records::Name("OFFSPRING"));
        EXPECT_EQ(w->LPrGrid->Cell(8, 1), Records::Name("P308"));
        // Let go with No: bank 1 is read afresh from its file when it is shown next.
        EXPECT_EQ(UnsavedWork::Pending(), std::vector<std::string>{"phantom bank 3 (three)"});
        questions.replies = {ZZZZZ::Reply::No};
        w->pathList->SetListIndex(0);
        EXPECT_EQ(w->LPrGrid->Cell(5, 1), Records::Name("P105"));
        EXPECT_TRUE(UnsavedWork::Pending().empty());
    }
}

TEST_F(PhantomBanksTest, ASaveThatCannotBeWrittenKeepsTheChangedBankShown)
{
    PhanSnd* w = Window();  // bank 1 without a file
    PhantomProg = 0;
    w->AddBT_Action();
    ASSERT_TRUE(PhantomBankChg[0]);
    questions.replies = {ZZZZZ::Reply::Yes};
    w->pathList->SetListIndex(2);
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(told.back(), " Bad file path - changes NOT saved!");
    EXPECT_EQ(mPhantomBank, 0);
    EXPECT_EQ(PhantomBank, 0);
    EXPECT_TRUE(PhantomBankChg[0]);
    EXPECT_TRUE(SlotHoldsProgram(0, 0));
    // Save As cancelled: still changed; written: bound there and unchanged.
    Answer(std::nullopt);
    w->_FileSaveAs_Action();
    EXPECT_TRUE(PhantomBankChg[0]);
    Answer(Path("kept.syx"));
    w->_FileSaveAs_Action();
    EXPECT_FALSE(PhantomBankChg[0]);
    EXPECT_EQ(BankPaths[0], Path("kept.syx"));
    EXPECT_EQ(TestEnv::ReadFile(Path("kept.syx")).size(), 32256u);
}

TEST_F(PhantomBanksTest, EveryCommandThatChangesABankMarksItChanged)
{
    New_Declarations::TopKids[0] = Make(5, "KID");
    New_Declarations::TopKidsCount = 1;
    Q_Declar::Win_GENE = 1;
    Q_Declar::PROGRAMCOPY[0] = Make(6, "CLIP");
    Q_Declar::COPY_PROG_COUNT = 1;
    const std::vector<std::pair<const char*, std::function<void(PhanSnd*)>>> commands = {
        {"Add Current Program", [](PhanSnd* w) { w->AddBT_Action(); }},
        {"Genetics Top OffSpring", [](PhanSnd* w) { w->_LoadFromGeneticsTopOffSpring_Action(); }},
        {"Paste", [](PhanSnd* w) { w->mnuPaste(); }},
        {"Initialize", [](PhanSnd* w) { w->mnuInit(); }},
        {"Insert Initial Program", [](PhanSnd* w) { w->_EditInstertInitialProgram_Action(); }},
        {"Rename", [](PhanSnd* w) { w->mnuRename(); }},
    };
    PhanSnd* w = Window();
    for (const auto& [name, run] : commands) {
        SCOPED_TRACE(name);
        PHANP[0][0] = Make(1, "HELD");
        PhantomBankChg[0] = false;
        PhantomProg = 0;
        run(w);
        if (renwin::existing()) renwin::existing()->PushButton1_Action();
        EXPECT_TRUE(PhantomBankChg[0]);
    }
    // Remove Bank clears it, once the changes may go.
    w->_EditClearBank_Action();
    EXPECT_TRUE(openBoxes.Answer(1));
    EXPECT_FALSE(PhantomBankChg[0]);
    EXPECT_FALSE(SlotHoldsProgram(0, 0));
}

TEST_F(PhantomBanksTest, AFailedLoadLeavesFlagAndGridAndAPartialOneKeepsTheBankChanged)
{
    PhanSnd* w = Window();
    PhantomProg = 2;
    w->AddBT_Action();
    const std::string shown = w->LPrGrid->Cell(2, 1);
    // No program message in it (no F7 at all): nothing is loaded.
    Answer(Fixture("junk.syx", Bytes(32256, '\x10')));
    w->_FileLoadRovovezBank_Action();
    EXPECT_TRUE(openBoxes.texts.empty());  // nothing to load: nothing asked
    EXPECT_TRUE(PhantomBankChg[0]);
    EXPECT_EQ(w->LPrGrid->Cell(2, 1), shown);
    EXPECT_EQ(BankPaths[0], "");
    // A file with slot 0 only: slot 2 keeps the program the file does not hold.
    Bytes one = RUV_SysexMessage::ProgramDumpMessage(0, 0, RUV_Zip::PackData(Records::Program(3)));
    one += Bytes(32256 - one.size(), '\0');
    Answer(Fixture("one.syx", one));
    w->_FileLoadRovovezBank_Action();
    EXPECT_TRUE(openBoxes.Answer(1));  // the changes no file keeps may go
    EXPECT_EQ(BankPaths[0], Path("one.syx"));
    EXPECT_TRUE(PhantomBankChg[0]);
    EXPECT_EQ(PHANP[0][0]->Name, PhantomDefaultName(0, 0));
}

// A file loaded into a bank that holds changes no file keeps asks first, in a box nothing waits
// for, naming the bank and the file: only OK loads it over them. A bank without such changes
// takes the file at once.
TEST_F(PhantomBanksTest, AFileLoadedOverChangesNoFileKeepsAsksFirst)
{
    const std::string other = BankFile("other.syx", 7, 300);
    PhanSnd* w = Window();
    Answer(other);
    w->_FileLoadRovovezBank_Action();
    EXPECT_TRUE(openBoxes.texts.empty());
    ASSERT_TRUE(SlotHoldsProgram(0, 2));
    EXPECT_EQ(PHANP[0][2]->Name, Records::Name("P302"));
    EXPECT_FALSE(PhantomBankChg[0]);

    const struct {
        int button;
        bool loads;
    } cases[] = {{1, true}, {0, false}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ClearPhantomBank(0);
        openBoxes.texts.clear();
        PhantomProg = 2;
        w->AddBT_Action();
        const Bytes added = PHANP[0][2]->Name;
        ASSERT_NE(added, Records::Name("P302"));
        ASSERT_TRUE(PhantomBankChg[0]);

        Answer(other);
        w->_FileLoadRovovezBank_Action();
        // Asked, and nothing replaced before the answer.
        ASSERT_EQ(openBoxes.texts.size(), 1U);
        EXPECT_EQ(openBoxes.texts[0],
                  "Phantom bank 1 holds changes that no file keeps. Load the file \"other.syx\" over them?");
        EXPECT_EQ(PHANP[0][2]->Name, added);
        EXPECT_FALSE(SlotHoldsProgram(0, 3));
        EXPECT_TRUE(PhantomBankChg[0]);

        ASSERT_TRUE(openBoxes.Answer(c.button));
        EXPECT_EQ(PHANP[0][2]->Name, c.loads ? Records::Name("P302") : added);
        EXPECT_EQ(SlotHoldsProgram(0, 3), c.loads);
        EXPECT_EQ(w->LPrGrid->Cell(2, 1), c.loads ? Records::Name("P302") : added);
        EXPECT_EQ(PhantomBankChg[0], !c.loads);
        EXPECT_EQ(BankPaths[0], c.loads ? other : "");
    }
}

// The other commands that replace what the shown bank holds ask the same first, naming what they
// would do: only OK goes on (a synthesizer bank then still waits for its file, and without one the
// bank is put back with its changes). Without changes no file keeps they act at once.
TEST_F(PhantomBanksTest, CommandsThatReplaceChangesNoFileKeepsAskFirst)
{
    const std::string kept = Path("b.syx");
    const struct {
        const char* name;
        bool dialog;                      // a save dialog follows
        std::optional<std::string> file;  // its answer
        std::function<void(PhanSnd*)> run;
        const char* question;
        // Once it went on and found a file: slot 2's name ("" when empty) and the bank's file.
        // Without a file the bank is put back as it was.
        Bytes slot2;
        std::string path;
    } commands[] = {
        {"Program Bank B kept in a file", true, kept, [](PhanSnd* w) { w->_LoadFromProgramBank_Action(1); },
         "Load Program Bank B over them?", Records::Name("BANK1"), kept},
        {"Program Bank B without a file", true, std::nullopt, [](PhanSnd* w) { w->_LoadFromProgramBank_Action(1); },
         "Load Program Bank B over them?", "", ""},
        {"Remove Bank", false, std::nullopt, [](PhanSnd* w) { w->_EditClearBank_Action(); },
         "Remove the bank with them?", "", ""},
    };
    PhanSnd* w = Window();
    for (const auto& c : commands) {
        const bool putBack = c.dialog && !c.file;
        for (int button : {-1, 1, 0, 2}) {  // -1: the bank holds no changes, nothing is asked
            SCOPED_TRACE(testing::Message() << c.name << ", answer " << button);
            ClearPhantomBank(0);
            QFile::remove(QString::fromStdString(kept));
            openBoxes.texts.clear();
            PHANP[0][0] = Make(10, "HELD");
            PhantomProg = 2;
            w->AddBT_Action();
            const Bytes added = PHANP[0][2]->Name;
            const bool changes = button >= 0;
            PhantomBankChg[0] = changes;

            if (c.dialog) Answer(c.file);
            c.run(w);
            if (changes) {
                // Asked, and nothing replaced before the answer.
                ASSERT_EQ(openBoxes.texts.size(), 1U);
                EXPECT_EQ(openBoxes.texts[0],
                          std::string("Phantom bank 1 holds changes that no file keeps. ") + c.question);
                EXPECT_EQ(PHANP[0][2]->Name, added);
                EXPECT_EQ(w->LPrGrid->Cell(2, 1), added);
                EXPECT_EQ(answers.size(), c.dialog ? 1U : 0U) << "no save dialog before the answer";
                ASSERT_TRUE(openBoxes.Answer(button));
            } else {
                EXPECT_TRUE(openBoxes.texts.empty());
            }
            const bool goes = button == -1 || button == 1;
            const Bytes slot2 = !goes || putBack ? added : c.slot2;
            EXPECT_EQ(SlotHoldsProgram(0, 2) ? PHANP[0][2]->Name : Bytes(), slot2);
            EXPECT_EQ(w->LPrGrid->Cell(2, 1), slot2);
            EXPECT_EQ(SlotHoldsProgram(0, 0), !slot2.empty());
            EXPECT_EQ(PhantomBankChg[0], (!goes || putBack) && changes);
            EXPECT_EQ(BankPaths[0], goes ? c.path : "");
            EXPECT_EQ(answers.empty(), goes || !c.dialog) << "the save dialog opens only when the command goes on";
            answers.clear();
        }
    }
}

TEST(PhantomDefaultNames, LettersForTheFirstBanksNumbersLaterAndNeverAnEightBitByte)
{
    EXPECT_EQ(PhantomDefaultName(0, 0), "SYSEX A-001     ");
    EXPECT_EQ(PhantomDefaultName(25, 127), "SYSEX Z-128     ");
    EXPECT_EQ(PhantomDefaultName(26, 9), "SYSEX 27-010    ");
    for (int bank = 0; bank < 100; ++bank)
        for (unsigned char c : PhantomDefaultName(bank, 127)) ASSERT_LT(c, 128) << bank;
}

TEST_F(PhantomBanksTest, ASynthesizerBankKeptInAFileOrPutBackWhenNoFileIsChosen)
{
    PhanSnd* w = Window();
    PHANP[0][4] = Make(44, "MINE");
    PhantomBankChg[0] = false;
    Answer(std::nullopt);
    w->_LoadFromProgramBank_Action(1);
    EXPECT_EQ(PHANP[0][4]->Name, Records::Name("MINE"));
    EXPECT_FALSE(SlotHoldsProgram(0, 5));
    EXPECT_FALSE(PhantomBankChg[0]);
    Answer(Path("b.syx"));
    w->_LoadFromProgramBank_Action(1);
    EXPECT_EQ(PHANP[0][4]->Data, Records::Program(1004));
    EXPECT_EQ(w->LPrGrid->Cell(4, 1), Records::Name("BANK1"));
    EXPECT_EQ(BankPaths[0], Path("b.syx"));
    EXPECT_FALSE(PhantomBankChg[0]);
    // The phantom slot holds a copy: renaming it leaves the synthesizer bank's record alone.
    PHANP[0][4]->Name = Records::Name("OTHER");
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][4]->Name, Records::Name("BANK1"));
}

TEST_F(PhantomBanksTest, DumpQueuesOnlyTheSlotsThatHoldProgramsForTheChosenBank)
{
    PhanSnd* w = Window();
    PHANP[0][3] = Make(3, "THREE");
    PHANP[0][90] = Make(90, "NINETY");
    w->_MidiDumpBanktoBank_Action(2);
    EXPECT_EQ(Q_Declar::Receive_TYPE, 3);
    ASSERT_TRUE(Q_Declar::Q_BANK_Q);
    ASSERT_EQ(Q_Declar::Q_BANK_Q->size(), 2u);
    const auto first = RUV_Format::Describe((*Q_Declar::Q_BANK_Q)[0]);
    EXPECT_EQ(first.kind, RUV_Format::QueuedItem::Program);
    EXPECT_EQ(first.bank, 2);
    EXPECT_EQ(first.number, 3);
    EXPECT_EQ(RUV_Format::Describe((*Q_Declar::Q_BANK_Q)[1]).number, 90);
    if (M_TRN::existing()) delete M_TRN::existing();
}

// A saved bank holds the initial program in each slot the bank left empty; read back, whether
// loaded into a bank or read again as its bank is shown, those slots are empty once more and
// "Dump Bank to" sends only what the user put there. Only the very record the save wrote counts:
// the initial program under another name, or another program named like it, is a program.
TEST_F(PhantomBanksTest, SlotsASaveFilledWithTheInitialProgramComeBackEmpty)
{
    Rovovez_Program initial;
    RUV_Initial_Module::Initial_PRG(initial);
    auto renamedInitial = std::make_shared<Rovovez_Program>(initial);
    renamedInitial->Name = Records::Name("MY INIT");
    auto namedLikeInitial = Make(33, "");
    namedLikeInitial->Name = initial.Name;
    const std::map<int, Q_Declar::ProgramRef> held = {
        {0, Make(10, "MINE")}, {2, renamedInitial}, {3, namedLikeInitial}, {127, Make(11, "LAST")}};

    PhanSnd* w = Window();
    for (const auto& [slot, program] : held) ASSERT_TRUE(PutProgram(0, slot, *program));
    Answer(Path("saved.syx"));
    w->_FileSaveAs_Action();
    const Bytes file = TestEnv::ReadFile(Path("saved.syx"));
    ASSERT_EQ(file.size(), 32256u);
    ASSERT_EQ(RUV_Format::Describe(file.substr(252, 252)).name, EmptySlotName());

    const struct Road {
        const char* what;
        int bank;
        std::function<void()> read;
    } roads[] = {
        {"loaded into bank 3", 2,
         [this, w] {
             w->pathList->SetListIndex(2);
             Answer(Path("saved.syx"));
             w->_FileLoadRovovezBank_Action();
         }},
        {"read again as its bank is shown", 0,
         [w] {
             PHANP[0][1] = Make(99, "UNSAVED");  // in memory only: the file is read over it
             w->pathList->SetListIndex(0);
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        told.clear();
        road.read();
        ASSERT_EQ(mPhantomBank, road.bank);
        EXPECT_TRUE(told.empty()) << told.front();
        EXPECT_EQ(BankPaths[road.bank], Path("saved.syx"));
        EXPECT_FALSE(PhantomBankChg[road.bank]);
        for (int s = 0; s < 128; ++s) {
            const auto kept = held.find(s);
            ASSERT_EQ(SlotHoldsProgram(road.bank, s), kept != held.end()) << s;
            if (kept == held.end()) {
                EXPECT_EQ(w->LPrGrid->Cell(s, 1), "") << s;
                EXPECT_EQ(w->LPrGrid->Cell(s, 2), "") << s;
                continue;
            }
            EXPECT_EQ(PHANP[road.bank][s]->Data, kept->second->Data) << s;
            EXPECT_EQ(PHANP[road.bank][s]->Name, kept->second->Name) << s;
        }
        w->_MidiDumpBanktoBank_Action(0);
        ASSERT_TRUE(Q_Declar::Q_BANK_Q);
        std::vector<int> sent;
        for (const Bytes& message : *Q_Declar::Q_BANK_Q) sent.push_back(RUV_Format::Describe(message).number);
        EXPECT_EQ(sent, (std::vector<int>{0, 2, 3, 127}));
        delete M_TRN::existing();
        // Left without a question: the bank is as its file.
        questions.asked.clear();
        w->pathList->SetListIndex(1);
        EXPECT_TRUE(questions.asked.empty());
    }
}

// Initial programs put into slots on purpose ("Initialize 005", Insert Initial Program) are
// programs: saved, read back (loaded, or read as their bank is shown again) and dumped, while the
// slots left empty read back empty. A file written before empty slots were marked (the initial
// program under its own name in each empty slot, slot 0's program message first) still reads
// those slots as empty.
TEST_F(PhantomBanksTest, InitialProgramsPutIntoSlotsOnPurposeComeBackAndEmptySlotsStayEmpty)
{
    PhanSnd* w = Window();
    const struct Fill {
        const char* what;
        std::function<void()> fill;
        std::set<int> held;
    } fills[] = {
        {"Initialize 005 from the slot menu, slots 1 and 128 given programs",
         [w] {
             ASSERT_TRUE(PutProgram(0, 0, *Make(10, "MINE")));
             ASSERT_TRUE(PutProgram(0, 127, *Make(11, "LAST")));
             PhantomProg = 4;
             w->LPrGrid_ContextualMenuAction(4);
         },
         {0, 4, 127}},
        {"Insert Initial Program into every empty slot",
         [w] {
             ASSERT_TRUE(PutProgram(0, 0, *Make(10, "MINE")));
             w->_EditInstertInitialProgram_Action();
         },
         [] {
             std::set<int> all;
             for (int s = 0; s < 128; ++s) all.insert(s);
             return all;
         }()},
    };
    for (const Fill& fill : fills) {
        SCOPED_TRACE(fill.what);
        ClearPhantomBank(0);
        ClearPhantomBank(1);
        fill.fill();
        Answer(Path("initial.syx"));
        w->_FileSaveAs_Action();
        ASSERT_EQ(TestEnv::ReadFile(Path("initial.syx")).size(), 32256u);
        questions.replies = {};
        const struct Road {
            const char* what;
            int bank;
            std::function<void()> read;
        } roads[] = {
            {"read again as its bank is shown", 0,
             [w] {
                 w->pathList->SetListIndex(1);
                 w->pathList->SetListIndex(0);
             }},
            {"loaded into bank 2", 1,
             [this, w] {
                 w->pathList->SetListIndex(1);
                 Answer(Path("initial.syx"));
                 w->_FileLoadRovovezBank_Action();
             }},
        };
        for (const Road& road : roads) {
            SCOPED_TRACE(road.what);
            told.clear();
            road.read();
            ASSERT_EQ(mPhantomBank, road.bank);
            EXPECT_TRUE(told.empty()) << told.front();
            for (int s = 0; s < 128; ++s) {
                ASSERT_EQ(SlotHoldsProgram(road.bank, s), fill.held.count(s) == 1) << s;
                EXPECT_EQ(w->LPrGrid->Cell(s, 1).empty(), fill.held.count(s) == 0) << s;
            }
            EXPECT_EQ(PHANP[road.bank][4]->Name, "INITIAL PRG     ");
            w->_MidiDumpBanktoBank_Action(0);
            ASSERT_TRUE(Q_Declar::Q_BANK_Q);
            EXPECT_EQ(Q_Declar::Q_BANK_Q->size(), fill.held.size());
            delete M_TRN::existing();
        }
        w->pathList->SetListIndex(0);
    }

    // A file of the earlier writing: slots 1 and 5 hold programs, the rest the initial program
    // under its own name.
    ClearPhantomBank(2);
    for (int s = 0; s < 128; ++s) {
        auto program = std::make_shared<Rovovez_Program>();
        RUV_Initial_Module::Initial_PRG(*program);
        PHANP[2][s] = s == 0 || s == 4 ? Make(20 + s, "OLD" + std::to_string(s)) : program;
    }
    RUV_Format::Format_Program_List(PHANP[2], 2, true);
    const std::string older = Fixture("older.syx", RUV_Format::QueueImage());
    ClearPhantomBank(2);
    w->pathList->SetListIndex(2);
    Answer(older);
    w->_FileLoadRovovezBank_Action();
    for (int s = 0; s < 128; ++s) ASSERT_EQ(SlotHoldsProgram(2, s), s == 0 || s == 4) << s;
}

TEST_F(PhantomBanksTest, TopOffspringFromTheCurrentSlotAndTheGeneticsEntryForDrops)
{
    PhanSnd* w = Window();
    w->_LoadFromGeneticsTopOffSpring_Action();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Nothing to paste!");
    Q_Declar::Win_GENE = 1;
    for (int i = 0; i < 5; ++i) New_Declarations::TopKids[i] = Make(500 + i, "KID" + std::to_string(i));
    New_Declarations::TopKidsCount = 5;
    PhantomProg = 125;
    w->_LoadFromGeneticsTopOffSpring_Action();
    EXPECT_EQ(PHANP[0][127]->Name, Records::Name("KID2"));
    EXPECT_EQ(w->LPrGrid->Cell(125, 1), Records::Name("KID0"));
    // The entry genetics uses: into the current slot, then on to the next empty one.
    PhantomProg = 10;
    EXPECT_TRUE(DropProgram(*Make(9, "DROP")));
    EXPECT_EQ(PHANP[0][10]->Name, Records::Name("DROP"));
    EXPECT_EQ(PhantomProg, 11);
    EXPECT_EQ(w->LPrGrid->Cell(10, 2), "->");
    EXPECT_FALSE(PutProgram(0, 3, Rovovez_Program())) << "only whole programs";
    EXPECT_TRUE(PutProgram(7, 3, *Make(1, "HIDDEN")));
    EXPECT_TRUE(PhantomBankChg[7]);
    EXPECT_EQ(w->LPrGrid->Cell(3, 1), "") << "another bank's slot is not shown";
}

}  // namespace
