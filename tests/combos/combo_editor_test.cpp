// The combo editor panel: the grid's voice and parameter choice, the sliders, zones and value
// pop-up producing the exact combo-parameter messages, the edit-sync LEDs, and what a received
// combo shows.
#include <QComboBox>
#include <QElapsedTimer>
#include <functional>

#include "combo_fixture.h"
#include "files/all_data_image.h"
#include "files/program_files.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/combo_module.h"
#include "sysex/dispatcher.h"
#include "sysex/packing.h"
#include "sysex/program_clipboard.h"
#include "sysex/program_entry.h"
#include "sysex/sysex_messages.h"

namespace {

class ComboEditorTest : public ComboTest
{
};

TEST_F(ComboEditorTest, AGridClickChoosesVoiceAndParameterAndSendsNothing)
{
    for (int v = 0; v < 4; ++v) Q_Declar::CMB_PAR[v][6] = 100 + v;
    SentLog sent;
    editor->CBGrid_Click(2, 15);  // the "Tempo" column of voice 3
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 2);
    EXPECT_EQ(editor->InsIm->pos(), QPoint(15, 51 + 2 * 20 + 6));
    EXPECT_EQ(Q_Declar::EditCParNo, 6);
    EXPECT_EQ(editor->qSd[3]->Caption(), "Tempo 4 ");
    EXPECT_EQ(editor->qSv[0]->Min(), 30);
    EXPECT_EQ(editor->qSv[0]->Max(), 250);
    EXPECT_EQ(editor->qSv[1]->Value(), 101);
    EXPECT_FALSE(Q_Declar::GONOT);
    // Columns without a parameter only choose the voice.
    editor->CBGrid_Click(1, 3);
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 1);
    EXPECT_EQ(Q_Declar::EditCParNo, 6);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ComboEditorTest, SlidersZonesAndThePopUpSendTheComboParameterOfTheirVoice)
{
    editor->CBGrid_Click(0, 15);  // tempo
    SentLog sent;
    editor->qSv_Change(1, 120);
    editor->KeyZ->ValueL[2] = 36;
    emit editor->KeyZ->ValueChangedL(2);
    editor->VelZ->ValueT[3] = 100;
    emit editor->VelZ->ValueChangedT(3);
    EXPECT_EQ(sent.messages,
              (std::vector<Bytes>{HexBytes("F0 01 20 01 2A 16 08 07 F7"), HexBytes("F0 01 20 01 2A 2C 04 02 F7"),
                                  HexBytes("F0 01 20 01 2A 3F 04 06 F7")}));
    EXPECT_EQ(Q_Declar::CMB_PAR[1][6], 120);
    EXPECT_EQ(editor->CBGrid->Cell[1][15], Q_Declar::CmbParDesS[6][120]);
    EXPECT_EQ(editor->ParLabel->Caption(), "Chn: 4 - High Velocity -> " + Q_Declar::CmbParDes[15][100]);
    EXPECT_EQ(editor->qSpc[1]->Caption(), Q_Declar::CmbParDesS[6][120]);
    // The pop-up: opening selects the stored tempo (row 90) and sends nothing; a row picked sends.
    sent.messages.clear();
    editor->qSpc_Click(1);
    CombiWin* popUp = CombiWin::existing();
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->CombB->count(), 221);
    EXPECT_EQ(popUp->CombB->currentIndex(), 90);
    EXPECT_TRUE(sent.messages.empty());
    popUp->CombB->setCurrentIndex(0);
    EXPECT_EQ(Q_Declar::CMB_PAR[1][6], 30);
    EXPECT_EQ(sent.messages, std::vector<Bytes>{HexBytes("F0 01 20 01 2A 16 0E 01 F7")});
    // Program and bank have no pop-up; a slider change under the echo guard is dropped.
    Q_Declar::EditCParNo = 1;
    popUp->CombB->clear();
    editor->qSpc_Click(0);
    EXPECT_EQ(popUp->CombB->count(), 0);
    sent.messages.clear();
    {
        Q_Declar::EchoGuard guard;
        editor->qSv_Change(0, 3);
    }
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ComboEditorTest, SyncLedsToggleTheirFlagsAndShowHeldDownWhilePressed)
{
    SentLog sent;
    editor->QSI_MouseDown(5);
    EXPECT_EQ(editor->QSI[5]->State, 2);
    editor->QSI_MouseUp(5);
    EXPECT_EQ(Q_Declar::syncedit[5], 1);
    EXPECT_EQ(editor->QSI[5]->State, 1);
    editor->QSI_MouseDown(5);
    editor->QSI_MouseUp(5);
    EXPECT_EQ(Q_Declar::syncedit[5], 0);
    EXPECT_EQ(editor->QSI[5]->State, 0);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(ComboEditorTest, AReceivedComboIsShownInGridZonesAndNameLabelsWithoutSendingBack)
{
    Bytes data(80, '\0');
    for (int v = 0; v < 4; ++v) {
        data[v * 16 + 1] = static_cast<char>(10 + v);  // program
        data[v * 16 + 2] = static_cast<char>(v % 4);   // bank
        data[v * 16 + 12] = static_cast<char>(24 + v);
        data[v * 16 + 13] = static_cast<char>(96);
        data[v * 16 + 14] = 1;
        data[v * 16 + 15] = 127;
        data[v * 16 + 6] = 120;
    }
    const Bytes name = "Split Layer     ";
    data.replace(64, 16, name);
    SentLog sent;
    RUV_Combo_Module::Combi_Dump(RUV_SysexMessage::ComboDumpMessage(1, 16, RUV_Zip::PackData(data)));
    QElapsedTimer redraw;  // the editor is drawn from the event loop, once
    redraw.start();
    while (redraw.elapsed() < 50) QApplication::processEvents();
    EXPECT_EQ(editor->CBGrid->Cell[2][2], "013");
    EXPECT_EQ(editor->CBGrid->Cell[2][1], "C");
    EXPECT_EQ(editor->CBGrid->Cell[2][3], Q_Declar::RVZ_PROG[2][12]->Name);
    EXPECT_EQ(editor->KeyZ->ValueL[3], 27);
    EXPECT_EQ(editor->CurCmbT->Caption(), name);
    EXPECT_EQ(editor->CurCmbN->text(), "B017 ");
    EXPECT_EQ(banks->CurCmbN->text(), "B017");
    EXPECT_EQ(banks->CurCmbT->text().toStdString(), name);
    EXPECT_EQ(banks->CmbGrd[1]->Cell(16, 1), name);
    EXPECT_TRUE(sent.messages.empty());
}

// Each voice row names its program as the bank holds it now: however slot A011 comes to another
// name (a program and its name received from the synthesizer; all data or a
// bank file loaded; a program pasted there), both rows that play A011 show it at once, before
// anything else is drawn, and the row of another slot keeps its name.
TEST_F(ComboEditorTest, VoiceRowsShowTheNamesTheBanksHoldAsTheyChange)
{
    const Bytes renamed = "FAKE A-011      ";
    const auto withA011Renamed = [&](const std::function<Bytes()> image) {
        const Bytes kept = Q_Declar::RVZ_PROG[0][10]->Name;
        Q_Declar::RVZ_PROG[0][10]->Name = renamed;
        const Bytes made = image();
        Q_Declar::RVZ_PROG[0][10]->Name = kept;
        return made;
    };
    struct Route {
        const char* name;
        std::function<void()> rename;
    };
    const Route routes[] = {
        {"program and name received",
         [&] {
             const Bytes data = Q_Declar::RVZ_PROG[0][10]->Data;
             RUV_Midi_Module::MidiExclRec(RUV_SysexMessage::ProgramDumpMessage(0, 10, RUV_Zip::PackData(data)));
             RUV_Midi_Module::MidiExclRec(RUV_SysexMessage::NameMessage(0, 10, renamed));
         }},
        {"all data loaded",
         [&] {
             Load_Module::Load_Rovovez_Data(
                 withA011Renamed([] {
                     using namespace AllDataLayout;
                     Bytes image(kShortImage, '\x01');  // the image of a mono model: no combo banks
                     for (int b = 0; b < 4; ++b)
                         for (int p = 0; p < 128; ++p)
                             image.replace(kNamesOffset + b * kNamesBlock + p * 16, 16, Q_Declar::RVZ_PROG[b][p]->Name);
                     return image;
                 }),
                 "The file \"all.rvl\"");
         }},
        {"bank file loaded",
         [&] {
             Load_Module::Load_Program_Bank_File(withA011Renamed([] { return Save_Module::Save_Program_Bank(0); }), 0);
         }},
        {"program pasted",
         [&] {
             Rovovez_Program pasted;
             pasted.SetData(Bytes(192, '\x05'));
             pasted.Name = renamed;
             ProgramClipboard::CopyOnly(pasted);
             ProgramClipboard::PasteIntoBank(0, 10);
         }},
    };
    for (auto& bank : Q_Declar::RVZ_PROG)  // names as the synthesizer and the files hold them: 16 bytes
        for (auto& program : bank) program->Name = (program->Name + Bytes(16, ' ')).substr(0, 16);
    const Bytes original = Q_Declar::RVZ_PROG[0][10]->Name, other = Q_Declar::RVZ_PROG[2][12]->Name;
    SentLog sent;
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        Q_Declar::RVZ_PROG[0][10]->Name = original;
        // A combo whose voices 1 and 3 play A011, voice 2 C013, voice 4 A012.
        const int played[4][2] = {{0, 10}, {2, 12}, {0, 10}, {0, 11}};
        Bytes combo(64, '\0');
        for (int v = 0; v < 4; ++v) {
            combo[v * 16 + 2] = static_cast<char>(played[v][0]);
            combo[v * 16 + 1] = static_cast<char>(played[v][1]);
        }
        ComboEditBuffer::Load(combo + "FOUR VOICES     ");
        editor->Display_Combo();
        ASSERT_EQ(editor->CBGrid->Cell[0][3], original);
        const Bytes fourth = editor->CBGrid->Cell[3][3];

        route.rename();
        ASSERT_EQ(Q_Declar::RVZ_PROG[0][10]->Name, renamed);
        EXPECT_EQ(editor->CBGrid->Cell[0][3], renamed);
        EXPECT_EQ(editor->CBGrid->Cell[2][3], renamed);
        EXPECT_EQ(editor->CBGrid->Cell[1][3], other);
        EXPECT_EQ(editor->CBGrid->Cell[3][3], fourth);
        if (&route == &routes[0]) Screenshot::Take(editor.get(), "combo_editor_names_follow_the_banks");
    }
}

TEST_F(ComboEditorTest, VoiceAndModeSwitchingOnTheDadiRazazev)
{
    Bytes combo(80, '\0');
    combo[3 * 16 + 2] = 1;  // voice 4 plays B041
    combo[3 * 16 + 1] = 40;
    ComboEditBuffer::Load(combo);
    SentLog sent;
    RUV_Combo_Module::Change_CHANNEL(3);
    EXPECT_EQ(sent.messages, std::vector<Bytes>{HexBytes("F0 01 20 01 51 03 F7")});
    EXPECT_EQ(Q_Declar::CUR_CHANNEL, 3);
    EXPECT_EQ(editor->InsIm->y(), 51 + 3 * 20 + 6);
    EXPECT_EQ(Q_Declar::Cur_SBn, 1);
    EXPECT_EQ(Q_Declar::Cur_SPr, 40);
    EXPECT_FALSE(Q_Declar::GONOT);
    sent.messages.clear();
    RUV_Combo_Module::Change_MODE(1);
    RUV_Combo_Module::Change_MODE(0);
    EXPECT_EQ(sent.messages, (std::vector<Bytes>{HexBytes("F0 01 20 01 31 F7"), HexBytes("F0 01 20 01 30 F7")}));
    EXPECT_EQ(Q_Declar::CUR_MODE, 0);
}

TEST_F(ComboEditorTest, MenuCommandsOfThePanelCopyPasteAndInitialiseTheEditBuffer)
{
    Bytes combo(80, '\0');
    combo[6] = 99;
    ComboEditBuffer::Load(combo);
    ComboDisplay::ShowEditedName("My Combo        ");  // renamed
    EXPECT_FALSE(editor->_EditCopyCombo_Action());
    ASSERT_EQ(Q_Declar::COPY_COMB_COUNT, 1);
    EXPECT_EQ(Q_Declar::COMBOCOPY[0]->Name, "My Combo        ");
    EXPECT_EQ(static_cast<unsigned char>(Q_Declar::COMBOCOPY[0]->Data[6]), 99);
    SentLog sent;
    editor->_EditInitialCombo_Action();
    auto sentName = [&] {
        return sent.messages.size() == 1 ? RUV_Zip::UnPackData(sent.messages[0].substr(5, 92)).substr(64, 16) : Bytes();
    };
    EXPECT_EQ(sentName(), "Initial Combo   ");
    EXPECT_EQ(ComboDisplay::EditedName(), "Initial Combo   ");
    sent.messages.clear();
    editor->_EditPasteCombo_Action();
    EXPECT_EQ(sentName(), "My Combo        ");
}

}  // namespace
