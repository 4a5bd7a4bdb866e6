// Write Program and Write Combo dialogs: presets, the slot list, what a write stores, sends and
// shows, names fitted to 16 bytes, and the ways out.
#include <QResizeEvent>

#include "bankmgr/rename_window.h"
#include "combos/combo_banks_panel.h"
#include "controls/control_test_support.h"
#include "mainwin/main_commands.h"
#include "midi/key_notes.h"
#include "midi/recording_back_end.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window.h"
#include "support/edit_buffer_testing.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_display.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/edit_buffer.h"
#include "sysex/packing.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"
#include "transfer_fixture.h"

namespace {

using SysexTest::Pattern;

std::string Latin1(const QString& s)
{
    const QByteArray b = s.toLatin1();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// Whether the list shows the whole row without scrolling.
bool RowInView(const Listbox& list, int row)
{
    const QRect cell = list.visualRect(list.model()->index(row, 0));
    return cell.isValid() && list.viewport()->rect().contains(cell);
}

// The main window's command of that name, as its menu runs it.
void RunCommand(const char* name)
{
    const MainCommands::Command* command = MainCommands::Find(name);
    ASSERT_TRUE(command) << name;
    command->run();
}

class WriteProgramTest : public TransferTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Q_Declar::CUR_CHANNEL = 1;
        Q_Declar::SoundName[1] = "MY PATCH        ";
        Q_Declar::Cur_SBn = 2;
        Q_Declar::Cur_SPr = 7;
        for (int i = 0; i < 128; ++i) Q_Declar::PRG_PAR[1][i] = (i * 7 + 3) % 100;
        for (int i = 0; i < 64; ++i) Q_Declar::SEQ_PAR[1][i] = (i * 5) % 60;
        for (int i = 0; i < 128; ++i) edit += ByteOf(Q_Declar::PRG_PAR[1][i]);
        for (int i = 0; i < 64; ++i) edit += ByteOf(Q_Declar::SEQ_PAR[1][i]);
        EditBufferTesting::Hold(1);  // a program to write
        Q_Declar::RVZ_PROG[1][9]->Cat = 5;
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        delete ModPop::PrgWin[1];
        ModPop::PrgWin[1] = nullptr;
        Q_Declar::Win_PrgM[1] = 0;
    }
    writesnd* Open()
    {
        writesnd::Open();
        writesnd* w = writesnd::existing();
        w->Event_Activate();
        return w;
    }
    // The dialog answered with a name, a bank and a slot, and OK.
    void WriteAs(const char* name, int bank, int slot)
    {
        writesnd* w = Open();
        w->sper->setText(name);
        w->Combo2->setCurrentIndex(bank);
        w->BankCombo->SetListIndex(slot);
        w->oks->click();
    }
    Bytes edit;  // what voice 1's edit buffers hold
    // What is written reaches the synthesizer (unless a test says otherwise).
    DeliveringBackEnd synthesizer;
};

TEST_F(WriteProgramTest, OpensOnTheVoicesNameAndTheCurrentSlot)
{
    // The main window's list names a slot otherwise than its record (a transmit of other
    // programs wrote it): the dialog shows what the list shows.
    QMQ::get()->PRGX->PrgGrd[2]->SetCell(3, 1, "LISTED NAME     ");
    writesnd* w = Open();
    EXPECT_EQ(Latin1(w->sper->text()), "MY PATCH        ");
    EXPECT_EQ(w->Combo2->count(), 4);
    EXPECT_EQ(w->Combo2->itemText(3), "BANK D");
    EXPECT_EQ(w->Combo2->currentIndex(), 2);
    ASSERT_EQ(w->BankCombo->ListCount(), 128);
    EXPECT_EQ(w->BankCombo->Cell(0, 0), "C001  OLD");
    EXPECT_EQ(w->BankCombo->Cell(3, 0), "C004  LISTED NAME     ");
    EXPECT_EQ(w->BankCombo->Cell(127, 0), "C128  OLD");
    EXPECT_EQ(w->BankCombo->ListIndex(), 7);
    // Another bank: its slots, and the current slot number chosen again over the user's pick.
    w->BankCombo->SetListIndex(40);
    w->Combo2->setCurrentIndex(0);
    EXPECT_EQ(w->BankCombo->Cell(5, 0), "A006  OLD");
    EXPECT_EQ(w->BankCombo->ListIndex(), 7);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(WriteProgramTest, OKStoresSendsAndRenamesEverywhereThenCloses)
{
    ModPop::PrgWin[1] = new PRGS;
    ModPop::PrgWin[1]->cc_x = 1;  // voice 1's window, as the start-up makes it
    Q_Declar::Win_PrgM[1] = 1;
    ModPop::PrgWin[1]->SetName("C008  ", Q_Declar::SoundName[1]);
    WriteAs("BRIGHT", 1, 9);

    const Bytes name = "BRIGHT          ";
    ASSERT_EQ(sent.messages.size(), 2u);
    const Bytes& dump = sent.messages[0];
    ASSERT_EQ(dump.size(), 228u);
    EXPECT_EQ(Hex(dump.substr(0, 7)), "F0 01 20 01 02 01 09");
    EXPECT_EQ(RUV_Zip::UnPackData(dump.substr(7, 220)), edit);
    EXPECT_EQ(U8(dump, 227), 0xF7);
    EXPECT_EQ(sent.messages[1], FromHex("F0 01 20 01 11 01 09") + name + ByteOf(0xF7));

    const auto& stored = Q_Declar::RVZ_PROG[1][9];
    EXPECT_EQ(stored->Data, edit);
    EXPECT_EQ(stored->Name, name);
    EXPECT_EQ(stored->Cat, 0);
    EXPECT_EQ(Q_Declar::NameStr, name);
    EXPECT_EQ(Q_Declar::SoundName[1], name);
    EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[1]->Cell(9, 1), name);
    EXPECT_EQ(QMQ::get()->PRGX->CurSndT->Caption(), name);
    EXPECT_EQ(ModPop::PrgWin[1]->PRKBar->CurSndT->Caption(), name);
    // The labels beside the new name show the slot written to, and it is the current slot now.
    EXPECT_EQ(QMQ::get()->PRGX->CurSndN->text(), "B010  ");
    EXPECT_EQ(ModPop::PrgWin[1]->PRKBar->CurSndN->text(), "B010  ");
    EXPECT_EQ(Q_Declar::Cur_SBn, 1);
    EXPECT_EQ(Q_Declar::Cur_SPr, 9);
    EXPECT_EQ(writesnd::existing(), nullptr);
}

// The synthesizer sent voice 1's edit buffer, and the user wrote it under a new name before the
// name of the slot selected came back (a slow answer): the voice keeps the name it was written
// under, and the late name names neither it nor the slot written to.
TEST_F(WriteProgramTest, ANameThatComesAfterTheWriteNamesNothing)
{
    RUV_Prog_Module::Sound_Dump(FromHex("F0 01 20 01 03") + RUV_Zip::PackData(edit) + ByteOf(0xF7));
    WriteAs("BRIGHT", 1, 9);
    const Bytes name = "BRIGHT          ";
    ASSERT_EQ(Q_Declar::SoundName[1], name);
    const Bytes selectedName = Q_Declar::RVZ_PROG[2][7]->Name;

    RUV_Prog_Module::Name_Dump(FromHex("F0 01 20 01 11 02 07") + Bytes("SIM NAME        ") + ByteOf(0xF7));
    EXPECT_EQ(Q_Declar::SoundName[1], name);
    EXPECT_EQ(QMQ::get()->PRGX->CurSndT->Caption(), name);
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Name, name);
    EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[1]->Cell(9, 1), name);
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][7]->Name, selectedName);
}

// Written from A005 to A008: label, highlight and the commands of the current slot all agree on
// A008 afterwards.
TEST_F(WriteProgramTest, TheSlotWrittenToBecomesTheSelectedSlotForTheCommandsToo)
{
    ProgramDisplay::ShowSelection(0, 4);
    writesnd* w = Open();
    ASSERT_EQ(w->BankCombo->ListIndex(), 4);
    w->sper->setText("MOVED HERE");
    w->BankCombo->SetListIndex(7);
    w->oks->click();
    auto* panel = QMQ::get()->PRGX;
    EXPECT_EQ(panel->CurSndN->text(), "A008  ");
    EXPECT_EQ(panel->PrgGrd[0]->ListIndex(), 7);
    for (int b = 1; b < 4; ++b) EXPECT_EQ(panel->PrgGrd[b]->ListIndex(), -1) << b;
    Screenshot::Take(panel, "program_banks_after_write");
    RunCommand("meuRenP");
    renwin* rename = renwin::existing();
    ASSERT_TRUE(rename);
    EXPECT_EQ(rename->SText->text().toStdString(), "Bank A: 008");
    EXPECT_EQ(Latin1(rename->EText->text()), "MOVED HERE");
    delete rename;
}

TEST_F(WriteProgramTest, ThePreselectedSlotIsScrolledIntoView)
{
    Q_Declar::Cur_SPr = 120;
    writesnd* w = Open();
    ASSERT_EQ(w->BankCombo->ListIndex(), 120);
    EXPECT_TRUE(RowInView(*w->BankCombo, 120));
    // Another bank selects the same slot number again, in view.
    w->BankCombo->scrollToTop();
    w->Combo2->setCurrentIndex(0);
    EXPECT_TRUE(RowInView(*w->BankCombo, 120));
    Screenshot::Take(w, "write_program_slot_far_down");
}

// The dialog writes the voice whose name it showed, even when the current voice moves while it
// is open (the combo editor, the synthesizer's voice select).
TEST_F(WriteProgramTest, OKWritesTheVoiceTheDialogShowedNotTheOneCurrentNow)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    writesnd* w = Open();
    EXPECT_EQ(Latin1(w->sper->text()), "MY PATCH        ");
    for (int i = 0; i < 128; ++i) Q_Declar::PRG_PAR[3][i] = 1;
    Q_Declar::SoundName[3] = "OTHER VOICE     ";
    Q_Declar::CUR_CHANNEL = 3;
    w->Combo2->setCurrentIndex(0);
    w->BankCombo->SetListIndex(4);
    w->oks->click();
    ASSERT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(RUV_Zip::UnPackData(sent.messages[0].substr(7, 220)), edit);
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][4]->Data, edit);
    EXPECT_EQ(Q_Declar::SoundName[1], "MY PATCH        ");
    EXPECT_EQ(Q_Declar::SoundName[3], "OTHER VOICE     ");
}

TEST_F(WriteProgramTest, NamesAreFittedToSixteenBytes)
{
    const std::pair<const char*, Bytes> cases[] = {
        {"", Bytes(16, ' ')},
        {"ABCDE", "ABCDE           "},
        {"12345678901234567890", "5678901234567890"},
    };
    for (const auto& [typed, fitted] : cases) {
        sent.clear();
        writesnd* w = Open();
        w->sper->setText(typed);
        w->oks->click();
        ASSERT_EQ(sent.messages.size(), 2u) << typed;
        EXPECT_EQ(sent.messages[1].substr(7, 16), fitted);
        EXPECT_EQ(Q_Declar::RVZ_PROG[2][7]->Name, fitted);
        EXPECT_EQ(Q_Declar::SoundName[1], fitted);
        TransferTest::DropWindows();
    }
}

TEST_F(WriteProgramTest, NothingIsWrittenWithoutASlotOnCancelOrEscape)
{
    writesnd* w = Open();
    const Bytes before = Q_Declar::RVZ_PROG[2][7]->Data;
    w->BankCombo->SetListIndex(-1);
    w->oks->click();
    EXPECT_EQ(writesnd::existing(), w);   // stays open
    ControlTest::Key(w, Qt::Key_Escape);  // as Cancel
    EXPECT_EQ(writesnd::existing(), nullptr);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][7]->Data, before);
    EXPECT_EQ(Q_Declar::SoundName[1], "MY PATCH        ");

    // Return presses OK.
    w = Open();
    ControlTest::Key(w, Qt::Key_Return);
    EXPECT_EQ(sent.messages.size(), 2u);
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][7]->Data, edit);
}

// A write the synthesizer does not get changes nothing in the editor, and says why: refused while
// its port is closed (nothing sent), or a message of it lost on the way (the name alone, or the
// dump). The slot, its list row, the labels, the voice's name and the current slot stay.
TEST_F(WriteProgramTest, AWriteTheSynthesizerDoesNotGetChangesNothingAndSaysWhy)
{
    std::vector<std::string> told;
    const auto previous = EditBuffer::InstallRefusalBox(
        [&](const std::string& caption, const std::string& text) { told.push_back(caption + ": " + text); });
    const struct {
        const char* closed;  // why the port cannot carry it; nullptr: it can
        int lost;            // the command of the message lost on the way (0: none)
        std::size_t sent;
        const char* said;
    } cases[] = {
        {"The MIDI port \":SYNTH\" went away and has not been connected again", 0, 0,
         "Write Program to Rovovez: The MIDI port \":SYNTH\" went away and has not been connected again: nothing "
         "was written."},
        {nullptr, 0x11, 2,
         "B010's name was not written; the synthesizer's B010 holds the new program under the name it had there"},
        {nullptr, 0x02, 2, "B010 was not written"},
    };
    const Bytes listed = QMQ::get()->PRGX->PrgGrd[1]->Cell(9, 1);
    const Rovovez_Program slot = *Q_Declar::RVZ_PROG[1][9];
    ProgramDisplay::ShowSelection(2, 7);
    ProgramDisplay::ShowCurrentName(Q_Declar::SoundName[1]);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        told.clear();
        sent.clear();
        synthesizer.backEnd.synthPortClosed = c.closed ? c.closed : "";
        synthesizer.backEnd.loses = [&c](const Bytes& m) { return U8(m, 4) == c.lost; };
        WriteAs("BRIGHT", 1, 9);
        EXPECT_EQ(writesnd::existing(), nullptr);
        EXPECT_EQ(sent.messages.size(), c.sent);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(c.said), std::string::npos) << told[0];
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Data, slot.Data);
        EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Name, slot.Name);
        EXPECT_EQ(QMQ::get()->PRGX->PrgGrd[1]->Cell(9, 1), listed);
        EXPECT_EQ(QMQ::get()->PRGX->CurSndN->text(), "C008  ");
        EXPECT_EQ(QMQ::get()->PRGX->CurSndT->Caption(), "MY PATCH        ");
        EXPECT_EQ(Q_Declar::SoundName[1], "MY PATCH        ");
        EXPECT_EQ(Q_Declar::Cur_SBn, 2);
        EXPECT_EQ(Q_Declar::Cur_SPr, 7);
    }
    EditBuffer::InstallRefusalBox(previous);
}

TEST_F(WriteProgramTest, TypedKeysPlayNotesUntilAControlHasTheFocus)
{
    writesnd* w = Open();
    w->setFocus();
    ControlTest::Key(w, Qt::Key_Z, "z");
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(U8(sent.messages[0], 0), 0x90);
    Key_Piano_Module::ReleaseAllNotes();
}

TEST_F(WriteProgramTest, ResizingMovesTheListAndButtonsWithTheHeight)
{
    writesnd* w = Open();
    const struct {
        int height, listHeight, cancelTop, okTop;
    } cases[] = {{275, 187, 195, 229}, {400, 312, 320, 354}, {108, 312, 320, 354}, {109, 21, 29, 63}};
    for (const auto& c : cases) {
        QResizeEvent resize(QSize(420, c.height), w->size());
        QCoreApplication::sendEvent(w, &resize);
        EXPECT_EQ(w->BankCombo->height(), c.listHeight) << c.height;
        EXPECT_EQ(w->BankCombo->y(), 68);
        EXPECT_EQ(w->scl->y(), c.cancelTop) << c.height;
        EXPECT_EQ(w->oks->y(), c.okTop) << c.height;
        EXPECT_EQ(w->oks->x(), 296);
    }
}

class WriteComboTest : public TransferTest::WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Model(11, 2);
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 128; ++c) {
                auto combo = std::make_shared<Rovovez_Combis>();
                combo->SetData(Pattern(64, b * 128 + c) + "OLD COMBO       ");
                combo->Name = "OLD COMBO       ";
                Q_Declar::RVZ_COMB[b][c] = combo;
                ComboDisplay::SetBankListName(b, c, combo->Name);  // as the lists show stored combos
            }
        // The combo being edited: received, then renamed in the editor.
        Bytes combo;
        for (int r = 0; r < 4; ++r)
            for (int p = 0; p < 16; ++p) combo += ByteOf((r * 16 + p * 3) % 100);
        for (int p = 0; p < 16; ++p) combo += ByteOf('a' + p);
        ComboEditBuffer::Load(combo);
        ComboDisplay::ShowEditedName("MY COMBO        ");
        Q_Declar::Cur_CBn = 1;
        Q_Declar::Cur_CPr = 7;
    }
    WriteCmb* Open()
    {
        WriteCmb::Open();
        WriteCmb* w = WriteCmb::existing();
        w->Event_Activate();
        return w;
    }
    DeliveringBackEnd synthesizer;
};

TEST_F(WriteComboTest, OpensOnTheEditedNameAndTheCurrentComboSlot)
{
    QMQ::get()->CRGX->CmbGrd[1]->SetCell(3, 1, "SHOWN COMBO     ");
    WriteCmb* w = Open();
    EXPECT_EQ(w->size(), QSize(447, 102));
    EXPECT_EQ(Latin1(w->sper->text()), "MY COMBO        ");
    EXPECT_EQ(w->Combo2->count(), 3);
    EXPECT_EQ(w->Combo2->currentIndex(), 1);
    EXPECT_EQ(w->BankCombo->Cell(0, 0), "B001  OLD COMBO       ");
    EXPECT_EQ(w->BankCombo->Cell(3, 0), "B004  SHOWN COMBO     ");
    EXPECT_EQ(w->BankCombo->ListIndex(), 7);
    w->BankCombo->SetListIndex(30);
    w->Combo2->setCurrentIndex(2);
    EXPECT_EQ(w->BankCombo->Cell(127, 0), "C128  OLD COMBO       ");
    EXPECT_EQ(w->BankCombo->ListIndex(), 7);
    // Every activation starts again from the editor's name and current slot.
    w->sper->setText("TYPED");
    w->Event_Activate();
    EXPECT_EQ(Latin1(w->sper->text()), "MY COMBO        ");
    EXPECT_EQ(w->Combo2->currentIndex(), 1);
    EXPECT_EQ(w->BankCombo->ListIndex(), 7);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(WriteComboTest, OKSendsOneComboDumpCarryingTheNewName)
{
    WriteCmb* w = Open();
    w->sper->setText("SPLIT");
    w->Combo2->setCurrentIndex(2);
    w->BankCombo->SetListIndex(5);
    w->oks->click();

    const Bytes name = "SPLIT           ";
    Bytes expected;
    for (int r = 0; r < 4; ++r)
        for (int p = 0; p < 16; ++p) expected += ByteOf(Q_Declar::CMB_PAR[r][p]);
    expected += name;
    ASSERT_EQ(sent.messages.size(), 1u);
    const Bytes& dump = sent.messages[0];
    ASSERT_EQ(dump.size(), 100u);
    EXPECT_EQ(Hex(dump.substr(0, 7)), "F0 01 20 01 22 02 05");
    EXPECT_EQ(RUV_Zip::UnPackData(dump.substr(7, 92)), expected);
    EXPECT_EQ(U8(dump, 99), 0xF7);
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][5]->Data, expected);
    EXPECT_EQ(Q_Declar::RVZ_COMB[2][5]->Name, name);
    EXPECT_EQ(QMQ::get()->CRGX->CmbGrd[2]->Cell(5, 1), name);
    EXPECT_EQ(ComboDisplay::EditedName(), name);
    EXPECT_EQ(QMQ::get()->CRGX->CurCmbN->text(), "C006");
    EXPECT_EQ(Q_Declar::CMB_PAR[4][0], 'a');  // the edit buffer's name row is left alone
    EXPECT_EQ(Q_Declar::Cur_CBn, 2);
    EXPECT_EQ(Q_Declar::Cur_CPr, 5);
    EXPECT_EQ(WriteCmb::existing(), nullptr);
}

// Combo A005 selected, written to A003 "MY COMBO": label, highlight and Rename Combo all agree on
// A003 afterwards, and the rename reaches the synthesizer for A003.
TEST_F(WriteComboTest, TheSlotWrittenToBecomesTheSelectedSlotForTheCommandsToo)
{
    ComboDisplay::ShowSelection(0, 4);
    WriteCmb* w = Open();
    ASSERT_EQ(w->Combo2->currentIndex(), 0);
    ASSERT_EQ(w->BankCombo->ListIndex(), 4);
    w->sper->setText("MY COMBO");
    w->BankCombo->SetListIndex(2);
    w->oks->click();
    auto* panel = QMQ::get()->CRGX;
    EXPECT_EQ(panel->CurCmbN->text(), "A003");
    EXPECT_EQ(Latin1(panel->CurCmbT->text()), "MY COMBO        ");
    EXPECT_EQ(panel->CmbGrd[0]->ListIndex(), 2);
    for (int b = 1; b < 3; ++b) EXPECT_EQ(panel->CmbGrd[b]->ListIndex(), -1) << b;
    Screenshot::Take(panel, "combo_banks_after_write");
    sent.clear();
    RunCommand("EditRenameCombo");
    renwin* rename = renwin::existing();
    ASSERT_TRUE(rename);
    EXPECT_EQ(rename->SText->text().toStdString(), "Bank A: 003");
    rename->EText->setText("RENAMED");
    rename->PushButton2->click();
    ASSERT_EQ(sent.messages.size(), 1u);
    EXPECT_EQ(Hex(sent.messages[0].substr(0, 7)), "F0 01 20 01 22 00 02");
    EXPECT_EQ(Q_Declar::RVZ_COMB[0][2]->Name, "RENAMED         ");
    EXPECT_EQ(Q_Declar::RVZ_COMB[0][4]->Name, "OLD COMBO       ");
    delete renwin::existing();
}

// As a program's: refused while the port is closed, and a dump lost on the way changes nothing.
TEST_F(WriteComboTest, AWriteTheSynthesizerDoesNotGetChangesNothingAndSaysWhy)
{
    std::vector<std::string> told;
    const auto previous = EditBuffer::InstallRefusalBox(
        [&](const std::string& caption, const std::string& text) { told.push_back(caption + ": " + text); });
    const Rovovez_Combis before = *Q_Declar::RVZ_COMB[2][5];
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "port closed" : "dump lost");
        told.clear();
        sent.clear();
        synthesizer.backEnd.synthPortClosed = closed ? "No MIDI output port to the synthesizer is connected" : "";
        synthesizer.backEnd.loses = [](const Bytes&) { return true; };
        WriteCmb* w = Open();
        w->sper->setText("SPLIT");
        w->Combo2->setCurrentIndex(2);
        w->BankCombo->SetListIndex(5);
        w->oks->click();
        EXPECT_EQ(WriteCmb::existing(), nullptr);
        EXPECT_EQ(sent.messages.size(), closed ? 0u : 1u);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find(closed ? "Write Combo to Rovovez: No MIDI output port to the synthesizer is connected: "
                                        "nothing was written."
                                      : "combo C006 was not written"),
                  std::string::npos)
            << told[0];
        EXPECT_EQ(Q_Declar::RVZ_COMB[2][5]->Data, before.Data);
        EXPECT_EQ(Q_Declar::RVZ_COMB[2][5]->Name, before.Name);
        EXPECT_EQ(QMQ::get()->CRGX->CmbGrd[2]->Cell(5, 1), before.Name);
        EXPECT_EQ(ComboDisplay::EditedName(), "MY COMBO        ");
        EXPECT_EQ(Q_Declar::Cur_CBn, 1);
        EXPECT_EQ(Q_Declar::Cur_CPr, 7);
    }
    EditBuffer::InstallRefusalBox(previous);
}

TEST_F(WriteComboTest, ThePreselectedSlotIsScrolledIntoView)
{
    Q_Declar::Cur_CPr = 100;
    WriteCmb* w = Open();
    ASSERT_EQ(w->BankCombo->ListIndex(), 100);
    EXPECT_TRUE(RowInView(*w->BankCombo, 100));
    Screenshot::Take(w, "write_combo_slot_far_down");
    // Scrolled away, then back to the front: the slot is shown again.
    w->BankCombo->scrollToTop();
    ASSERT_FALSE(RowInView(*w->BankCombo, 100));
    w->Event_Activate();
    EXPECT_TRUE(RowInView(*w->BankCombo, 100));
}

TEST_F(WriteComboTest, NothingIsWrittenWithoutASlotOnCancelOrEscape)
{
    WriteCmb* w = Open();
    w->sper->setText("A NAME THAT IS TOO LONG");
    w->BankCombo->SetListIndex(-1);
    w->oks->click();
    EXPECT_EQ(Q_Declar::NameStr, "THAT IS TOO LONG");
    EXPECT_EQ(WriteCmb::existing(), w);
    ControlTest::Key(w, Qt::Key_Escape);  // as Cancel
    EXPECT_EQ(WriteCmb::existing(), nullptr);
    // Escape in the name field, and Cancel, likewise.
    w = Open();
    w->sper->setFocus();
    ControlTest::Key(w->sper, Qt::Key_Escape);
    EXPECT_EQ(WriteCmb::existing(), nullptr);
    w = Open();
    w->scl->click();
    EXPECT_EQ(WriteCmb::existing(), nullptr);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::RVZ_COMB[1][7]->Name, "OLD COMBO       ");
}

TEST_F(WriteComboTest, AComboLoadedIntoTheEditBufferNamesTheDialog)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    const Bytes combo = Pattern(64, 3) + "FROM SYNTH      ";
    RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 37") + RUV_Zip::PackData(combo) + ByteOf(0xF7));
    EXPECT_EQ(ComboDisplay::EditedName(), "FROM SYNTH      ");
    EXPECT_EQ(Latin1(Open()->sper->text()), "FROM SYNTH      ");
}

}  // namespace
