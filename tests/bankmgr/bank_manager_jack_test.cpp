// End to end on JACK: a library program dropped on a bank slot reaches the simulated
// synthesizer as exactly that slot's program and name messages; a bank row dragged to the
// library reaches it not at all.
#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMouseEvent>

#include "bankmgr/bank_manager_window.h"
#include "core/bank_manager_state.h"
#include "core/program_library.h"
#include "mainwin/program_banks_panel.h"
#include "midi/input_targets.h"
#include "midi/jack_fixture.h"
#include "midi/midi_settings_file.h"
#include "midi/midi_test_support.h"
#include "midi/private_jack_server.h"
#include "midi/sim_synth.h"
#include "params/tables_fixture.h"
#include "sysex/edit_buffer.h"
#include "sysex/packing.h"
#include "sysex/program_display.h"
#include "sysex/sysex_messages.h"

namespace {

const auto* privateServer = ::testing::AddGlobalTestEnvironment(new PrivateJackServer);

class BankManagerJackTest : public MidiTest
{
protected:
    void SetUp() override
    {
        delete MBANK::existing();
        MidiTest::SetUp();
        RV_SKIP_OR_FAIL_WITHOUT_JACK(SimSynth::JackAvailable());
        qputenv("RV_MIDI_API", "jack");
        Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
        Q_Declar::ROVOVEZ_TYPE = 10;
        Dude_Lib_Module::ClearLibrary();
        New_Declarations::ResetDrag();
        for (int b = 0; b < 4; ++b)
            for (int p = 0; p < 128; ++p) {
                auto program = std::make_shared<Rovovez_Program>();
                program->SetData(Bytes(192, static_cast<char>(p % 100)));
                program->Name = "OLD NAME        ";
                Q_Declar::RVZ_PROG[b][p] = program;
            }
        synth = std::make_unique<SimSynth>();
        ASSERT_TRUE(synth->ok());
        TestEnv::WriteFile(MidiSettingsFile::Path(), "0\n0\n0\n:SimSynth:synth-out\n\n:SimSynthIn:synth-in\n");
        Midi_OSX_Module::Initialize_Midi_OSX();
        // Connected, and the identity request of the connection answered: a test hears only its own.
        ASSERT_TRUE(WaitUntilConnected(*synth));
        ASSERT_GE(Midi_Module::MIDI_OUT_NUMBER, 0);
        ASSERT_TRUE(SynthPortsConnected());
    }
    void TearDown() override
    {
        delete MBANK::existing();
        Dude_Lib_Module::ClearLibrary();
        MidiInputTargets::Installed() = {};
        MidiTest::TearDown();
        synth.reset();
        qputenv("RV_MIDI_API", "none");
    }
    std::unique_ptr<SimSynth> synth;
};

// A left press on a row of the list, moved by `by` (none: a click) and released there.
void PressMoveRelease(MBankList* list, int row, QPoint by)
{
    QWidget* view = list->viewport();
    list->scrollTo(list->model()->index(row, 0));
    const QPoint at = list->visualRect(list->model()->index(row, 1)).center();
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), QPointF(view->mapToGlobal(p)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    if (!by.isNull()) {
        send(QEvent::MouseMove, at + by / 2, Qt::LeftButton);
        send(QEvent::MouseMove, at + by, Qt::LeftButton);
    }
    send(QEvent::MouseButtonRelease, at + by, Qt::NoButton);
}

// The library's selected program dragged and dropped on that row of the bank list, as the
// platform hands it over: the drag enters the list, then drops.
void DropLibraryProgram(MBANK* w, int row)
{
    w->PrGrid->scrollTo(w->PrGrid->model()->index(row, 0));
    const QPoint at = w->PrGrid->visualRect(w->PrGrid->model()->index(row, 1)).center();
    QMimeData* item = w->LbGrid_DragRow(w->LbGrid->FirstSelected());
    ASSERT_NE(item, nullptr);
    QDragEnterEvent enter(at, Qt::CopyAction, item, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->PrGrid->viewport(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, item, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->PrGrid->viewport(), &drop);
    delete item;
}

TEST_F(BankManagerJackTest, ALibraryProgramDroppedOnASlotIsWrittenThereAndNowhereElse)
{
    Bytes data(192, '\0');
    for (int i = 0; i < 192; ++i) data[i] = static_cast<char>((i * 5) & 0x7F);
    Rovovez_Program pad;
    pad.SetData(data);
    pad.Name = "Warm Pad        ";
    Dude_Lib_Module::AddPresetToLibLg(pad, 6);
    Q_Declar::Cur_SBn = 1;
    MBANK* w = MBANK::get();
    w->CatN_MouseDown(6);
    w->PrGrid->SetListIndex(4);  // B005, highlighted by an earlier press: it keeps its program
    const Bytes b005 = Q_Declar::RVZ_PROG[1][4]->Data;
    w->LbGrid->SetListIndex(0);
    Pause(200);
    synth->ClearReceived();

    DropLibraryProgram(w, 9);  // on B010

    const Bytes program = RUV_SysexMessage::ProgramDumpMessage(1, 9, RUV_Zip::PackData(data));
    const Bytes name = FromHex("F0 01 20 01 11 01 09") + "Warm Pad        " + FromHex("F7");
    EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= 2; }));
    Pause(300);  // nothing further arrives
    EXPECT_EQ(synth->Received(), (std::vector<Bytes>{program, name}));
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][9]->Data, data);
    EXPECT_EQ(w->PrGrid->Cell(9, 1), "Warm Pad        ");
    EXPECT_EQ(Q_Declar::RVZ_PROG[1][4]->Data, b005);
}

TEST_F(BankManagerJackTest, TheSynthesizerChoosingAnotherBankMidWayMovesNoWriteThere)
{
    Bytes data(192, '\0');
    for (int i = 0; i < 192; ++i) data[i] = static_cast<char>((i * 3 + 1) & 0x7F);
    Rovovez_Program lead;
    lead.SetData(data);
    lead.Name = "Solo Lead       ";
    Dude_Lib_Module::AddPresetToLibLg(lead, 2);
    Q_Declar::Cur_SBn = 0;
    Q_Declar::Cur_SPr = 0;
    MBANK* w = MBANK::get();
    w->CatN_MouseDown(2);
    w->LbGrid->SetListIndex(0);
    w->PrGrid->SetListIndex(10);  // A011, where the user looks
    Pause(200);

    // The synthesizer's own panel chooses C051; no window here shows it.
    synth->Say(MakeBytes({0xB0, 32, 2}));
    synth->Say(MakeBytes({0xC0, 50}));
    ASSERT_TRUE(WaitFor([] { return Q_Declar::Cur_SBn == 2 && Q_Declar::Cur_SPr == 50; }));
    EXPECT_EQ(w->PrGrid->Cell(0, 0), "A001");
    synth->ClearReceived();

    auto writtenTo = [&](int bank, int slot) {
        return std::vector<Bytes>{
            RUV_SysexMessage::ProgramDumpMessage(bank, slot, RUV_Zip::PackData(data)),
            FromHex("F0 01 20 01 11") + MakeBytes({bank, slot}) + "Solo Lead       " + FromHex("F7")};
    };
    DropLibraryProgram(w, 10);
    EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= 2; }));
    Pause(300);  // nothing further arrives
    EXPECT_EQ(synth->Received(), writtenTo(0, 10));
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][10]->Data, data);
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][10]->Name, "OLD NAME        ");
    EXPECT_EQ(Q_Declar::RVZ_PROG[2][50]->Name, "OLD NAME        ");

    // Once a window shows the synthesizer's choice (as the main window does), the bank
    // manager shows it too, and a drop on its row D021 lands there.
    MidiInputTargets::Installed().SelectPrg = [](int bank, int program) {
        ProgramDisplay::ShowSelection(bank, program);
    };
    synth->ClearReceived();
    synth->Say(MakeBytes({0xB0, 32, 3}));
    synth->Say(MakeBytes({0xC0, 20}));
    ASSERT_TRUE(WaitFor([&] { return w->PrGrid->Cell(0, 0) == "D001" && w->PrGrid->FirstSelected() == 20; }));
    DropLibraryProgram(w, 20);
    EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= 2; }));
    Pause(300);
    EXPECT_EQ(synth->Received(), writtenTo(3, 20));
    EXPECT_EQ(Q_Declar::RVZ_PROG[0][20]->Name, "OLD NAME        ");
}

TEST_F(BankManagerJackTest, AfterABankChangeADropWritesTheRowItLandsOnAndNoOther)
{
    Bytes data(192, '\0');
    for (int i = 0; i < 192; ++i) data[i] = static_cast<char>((i * 7 + 2) & 0x7F);
    Rovovez_Program bass;
    bass.SetData(data);
    bass.Name = "Deep Bass       ";
    Dude_Lib_Module::AddPresetToLibLg(bass, 7);
    Q_Declar::Cur_SBn = 0;
    Q_Declar::Cur_SPr = 0;
    MBANK* w = MBANK::get();
    w->CatN_MouseDown(7);
    w->LbGrid->SetListIndex(0);
    w->PrGrid->SetListIndex(10);  // A011
    auto writtenTo = [&](int bank, int slot) {
        return std::vector<Bytes>{
            RUV_SysexMessage::ProgramDumpMessage(bank, slot, RUV_Zip::PackData(data)),
            FromHex("F0 01 20 01 11") + MakeBytes({bank, slot}) + "Deep Bass       " + FromHex("F7")};
    };

    // Bank D chosen: no row highlighted. Edit sends nothing; the drop goes to the row it lands
    // on, D021, and is all the synthesizer receives.
    w->BankMenu->actions().at(3)->trigger();
    ASSERT_EQ(w->PrGrid->Cell(0, 0), "D001");
    synth->ClearReceived();
    w->PushB1->click();
    DropLibraryProgram(w, 20);
    EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= 2; }));
    EXPECT_EQ(synth->Received(), writtenTo(3, 20));
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][10]->Name, "OLD NAME        ");

    // With D031 highlighted a drop on D023 goes to D023; D031 keeps its program.
    w->PrGrid->SetListIndex(30);
    const Bytes d031 = Q_Declar::RVZ_PROG[3][30]->Data;
    synth->ClearReceived();
    DropLibraryProgram(w, 22);
    EXPECT_TRUE(WaitFor([&] { return synth->Received().size() >= 2; }));
    EXPECT_EQ(synth->Received(), writtenTo(3, 22));
    // The slot takes it once the receipts of both messages are in.
    EXPECT_TRUE(WaitFor([&] { return Q_Declar::RVZ_PROG[3][22]->Data == data; }));
    EXPECT_EQ(Q_Declar::RVZ_PROG[3][30]->Data, d031);
}

// In combo mode with "Auto Audition" off, a bank row pressed only to drag it to the library goes
// there and nowhere else: the synthesizer hears nothing (no program for voice 1, no request), and
// Instrument 1's edit buffer loads nothing. A click with "Auto Audition" on auditions the row
// as the program banks' own click does: the program goes to voice 1.
TEST_F(BankManagerJackTest, InComboModeARowDraggedToTheLibraryIsNeitherSentNorLoaded)
{
    BuildParamTables();
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::CUR_MODE = EditorMode::Combo;
    Q_Declar::CUR_CHANNEL = 0;
    Q_Declar::CMB_PAR[0][2] = 3;  // voice 1 plays D123
    Q_Declar::CMB_PAR[0][1] = 122;
    Q_Declar::SoundName[0] = "BEFORE          ";
    // Auditions select through the main window's program banks, as the shell installs them.
    PRXCon programs;
    MidiInputTargets::Installed().SelectPrg = [&programs](int bank, int program) { programs.SelectPrg(bank, program); };
    const auto voiceOne = [] {
        return std::make_tuple(Q_Declar::PRG_PAR[0], Q_Declar::SoundName[0], EditBuffer::Of(0).Held(),
                               Q_Declar::CMB_PAR[0][1], Q_Declar::CMB_PAR[0][2]);
    };
    const auto before = voiceOne();
    Q_Declar::Cur_SBn = 0;
    MBANK* w = MBANK::get();
    w->CatN_MouseDown(4);
    ASSERT_FALSE(w->AutoLAA->Value);
    // The drag item the drag start makes; the platform's drag itself is left out.
    std::unique_ptr<QMimeData> dragged;
    const auto start = w->PrGrid->dragRow;
    w->PrGrid->dragRow = [&dragged, start](int row) {
        dragged.reset(start(row));
        return nullptr;
    };
    synth->ClearReceived();

    PressMoveRelease(w->PrGrid, 10, QPoint(80, 40));  // A011
    ASSERT_TRUE(dragged);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->CatN[4], &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->CatN[4], &drop);
    ASSERT_EQ(Dude_Lib_Module::LIB_SIZE[4], 1);
    EXPECT_EQ(Dude_Lib_Module::LIB_PRG[4][0]->Data, Q_Declar::RVZ_PROG[0][10]->Data);
    EXPECT_EQ(w->Cur_InBank, 10);

    // What leaves goes out in order: a message of the test's own, sent now, arrives after
    // anything the gesture sent.
    const Bytes mark = MakeBytes({0xF0, 0x7D, 0x44, 0x01, 0xF7});
    Midi_Module::Send_sysex(false, mark);
    ASSERT_TRUE(WaitFor([&] { return synth->Heard(mark); }));
    EXPECT_EQ(synth->Received(), std::vector<Bytes>{mark});
    EXPECT_TRUE(voiceOne() == before) << "Instrument 1 changed";
    EXPECT_EQ(Q_Declar::Cur_SBn, 0);

    // A click with "Auto Audition" on: voice 1 plays A011, and it is asked for.
    w->AutoLAA->SetValue(true);
    synth->ClearReceived();
    PressMoveRelease(w->PrGrid, 10, QPoint());
    EXPECT_TRUE(WaitFor([&] { return synth->Heard(FromHex("F0 01 20 01 2A 01 0A 00 F7")); }));
    EXPECT_TRUE(synth->Heard(FromHex("F0 01 20 01 2A 02 00 00 F7")));
    EXPECT_EQ(Q_Declar::CMB_PAR[0][1], 10);
    EXPECT_EQ(Q_Declar::CMB_PAR[0][2], 0);
    MidiInputTargets::Installed() = {};
}

}  // namespace
