// The Wave Shape window: its lists, menus and lifecycle, choosing the oscillator's wave, the
// whole-wave edits, sending, the clipboard, the user-wave bank and received dumps.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/key_piano.h"
#include "core/key_state.h"
#include "files/all_data_image.h"
#include "files/file_types.h"
#include "files/unsaved_work.h"
#include "files/wave_files.h"
#include "files/working_set.h"
#include "midi/key_notes.h"
#include "midi/ui/midi_setup_window.h"
#include "support/edit_buffer_testing.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_module.h"
#include "sysex/dispatcher.h"
#include "sysex/dump_requests.h"
#include "sysex/edit_buffer.h"
#include "sysex/parameter_entries.h"
#include "sysex/receive_chain.h"
#include "sysex/status_line.h"
#include "sysex/wave_store.h"
#include "transfer/receive_window.h"
#include "transfer/transmit_window.h"
#include "wave_window_fixture.h"

namespace {

using WaveTest::Dump;
using WaveTest::kRomWave;
using WaveTest::Shape;
using WaveTest::ShapeChange;

Bytes Samples()
{
    return RUV_Wave_Module::Get_Samples();
}

QAction* MenuItem(WavTab* w, const char* name)
{
    return w->menuBar()->findChild<QAction*>(name);
}

// The relative luminance of a colour and the contrast ratio of two, as the accessibility
// guidelines define them.
double Luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a label's letters against the ground it stands on, as the window draws them:
// the most that any pixel of the label reaches against the ground's colour.
double LetterContrast(QLabel* label)
{
    QWidget* ground = label->parentWidget();
    const QImage drawn = ground->grab(label->geometry()).toImage();
    const QColor base = ground->palette().color(QPalette::Window);
    double most = 1.0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) most = std::max(most, Contrast(drawn.pixelColor(x, y), base));
    return most;
}

class WaveEditTest : public WaveWindowTest
{
protected:
    void SetUp() override
    {
        WaveWindowTest::SetUp();
        w = Open();
    }
    void Transform(int row) { w->WaveMenu->SetListIndex(row); }
    WavTab* w = nullptr;
};

TEST_F(WaveWindowTest, OpensWithEveryWaveListedAndOnlyHidesWhenClosed)
{
    EXPECT_EQ(Q_Declar::Win_WavTab, 0);
    WavTab* w = Open();
    EXPECT_EQ(Q_Declar::Win_WavTab, 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Wave Shape Editor - OSC 3");
    EXPECT_EQ(w->centralWidget()->size(), QSize(740, 380));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());  // not resizable
    ASSERT_EQ(w->PFGrid->ListCount(), 128);
    const std::pair<int, const char*> names[] = {{0, "ROM-01"}, {95, "ROM-96"}, {96, "RAM-01"}, {127, "RAM-32"}};
    for (auto [row, name] : names) EXPECT_EQ(w->PFGrid->Cell(row, 1), name);
    for (int n = 0; n < 128; ++n) {
        ASSERT_EQ(w->PFGrid->CellTag(n, 1), n);
        ASSERT_EQ(w->PFGrid->RowPicture(n), Q_Declar::WSPIC[n]) << n;
    }
    EXPECT_EQ(w->ModeMenu->actions().size(), 2);
    EXPECT_FALSE(Q_Declar::GONOT);

    // Closing by the close box, by "Close" or by the corner square only hides it.
    w->close();
    EXPECT_FALSE(w->isVisible());
    MenuItem(w, "FileClose")->trigger();
    w->Canvas1_MouseDown();
    EXPECT_EQ(WavTab::existing(), w);
    EXPECT_EQ(Q_Declar::Win_WavTab, 1);
    EXPECT_EQ(Open(14), w);
    EXPECT_EQ(w->PFGrid->ListCount(), 128);
    EXPECT_EQ(w->ModeMenu->actions().size(), 2);
    EXPECT_EQ(w->windowTitle(), "Wave Shape Editor - OSC 4");

    // At quit the application deletes its windows: the window is gone for good.
    delete w;
    EXPECT_EQ(Q_Declar::Win_WavTab, 0);
    EXPECT_EQ(WavTab::existing(), nullptr);
}

TEST_F(WaveWindowTest, MenuItemsHaveTheirShortcutsAndRunTheirCommands)
{
    WavTab* w = Open();
    const std::pair<const char*, QKeySequence> shortcuts[] = {
        {"FileLoadWaveShapeBank", QKeySequence(Qt::CTRL | Qt::Key_L)},
        {"FileSaveWaveShapeBank", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"FileLoadPresetWaveShapeBank", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P)},
        {"FileClose", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"EditCopyWaveShape", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {"EditPasteWaveShape", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {"EditInitialWaveShape", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {"MidiReceiveUserWaveShapeBank", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"MidiTransmitUserWaveShapeBank", QKeySequence(Qt::CTRL | Qt::Key_T)},
        {"MidiReceiveCurrentWaveShape", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {"MidiTransmitCurrentWaveShape", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"MidiMidiSetup", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"TemplateSaveWaveShapeTemplateFile", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_S)},
        {"TemplateLoadWaveShapeTemplateFile", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_L)},
        {"TemplateClearTemplates", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_I)},
    };
    for (const auto& [name, keys] : shortcuts) {
        QAction* item = MenuItem(w, name);
        ASSERT_TRUE(item) << name;
        EXPECT_EQ(item->shortcut(), keys) << name;
    }
    QStringList menus;
    for (QAction* menu : w->menuBar()->actions()) menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "Midi", "Template"}));

    // Requests and transfers.
    MenuItem(w, "MidiReceiveCurrentWaveShape")->trigger();
    EXPECT_EQ(SentHex(), std::vector<std::string>{"F0 01 20 01 0B 64 F7"});
    MenuItem(w, "MidiReceiveUserWaveShapeBank")->trigger();
    EXPECT_EQ(Q_Declar::Receive_TYPE, 6);
    ASSERT_TRUE(M_REC::existing());
    EXPECT_TRUE(M_REC::existing()->isVisible());
    delete M_REC::existing();
    Q_Declar::Receive_TYPE = 0;
    MenuItem(w, "MidiTransmitUserWaveShapeBank")->trigger();
    EXPECT_EQ(Q_Declar::Receive_TYPE, 6);
    ASSERT_TRUE(Q_Declar::Q_BANK_Q);
    ASSERT_EQ(Q_Declar::Q_BANK_Q->size(), 32u);
    EXPECT_EQ((*Q_Declar::Q_BANK_Q)[31], Dump(127, Shape(127)));
    ASSERT_TRUE(M_TRN::existing());
    delete M_TRN::existing();
    EXPECT_EQ(sent.messages.size(), 1u);  // neither bank command sends by itself
    // A user wave without its shape: the bank is refused as the bank file is, and nothing opens.
    Q_Declar::Receive_TYPE = 0;
    Q_Declar::RVZ_WAV[120].clear();
    MenuItem(w, "MidiTransmitUserWaveShapeBank")->trigger();
    EXPECT_EQ(told, std::vector<std::string>{"Wave Bank not complete!"});
    EXPECT_EQ(M_TRN::existing(), nullptr);
    EXPECT_EQ(Q_Declar::Receive_TYPE, 0);
    Q_Declar::RVZ_WAV[120] = WaveTest::Shape(120);
    told.clear();
    MenuItem(w, "MidiMidiSetup")->trigger();
    EXPECT_TRUE(MIDI_IO::existing());

    // Files: the user-wave bank and the templates go through the file dialogs.
    MenuItem(w, "FileLoadWaveShapeBank")->trigger();
    MenuItem(w, "FileSaveWaveShapeBank")->trigger();
    MenuItem(w, "TemplateLoadWaveShapeTemplateFile")->trigger();
    EXPECT_EQ(dialogModes, (std::vector<int>{1, 2, 1}));
    MenuItem(w, "TemplateSaveWaveShapeTemplateFile")->trigger();
    EXPECT_EQ(told, std::vector<std::string>{"Nothing to save!"});
}

TEST_F(WaveWindowTest, ChoosingAWaveSetsTheOscillatorAndShowsTheWave)
{
    WavTab* w = Open();
    // A real click on the row ROM-05.
    w->PFGrid->scrollToTop();
    const QRect cell = w->PFGrid->visualRect(w->PFGrid->model()->index(4, 1));
    ControlTest::Click(w->PFGrid->viewport(), cell.center().x(), cell.center().y(), cell.center().x(),
                       cell.center().y());
    EXPECT_EQ(Q_Declar::PRG_PAR[0][10], 4);
    EXPECT_EQ(SentHex(), std::vector<std::string>{ShapeChange(10, 4)});
    EXPECT_EQ(w->UserW->text(), "---");
    EXPECT_EQ(Samples(), Shape(4));

    sent.clear();
    w->PFGrid_CellClick(96, 1);
    EXPECT_EQ(SentHex(), std::vector<std::string>{ShapeChange(10, 96)});
    EXPECT_EQ(w->UserW->text(), "RAM-01");
    EXPECT_EQ(Samples(), Shape(96));
    EXPECT_EQ(w->PFGrid->ListIndex(), 96);

    // Under the echo guard a click only moves the selection.
    sent.clear();
    Q_Declar::GONOT = true;
    w->PFGrid_CellClick(120, 1);
    Q_Declar::GONOT = false;
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::PRG_PAR[0][10], 96);
    EXPECT_EQ(Samples(), Shape(96));
}

TEST_F(WaveWindowTest, TheWaveListFlipsBetweenRomAndUserWaves)
{
    WavTab* w = Open();
    w->PFGrid->scrollToTop();
    auto top = [w] { return w->PFGrid->verticalScrollBar()->value(); };
    w->PFGrid_HeaderPressed(1);
    EXPECT_EQ(top(), 96);
    EXPECT_EQ(w->PFGrid->rowAt(0), 96);
    w->PFGrid_HeaderPressed(0);
    EXPECT_EQ(top(), 0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w->UserW, &press);  // the label is disabled, yet takes you to RAM-01
    EXPECT_EQ(top(), 96);
}

TEST_F(WaveWindowTest, TheOscillatorButtonSwitchesWaveAndSendGoesToThatOscillatorsWave)
{
    WavTab* w = Open();
    w->PFGrid_CellClick(100, 1);  // oscillator 3 plays RAM-05; the list shows it
    sent.clear();
    w->OscB_Action();
    EXPECT_EQ(Q_Declar::Cur_OSC, 14);
    EXPECT_EQ(w->OscB->text(), "OSC 4");
    EXPECT_EQ(w->windowTitle(), "Wave Shape Editor - OSC 4");
    EXPECT_EQ(Samples(), Shape(110));
    // The list's selection and the user-wave label stay as they were, on activation too.
    EXPECT_EQ(w->PFGrid->ListIndex(), 100);
    EXPECT_EQ(w->UserW->text(), "RAM-05");
    w->Event_Activate();
    EXPECT_EQ(w->PFGrid->ListIndex(), 100);
    EXPECT_EQ(w->UserW->text(), "RAM-05");
    EXPECT_TRUE(sent.messages.empty());

    w->WaveC->BigWave();
    w->ToolC_Action(6);  // Send
    EXPECT_EQ(SentHex(), (std::vector<std::string>{Hex(Dump(110, Shape(110))), ShapeChange(14, 110)}));
    EXPECT_EQ(Q_Declar::PRG_PAR[0][14], 110);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][10], 100);

    // Even when the list's selection was moved away under the echo guard.
    sent.clear();
    Q_Declar::GONOT = true;
    w->PFGrid_CellClick(3, 1);
    Q_Declar::GONOT = false;
    w->STUC_Action();
    EXPECT_EQ(SentHex(), (std::vector<std::string>{Hex(Dump(110, Shape(110))), ShapeChange(14, 110)}));
    w->OscB_Action();
    EXPECT_EQ(w->OscB->text(), "OSC 3");
    EXPECT_EQ(Samples(), Shape(100));
}

TEST_F(WaveEditTest, ActivationKeepsUnsentDrawingOfTheWaveTheOscillatorPlays)
{
    Stroke({{WaveTest::XOf(0), 0}, {WaveTest::XOf(127), 0}});
    const Bytes drawn = Samples();
    ASSERT_NE(drawn, Shape(100));
    w->Event_Activate();
    EXPECT_EQ(Samples(), drawn);
    EXPECT_TRUE(w->HasUnsentDrawing());
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], Shape(100));

    // Another wave chosen meanwhile (in the program edit window): the drawing stays with the wave
    // it was drawn on, and Send stores it there, leaving the oscillator on the wave it now plays.
    Q_Declar::PRG_PAR[0][10] = 101;
    w->Event_Activate();
    EXPECT_EQ(Samples(), drawn);
    EXPECT_TRUE(w->HasUnsentDrawing());
    EXPECT_TRUE(sent.messages.empty());
    w->ToolC_Action(6);  // Send
    EXPECT_EQ(SentHex(), std::vector<std::string>{Hex(Dump(100, drawn))});
    EXPECT_EQ(Q_Declar::PRG_PAR[0][10], 101);
    EXPECT_EQ(Q_Declar::RVZ_WAV[101], Shape(101));

    // With nothing unsent, activation shows the wave the oscillator plays.
    Q_Declar::PRG_PAR[0][10] = 101;
    w->Event_Activate();
    EXPECT_EQ(Samples(), Shape(101));
}

// The oscillator's wave moved from elsewhere (the synthesizer's panel in program mode, another
// voice made current in combo mode): the canvas follows when it holds nothing unsent; unsent
// drawing keeps its wave, which the label names, and Send stores and sends that wave only: it
// neither stores the drawing into the wave the oscillator plays now nor moves any voice's
// oscillator back to the drawing's wave.
TEST_F(WaveEditTest, TheOscillatorsWaveMovedElsewhereNeverReceivesDrawingMadeForAnother)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    EditBufferTesting::Hold(1);  // the second voice's program
    const auto fromSynthesizer = [](int wave) {
        Q_Declar::EchoGuard guard;  // as incoming parameter changes are applied
        RUV_Prog_Module::PRG_Parameter(10, wave);
    };
    struct Move {
        const char* what;
        int mode;  // 0 program, 1 combo
        std::function<void()> move;
        int wave;  // what the oscillator plays afterwards
    };
    const std::vector<Move> moves = {
        {"the synthesizer's shape change", 0, [&] { fromSynthesizer(101); }, 101},
        {"another voice made current", 1, [] { RUV_Combo_Module::SetCurrentVoice(1); }, 120},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        Q_Declar::CUR_MODE = m.mode;
        Q_Declar::CUR_CHANNEL = 0;
        Q_Declar::PRG_PAR[0][10] = 100;
        Q_Declar::PRG_PAR[1][10] = 120;
        w->Update_Me();
        // Nothing unsent: the canvas shows the new wave at once.
        m.move();
        EXPECT_EQ(Samples(), Shape(m.wave));
        const QString moved = m.wave == 101 ? "RAM-06" : "RAM-25";
        EXPECT_EQ(w->UserW->text(), moved);

        // Drawing on RAM-05, then the move: the drawing stays and goes to RAM-05.
        Q_Declar::CUR_CHANNEL = 0;
        Q_Declar::PRG_PAR[0][10] = 100;
        w->Update_Me();
        Stroke({{WaveTest::XOf(0), 0}, {WaveTest::XOf(127), 0}});
        const Bytes drawn = Samples();
        sent.clear();
        m.move();
        EXPECT_EQ(Samples(), drawn);
        EXPECT_TRUE(w->HasUnsentDrawing());
        EXPECT_EQ(w->UserW->text(), "RAM-05 (not sent)");
        const int voice = Q_Declar::CUR_CHANNEL;
        const std::array<int, 2> oscillators = {Q_Declar::PRG_PAR[0][10], Q_Declar::PRG_PAR[1][10]};
        sent.clear();
        w->ToolC_Action(6);  // Send
        EXPECT_EQ(SentHex(), std::vector<std::string>{Hex(Dump(100, drawn))});
        EXPECT_EQ(Q_Declar::RVZ_WAV[100], drawn);
        EXPECT_EQ(Q_Declar::RVZ_WAV[m.wave], Shape(m.wave));
        EXPECT_EQ(Q_Declar::CUR_CHANNEL, voice);
        EXPECT_EQ((std::array<int, 2>{Q_Declar::PRG_PAR[0][10], Q_Declar::PRG_PAR[1][10]}), oscillators);
        // The drawing delivered, the window is back on the wave the oscillator plays: a second
        // Send sends that wave as stored, not the drawing under its name.
        EXPECT_FALSE(w->HasUnsentDrawing());
        EXPECT_EQ(Samples(), Shape(m.wave));
        EXPECT_EQ(w->UserW->text(), moved);
        sent.clear();
        w->ToolC_Action(6);
        ASSERT_FALSE(sent.messages.empty());
        EXPECT_EQ(Hex(sent.messages[0]), Hex(Dump(m.wave, Shape(m.wave))));
        EXPECT_EQ(Q_Declar::RVZ_WAV[100], drawn);
        Q_Declar::RVZ_WAV[100] = Shape(100);
        Q_Declar::CUR_MODE = 0;
    }
}

// The label names the wave Send writes: while the canvas holds unsent drawing, the wave that
// drawing belongs to, whatever the oscillator plays meanwhile; else the wave last chosen. The
// caption "Wave:" names the wave the canvas shows.
TEST_F(WaveEditTest, TheWaveLabelNamesTheWaveOfUnsentDrawing)
{
    Bytes flat;
    for (int k = 0; k < 128; ++k) flat += FromHex("00 00");
    const auto draw = [this] { Stroke({{WaveTest::XOf(0), 0}, {WaveTest::XOf(127), 0}}); };
    const struct Step {
        const char* what;
        std::function<void()> act;
        const char* label;
        int wave;  // the wave the canvas shows
    } steps[] = {
        {"RAM-05 chosen", [this] { w->PFGrid_CellClick(100, 1); }, "RAM-05", 100},
        {"drawn", draw, "RAM-05 (not sent)", 100},
        {"the synthesizer moves the oscillator to RAM-06",
         [] {
             Q_Declar::EchoGuard guard;
             RUV_Prog_Module::PRG_Parameter(10, 101);
         },
         "RAM-05 (not sent)", 100},
        {"the window activated", [this] { w->Event_Activate(); }, "RAM-05 (not sent)", 100},
        {"sent", [this] { w->ToolC_Action(6); }, "RAM-06", 101},
        {"drawn on RAM-06", draw, "RAM-06 (not sent)", 101},
        {"a dump of RAM-06 shown instead",
         [&] {
             RUV_Midi_Module::MidiExclRec(Dump(101, flat));
             ASSERT_TRUE(answer);
             answer(1);
         },
         "RAM-06", 101},
        {"drawn, then the oscillator toggled: the drawing stays with RAM-06",
         [&] {
             draw();
             w->OscB_Action();
         },
         "RAM-06 (not sent)", 110},
        {"a ROM wave chosen and drawn",
         [&] {
             w->PFGrid_CellClick(5, 1);
             draw();
         },
         "---", 5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(w->UserW->text(), step.label);
        EXPECT_EQ(Samples() == Q_Declar::RVZ_WAV[step.wave], !w->HasUnsentDrawing());
        // Beside "Wave:", the wave the canvas shows, whole.
        EXPECT_EQ(w->WaveNo->text().toStdString(), w->PFGrid->Cell(step.wave, 1));
        EXPECT_LE(w->WaveNo->fontMetrics().horizontalAdvance(w->WaveNo->text()), w->WaveNo->contentsRect().width());
        // The whole name shows, and reads at a glance: its letters as drawn stand out from the
        // panel by a contrast of 4.5:1 at least.
        EXPECT_LE(w->UserW->fontMetrics().horizontalAdvance(w->UserW->text()), w->UserW->contentsRect().width());
        EXPECT_GE(LetterContrast(w->UserW), 4.5);
        if (&step == &steps[3]) Screenshot::Take(w, "wave_label_unsent");
    }
}

// Unsent drawing of a user wave is unsaved work at quit: named in the question, stored into its
// wave (which the working set writes) by "Save and Quit" without anything sent, and still "not
// sent" there (label and quit question) until a Send; let go by "Quit Without Saving". The store
// holds it, so a hidden window makes no difference.
TEST_F(WaveEditTest, UnsentDrawingIsNamedAtQuitAndStoredOrLetGo)
{
    using Captions = std::vector<std::string>;
    const struct {
        const char* what;
        bool (*settle)();
        bool stored;
    } cases[] = {
        {"Save and Quit", [] { return UnsavedWork::SaveAll(); }, true},
        {"Quit Without Saving",
         [] {
             UnsavedWork::DiscardAll();
             return true;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q_Declar::RVZ_WAV[100] = Shape(100);
        Q_Declar::PRG_PAR[0][10] = 100;
        w->Update_Me();
        EXPECT_EQ(UnsavedWork::Pending(), Captions{});
        Stroke({{WaveTest::XOf(0), 0}, {WaveTest::XOf(127), 180}});
        const Bytes drawn = Samples();
        ASSERT_NE(drawn, Shape(100));
        EXPECT_EQ(UnsavedWork::Pending(), Captions{"unsent drawing of RAM-05"});
        // The oscillator moved on the synthesizer meanwhile: still RAM-05's drawing.
        {
            Q_Declar::EchoGuard guard;
            RUV_Prog_Module::PRG_Parameter(10, 101);
        }
        EXPECT_EQ(UnsavedWork::Pending(), Captions{"unsent drawing of RAM-05"});
        const QImage oldPicture = Q_Declar::WSPIC[100];
        sent.clear();

        EXPECT_TRUE(c.settle());
        EXPECT_EQ(UnsavedWork::Pending(), c.stored ? Captions{"unsent drawing of RAM-05"} : Captions{});
        EXPECT_FALSE(w->HasUnsentDrawing());
        EXPECT_TRUE(sent.messages.empty());
        const Bytes kept = c.stored ? drawn : Shape(100);
        EXPECT_EQ(Q_Declar::RVZ_WAV[100], kept);
        EXPECT_EQ(Q_Declar::RVZ_WAV[101], Shape(101));
        EXPECT_EQ(Save_Module::Rovovez_Set_Image().substr(AllDataLayout::kWaveOffset + 4 * 256, 256), kept);
        EXPECT_EQ(Q_Declar::WSPIC[100] == oldPicture, !c.stored);
        EXPECT_EQ(w->PFGrid->RowPicture(100), Q_Declar::WSPIC[100]);
        // The window is back on the wave the oscillator plays.
        EXPECT_EQ(Samples(), Shape(101));
        EXPECT_EQ(w->UserW->text(), "RAM-06");
        if (!c.stored) continue;
        // Chosen again, the stored drawing is named not sent until a Send takes it to the synthesizer.
        w->PFGrid_CellClick(100, 1);
        EXPECT_EQ(w->UserW->text(), "RAM-05 (not sent)");
        EXPECT_EQ(w->WaveNo->text(), "RAM-05");
        EXPECT_EQ(Samples(), drawn);
        sent.clear();  // the shape parameter the click sent
        w->Send_Update();
        EXPECT_EQ(sent.messages.front(), Dump(100, drawn));
        // The mark goes once the dump has left.
        EXPECT_TRUE(WaitUntil([&] { return w->UserW->text() == "RAM-05"; }));
        EXPECT_EQ(UnsavedWork::Pending(), Captions{});
    }

    // Drawing on a ROM wave can be kept nowhere: nothing to ask about or to save.
    w->PFGrid_CellClick(5, 1);
    Stroke({{WaveTest::XOf(0), 0}, {WaveTest::XOf(127), 180}});
    EXPECT_EQ(UnsavedWork::Pending(), Captions{});
    EXPECT_TRUE(UnsavedWork::SaveAll());
    EXPECT_EQ(Q_Declar::RVZ_WAV[5], Shape(5));

    // The window hidden, its drawing is asked about as before.
    w->PFGrid_CellClick(100, 1);
    Stroke({{WaveTest::XOf(0), 0}, {WaveTest::XOf(127), 180}});
    w->close();
    ASSERT_FALSE(w->isVisible());
    EXPECT_EQ(UnsavedWork::Pending(), Captions{"unsent drawing of RAM-05"});
    EXPECT_TRUE(UnsavedWork::SaveAll());
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], Samples());
}

TEST_F(WaveEditTest, WholeWaveTransforms)
{
    const Bytes wave = FromHex("00 80 00 00 FF 7F") + Shape(1).substr(6);  // -32768, 0, 32767, ...
    Q_Declar::RVZ_WAV[100] = wave;
    w->Update_Me();
    Transform(1);  // INVERT
    EXPECT_EQ(Hex(Samples().substr(0, 6)), "FF 7F FF FF 00 80");
    Transform(1);  // choosing the selected row again does nothing
    EXPECT_EQ(Hex(Samples().substr(0, 6)), "FF 7F FF FF 00 80");
    emit w->WaveMenu->horizontalHeader()->sectionPressed(0);  // the heading "Presets" does nothing
    emit w->WaveMenu->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(w->WaveMenu->ListIndex(), 1);
    Transform(2);  // REVERSE
    EXPECT_EQ(Hex(Samples().substr(250, 6)), "00 80 FF FF FF 7F");
    Transform(1);
    Transform(2);
    EXPECT_EQ(Samples(), wave);  // each applied twice: back where it started
    EXPECT_TRUE(w->HasUnsentDrawing());
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], wave);
    EXPECT_TRUE(sent.messages.empty());

    Transform(0);  // RESET: every sample -1, not the zero line
    EXPECT_EQ(Samples(), Bytes(256, '\xFF'));
    w->Send_Update();
    EXPECT_EQ(SentHex(), (std::vector<std::string>{Hex(Dump(100, Bytes(256, '\xFF'))), ShapeChange(10, 100)}));
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], Bytes(256, '\xFF'));
    EXPECT_FALSE(w->HasUnsentDrawing());

    // "New" and "Initial Wave Shape" with RESET already chosen still reset, and with auto-send
    // the wave is sent once.
    w->SWvCheck->setChecked(true);
    const std::string dump = Hex(Dump(100, Bytes(256, '\xFF')));
    for (const auto& initial : std::vector<std::function<void()>>{
             [this] { w->ToolC_Action(0); }, [this] { MenuItem(w, "EditInitialWaveShape")->trigger(); }}) {
        w->SWvCheck->setChecked(false);
        Stroke({{WaveTest::XOf(3), 0}, {WaveTest::XOf(9), 0}});
        w->SWvCheck->setChecked(true);
        sent.clear();
        initial();
        EXPECT_EQ(Samples(), Bytes(256, '\xFF'));
        EXPECT_EQ(SentHex(), (std::vector<std::string>{dump, ShapeChange(10, 100)}));
        EXPECT_FALSE(w->HasUnsentDrawing());
    }
}

TEST_F(WaveEditTest, SendingStoresTheWaveAndRenewsItsThumbnail)
{
    Stroke({{WaveTest::XOf(0), 180}, {WaveTest::XOf(127), 0}});
    const Bytes drawn = Samples();
    const QImage oldPicture = Q_Declar::WSPIC[100];
    MenuItem(w, "MidiTransmitCurrentWaveShape")->trigger();
    EXPECT_EQ(SentHex(), (std::vector<std::string>{Hex(Dump(100, drawn)), ShapeChange(10, 100)}));
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], drawn);
    EXPECT_NE(Q_Declar::WSPIC[100], oldPicture);
    RUV_Wave_Module::WaveShapePic(drawn);
    EXPECT_EQ(Q_Declar::WSPIC[100], Q_Declar::WSTEMP);
    EXPECT_EQ(w->PFGrid->RowPicture(100), Q_Declar::WSPIC[100]);
    EXPECT_EQ(Samples(), drawn);

    // A ROM wave is never stored or sent, by any trigger.
    sent.clear();
    w->PFGrid_CellClick(5, 1);
    sent.clear();
    Stroke({{WaveTest::XOf(0), 0}, {WaveTest::XOf(5), 0}});
    w->ToolC_Action(6);
    EXPECT_EQ(Refusal(), kRomWave);
    w->STUC_Action();
    EXPECT_EQ(Refusal(), kRomWave);
    EXPECT_TRUE(sent.messages.empty());
    EXPECT_EQ(Q_Declar::RVZ_WAV[5], Shape(5));
    // Asking for the current wave works for a ROM wave as well.
    w->ToolC_Action(5);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"F0 01 20 01 0B 05 F7"});
}

TEST_F(WaveEditTest, CopyAndPaste)
{
    w->mnupaste_click();  // before any copy: nothing
    EXPECT_FALSE(Q_Declar::COPY_WAVE);
    EXPECT_EQ(Samples(), Shape(100));
    EXPECT_FALSE(w->HasUnsentDrawing());

    Stroke({{WaveTest::XOf(20), 30}, {WaveTest::XOf(90), 150}});
    const Bytes drawn = Samples();
    w->ToolC_Action(3);  // the edited wave, sent or not
    ASSERT_TRUE(Q_Declar::COPY_WAVE);
    EXPECT_TRUE(Q_Declar::COPY_WAVE->ON);
    EXPECT_EQ(Q_Declar::COPY_WAVE->Data, drawn);
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], Shape(100));

    w->PFGrid_CellClick(120, 1);
    EXPECT_EQ(Samples(), Shape(120));
    w->SWvCheck->setChecked(true);
    sent.clear();
    MenuItem(w, "EditPasteWaveShape")->trigger();
    EXPECT_EQ(Samples(), drawn);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{Hex(Dump(120, drawn)), ShapeChange(10, 120)}));
    EXPECT_EQ(Q_Declar::RVZ_WAV[120], drawn);
    EXPECT_EQ(Q_Declar::COPY_WAVE->Data, drawn);  // kept for another paste
}

TEST_F(WaveEditTest, BanksReplaceTheUserWavesButAskBeforeTheDrawingBeingEdited)
{
    Stroke({{WaveTest::XOf(0), 0}, {WaveTest::XOf(127), 180}});
    const Bytes drawn = Samples();

    // The drawing on RAM-05 is asked about; kept, it stays on the canvas and RAM-05 keeps its wave.
    MenuItem(w, "FileLoadPresetWaveShapeBank")->trigger();
    ASSERT_EQ(asked, std::vector<std::string>{"The preset wave shape bank holds RAM-05. Load it instead of your "
                                              "unsent drawing?"});
    answer(2);
    for (int k = 0; k < 32; ++k) {
        ASSERT_EQ(Q_Declar::RVZ_WAV[96 + k], k == 4 ? Shape(100) : Shape(k)) << k;
        ASSERT_EQ(w->PFGrid->RowPicture(96 + k), Q_Declar::WSPIC[k == 4 ? 100 : k]) << k;
    }
    EXPECT_EQ(Samples(), drawn);
    asked.clear();

    // A raw bank file through the Open dialog.
    QTemporaryDir dir;
    Bytes raw;
    for (int k = 0; k < 32; ++k) raw += Shape(500 + k);
    answers.push_back(TestEnv::WriteFile(dir.filePath("bank.rwb").toStdString(), raw));
    w->ToolC_Action(1);
    ASSERT_EQ(asked, std::vector<std::string>{"The file \"bank.rwb\" holds RAM-05. Load it instead of your "
                                              "unsent drawing?"});
    EXPECT_EQ(Q_Declar::RVZ_WAV[100], Shape(100));
    answer(1);  // the drawing goes, and the canvas shows the wave loaded
    EXPECT_EQ(Samples(), Shape(504));
    EXPECT_FALSE(w->HasUnsentDrawing());
    for (int k = 0; k < 32; ++k) {
        ASSERT_EQ(Q_Declar::RVZ_WAV[96 + k], Shape(500 + k)) << k;
        RUV_Wave_Module::WaveShapePic(Shape(500 + k));
        ASSERT_EQ(w->PFGrid->RowPicture(96 + k), Q_Declar::WSTEMP) << k;
    }

    // Saved through the Save dialog as 32 wave dumps.
    const std::string saved = dir.filePath("saved.rwb").toStdString();
    answers.push_back(saved);
    w->ToolC_Action(2);
    Bytes dumps;
    for (int k = 0; k < 32; ++k) dumps += Dump(96 + k, Shape(500 + k));
    EXPECT_EQ(TestEnv::ReadFile(saved), dumps);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(WaveEditTest, AReceivedDumpShowsOnTheCanvasOnlyForTheWaveShownAndNeverReplacesDrawingUnasked)
{
    Bytes flat;
    for (int k = 0; k < 128; ++k) flat += FromHex("00 00");
    enum Shows { Stored, Drawing, Received };
    const struct {
        const char* what;
        const char* steps;  // before the dump: d draws, g asks for the wave shown (Get)
        int wave, button;   // the question's answer: 0 Cancel, 1 OK, 2 NO; -1 none asked
        Shows shows;
    } cases[] = {
        {"unasked, the wave shown", "", 100, -1, Received},
        {"unasked, another wave", "", 101, -1, Stored},
        {"unasked, another wave, drawing unsent", "d", 101, -1, Drawing},
        {"unasked, the wave shown, drawing unsent, NO", "d", 100, 2, Drawing},
        {"unasked, the wave shown, drawing unsent, Cancel", "d", 100, 0, Drawing},
        {"unasked, the wave shown, drawing unsent, OK", "d", 100, 1, Received},
        {"asked for by Get, drawing unsent", "dg", 100, -1, Received},
        {"asked for by Get, then drawn", "gd", 100, 2, Drawing},
        {"asked for by Get, another wave, drawing unsent", "dg", 101, -1, Drawing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q_Declar::RVZ_WAV[100] = Shape(100);
        Q_Declar::RVZ_WAV[101] = Shape(101);
        w->Update_Me();
        for (const char* step = c.steps; *step; ++step) {
            if (*step == 'd') Stroke({{WaveTest::XOf(0), 0}, {WaveTest::XOf(127), 0}});
            if (*step == 'g') w->ToolC_Action(5);
        }
        const Bytes before = Samples();
        const QImage canvasBefore = w->WaveC->Picture();
        asked.clear();
        const QImage pictureBefore = Q_Declar::WSPIC[c.wave];
        RUV_Midi_Module::MidiExclRec(Dump(c.wave, flat));
        // Stored and listed at once, unless it would replace drawing not sent: then once the user
        // says so.
        const auto stored = [&c, &flat, &pictureBefore, this](bool expected) {
            EXPECT_EQ(Q_Declar::RVZ_WAV[c.wave] == flat, expected);
            RUV_Wave_Module::WaveShapePic(flat);
            EXPECT_EQ(Q_Declar::WSPIC[c.wave], expected ? Q_Declar::WSTEMP : pictureBefore);
            EXPECT_EQ(w->PFGrid->RowPicture(c.wave), Q_Declar::WSPIC[c.wave]);
        };
        ASSERT_EQ(asked.size(), c.button >= 0 ? 1u : 0u);
        if (c.button >= 0) {
            EXPECT_EQ(asked[0], "RAM-05 has arrived from the synthesizer. Show it instead of your unsent drawing?");
            EXPECT_EQ(Samples(), before);  // nothing changes before the answer
            stored(false);
            answer(c.button);
        }
        stored(c.button < 0 || c.button == 1);
        const Bytes shown = c.shows == Received ? flat : before;
        EXPECT_EQ(Samples(), shown);
        EXPECT_EQ(w->HasUnsentDrawing(), c.shows == Drawing);
        EXPECT_EQ(w->WaveC->Picture() == canvasBefore, c.shows != Received);
        if (c.shows == Received) {
            EXPECT_EQ(w->WaveC->Picture().pixel(200, 90), qRgb(0, 255, 255));  // the zero line
        }
        // Send stores and sends what the window shows, into the oscillator's wave.
        sent.clear();
        w->Send_Update();
        EXPECT_EQ(SentHex(), (std::vector<std::string>{Hex(Dump(100, shown)), ShapeChange(10, 100)}));
        EXPECT_EQ(Q_Declar::RVZ_WAV[100], shown);
        EXPECT_EQ(Q_Declar::RVZ_WAV[101], c.wave == 101 ? flat : Shape(101));
    }
}

// Drawing the synthesizer has not got, stored in its wave (RAM-03) or still on the canvas
// (RAM-05), is never replaced unasked: whatever brings those waves (a dump sent unasked, a
// receive, a wave bank file, the preset bank, an all-data file) names them in one question and
// replaces them only on OK; every other wave it brings is replaced at once.
TEST_F(WaveEditTest, WhateverWouldReplaceDrawingNotSentNamesItAndAsks)
{
    QTemporaryDir dir;
    const auto incoming = [](int n) { return Shape(600 + n); };
    Bytes bank, image = Save_Module::Rovovez_Set_Image();
    for (int n = 96; n <= 127; ++n) {
        bank += incoming(n);
        image.replace(AllDataLayout::kWaveOffset + (n - 96) * 256, 256, incoming(n));
    }
    const std::string bankFile = TestEnv::WriteFile(dir.filePath("bank.rwb").toStdString(), bank);
    const std::string allFile = TestEnv::WriteFile(dir.filePath("all.rvl").toStdString(), image);
    const std::string both = "RAM-03 and RAM-05";
    const struct {
        const char* what;
        std::function<void()> bring;
        std::vector<int> brought;
        std::string question;
    } cases[] = {
        {"a dump the synthesizer sent unasked",
         [] { RUV_Midi_Module::MidiExclRec(Dump(98, Shape(698))); },
         {98},
         "RAM-03 has arrived from the synthesizer. Show it instead of your unsent drawing?"},
        {"a receive of the user waves",
         [] {
             Q_Declar::Receive_ON = true;
             Q_Declar::Receive_TYPE = ReceiveType::UserWaves;
             for (int n = 96; n <= 127; ++n) {
                 ReceiveChain::Expect(DumpRequest::WaveShape, 0, n);
                 RUV_Midi_Module::MidiExclRec(Dump(n, Shape(600 + n)));
             }
         },
         {},
         both + " have arrived from the synthesizer. Show them instead of your unsent drawing?"},
        {"a wave bank file",
         [&] {
             answers.push_back(bankFile);
             w->ToolC_Action(1);
         },
         {},
         "The file \"bank.rwb\" holds " + both + ". Load them instead of your unsent drawing?"},
        {"the preset bank",
         [&] { MenuItem(w, "FileLoadPresetWaveShapeBank")->trigger(); },
         {},
         "The preset wave shape bank holds " + both + ". Load them instead of your unsent drawing?"},
        {"an all-data file",
         [&] {
             answers.push_back(allFile);
             Files_Module::F_LOAD(FileKind::AllData, "", 0, 0);
         },
         {},
         "The file \"all.rvl\" holds " + both + ". Load them instead of your unsent drawing?"},
    };
    for (const auto& c : cases) {
        for (const int button : {2, 0, 1}) {
            SCOPED_TRACE(std::string(c.what) + ", answered " + std::to_string(button));
            WaveStore::Clear();
            for (int n = 0; n < 128; ++n) Q_Declar::RVZ_WAV[n] = Shape(n);
            w->PFGrid_CellClick(98, 1);
            Transform(1);  // INVERT: RAM-03
            const Bytes onRam03 = Samples();
            w->PFGrid_CellClick(100, 1);
            Transform(2);  // REVERSE: RAM-05, on the canvas
            const Bytes onRam05 = Samples();
            Transform(-1);
            ASSERT_TRUE(WaveStore::NotSent(98));
            asked.clear();

            c.bring();
            const auto came = [&](int n) {
                if (!c.brought.empty() && n != c.brought.front()) return Shape(n);
                return c.what == std::string("the preset bank") ? Shape(n - 96) : incoming(n);
            };
            ASSERT_EQ(asked, std::vector<std::string>{c.question});
            // The others are in place already; the two drawn waves wait for the answer.
            for (int n = 96; n <= 127; ++n)
                if (n != 98 && n != 100) {
                    ASSERT_EQ(Q_Declar::RVZ_WAV[n], came(n)) << n;
                }
            EXPECT_EQ(Q_Declar::RVZ_WAV[98], onRam03);
            EXPECT_EQ(Samples(), onRam05);
            answer(button);
            const bool replaced = button == 1;
            EXPECT_EQ(Q_Declar::RVZ_WAV[98], replaced ? came(98) : onRam03);
            EXPECT_EQ(w->PFGrid->RowPicture(98),
                      RUV_Wave_Module::Thumbnail(RUV_Wave_Module::Decode(replaced ? came(98) : onRam03)));
            EXPECT_EQ(WaveStore::NotSent(98), !replaced);
            const bool ram05Came = c.brought.empty();
            EXPECT_EQ(Samples(), replaced && ram05Came ? came(100) : onRam05);
            EXPECT_EQ(w->HasUnsentDrawing(), !(replaced && ram05Came));
            EXPECT_EQ(Q_Declar::RVZ_WAV[100], replaced && ram05Came ? came(100) : Shape(100));
            const std::vector<std::string> left =
                replaced
                    ? (ram05Came ? std::vector<std::string>{} : std::vector<std::string>{"unsent drawing of RAM-05"})
                    : std::vector<std::string>{"unsent drawing of RAM-03", "unsent drawing of RAM-05"};
            EXPECT_EQ(UnsavedWork::Pending(), left);
            EXPECT_EQ(asked.size(), 1u);
            EXPECT_FALSE(Q_Declar::Receive_ON);
        }
    }
}

// Drawing kept in a file and loaded again is still drawing the synthesizer has not got: the file
// gives the editor what it had, not the synthesizer, so the mark stays; the synthesizer's own dump
// of that very drawing shows it holds it, and the mark goes.
TEST_F(WaveEditTest, TheSameDrawingLoadedFromAFileStaysMarkedNotSent)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        bool fromFile;
        bool staysMarked;
    } cases[] = {
        {"a wave bank file holding the drawing", true, true},
        {"the synthesizer's dump of the drawing", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WaveStore::Clear();
        for (int n = 0; n < 128; ++n) Q_Declar::RVZ_WAV[n] = Shape(n);
        w->PFGrid_CellClick(98, 1);
        Transform(1);  // INVERT: RAM-03
        Transform(-1);
        const Bytes drawn = Samples();
        w->PFGrid_CellClick(100, 1);  // RAM-03's drawing is stored, marked not sent
        ASSERT_TRUE(WaveStore::NotSent(98));
        asked.clear();
        if (c.fromFile) {
            Bytes bank;
            for (int n = 96; n <= 127; ++n) bank += Q_Declar::RVZ_WAV[n];
            answers.push_back(TestEnv::WriteFile(dir.filePath("kept.rwb").toStdString(), bank));
            w->ToolC_Action(1);
        } else {
            RUV_Midi_Module::MidiExclRec(Dump(98, drawn));
        }
        EXPECT_EQ(asked, std::vector<std::string>{});
        EXPECT_EQ(Q_Declar::RVZ_WAV[98], drawn);
        EXPECT_EQ(WaveStore::NotSent(98), c.staysMarked);
        EXPECT_EQ(UnsavedWork::Pending(),
                  c.staysMarked ? std::vector<std::string>{"unsent drawing of RAM-03"} : std::vector<std::string>{});
    }
}

// Drawing stored in its wave and shown again on the canvas: the wave that replaces it on OK is what
// the canvas shows (a Send then sends that), and NO keeps both.
TEST_F(WaveEditTest, DrawingStoredAndShownOnTheCanvasIsReplacedThereToo)
{
    for (const int button : {2, 1}) {
        SCOPED_TRACE(button);
        WaveStore::Clear();
        Q_Declar::RVZ_WAV[100] = Shape(100);
        w->PFGrid_CellClick(100, 1);
        Transform(-1);
        Transform(1);  // INVERT RAM-05
        const Bytes drawn = Samples();
        w->PFGrid_CellClick(101, 1);
        w->PFGrid_CellClick(100, 1);  // back: the drawing is shown, stored and marked
        ASSERT_FALSE(w->HasUnsentDrawing());
        ASSERT_TRUE(WaveStore::NotSent(100));
        asked.clear();
        MenuItem(w, "FileLoadPresetWaveShapeBank")->trigger();
        ASSERT_EQ(asked.size(), 1u);
        answer(button);
        const Bytes shown = button == 1 ? Shape(4) : drawn;
        EXPECT_EQ(Q_Declar::RVZ_WAV[100], shown);
        EXPECT_EQ(Samples(), shown);
        EXPECT_EQ(w->UserW->text(), button == 1 ? "RAM-05" : "RAM-05 (not sent)");
    }
}

// The question names the waves short enough for the editor's box, which does not grow: three or
// more in a row as a range, past three parts the first two and how many others; a long file name
// is cut.
TEST_F(WaveEditTest, TheQuestionNamesManyWavesShortEnoughForItsBox)
{
    const struct {
        std::vector<int> waves;
        std::string named;
    } cases[] = {
        {{98, 100}, "RAM-03 and RAM-05"},
        {{96, 97, 98, 99, 100, 101, 102, 103, 104}, "RAM-01 to RAM-09"},
        {{96, 97, 98, 105, 106}, "RAM-01 to RAM-03, RAM-10 and RAM-11"},
        {{96, 98, 100, 102, 104}, "RAM-01, RAM-03 and 3 other waves"},
        {{96, 97, 98, 100, 102, 103, 104, 120}, "RAM-01 to RAM-03, RAM-05 and 4 other waves"},
    };
    Q_Declar::FILEMANFileName = "/somewhere/the wave bank of a long afternoon.rwb";
    const std::string file = Load_Module::ChosenFile();
    EXPECT_EQ(file, "The file \"the wave bank of a lo...\"");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named);
        WaveStore::Clear();
        std::vector<WaveStore::Incoming> incoming;
        for (int n : c.waves) {
            WaveStore::StoreUnsent(n, Shape(800 + n));
            incoming.push_back({n, Shape(900 + n)});
        }
        asked.clear();
        WaveStore::Replace(incoming, WaveStore::Source::Loaded, file);
        EXPECT_EQ(asked,
                  std::vector<std::string>{file + " holds " + c.named + ". Load them instead of your unsent drawing?"});
        answer(2);
        for (int n : c.waves) EXPECT_EQ(Q_Declar::RVZ_WAV[n], Shape(800 + n)) << n;
    }
}

TEST_F(WaveEditTest, TypedKeysPlayTheSynthesizer)
{
    Key_Piano_Module::octave = 48;
    Key_Piano_Module::MIDIVolume = 100;
    Key_Piano_Module::notes.fill(0);
    EXPECT_TRUE(ControlTest::Key(w, Qt::Key_Z, "z"));
    EXPECT_TRUE(ControlTest::Key(w, Qt::Key_A, "a"));  // no key of the keyboard table: still taken
    EXPECT_EQ(SentHex(), std::vector<std::string>{"90 30 64"});
    Key_Piano_Module::ReleaseAllNotes();
    KeyState::ReleaseAll();
}

}  // namespace
