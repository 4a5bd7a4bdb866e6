// The combo banks panel: plain and contextual clicks, what a selection sends, the context menu's
// items and commands, the rename dialog of the edit buffers' names, and the panel's sizes.
#include "combo_fixture.h"
#include "sysex/combo_display.h"
#include "sysex/bank_queue.h"
#include "sysex/program_display.h"
#include "transfer/transmit_window.h"

namespace {

class ComboBanksTest : public ComboTest
{
};

TEST_F(ComboBanksTest, APlainClickSelectsAndRequestsTheComboAContextualOneLeavesAllAlone)
{
    Q_Declar::ROVOVEZ_TYPE = 10;  // no pause before the request
    banks->CmbGrd[0]->SetListIndex(3);
    SentLog sent;
    banks->CmbGrd_CellClick(1, 16, false);
    EXPECT_EQ(sent.messages, (std::vector<Bytes>{HexBytes("F0 01 20 01 09 11 01 00 F7"), HexBytes("F0 01 20 01 09 10 00 01 F7"),
                                                 HexBytes("F0 01 20 01 21 01 10 F7")}));
    EXPECT_EQ(Q_Declar::Cur_CBn, 1);
    EXPECT_EQ(Q_Declar::Cur_CPr, 16);
    EXPECT_EQ(banks->CmbGrd[0]->ListIndex(), -1);
    EXPECT_EQ(banks->CmbGrd[1]->ListIndex(), 16);
    // While the echo guard is set only the selection follows; -1 and other banks change nothing.
    sent.messages.clear();
    {
        Q_Declar::EchoGuard guard;
        banks->SelectCmb(2, 5);
    }
    banks->SelectCmb(2, -1);
    banks->SelectCmb(3, 7);  // a bank taken from incoming MIDI that does not exist
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::Cur_CBn, 2);
    EXPECT_EQ(banks->CmbGrd[2]->ListIndex(), 5);
}

TEST_F(ComboBanksTest, ContextMenuItemsRunOnTheClickedSlotByTheirFirstLetter)
{
    std::vector<std::tuple<int, int, int>> ran;
    ComboPanelLinks::Installed().SlotCommand = [&](int code, int bank, int slot) { ran.emplace_back(code, bank, slot); };
    EXPECT_EQ(CRXCon::SlotMenuItems(2, 9),
              (std::vector<std::string>{"Copy COMBO C009", "Paste Combo", "Rename COMBO C009", "-", "Save COMBO C009",
                                        "Load Combo", "-", "Initialize"}));
    Q_Declar::COPY_COMB_COUNT = 3;
    banks->menuBn = 2;
    banks->menuPr = 9;
    for (const char* item : {"Initialize", "copy x", "Paste", "Rename", "Save", "Load Combo", "-", "Xyz"})
        banks->Pop_action(item);
    EXPECT_EQ(ran, (std::vector<std::tuple<int, int, int>>{{7, 2, 9}, {1, 2, 9}, {4, 2, 9}, {9, 2, 9}, {5, 2, 9}, {6, 2, 9}}));
    EXPECT_EQ(Q_Declar::COPY_COMB_COUNT, 0) << "a copy starts the combo clipboard afresh";
}

TEST_F(ComboBanksTest, IncomingProgramChangesInComboModeReachTheSelection)
{
    Q_Declar::CUR_MODE = 1;
    Q_Declar::Cur_CBn = 2;
    MidiInputTargets::SelectCmb(2, 44);
    EXPECT_EQ(banks->CmbGrd[2]->ListIndex(), 44);
}

TEST_F(ComboBanksTest, SizesFollowThePanelAndTheEditButtonAsksForTheComboEditor)
{
    EXPECT_EQ(banks->CmbGrd[2]->geometry(), QRect(420, 35, 200, 339));
    banks->resize(625, 500);
    banks->ResizeMe();  // as the main window's resize handling calls it
    EXPECT_EQ(banks->CmbGrd[1]->height(), 465);
    int view = -1;
    ComboPanelLinks::Installed().SwitchMode = [&](int v) { view = v; };
    banks->PRBEDITPC_Click();
    EXPECT_EQ(view, 2);
}

class RenameEditBufferTest : public ComboTest
{
};

TEST_F(RenameEditBufferTest, ComboAndProgramNamesAreFittedAndOnlyTheLabelsChange)
{
    SentLog sent;
    banks->CurCmbT->setText("  Old Combo  ");
    banks->CurCmbT_Click();
    renEV* dialog = renEV::existing();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Rename");
    EXPECT_EQ(dialog->EText->text(), "Old Combo");
    dialog->EText->setText("XY0123456789ABCDEF");  // 18 characters: the last 16 stay
    dialog->PushButton2_Action();
    EXPECT_EQ(editor->CurCmbT->Caption(), "0123456789ABCDEF");
    EXPECT_EQ(banks->CurCmbT->text(), "0123456789ABCDEF");
    EXPECT_EQ(Q_Declar::RVZ_COMB[0][0]->Name, "COMBO A000      ") << "no bank slot changes";
    QApplication::processEvents();
    // "PR": the voice's program name.
    Q_Declar::CUR_CHANNEL = 2;
    renEV::get()->Set_Rename("PR", "Lead", nullptr);
    renEV::existing()->EText->setText("");
    renEV::existing()->PushButton2_Action();
    EXPECT_EQ(Q_Declar::SoundName[2], Bytes(16, ' '));
    // Cancel changes nothing.
    QApplication::processEvents();
    renEV::get()->Set_Rename("CB", "Keep", nullptr);
    renEV::existing()->EText->setText("Other");
    renEV::existing()->PushButton1_Action();
    EXPECT_EQ(editor->CurCmbT->Caption(), "0123456789ABCDEF");
    EXPECT_TRUE(sent.messages.empty());
}

}  // namespace

namespace {

class ComboBankCommandsTest : public ComboTest
{
};

TEST_F(ComboBankCommandsTest, InitialisingABankChangesOnlyThatBankInTheEditorAndSendsNothing)
{
    Q_Declar::Cur_CBn = 0;
    Q_Declar::Cur_CPr = 3;
    SentLog sent;
    EXPECT_TRUE(banks->_InitilizeComboBank_Action(1));
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(banks->CmbGrd[1]->Cell(127, 1), "INITIAL COMBO   ");
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][0]->Name, "INITIAL COMBO   ");
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][0]->Data.size(), 80u);
    EXPECT_EQ(banks->CmbGrd[0]->Cell(5, 1), "COMBO A005      ");
    EXPECT_EQ(Q_Declar::Cur_CPr, 3);
    delete M_TRN::existing();
}

TEST_F(ComboBankCommandsTest, TransmitAllComboBanksQueuesAThenBThenC)
{
    for (int b = 0; b < 3; ++b)
        for (int r = 0; r < 128; ++r) Q_Declar::RVZ_COMB[b][r]->SetData(Bytes(80, static_cast<char>(r % 100)));
    banks->_TransmitBankAllComboBanks_Action();
    EXPECT_EQ(Q_Declar::Receive_TYPE, 12);
    ASSERT_TRUE(Q_Declar::Q_BANK_Q);
    ASSERT_EQ(Q_Declar::Q_BANK_Q->size(), 384u);
    const auto first = RUV_Format::Describe((*Q_Declar::Q_BANK_Q)[0]);
    const auto last = RUV_Format::Describe((*Q_Declar::Q_BANK_Q)[383]);
    EXPECT_EQ(std::make_pair(first.bank, first.number), std::make_pair(0, 0));
    EXPECT_EQ(std::make_pair(last.bank, last.number), std::make_pair(2, 127));
    banks->_TransmitBankComboBank_Action(2);
    EXPECT_EQ(Q_Declar::Receive_TYPE, 11);
    EXPECT_EQ(Q_Declar::Q_BANK_Q->size(), 128u) << "an earlier unsent queue is replaced";
    delete M_TRN::existing();
}

TEST_F(ComboBankCommandsTest, MenuCommandsOnTheCurrentComboGoToItsSlot)
{
    std::vector<std::tuple<int, int, int>> ran;
    ComboPanelLinks::Installed().SlotCommand = [&](int code, int bank, int slot) { ran.emplace_back(code, bank, slot); };
    Q_Declar::Cur_CBn = 1;
    Q_Declar::Cur_CPr = 7;
    banks->menuBn = 2;  // a slot right-clicked meanwhile does not count
    banks->menuPr = 0;
    Q_Declar::COPY_COMB_COUNT = 2;
    banks->_EditCopyCombo_Action();
    EXPECT_EQ(Q_Declar::COPY_COMB_COUNT, 0);
    banks->_EditPasteCombo_Action();
    banks->_EditInitialCombo_Action();
    EXPECT_EQ(ran, (std::vector<std::tuple<int, int, int>>{{1, 1, 7}, {4, 1, 7}, {7, 1, 7}}));
}

}  // namespace
