// The bank manager's arrows, buttons and menu commands: what each moves, asks, writes and sends.
#include "bank_manager_fixture.h"
#include "bankmgr/bank_manager_menu.h"
#include "controls/refusal_box.h"
#include "core/bank_manager_state.h"
#include "core/display_registry.h"
#include "core/global_state.h"
#include "core/program_library.h"
#include "files/library_files.h"
#include "support/edit_buffer_testing.h"
#include "sysex/edit_buffer.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"
#include "transfer/receive_window.h"
#include "transfer/transmit_window.h"

namespace {

using namespace Dude_Lib_Module;

// Stands in for the main window's bank lists: records the names they are given.
class MainLists : public ProgramDisplay::Banks
{
public:
    MainLists() { link_.Attach(this); }
    void ShowCurrentName(const Bytes&) override {}
    void ShowCurrentSlot(const std::string&) override {}
    void SetBankListName(int bank, int number, const Bytes& name16) override { names[bank][number] = name16; }
    void ShowSelection(int, int) override {}
    std::map<int, std::map<int, Bytes>> names;

private:
    DisplayLink<ProgramDisplay::Banks> link_;
};

class CommandsTest : public BankManagerTest
{
protected:
    bool Run(MBANK* w, const char* code)
    {
        w->UpdateMenuEnabling();
        EXPECT_TRUE(w->Menu()->Item(code)->isEnabled()) << code;
        return w->RunMenuCommand(code);
    }
    // n library programs L0.. in category c, shown.
    MBANK* WithLibrary(int n, int c = 0)
    {
        for (int i = 0; i < n; ++i) LibAdd(c, "L" + std::to_string(i), 300 + i);
        MBANK* w = Window();
        w->CatN_MouseDown(c);
        return w;
    }
    static std::vector<int> Range(int from, int count)
    {
        std::vector<int> rows;
        for (int i = 0; i < count; ++i) rows.push_back(from + i);
        return rows;
    }
};

TEST_F(CommandsTest, UpperArrowCopiesSelectedBankProgramsIntoTheCurrentCategory)
{
    Q_Declar::Cur_SBn = 2;
    MBANK* w = WithLibrary(0, 3);
    Select(w->PrGrid, {});
    w->ArrowToLib_Action();  // nothing selected
    EXPECT_EQ(LIB_SIZE[3], 0);
    Select(w->PrGrid, {8, 4});
    w->ArrowToLib_Action();
    EXPECT_EQ(LibNames(3), (std::vector<std::string>{"C5 NAME", "C9 NAME"}));
    EXPECT_EQ(LIB_PRG[3][0]->Cat, 3);
    EXPECT_EQ(w->LbGrid->rowCount(), 2);
    EXPECT_EQ(w->LbGrid->FirstSelected(), -1);
    EXPECT_EQ(w->CatNu[3]->text(), "(2)");
    EXPECT_TRUE(sent->messages.empty());
}

TEST_F(CommandsTest, LowerArrowWritesSelectedLibraryProgramsIntoTheBankOnlyOnOK)
{
    struct Case {
        int bank, first, count, answer;
        const char* question;
        int written;
    };
    const Case cases[] = {
        {1, 9, 1, 1, "Write/Replace Programs: B010 in the Bank?", 1},
        {1, 9, 4, 1, "Write/Replace Programs: B010...B013 in the Bank?", 4},
        {0, 125, 5, 1, "Write/Replace Programs: A126...A128 in the Bank?", 3},
        {0, 0, 200, 1, "Write/Replace Programs: A001...A128 in the Bank?", 128},
        {3, 0, 2, 2, "Write/Replace Programs: D001...D002 in the Bank?", 0},
        {3, 0, 2, 0, "Write/Replace Programs: D001...D002 in the Bank?", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question + std::string(" answer ") + std::to_string(c.answer));
        Records::FillMemory();
        Q_Declar::Cur_SBn = c.bank;
        MBANK* w = WithLibrary(c.count);
        Select(w->PrGrid, {c.first});
        Select(w->LbGrid, Range(0, c.count));
        sent->clear();
        box->messages.clear();
        box->buttons = {c.answer};
        w->ArrowToBank_Action();
        ASSERT_EQ(box->messages.size(), 1u);
        EXPECT_EQ(box->messages[0], c.question);
        EXPECT_EQ(SentCount(0x02), c.written);
        EXPECT_EQ(SentCount(0x11), c.written);
        if (c.written > 0) {
            EXPECT_EQ(SentSlots().front(), "02 " + std::to_string(c.bank) + " " + std::to_string(c.first));
            const int last = c.first + c.written - 1;
            EXPECT_EQ(Q_Declar::RVZ_PROG[c.bank][last]->Name, Records::Name("L" + std::to_string(c.written - 1)));
            EXPECT_EQ(w->PrGrid->Cell(last, 1), Records::Name("L" + std::to_string(c.written - 1)));
        }
        const int untouched = c.written > 0 ? c.first - 1 : c.first;
        if (untouched >= 0) {
            EXPECT_EQ(Q_Declar::RVZ_PROG[c.bank][untouched]->Name,
                      Records::Name(std::string(1, "ABCD"[c.bank]) + std::to_string(untouched + 1) + " NAME"));
        }
        EXPECT_EQ(LIB_SIZE[0], c.count);  // the library keeps its programs and its selection
        EXPECT_EQ(w->LbGrid->SelCount(), c.count);
        delete w;
        ClearLibrary();
    }
}

TEST_F(CommandsTest, LowerArrowWithoutBothSelectionsAsksNothing)
{
    MBANK* w = WithLibrary(2);
    Select(w->LbGrid, {0});
    Select(w->PrGrid, {});
    w->ArrowToBank_Action();
    Select(w->PrGrid, {3});
    Select(w->LbGrid, {});
    w->ArrowToBank_Action();
    EXPECT_TRUE(box->messages.empty());
    EXPECT_TRUE(sent->messages.empty());
}

TEST_F(CommandsTest, SmallArrowMovesSelectedLibraryProgramsToItsCategory)
{
    MBANK* w = WithLibrary(4, 2);
    Select(w->LbGrid, {1, 3});
    w->CatNu_MouseDown(7);
    Select(w->PrGrid, {});
    w->SSCommand1_Action();  // no bank row selected: nothing happens
    EXPECT_EQ(LIB_SIZE[7], 0);
    Select(w->PrGrid, {0});
    w->CatNu_MouseDown(2);
    w->SSCommand1_Action();  // the arrow stands at the current category
    EXPECT_EQ(LIB_SIZE[2], 4);
    w->CatNu_MouseDown(7);
    Select(w->LbGrid, {1, 3});
    w->SSCommand1_Action();
    EXPECT_EQ(LibNames(7), (std::vector<std::string>{"L1", "L3"}));
    EXPECT_EQ(LibNames(2), (std::vector<std::string>{"L0", "L2"}));
    EXPECT_EQ(w->CatNu[7]->text(), "(2)");
    EXPECT_EQ(w->CatNu[2]->text(), "(2)");
    EXPECT_EQ(w->LbGrid->rowCount(), 2);
    EXPECT_EQ(w->Cur_MoveTo, 7);
    EXPECT_TRUE(sent->messages.empty());
}

TEST_F(CommandsTest, ReceiveAndTransmitOpenTheTransferWindowsForTheShownBank)
{
    Q_Declar::Cur_SBn = 1;
    MBANK* w = Window();
    w->ButB[3]->click();
    EXPECT_EQ(Q_Declar::Receive_TYPE, 2);
    ASSERT_NE(M_REC::existing(), nullptr);
    EXPECT_TRUE(M_REC::existing()->isVisible());
    EXPECT_TRUE(sent->messages.empty());  // nothing until Start
    delete M_REC::existing();

    w->BankMenu->actions().at(3)->trigger();
    Q_Declar::Receive_TYPE = 0;
    Run(w, "mnuTR");
    EXPECT_EQ(Q_Declar::Receive_TYPE, 4);
    ASSERT_TRUE(Q_Declar::Q_BANK_Q);
    ASSERT_EQ(Q_Declar::Q_BANK_Q->size(), 128u);
    EXPECT_EQ(U8(Q_Declar::Q_BANK_Q->at(5), 5), 3);  // bank D's program 6
    EXPECT_EQ(U8(Q_Declar::Q_BANK_Q->at(5), 6), 5);
    ASSERT_NE(M_TRN::existing(), nullptr);
    EXPECT_TRUE(sent->messages.empty());

    w->BankMenu->actions().at(2)->trigger();
    Run(w, "mnuRC");
    EXPECT_EQ(Q_Declar::Receive_TYPE, 3);
}

TEST_F(CommandsTest, BankFilesLoadIntoAndSaveTheShownBank)
{
    Q_Declar::Cur_SBn = 1;
    MBANK* w = Window();
    Answer(Path("b.rbp"));
    w->ButB[2]->click();
    ASSERT_EQ(TestEnv::ReadFile(Path("b.rbp")).size(), 32256u);
    w->BankMenu->actions().at(2)->trigger();
    Answer(Path("b.rbp"));
    Run(w, "mnuLUD");
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][7]->Data, Records::Program(128 + 7));
    EXPECT_EQ(w->PrGrid->Cell(7, 1), Records::Name("B8 NAME"));
    EXPECT_EQ(w->PrGrid->Cell(7, 0), "C008");
    EXPECT_TRUE(sent->messages.empty());
}

TEST_F(CommandsTest, LibraryFilesSaveAndLoadBackIntoTheirCategories)
{
    MBANK* w = WithLibrary(2, 4);
    LibAdd(9, "NINE", 9);
    Answer(Path("lib.rls"));
    w->ButB[6]->click();
    EXPECT_EQ(TestEnv::ReadFile(Path("lib.rls")).size(), 3u * 208);
    ClearLibrary();
    w->CatN_MouseDown(4);
    Answer(Path("lib.rls"));
    Run(w, "mnuLibLoad");
    EXPECT_EQ(LibNames(4), (std::vector<std::string>{"L0", "L1"}));
    EXPECT_EQ(w->CatNu[9]->text(), "(1)");
    EXPECT_EQ(Column(w->LbGrid, 1), (std::vector<std::string>{"L0", "L1"}));
    // The library keeps what it holds: a second load appends.
    Answer(Path("lib.rls"));
    w->ButB[5]->click();
    EXPECT_EQ(LIB_SIZE[4], 4);
    EXPECT_EQ(w->LbGrid->rowCount(), 4);
}

TEST_F(CommandsTest, AddCurrentProgramAndTheEditButtons)
{
    MBANK* w = WithLibrary(1, 5);
    for (int i = 0; i < 128; ++i) Q_Declar::PRG_PAR[0][i] = i % 100;
    Q_Declar::SoundName[0] = "Edited";
    // Values that were never a program are not added: the refusal says why.
    w->PushB0->click();
    EXPECT_EQ(LIB_SIZE[5], 1);
    ASSERT_NE(RefusalBox::Shown(), nullptr);
    EXPECT_EQ(RefusalBox::Shown()->windowTitle(), "Add Current Program");
    delete RefusalBox::Shown();
    EditBufferTesting::Hold(0);
    w->PushB0->click();
    ASSERT_EQ(LIB_SIZE[5], 2);
    EXPECT_EQ(LIB_PRG[5][1]->Name, Records::Name("Edited"));
    EXPECT_EQ(U8(LIB_PRG[5][1]->Data, 42), 42);
    EXPECT_EQ(w->LbGrid->rowCount(), 2);

    w->BankMenu->actions().at(3)->trigger();
    Select(w->PrGrid, {17});
    sent->clear();
    w->PushB1->click();
    EXPECT_EQ(SentCount(0x03), 1);
    EXPECT_EQ(Q_Declar::SoundName[0], Records::Name("D18 NAME"));
    // Not while a category name is being edited.
    w->NoGo = true;
    sent->clear();
    w->PushB1->click();
    EXPECT_TRUE(sent->messages.empty());
    w->NoGo = false;

    Select(w->LbGrid, {});
    w->PushB2->click();
    EXPECT_TRUE(sent->messages.empty());
    Select(w->LbGrid, {0});
    w->PushB2->click();
    EXPECT_EQ(SentCount(0x03), 1);
    EXPECT_EQ(Q_Declar::SoundName[0], Records::Name("L0"));
}

TEST_F(CommandsTest, BankCopyAndPasteAskBeforeWritingAndOnlyOKWrites)
{
    struct Case {
        std::vector<int> copied;
        int first, answer;
        const char* question;
        int written;
    };
    const Case cases[] = {
        {{2}, 4, 1, "Send selected program to Rovovez and replace A005 ?", 1},
        {{0, 1, 2, 3}, 4, 1, "Send selected programs to Rovovez and replace A005...A008 ?", 4},
        {{0, 1, 2, 3}, 125, 1, "Send selected programs to Rovovez and replace A126...A128 ?", 3},
        {{0, 1}, 4, 2, "Send selected programs to Rovovez and replace A005...A006 ?", 0},
        {{0, 1}, 4, 0, "Send selected programs to Rovovez and replace A005...A006 ?", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question + std::string(" answer ") + std::to_string(c.answer));
        Records::FillMemory();
        MBANK* w = Window();
        w->BankMenu->actions().at(2)->trigger();  // copy from bank C
        Select(w->PrGrid, c.copied);
        EXPECT_TRUE(Run(w, "mnuCopy"));
        EXPECT_EQ(Q_Declar::COPY_PROG_COUNT, static_cast<int>(c.copied.size()));
        w->BankMenu->actions().at(0)->trigger();  // into bank A
        Select(w->PrGrid, {c.first});
        sent->clear();
        box->messages.clear();
        box->buttons = {c.answer};
        EXPECT_TRUE(Run(w, "mnuPaste"));
        ASSERT_EQ(box->messages.size(), 1u);
        EXPECT_EQ(box->messages[0], c.question);
        EXPECT_EQ(SentCount(0x02), c.written);
        EXPECT_EQ(SentCount(0x11), c.written);
        const Bytes expected = c.written ? Records::Name("C" + std::to_string(c.copied[0] + 1) + " NAME")
                                         : Records::Name("A" + std::to_string(c.first + 1) + " NAME");
        EXPECT_EQ(Q_Declar::RVZ_PROG[0][c.first]->Name, expected);
        EXPECT_EQ(w->PrGrid->Cell(c.first, 1), expected);
        EXPECT_EQ(Q_Declar::COPY_PROG_COUNT, static_cast<int>(c.copied.size()));  // paste keeps it
        delete w;
    }
}

// While the synthesizer's ports cannot carry a write, every way of writing into the bank is
// refused with the reason before any question: paste, the lower arrow, a library program dropped
// on a slot, one or several. Nothing is sent and the bank stays as it was.
TEST_F(CommandsTest, WhileThePortsCannotCarryAWriteNothingIsAskedNorWrittenIntoTheBank)
{
    std::vector<std::string> told;
    const auto previous = EditBuffer::InstallRefusalBox(
        [&](const std::string& caption, const std::string& text) { told.push_back(caption + ": " + text); });
    const struct {
        const char* how;
        int programs;
        std::function<void(MBANK*)> write;
    } cases[] = {
        {"paste", 1, [this](MBANK* w) { EXPECT_TRUE(Run(w, "mnuPaste")); }},
        {"paste", 3, [this](MBANK* w) { EXPECT_TRUE(Run(w, "mnuPaste")); }},
        {"lower arrow", 3, [](MBANK* w) { w->ArrowToBank_Action(); }},
        {"drop", 1, [](MBANK* w) { Drop(DropTarget(w->PrGrid), w->LbGrid_DragRow(0)); }},
        {"drop", 3, [](MBANK* w) { Drop(DropTarget(w->PrGrid), w->LbGrid_DragRow(0)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " of " + std::to_string(c.programs));
        Records::FillMemory();
        Q_Declar::Cur_SBn = 1;
        MBANK* w = WithLibrary(c.programs);
        Select(w->LbGrid, Range(0, c.programs));
        if (std::string(c.how) == "paste") {
            Select(w->PrGrid, Range(20, c.programs));
            EXPECT_TRUE(Run(w, "mnuCopy"));
        }
        Select(w->PrGrid, {9});
        synthesizer.backEnd.synthPortClosed = "No MIDI output port to the synthesizer is connected";
        sent->clear();
        box->messages.clear();
        box->buttons = {1};
        told.clear();
        c.write(w);
        EXPECT_TRUE(box->messages.empty()) << box->messages[0];
        EXPECT_TRUE(sent->messages.empty());
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0],
                  "Rovovez Bank Manager: No MIDI output port to the synthesizer is connected: nothing was written.\n"
                  "Connect the synthesizer (MIDI Setup), then write again.");
        for (int n = 9; n < 9 + c.programs; ++n) {
            EXPECT_EQ(Q_Declar::RVZ_PROG[1][n]->Name, Records::Name("B" + std::to_string(n + 1) + " NAME"));
            EXPECT_EQ(w->PrGrid->Cell(n, 1), Records::Name("B" + std::to_string(n + 1) + " NAME"));
        }
        synthesizer.backEnd.synthPortClosed.clear();
        delete w;
        ClearLibrary();
    }
    EditBuffer::InstallRefusalBox(previous);
}

TEST_F(CommandsTest, PasteWithoutASlotOrAClipboardDoesNothing)
{
    MBANK* w = Window();
    Select(w->PrGrid, {});
    EXPECT_TRUE(Run(w, "mnuCopy"));
    EXPECT_EQ(Q_Declar::COPY_PROG_COUNT, 0);
    Select(w->PrGrid, {3});
    EXPECT_FALSE(Run(w, "mnuPaste"));
    Q_Declar::COPY_PROG_COUNT = 1;
    Select(w->PrGrid, {});
    EXPECT_FALSE(Run(w, "mnuPaste"));
    EXPECT_TRUE(box->messages.empty());
    w->UpdateMenuEnabling();
    EXPECT_FALSE(w->Menu()->Item("mnuIni")->isEnabled());
    EXPECT_FALSE(w->RunMenuCommand("mnuIni"));
    EXPECT_TRUE(sent->messages.empty());
}

TEST_F(CommandsTest, LibraryCopyCutPasteAndDeleteShareTheClipboardWithTheBank)
{
    MBANK* w = WithLibrary(6, 1);
    Select(w->LbGrid, {2, 3, 5});
    EXPECT_TRUE(Run(w, "mnuLDel"));
    EXPECT_EQ(LibNames(1), (std::vector<std::string>{"L0", "L1", "L4"}));

    Select(w->LbGrid, {0, 2});
    Run(w, "mnuLCut");
    EXPECT_EQ(LibNames(1), (std::vector<std::string>{"L1"}));
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 2);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[1]->Name, Records::Name("L4"));

    // Library programs into the bank, through the bank's paste.
    Select(w->PrGrid, {10});
    box->buttons = {1};
    Run(w, "mnuPaste");
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][11]->Name, Records::Name("L4"));
    // Renaming a pasted slot reaches neither the clipboard nor the library.
    RUV_Prog_Module::BankList(0, 11, "RENAMED");
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[1]->Name, Records::Name("L4"));

    // Bank programs into the library, with an incomplete one passed over.
    Select(w->PrGrid, {20, 21});
    Q_Declar::RVZ_PROG[0][21]->Data.resize(100);
    Run(w, "mnuCopy");
    w->CatN_MouseDown(6);
    Run(w, "mnuLPaste");
    EXPECT_EQ(LibNames(6), (std::vector<std::string>{"A21 NAME"}));
    Run(w, "mnuLPaste");
    EXPECT_EQ(LIB_SIZE[6], 2);
    EXPECT_EQ(w->LbGrid->rowCount(), 2);

    // Copy without a selection leaves the clipboard alone.
    Select(w->LbGrid, {});
    Run(w, "mnuLCopy");
    EXPECT_EQ(Q_Declar::COPY_PROG_COUNT, 2);
}

TEST_F(CommandsTest, NewBankAsksToSaveFirstAndKeepsTheBankWhenNoSaveHappened)
{
    struct Case {
        int answer;
        std::optional<std::string> saveTo;  // the Save dialog's answer after OK
        bool reset;
    };
    const Case cases[] = {
        {2, std::nullopt, true},
        {0, std::nullopt, false},
        {1, std::nullopt, false},
        {1, std::string("saved.rbp"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.answer) + (c.saveTo ? " saved" : ""));
        Records::FillMemory();
        Q_Declar::Cur_SBn = 2;
        MainLists mainLists;
        MBANK* w = Window();
        box->buttons = {c.answer};
        box->messages.clear();
        if (c.answer == 1) Answer(c.saveTo ? std::optional<std::string>(Path(*c.saveTo)) : std::nullopt);
        EXPECT_EQ(Run(w, "BankNewBank"), c.reset);
        ASSERT_EQ(box->messages.size(), 1u);
        EXPECT_EQ(box->messages[0], "Would you like to save changes to the Rovovez Bank?");
        const Bytes name = Q_Declar::RVZ_PROG[2][100]->Name;
        if (c.reset) {
            EXPECT_EQ(name, Records::Name("INITIAL PRG"));
            EXPECT_EQ(w->PrGrid->Cell(100, 1), Records::Name("INITIAL PRG"));
            EXPECT_EQ(mainLists.names[2][100], Records::Name("INITIAL PRG"));
            // 128 programs of their own.
            EXPECT_NE(Q_Declar::RVZ_PROG[2][0].get(), Q_Declar::RVZ_PROG[2][1].get());
        } else {
            EXPECT_EQ(name, Records::Name("C101 NAME"));
            EXPECT_TRUE(mainLists.names.empty());
        }
        if (c.saveTo) {
            EXPECT_EQ(TestEnv::ReadFile(Path(*c.saveTo)).size(), 32256u);
        }
        EXPECT_TRUE(sent->messages.empty());
        delete w;
    }
}

TEST_F(CommandsTest, LibraryFromTheUserBankAppendsItsCompletePrograms)
{
    Q_Declar::Cur_SBn = 3;
    Q_Declar::RVZ_PROG[3][50]->Data.clear();
    MBANK* w = WithLibrary(10, 8);
    Run(w, "mnuLFUB");
    ASSERT_EQ(LIB_SIZE[8], 10 + 127);
    EXPECT_EQ(LIB_PRG[8][10]->Name, Records::Name("D1 NAME"));
    EXPECT_EQ(LIB_PRG[8][136]->Name, Records::Name("D128 NAME"));
    EXPECT_EQ(LIB_PRG[8][136]->Cat, 8);
    EXPECT_EQ(w->LbGrid->rowCount(), 137);
    EXPECT_TRUE(w->LbGrid->isVisible());
    EXPECT_EQ(w->CatNu[8]->text(), "(137)");
}

TEST_F(CommandsTest, CommandsThatFillAFullCategorySayWhatDidNotGoIn)
{
    Rovovez_Program filler;
    filler.SetData(Records::Program(1));
    for (int i = 0; i < kCategoryCapacity - 100; ++i) AddPresetToLibLg(filler, 11);
    MBANK* w = Window();
    w->CatN_MouseDown(11);
    Run(w, "mnuLFUB");
    EXPECT_EQ(LIB_SIZE[11], kCategoryCapacity);
    EXPECT_EQ(LIB_PRG[11][kCategoryCapacity - 1]->Name, Records::Name("A100 NAME"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Library category \"Percussion\" is full - 28 program(s) were not added.");
    Select(w->PrGrid, {0, 1});
    w->ArrowToLib_Action();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], "Library category \"Percussion\" is full - 2 program(s) were not added.");
}

TEST_F(CommandsTest, ALibraryFileFillsTheCategoriesWithRoomAndTellsWhichWereFull)
{
    Rovovez_Program filler;
    filler.SetData(Records::Program(1));
    for (int cat : {2, 9})
        for (int i = 0; i < kCategoryCapacity; ++i) AddPresetToLibLg(filler, cat);
    MBANK* w = WithLibrary(0, 4);
    Bytes file;
    const std::pair<const char*, int> records[] = {{"A", 4}, {"X", 2}, {"B", 4}, {"Y", 9}, {"Z", 2}, {"C", 5}};
    for (const auto& [name, cat] : records) file += LibRecord::Of(Records::Name(name), cat, Records::Program(cat));
    Answer(Fixture("mixed.rls", file));
    w->ButB[5]->click();
    EXPECT_EQ(LibNames(4), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(LibNames(5), (std::vector<std::string>{"C"}));
    EXPECT_EQ(LIB_SIZE[2], kCategoryCapacity);
    EXPECT_EQ(LIB_SIZE[9], kCategoryCapacity);
    EXPECT_EQ(told, (std::vector<std::string>{"Library category \"Organs\" is full - 2 program(s) were not loaded.",
                                              "Library category \"Wind\" is full - 1 program(s) were not loaded."}));
    EXPECT_EQ(w->CatNu[5]->text(), "(1)");
    EXPECT_EQ(w->LbGrid->rowCount(), 2);
}

TEST_F(CommandsTest, ClearCategoryAndRenameCategoryWorkOnTheCurrentCategory)
{
    MBANK* w = WithLibrary(0, 4);
    EXPECT_FALSE(Run(w, "EditClearCategory"));
    LibAdd(4, "X", 1);
    w->CatN_MouseDown(4);
    EXPECT_TRUE(Run(w, "EditClearCategory"));
    EXPECT_EQ(LIB_SIZE[4], 0);
    EXPECT_EQ(w->LbGrid->rowCount(), 0);
    EXPECT_EQ(w->CatNu[4]->text(), "-");
    EXPECT_TRUE(w->CatN[4]->font().bold());

    Run(w, "mnuRenCat");
    EXPECT_TRUE(w->EditCat->isVisible());
    EXPECT_EQ(w->EditCat->geometry().topLeft(), w->CatN[4]->geometry().topLeft());
    EXPECT_EQ(w->EditCat->text(), "Bells");
}

TEST_F(CommandsTest, TopOffspringIntoTheLibrary)
{
    MBANK* w = WithLibrary(1, 2);
    Run(w, "mnuAFT");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Nothing to paste!");
    Q_Declar::Win_GENE = 1;
    Run(w, "mnuAFT");
    EXPECT_EQ(told.size(), 2u);
    for (int k = 0; k < 3; ++k) {
        auto kid = std::make_shared<Rovovez_Program>();
        kid->SetData(Records::Program(k));
        kid->Name = Records::Name("KID " + std::to_string(k));
        kid->Cat = 30;
        New_Declarations::TopKids[k] = kid;
    }
    New_Declarations::TopKidsCount = 3;
    Run(w, "mnuAFT");
    EXPECT_EQ(LibNames(2), (std::vector<std::string>{"L0", "KID 0", "KID 1", "KID 2"}));
    EXPECT_EQ(LIB_PRG[2][3]->Cat, 2);
    EXPECT_EQ(New_Declarations::TopKids[2]->Cat, 30);  // the Top Offspring keep theirs
    EXPECT_EQ(w->LbGrid->rowCount(), 4);
}

}  // namespace
