// The program-banks panel: the lists as they open, selecting a slot by click, keyboard and
// incoming MIDI, the echo guard, the context menu, renaming and editing the current program.
#include <QElapsedTimer>
#include <functional>

#include "core/slot_label.h"
#include "flowpanel/flow_fixture.h"
#include "mainwin/main_window_fixture.h"
#include "midi/input_parser.h"
#include "midi/output_queue.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window_links.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_display.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/dump_requests.h"
#include "sysex/edit_buffer.h"
#include "sysex/global_codec.h"
#include "sysex/packing.h"
#include "sysex/parameter_entries.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"
#include "sysex/sysex_messages.h"

namespace {

class PanelTest : public MainTest::Base
{
protected:
    // The rows highlighted in the four lists, as (bank, row) pairs.
    std::vector<std::pair<int, int>> Highlighted() const
    {
        std::vector<std::pair<int, int>> out;
        for (int b = 0; b < 4; ++b)
            if (const int row = w->PRGX->PrgGrd[b]->ListIndex(); row >= 0) out.emplace_back(b, row);
        return out;
    }
    // The messages a selection of (bank, program) sends in program mode.
    static std::vector<std::string> ProgramModeSelection(int bank, int program)
    {
        char request[32];
        std::snprintf(request, sizeof request, "F0 01 20 01 05 %02X %02X F7", bank, program);
        return {GlobalChange(1, bank), GlobalChange(0, program), request};
    }
    static std::string GlobalChange(int n, int v)
    {
        char text[40];
        std::snprintf(text, sizeof text, "F0 01 20 01 09 %02X %02X %02X F7", n, v & 0x0F, v >> 4);
        return text;
    }
};

TEST_F(PanelTest, ListsOpenWithEverySlotAndNoSelection)
{
    Open();
    for (int b = 0; b < 4; ++b) {
        const auto& list = *w->PRGX->PrgGrd[b];
        ASSERT_EQ(list.ListCount(), 128);
        for (int r = 0; r < 128; ++r) {
            ASSERT_EQ(list.Cell(r, 0), BankLists::SlotLabel(b, r));
            ASSERT_EQ(list.Cell(r, 1), Q_Declar::RVZ_PROG[b][r]->Name);  // as stored: 16 bytes
        }
    }
    EXPECT_EQ(w->PRGX->PrgGrd[0]->Cell(0, 0), "A001");
    EXPECT_EQ(w->PRGX->PrgGrd[3]->Cell(127, 0), "D128");
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(w->PRGX->CurSndN->text(), "A001");
    EXPECT_EQ(w->PRGX->CurSndT->Caption(), "");
    // Each list is as wide as the layout says, with the slot column 36 pixels wide.
    EXPECT_EQ(w->PRGX->PrgGrd[2]->geometry().topLeft(), QPoint(420, 35));
    EXPECT_EQ(w->PRGX->PrgGrd[2]->width(), 200);
    EXPECT_EQ(w->PRGX->PrgGrd[2]->columnWidth(0), 36);
}

TEST_F(PanelTest, AClickSelectsTellsTheSynthesizerShowsTheStoredCopyAndAsksForTheProgram)
{
    Open();
    const Bytes stored = Q_Declar::RVZ_PROG[1][4]->Data;
    for (const int column : {0, 1}) {
        SCOPED_TRACE(column);
        sent.clear();
        Click(1, 4, false, column);
        EXPECT_EQ(Highlighted(), (std::vector<std::pair<int, int>>{{1, 4}}));
        EXPECT_EQ(Q_Declar::Cur_SBn, 1);
        EXPECT_EQ(Q_Declar::Cur_SPr, 4);
        EXPECT_EQ(w->menuBn, 1);
        EXPECT_EQ(w->menuPr, 4);
        // An already highlighted slot is selected again, with every message.
        EXPECT_EQ(Sent(), ProgramModeSelection(1, 4));
    }
    Rovovez_Program buffer;
    buffer.Collect_PRG(Q_Declar::CUR_CHANNEL);
    EXPECT_EQ(buffer.Data.substr(0, 128), stored.substr(0, 128));
    EXPECT_EQ(w->PRGX->CurSndT->Caption(), Q_Declar::RVZ_PROG[1][4]->Name);
    // The slot label names the slot at once: it does not wait for an answer that may never come.
    EXPECT_EQ(w->PRGX->CurSndN->text(), "B005  ");
}

// However the current slot changes, with or without an answer from the synthesizer (none comes
// here: nothing answers the requests), the main window's slot label, the highlighted row and the
// current voice's program edit window all name it.
TEST_F(PanelTest, TheSlotLabelsNameTheCurrentSlotWhicheverWayItChanged)
{
    Open();
    RUV_Midi_Module::Attach();
    const Rovovez_Program& shown = *Q_Declar::RVZ_PROG[0][0];
    EditBuffer::Of(0).Load(shown.Data, shown.Name);
    ModPop::SoundShow(0, true, "A001  ", shown.Name);
    ASSERT_TRUE(win->isVisible());
    const Bytes dumped = Q_Declar::RVZ_PROG[3][5]->Data;
    const struct {
        const char* door;
        std::function<void()> change;
        std::pair<int, int> slot;
    } cases[] = {
        {"a click, the synthesizer silent", [this] { Click(1, 4); }, {1, 4}},
        {"bank select and program change from the synthesizer",
         [] {
             Midi_Rovovez_Module::SysexFilter(MakeBytes({0xB0, 32, 2}));
             Midi_Rovovez_Module::SysexFilter(MakeBytes({0xC0, 9}));
         },
         {2, 9}},
        {"global parameters from the synthesizer",
         [] {
             Q_Declar::EchoGuard guard;
             RUV_Main::MAIN_Parameter(1, 3);
             RUV_Main::MAIN_Parameter(0, 7);
         },
         {3, 7}},
        {"the global dump",
         [] {
             Q_Declar::MAIN_PAR[1] = 1;
             Q_Declar::MAIN_PAR[0] = 20;
             RUV_Main::Display_Main();
         },
         {1, 20}},
        {"a program dump whose name never comes",
         [&] { RUV_Prog_Module::Sound_Dump(RUV_SysexMessage::ProgramDumpMessage(2, 100, RUV_Zip::PackData(dumped))); },
         {2, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.door);
        ProgramDisplay::ShowSelection(0, 0);
        c.change();
        ASSERT_EQ(std::make_pair(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr), c.slot);
        const std::string label = BankLists::SlotLabel(c.slot.first, c.slot.second) + "  ";
        EXPECT_EQ(w->PRGX->CurSndN->text().toStdString(), label);
        EXPECT_EQ(Highlighted(), (std::vector<std::pair<int, int>>{c.slot}));
        EXPECT_EQ(win->PRKBar->CurSndN->text().toStdString(), label);
    }
}

TEST_F(PanelTest, InComboModeTheSelectionGoesToTheCurrentVoiceAsComboParameters)
{
    Open(11);
    Q_Declar::CUR_MODE = 1;
    Q_Declar::CUR_CHANNEL = 2;
    QElapsedTimer clock;
    clock.start();
    w->PRGX->SelectPrg(1, 4);
    // The four-voice model's request leaves through the output queue at least its pause after
    // the selection's messages; nothing sleeps.
    ASSERT_TRUE(OutputQueue::get().WaitUntilIdle(2000));
    EXPECT_GE(clock.elapsed(), DumpRequest::kPauseAfterSelectionMs - 5);
    const std::vector<std::string> got = Sent();
    ASSERT_EQ(got.size(), 3u);
    // Combo parameter 2 (bank) then 1 (program) of voice 2: numbers 34 and 33.
    EXPECT_EQ(got[0], "F0 01 20 01 2A 22 01 00 F7");
    EXPECT_EQ(got[1], "F0 01 20 01 2A 21 04 00 F7");
    EXPECT_EQ(got[2], "F0 01 20 01 05 01 04 F7");
    EXPECT_EQ(Q_Declar::CMB_PAR[2][2], 1);
    EXPECT_EQ(Q_Declar::CMB_PAR[2][1], 4);
}

// In combo mode the panel follows the current voice's program: the label names the slot it
// highlights, with that slot's name, whichever voice becomes current.
TEST_F(PanelTest, InComboModeTheLabelNamesTheSlotHighlightedForTheVoice)
{
    Open(11);
    RUV_Combo_Module::Change_MODE(EditorMode::Combo);
    w->Switch_Mode(2);  // EDIT COMBO: the combo editor over the program banks
    Q_Declar::RVZ_PROG[3][122]->Name = "DEEP ARP II     ";
    Q_Declar::RVZ_PROG[0][5]->Name = "SOFT PAD        ";
    // A combo received: voice 2 plays D123, voice 1 A006.
    Bytes combo(64, '\0');
    combo[16 + 1] = 122;
    combo[16 + 2] = 3;
    combo[0 + 1] = 5;
    ComboEditBuffer::Load(combo + "LAYERS          ");
    const struct {
        int voice;
        std::pair<int, int> slot;
        const char* label;
        const char* name;
    } cases[] = {{1, {3, 122}, "D123  ", "DEEP ARP II     "}, {0, {0, 5}, "A006  ", "SOFT PAD        "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RUV_Combo_Module::Change_CHANNEL(c.voice);
        EXPECT_EQ(Highlighted(), (std::vector<std::pair<int, int>>{c.slot}));
        EXPECT_EQ(w->PRGX->CurSndN->text().toStdString(), c.label);
        EXPECT_EQ(w->PRGX->CurSndT->Caption(), c.name);
        Screenshot::Take(w, std::string("combo_mode_label_voice_") + std::to_string(c.voice + 1));
    }
}

// A voice given a program of its own after the combo came (initialized, pasted, ...): chosen, the
// label names the slot the combo gives it, and the name beside it is that of the program it holds.
TEST_F(PanelTest, InComboModeTheNameIsThatOfTheProgramTheChosenVoiceHolds)
{
    Open(11);
    RUV_Combo_Module::Change_MODE(EditorMode::Combo);
    w->Switch_Mode(2);
    Bytes combo(64, '\0');
    combo[0 + 1] = 5;
    ComboEditBuffer::Load(combo + "LAYERS          ");
    ASSERT_TRUE(WaitUntil([] { return !RUV_Combo_Module::RedrawPending(); }));
    RUV_Combo_Module::Change_CHANNEL(1);
    EditBuffer::Of(0).Load(Q_Declar::RVZ_PROG[2][3]->Data, "Initial Program");
    RUV_Combo_Module::Change_CHANNEL(0);
    EXPECT_EQ(Highlighted(), (std::vector<std::pair<int, int>>{{0, 5}}));
    EXPECT_EQ(w->PRGX->CurSndN->text().toStdString(), "A006  ");
    EXPECT_EQ(w->PRGX->CurSndT->Caption(), "Initial Program ");
    Screenshot::Take(w, "combo_mode_label_voice_holding_its_own_program");
}

TEST_F(PanelTest, UnderTheEchoGuardASelectionOnlyMovesTheHighlight)
{
    Open();
    const Bytes buffer = Q_Declar::SoundName[0];
    {
        Q_Declar::EchoGuard guard;
        w->PRGX->SelectPrg(2, 9);
    }
    EXPECT_EQ(Highlighted(), (std::vector<std::pair<int, int>>{{2, 9}}));
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);
    EXPECT_EQ(Q_Declar::Cur_SPr, 9);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::SoundName[0], buffer);
}

TEST_F(PanelTest, SlotsThatDoNotExistAreNotSelected)
{
    Open();
    w->PRGX->SelectPrg(1, 3);
    sent.clear();
    for (const auto& [bank, program] : std::vector<std::pair<int, int>>{{4, 3}, {-1, 3}, {0, 128}, {0, -1}})
        w->PRGX->SelectPrg(bank, program);
    EXPECT_EQ(Highlighted(), (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(Q_Declar::Cur_SBn, 1);
    EXPECT_EQ(Q_Declar::Cur_SPr, 3);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(PanelTest, AContextualClickOpensTheSlotsMenuAndLeavesTheSelection)
{
    Open();
    w->PRGX->SelectPrg(0, 0);
    sent.clear();
    QStringList shown;
    FlowTest::ChooseInMenu({"Copy " + QString::fromStdString(ModPop::Trimmed(Q_Declar::RVZ_PROG[2][9]->Name))}, &shown);
    Click(2, 9, true);
    EXPECT_EQ(shown.front().toStdString(), "Copy " + ModPop::Trimmed(Q_Declar::RVZ_PROG[2][9]->Name));
    EXPECT_EQ(w->menuBn, 2);
    EXPECT_EQ(w->menuPr, 9);
    EXPECT_EQ(Highlighted(), (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(Q_Declar::Cur_SBn, 0);
    EXPECT_TRUE(sent.messages.empty());
    ASSERT_EQ(Q_Declar::COPY_PROG_COUNT, 1);
    EXPECT_EQ(Q_Declar::PROGRAMCOPY[0]->Data, Q_Declar::RVZ_PROG[2][9]->Data);
}

TEST_F(PanelTest, MovingTheHighlightWithTheKeyboardSelectsAsAClickDoes)
{
    Open();
    PrgGrdList* b = w->PRGX->PrgGrd[1];
    Click(1, 4);
    sent.clear();
    Type(b, Qt::Key_Down);
    EXPECT_EQ(Highlighted(), (std::vector<std::pair<int, int>>{{1, 5}}));
    EXPECT_EQ(Q_Declar::Cur_SPr, 5);
    EXPECT_EQ(Sent(), ProgramModeSelection(1, 5));

    sent.clear();
    Type(b, Qt::Key_End);
    EXPECT_EQ(Q_Declar::Cur_SPr, 127);
    EXPECT_EQ(Sent(), ProgramModeSelection(1, 127));
    sent.clear();
    Type(b, Qt::Key_Down);  // already at the end: nothing to select
    Type(b, Qt::Key_PageUp);
    EXPECT_LT(Q_Declar::Cur_SPr, 127);
    EXPECT_EQ(Sent(), ProgramModeSelection(1, Q_Declar::Cur_SPr));
    EXPECT_EQ(Highlighted(), (std::vector<std::pair<int, int>>{{1, Q_Declar::Cur_SPr}}));

    // Another list with the focus and nothing highlighted in it: the first key selects its top.
    sent.clear();
    Type(w->PRGX->PrgGrd[3], Qt::Key_Down);
    EXPECT_EQ(Highlighted(), (std::vector<std::pair<int, int>>{{3, 0}}));
    EXPECT_EQ(Sent(), ProgramModeSelection(3, 0));

    // A note key typed in a list plays, and selects nothing.
    sent.clear();
    Type(b, Qt::Key_Z, "z");
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(U8(sent.messages[0], 0) & 0xF0, 0x90);
    EXPECT_EQ(Q_Declar::Cur_SBn, 3);
    Key_Piano_Module::ReleaseAllNotes();
}

TEST_F(PanelTest, AProgramChangeAndBankSelectFromTheSynthesizerMoveTheSelection)
{
    Open();
    RUV_Midi_Module::Attach();
    Midi_Rovovez_Module::SysexFilter(MakeBytes({0xB0, 32, 2}));
    Midi_Rovovez_Module::SysexFilter(MakeBytes({0xC0, 9}));
    EXPECT_EQ(Highlighted(), (std::vector<std::pair<int, int>>{{2, 9}}));
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);
    EXPECT_EQ(Q_Declar::Cur_SPr, 9);
    EXPECT_EQ(w->PRGX->CurSndT->Caption(), Q_Declar::RVZ_PROG[2][9]->Name);
    // A bank the editor has not got moves nothing.
    Midi_Rovovez_Module::SysexFilter(MakeBytes({0xB0, 32, 7}));
    EXPECT_EQ(Q_Declar::Cur_SBn, 2);
}

TEST_F(PanelTest, EditProgramSendsTheCurrentSlotsStoredCopyAndShowsTheProgramWindow)
{
    Open();
    // Before any selection the current slot is A001.
    w->PRGX->PRBEDITPC_Click();
    ASSERT_GE(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].substr(0, 5), FromHex("F0 01 20 01 03"));
    EXPECT_EQ(RUV_Zip::UnPackData(sent.messages[0].substr(5, 220)), Q_Declar::RVZ_PROG[0][0]->Data);
    EXPECT_TRUE(win->isVisible());
    EXPECT_EQ(Q_Declar::SoundName[0], Q_Declar::RVZ_PROG[0][0]->Name);
}

TEST_F(PanelTest, AClickOnTheNameOpensTheRenameDialogOfTheCurrentProgram)
{
    Open();
    std::vector<Bytes> asked;
    ProgramWindowLinks::Installed().RenameProgram = [&](int voice, const Bytes& name) {
        EXPECT_EQ(voice, Q_Declar::CUR_CHANNEL);
        asked.push_back(name);
    };
    ProgramDisplay::ShowCurrentName("HARD SYNC       ");
    FlowTest::Press(w->PRGX->CurSndT, {5, 5});
    FlowTest::Release(w->PRGX->CurSndT, {5, 5});
    EXPECT_EQ(asked, std::vector<Bytes>{"HARD SYNC       "});
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(PanelTest, NamesWrittenByOthersShowAtOnceAndTheListsFollowThePanelsHeight)
{
    Open();
    ProgramDisplay::SetBankListName(3, 17, "WRITTEN NAME    ");
    EXPECT_EQ(w->PRGX->PrgGrd[3]->Cell(17, 1), "WRITTEN NAME    ");
    EXPECT_EQ(w->PRGX->PrgGrd[3]->Cell(17, 0), "D018");
    w->PRGX->resize(w->PRGX->width(), 400);
    for (PrgGrdList* list : w->PRGX->PrgGrd) EXPECT_EQ(list->height(), 365);
}

}  // namespace
