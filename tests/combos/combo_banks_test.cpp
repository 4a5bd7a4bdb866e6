// The combo banks panel: plain and contextual clicks, what a selection sends, the context menu's
// items and commands, the rename dialog of the edit buffers' names, and the panel's sizes.
#include <QKeyEvent>

#include "combo_fixture.h"
#include "progedit/program_window_links.h"
#include "sysex/combo_display.h"
#include "sysex/program_display.h"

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
    EXPECT_EQ(sent.messages,
              (std::vector<Bytes>{HexBytes("F0 01 20 01 09 11 01 00 F7"), HexBytes("F0 01 20 01 09 10 00 01 F7"),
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

TEST_F(ComboBanksTest, ContextMenuItemsActOnTheClickedSlotNotTheCurrentOne)
{
    Q_Declar::ROVOVEZ_TYPE = 10;
    Q_Declar::Cur_CBn = 0;
    Q_Declar::Cur_CPr = 1;
    banks->menuBn = 2;  // the slot the context menu was opened on
    banks->menuPr = 9;
    SentLog sent;
    banks->Pop_action(ModPop::SlotAction::Initialize);
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(sent.messages[0].substr(4, 3), HexBytes("22 02 09")) << "written into the synthesizer's slot C010";
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][9]->Name, "INITIAL COMBO   ");
    EXPECT_EQ(Q_Declar::RVZ_COMB[0][1]->Name, "COMBO A001      ");
    // A copy starts the combo clipboard afresh with the clicked slot.
    Q_Declar::COPY_COMB_COUNT = 3;
    banks->menuPr = 4;
    banks->Pop_action(ModPop::SlotAction::Copy);
    ASSERT_EQ(Q_Declar::COPY_COMB_COUNT, 1);
    EXPECT_EQ(Q_Declar::COMBOCOPY[0]->Name, "COMBO C004      ");
    EXPECT_EQ(sent.messages.size(), 1u);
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
    ProgramWindowLinks::Installed().SwitchMode = [&](int v) { view = v; };
    banks->PRBEDITPC_Click();
    ProgramWindowLinks::Installed().SwitchMode = nullptr;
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
    renEV::get()->Set_Rename("PR", "Lead", nullptr, 2);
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

TEST_F(RenameEditBufferTest, RenamesTheVoiceItOpenedForWithWhatTheSynthesizerShows)
{
    Q_Declar::CUR_CHANNEL = 1;
    Q_Declar::SoundName[1] = "BASS            ";
    Q_Declar::SoundName[3] = "OTHER VOICE     ";
    renEV::get()->Set_Rename("PR", "BASS", nullptr, 1);
    renEV* dialog = renEV::existing();
    ASSERT_TRUE(dialog);
    Q_Declar::CUR_CHANNEL = 3;  // the synthesizer selects another voice meanwhile
    dialog->EText->selectAll();
    dialog->EText->insert(QString::fromUtf8("Caf\u00e9 Bass \u2192 2"));  // typed or pasted
    EXPECT_EQ(dialog->EText->text().toStdString(), "Caf Bass  2");
    dialog->PushButton2->click();
    EXPECT_EQ(Q_Declar::SoundName[1], "Caf Bass  2     ");
    EXPECT_EQ(Q_Declar::SoundName[3], "OTHER VOICE     ");
}

TEST_F(RenameEditBufferTest, EscapeDoesNotCancel)
{
    banks->CurCmbT->setText("Keep");
    banks->CurCmbT_Click();
    renEV* dialog = renEV::existing();
    ASSERT_TRUE(dialog && dialog->isVisible());
    for (QWidget* focus : {static_cast<QWidget*>(dialog->EText), static_cast<QWidget*>(dialog)}) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(focus, &escape);
        QApplication::processEvents();
        ASSERT_EQ(renEV::existing(), dialog);
        EXPECT_TRUE(dialog->isVisible());
    }
    dialog->PushButton1->click();
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
