// The bank manager acts on the bank and slot it shows: a selection moved by the synthesizer or
// another window either shows here first (and is then what the commands act on) or leaves the
// window's bank and slot alone; a question is answered for the bank and slot it asked about.
#include <functional>

#include "bank_manager_fixture.h"
#include "bankmgr/bank_manager_menu.h"
#include "bankmgr/rename_window.h"
#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/program_library.h"
#include "files/file_dispatcher.h"
#include "files/program_files.h"
#include "midi/input_parser.h"
#include "midi/input_targets.h"
#include "support/ui/screenshot.h"
#include "sysex/program_clipboard.h"
#include "sysex/program_display.h"
#include "transfer/receive_window.h"
#include "transfer/transmit_window.h"
#include "transfer/write_program_dialog.h"

namespace {

using namespace Dude_Lib_Module;

class ShownBankTest : public BankManagerTest
{
protected:
    // A fresh window on bank A with A006 picked by the user; then the synthesizer chooses C051
    // (bank select 2, program change 50), which no window here shows. One library program,
    // "LIB", is shown and selected.
    MBANK* ShowingA006WhileTheSynthChoseC051()
    {
        delete MBANK::existing();
        delete renwin::existing();
        delete M_REC::existing();
        delete M_TRN::existing();
        Records::FillMemory();
        ClearLibrary();
        ProgramClipboard::Clear();
        New_Declarations::ResetDrag();
        Q_Declar::Cur_SBn = 0;
        Q_Declar::Cur_SPr = 0;
        LibAdd(0, "LIB", 77);
        MBANK* w = Window();
        w->CatN_MouseDown(0);
        Select(w->LbGrid, {0});
        Select(w->PrGrid, {5});
        Midi_Rovovez_Module::SysexFilter(MakeBytes({0xB0, 32, 2}));
        Midi_Rovovez_Module::SysexFilter(MakeBytes({0xC0, 50}));
        EXPECT_EQ(Q_Declar::Cur_SBn, 2);
        EXPECT_EQ(Q_Declar::Cur_SPr, 50);
        EXPECT_EQ(w->PrGrid->Cell(0, 0), "A001");
        EXPECT_EQ(w->PrGrid->FirstSelected(), 5);
        sent->clear();
        told.clear();
        return w;
    }
    // Whether bank C is as it was filled.
    static bool BankCUntouched()
    {
        for (int p = 0; p < 128; ++p)
            if (Q_Declar::RVZ_PROG[2][p]->Data != Records::Program(256 + p) ||
                Q_Declar::RVZ_PROG[2][p]->Name != Records::Name("C" + std::to_string(p + 1) + " NAME"))
                return false;
        return true;
    }
};

TEST_F(ShownBankTest, EveryCommandActsOnTheShownBankAfterTheSynthesizerChoseAnother)
{
    // A bank D file to load.
    const std::string bankD = Path("d.rbp");
    TestEnv::WriteFile(bankD, Save_Module::Save_Program_Bank(3));
    const Bytes libData = Records::Program(77);

    struct Case {
        const char* name;
        std::function<void(MBANK*)> run;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"Save button",
         [&](MBANK* w) {
             Answer(Path("s.rbp"));
             w->ButB[2]->click();
         },
         [&] { EXPECT_EQ(TestEnv::ReadFile(Path("s.rbp")), Save_Module::Save_Program_Bank(0)); }},
        {"Save menu",
         [&](MBANK* w) {
             Answer(Path("m.rbp"));
             w->RunMenuCommand("mnuSUD");
         },
         [&] { EXPECT_EQ(TestEnv::ReadFile(Path("m.rbp")), Save_Module::Save_Program_Bank(0)); }},
        {"Load button",
         [&](MBANK* w) {
             Answer(bankD);
             w->ButB[1]->click();
         },
         [&] {
             EXPECT_EQ(Q_Declar::RVZ_PROG[0][7]->Data, Records::Program(3 * 128 + 7));
             EXPECT_TRUE(BankCUntouched());
         }},
        {"drop of a library program", [&](MBANK* w) { ASSERT_TRUE(DropOnRow(w->PrGrid, 5, w->LbGrid_DragRow(0))); },
         [&] {
             EXPECT_EQ(SentSlots(), (std::vector<std::string>{"02 0 5", "11 0 5"}));
             EXPECT_EQ(Q_Declar::RVZ_PROG[0][5]->Data, libData);
             EXPECT_TRUE(BankCUntouched());
         }},
        {"Edit", [&](MBANK* w) { w->PushB1->click(); },
         [&] { EXPECT_EQ(Q_Declar::SoundName[0], Records::Name("A6 NAME")); }},
        {"Rename menu", [&](MBANK* w) { w->RunMenuCommand("mnuRen"); },
         [&] {
             ASSERT_NE(renwin::existing(), nullptr);
             EXPECT_EQ(renwin::existing()->BankX, 0);
             EXPECT_EQ(renwin::existing()->ProgX, 5);
         }},
        {"Rename by double click", [&](MBANK* w) { w->RenameB(); },
         [&] {
             ASSERT_NE(renwin::existing(), nullptr);
             EXPECT_EQ(renwin::existing()->BankX, 0);
             EXPECT_EQ(renwin::existing()->ProgX, 5);
         }},
        {"Copy", [&](MBANK* w) { w->RunMenuCommand("mnuCopy"); },
         [&] {
             ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 1);
             EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Name, Records::Name("A6 NAME"));
         }},
        {"drag start", [&](MBANK* w) { delete w->PrGrid_DragRow(5); },
         [&] {
             ASSERT_EQ(New_Declarations::drag_prg_count, 1);
             EXPECT_EQ(New_Declarations::drag_prg[0]->Name, Records::Name("A6 NAME"));
         }},
        {"Receive", [&](MBANK* w) { w->ButB[3]->click(); },
         [&] {
             EXPECT_EQ(Q_Declar::Receive_TYPE, ReceiveType::ProgramBankA);
             ASSERT_NE(M_REC::existing(), nullptr);
             EXPECT_TRUE(M_REC::existing()->isVisible());
         }},
        {"Transmit", [&](MBANK* w) { w->RunMenuCommand("mnuTR"); },
         [&] {
             EXPECT_EQ(Q_Declar::Receive_TYPE, ReceiveType::ProgramBankA);
             ASSERT_TRUE(Q_Declar::Q_BANK_Q);
             ASSERT_EQ(Q_Declar::Q_BANK_Q->size(), 128u);
             EXPECT_EQ(U8(Q_Declar::Q_BANK_Q->at(5), 5), 0);
         }},
        {"New Bank",
         [&](MBANK* w) {
             box->buttons = {2};
             w->RunMenuCommand("BankNewBank");
         },
         [&] {
             EXPECT_EQ(Q_Declar::RVZ_PROG[0][5]->Name, Records::Name("INITIAL PRG"));
             EXPECT_TRUE(BankCUntouched());
         }},
        {"Paste",
         [&](MBANK* w) {
             ProgramClipboard::CopyBankProgram(3, 0);
             box->buttons = {1};
             w->RunMenuCommand("mnuPaste");
         },
         [&] {
             EXPECT_EQ(SentSlots(), (std::vector<std::string>{"02 0 5", "11 0 5"}));
             EXPECT_TRUE(BankCUntouched());
         }},
        {"library from the user bank", [&](MBANK* w) { w->RunMenuCommand("mnuLFUB"); },
         [&] {
             ASSERT_EQ(LIB_SIZE[0], 1 + 128);
             EXPECT_EQ(LIB_PRG[0][1]->Name, Records::Name("A1 NAME"));
         }},
        {"upper arrow", [&](MBANK* w) { w->ArrowToLib_Action(); },
         [&] {
             ASSERT_EQ(LIB_SIZE[0], 2);
             EXPECT_EQ(LIB_PRG[0][1]->Name, Records::Name("A6 NAME"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MBANK* w = ShowingA006WhileTheSynthChoseC051();
        c.run(w);
        c.check();
        // The list still shows where everything went.
        EXPECT_EQ(w->PrGrid->Cell(0, 0), "A001");
        EXPECT_EQ(w->FindOutBank(), 0);
    }
}

TEST_F(ShownBankTest, TheListFollowsASelectionShownElsewhereAndWritesGoThere)
{
    LibAdd(0, "LIB", 77);
    MBANK* w = Window();  // bank A
    w->CatN_MouseDown(0);
    Select(w->LbGrid, {0});
    Select(w->PrGrid, {10});  // A011
    w->AutoBLD->SetValue(true);
    sent->clear();

    // The main window selects C051: the bank manager shows it, auditions nothing.
    ProgramDisplay::ShowSelection(2, 50);
    EXPECT_EQ(w->PrGrid->Cell(0, 0), "C001");
    EXPECT_EQ(w->BankBut->text(), "Program Bank C");
    EXPECT_EQ(w->Menu()->Item("mnuSUD")->text(), "Save Program Bank C");
    EXPECT_EQ(w->PrGrid->SelectedRows(), std::vector<int>{50});
    EXPECT_EQ(w->FindOutBank(), 2);
    EXPECT_EQ(w->Cur_InBank, 50);
    EXPECT_TRUE(sent->messages.empty());

    // A program dropped on the row shown lands there.
    ASSERT_TRUE(DropOnRow(w->PrGrid, 50, w->LbGrid_DragRow(0)));
    EXPECT_EQ(SentSlots(), (std::vector<std::string>{"02 2 50", "11 2 50"}));
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][10]->Name, Records::Name("C11 NAME"));
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][10]->Name, Records::Name("A11 NAME"));

    // Rows auditioned here go to the main window, which shows them back: several rows stay
    // selected, the first of them the window's slot.
    w->AutoLAA->SetValue(true);
    w->AutoBLD->SetValue(false);
    MidiInputTargets::Installed().SelectPrg = [](int bank, int program) {
        ProgramDisplay::ShowSelection(bank, program);
    };
    Select(w->PrGrid, {60, 61, 62});
    EXPECT_EQ(w->PrGrid->SelectedRows(), (std::vector<int>{60, 61, 62}));
    EXPECT_EQ(w->Cur_InBank, 60);
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);

    // A current program moved without being shown anywhere (a dump from the synthesizer)
    // does not move the window, not even when it comes to the front again.
    Q_Declar::Cur_SBn = 3;
    Q_Declar::Cur_SPr = 7;
    w->Event_Activate();
    EXPECT_EQ(w->PrGrid->Cell(0, 0), "C001");
    EXPECT_EQ(w->PrGrid->FirstSelected(), 60);
    EXPECT_EQ(w->FindOutBank(), 2);
}

TEST_F(ShownBankTest, AQuestionIsCarriedOutForTheBankAndSlotItAskedAbout)
{
    struct Case {
        const char* name;
        int answer;
        std::function<void(MBANK*)> run;
        std::function<void()> check;
        const char* shownAfter;  // the first slot label of the list afterwards
    };
    const Case cases[] = {
        // The new bank is shown once it is made.
        {"New Bank", 2, [](MBANK* w) { w->RunMenuCommand("BankNewBank"); },
         [] {
             EXPECT_EQ(Q_Declar::RVZ_PROG[0][0]->Name, Records::Name("INITIAL PRG"));
             EXPECT_EQ(Q_Declar::RVZ_PROG[3][0]->Name, Records::Name("D1 NAME"));
         },
         "A001"},
        {"Paste", 1,
         [](MBANK* w) {
             ProgramClipboard::CopyBankProgram(1, 0);
             w->RunMenuCommand("mnuPaste");
         },
         [&] {
             EXPECT_EQ(SentSlots(), (std::vector<std::string>{"02 0 5", "11 0 5"}));
         },
         "D001"},
        {"lower arrow", 1, [](MBANK* w) { w->ArrowToBank_Action(); },
         [&] {
             EXPECT_EQ(SentSlots(), (std::vector<std::string>{"02 0 5", "11 0 5", "02 0 6", "11 0 6"}));
         },
         "D001"},
        {"drop of several library programs", 1,
         [](MBANK* w) { ASSERT_TRUE(DropOnRow(w->PrGrid, 5, w->LbGrid_DragRow(0))); },
         [&] {
             EXPECT_EQ(SentSlots(), (std::vector<std::string>{"02 0 5", "11 0 5", "02 0 6", "11 0 6"}));
         },
         "D001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete MBANK::existing();
        Records::FillMemory();
        ClearLibrary();
        LibAdd(0, "ONE", 1);
        LibAdd(0, "TWO", 2);
        Q_Declar::Cur_SBn = 0;
        Q_Declar::Cur_SPr = 0;
        MBANK* w = Window();
        w->CatN_MouseDown(0);
        Select(w->LbGrid, {0, 1});
        Select(w->PrGrid, {5});  // A006
        sent->clear();
        // While the question is open the main window selects D101, and the list follows it.
        const ZZZZZ::MessageBoxHandler scripted = ZZZZZ::InstallMessageBox([&](const std::string&) {
            ProgramDisplay::ShowSelection(3, 100);
            ZZZZZ::OKselect = c.answer;
        });
        c.run(w);
        ZZZZZ::InstallMessageBox(scripted);
        EXPECT_EQ(w->PrGrid->Cell(0, 0), c.shownAfter);
        c.check();
        for (int p = 0; p < 128; ++p) EXPECT_EQ(Q_Declar::RVZ_PROG[3][p]->Data, Records::Program(3 * 128 + p)) << p;
    }
}

TEST_F(ShownBankTest, WithNoRowHighlightedEditDoesNothingAndADropTakesTheRowUnderThePointer)
{
    const Bytes libData = Records::Program(77);
    const std::string bankD = Path("d.rbp");
    TestEnv::WriteFile(bankD, Save_Module::Save_Program_Bank(1));

    struct Case {
        const char* name;
        std::function<void(MBANK*)> leaveNoRowHighlighted;
        int bank;  // the bank shown afterwards
    };
    const Case cases[] = {
        {"bank button", [](MBANK* w) { w->BankMenu->actions().at(1)->trigger(); }, 1},
        {"bank file loaded into D",
         [&](MBANK*) {
             Answer(bankD);
             Files_Module::F_LOAD(FileKind::ProgramBank, "", 3, 0);
         },
         3},
        {"highlight cleared", [](MBANK* w) { Select(w->PrGrid, {}); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete MBANK::existing();
        Records::FillMemory();
        ClearLibrary();
        LibAdd(0, "LIB", 77);
        Q_Declar::Cur_SBn = 0;
        Q_Declar::Cur_SPr = 0;
        MBANK* w = Window();
        w->CatN_MouseDown(0);
        Select(w->LbGrid, {0});
        Select(w->PrGrid, {10});  // A011
        const Bytes editName = Q_Declar::SoundName[0];
        c.leaveNoRowHighlighted(w);
        const Bytes slot11 = Q_Declar::RVZ_PROG[c.bank][10]->Name;
        ASSERT_EQ(w->FindOutBank(), c.bank);
        ASSERT_EQ(w->PrGrid->SelCount(), 0);
        sent->clear();

        // Edit has no slot to load.
        w->PushB1->click();
        w->RunMenuCommand("EditEditProgramFromBank");
        EXPECT_TRUE(sent->messages.empty());
        EXPECT_EQ(Q_Declar::SoundName[0], editName);

        // A drop writes the row it lands on (the first one here), not slot 11.
        ASSERT_TRUE(Drop(DropTarget(w->PrGrid), w->LbGrid_DragRow(0)));
        const std::string into = std::to_string(c.bank) + " 0";
        EXPECT_EQ(SentSlots(), (std::vector<std::string>{"02 " + into, "11 " + into}));
        EXPECT_EQ(Q_Declar::RVZ_PROG[c.bank][0]->Data, libData);
        EXPECT_EQ(Q_Declar::RVZ_PROG[c.bank][10]->Name, slot11);
        Screenshot::Take(w, "bank_manager_drop_without_highlight_" + std::to_string(c.bank));

        // Once a row is highlighted again, Edit acts on it; a drop still writes the row it lands on.
        Select(w->PrGrid, {30});
        sent->clear();
        ASSERT_TRUE(DropOnRow(w->PrGrid, 40, w->LbGrid_DragRow(0)));
        const std::string row41 = std::to_string(c.bank) + " 40";
        EXPECT_EQ(SentSlots(), (std::vector<std::string>{"02 " + row41, "11 " + row41}));
        EXPECT_EQ(Q_Declar::RVZ_PROG[c.bank][40]->Data, libData);
        w->PushB1->click();
        EXPECT_EQ(Q_Declar::SoundName[0], Q_Declar::RVZ_PROG[c.bank][30]->Name);
        EXPECT_NE(Q_Declar::RVZ_PROG[c.bank][30]->Data, libData);
    }
}

TEST_F(ShownBankTest, AnAuditionedRowIsTheCurrentBankAndProgram)
{
    // Two ways for the bank shown to differ from the current bank: the synthesizer chose C051
    // while A is shown, or a bank file was loaded into D, which is shown then.
    const std::string bankD = Path("d.rbp");
    TestEnv::WriteFile(bankD, Save_Module::Save_Program_Bank(3));
    struct Case {
        const char* name;
        std::function<MBANK*()> setUp;
        int bank;
    };
    const Case cases[] = {
        {"synthesizer chose another bank", [&] { return ShowingA006WhileTheSynthChoseC051(); }, 0},
        {"bank file loaded into D",
         [&] {
             delete MBANK::existing();
             Q_Declar::Cur_SBn = 0;
             Q_Declar::Cur_SPr = 0;
             MBANK* w = Window();
             Answer(bankD);
             Files_Module::F_LOAD(FileKind::ProgramBank, "", 3, 0);
             EXPECT_EQ(w->FindOutBank(), 3);
             EXPECT_EQ(Q_Declar::Cur_SBn, 0);
             return w;
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MBANK* w = c.setUp();
        w->AutoLAA->SetValue(true);
        w->AutoBLD->SetValue(true);
        sent->clear();
        Select(w->PrGrid, {10});
        EXPECT_EQ(SentCount(0x03), 1);
        EXPECT_EQ(Q_Declar::Cur_SBn, c.bank);
        EXPECT_EQ(Q_Declar::Cur_SPr, 10);
        // Write Program proposes the slot auditioned.
        writesnd::Open();
        writesnd::get()->Event_Activate();
        EXPECT_EQ(writesnd::get()->Combo2->currentIndex(), c.bank);
        EXPECT_EQ(writesnd::get()->BankCombo->ListIndex(), 10);
        delete writesnd::existing();
    }
}

}  // namespace
