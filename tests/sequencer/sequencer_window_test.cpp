// The Sequencer window: its layout, what its step rows, controls and buttons send, the template
// list, the play-position marker against a stream of clocks, and hiding on a mode change.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegion>
#include <functional>

#include "controls/group_panel.h"
#include "controls/painted_list_box.h"
#include "controls/push_buttons.h"
#include "controls/sequencer_parameter_control.h"
#include "files/file_dispatcher.h"
#include "files/sequence_template_files.h"
#include "midi/input_parser.h"
#include "sequencer/sequencer_links.h"
#include "sequencer/step_row.h"
#include "sequencer_fixture.h"
#include "support/test_env.h"
#include "support/ui/modal_answer.h"
#include "support/ui/screenshot.h"
#include "sysex/combo_module.h"
#include "sysex/dispatcher.h"
#include "sysex/edit_buffer.h"
#include "sysex/program_entry.h"
#include "sysex/sequencer_steps.h"
#include "sysex/sysex_messages.h"

namespace {

using namespace ControlTest;
using SequencerWindowTest = SequencerTest::Base;

// Every visible child's rectangle in the window's coordinates, with a name for messages.
std::vector<std::pair<std::string, QRect>> Placed(QWidget* holder, QWidget* window)
{
    std::vector<std::pair<std::string, QRect>> out;
    for (QObject* o : holder->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (!c || c->isWindow() || c->isHidden()) continue;
        const QString name = c->metaObject()->className() + QString(" ") +
                             (qobject_cast<QLabel*>(c) ? qobject_cast<QLabel*>(c)->text() : QString());
        out.push_back({name.toStdString(), QRect(c->mapTo(window, QPoint(0, 0)), c->size())});
    }
    return out;
}

TEST_F(SequencerWindowTest, LayoutKeepsTheFixedPlacesAndNothingOverlaps)
{
    EXPECT_EQ(w->size(), QSize(831, 617));
    EXPECT_FALSE(w->isVisible());  // reached by code: made hidden
    EXPECT_EQ(Q_Declar::Win_SeqF, 1);
    const struct {
        int n, x, y, width, height;
    } fixed[] = {{56, 12, 52, 97, 18},  {57, 12, 204, 97, 18}, {58, 12, 356, 97, 18},
                 {59, 12, 508, 97, 18}, {66, 704, 57, 86, 64}, {67, 585, 87, 107, 32}};
    for (const auto& f : fixed) {
        ASSERT_NE(w->ParV[f.n], nullptr);
        EXPECT_EQ(QRect(w->ParV[f.n]->mapTo(w, QPoint(0, 0)), w->ParV[f.n]->size()), QRect(f.x, f.y, f.width, f.height))
            << f.n;
        EXPECT_EQ(w->ParV[f.n]->focusPolicy(), Qt::NoFocus);
    }
    const QRect panels[] = {{6, 7, 819, 148}, {6, 159, 597, 148}, {6, 311, 597, 148}, {6, 463, 597, 148}};
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(w->Panels[r]->geometry(), panels[r]);
        EXPECT_EQ(w->Panels[r]->Caption, "Sequence " + std::to_string(r + 1));
        EXPECT_EQ(w->SeqC[r]->size(), QSize(458, 140));
        EXPECT_EQ(w->SeqC[r]->parentWidget(), w->Panels[r]);
        EXPECT_EQ(w->ButtR[r]->bCaption, "RESET");
        EXPECT_EQ(w->ButtF[r]->bCaption, "FUNCTIONS");
        EXPECT_EQ(w->ButtE[r]->bCaption, "EDIT");
    }
    // Within each panel and among the window's own children, no two things share a pixel.
    for (QWidget* holder : {static_cast<QWidget*>(w), static_cast<QWidget*>(w->Panels[0]),
                            static_cast<QWidget*>(w->Panels[1]), static_cast<QWidget*>(w->Panels[3])}) {
        const auto placed = Placed(holder, w);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_TRUE(QRect(0, 0, 831, 617).contains(placed[i].second)) << placed[i].first;
            if (holder != w) {
                EXPECT_TRUE(holder->geometry().contains(placed[i].second)) << placed[i].first;
            }
            for (std::size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(placed[i].second.intersects(placed[j].second))
                    << placed[i].first << " overlaps " << placed[j].first;
        }
    }
}

TEST_F(SequencerWindowTest, RowsAndControlsShowTheCurrentVoice)
{
    RUV_Prog_Module::Disp_Sequence();
    for (int s : {0, 15, 16, 37, 63}) EXPECT_EQ(w->SeqC[s / 16]->Shown(s % 16), (s * 7) % 101) << s;
    EXPECT_EQ(w->ParV[56]->mValue, 3);
    EXPECT_EQ(w->ParV[66]->mValue, 120);
    EXPECT_EQ(w->ParV[67]->mValue, 6);
    EXPECT_EQ(w->ParV[67]->ValueLabel, "16n");

    // A change made anywhere shows at once, and a voice change shows that voice.
    RUV_Seq_Module::SEQ_Parameter(20, 101);
    EXPECT_EQ(w->SeqC[1]->Shown(4), 101);
    RUV_Prog_Module::PRG_Parameter(66, 200);
    EXPECT_EQ(w->ParV[66]->mValue, 200);
    Q_Declar::CUR_CHANNEL = 1;
    Q_Declar::SEQ_PAR[1][0] = 77;
    RUV_Prog_Module::Disp_Sequence();
    EXPECT_EQ(w->SeqC[0]->Shown(0), 77);
    EXPECT_TRUE(sent.messages.size() == 2u);  // the two changes above, nothing for the redraws
}

TEST_F(SequencerWindowTest, EveryVoiceChangeRedrawsTheSequencerAndEditWindows)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::CUR_MODE = 1;
    for (int v = 0; v < 4; ++v) {
        for (int s = 0; s < 64; ++s) Q_Declar::SEQ_PAR[v][s] = (s * 7 + v * 13) % 101;
        Q_Declar::PRG_PAR[v][66] = 100 + 10 * v;
    }
    Q_Declar::SEQ_PAR[2][5] = 101;  // voice 3's first sequence wraps after step 6
    RUV_Prog_Module::Disp_Sequence();
    SeqEdit* e = SeqEdit::get();
    e->ShowOn(1);

    const struct {
        const char* trigger;
        std::function<void()> change;
        int voice;
        const char* voiceSelect;  // what the change itself sends
    } cases[] = {
        {"the combo editor's row", [] { RUV_Combo_Module::Change_CHANNEL(2); }, 2, "F0 01 20 01 51 02 F7"},
        {"the synthesizer's voice select", [] { RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 51 03 F7")); }, 3,
         nullptr},
        {"the combo editor's row again", [] { RUV_Combo_Module::Change_CHANNEL(0); }, 0, "F0 01 20 01 51 00 F7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        sent.clear();
        c.change();
        ASSERT_EQ(Q_Declar::CUR_CHANNEL, c.voice);
        for (int s : {0, 5, 17, 40, 63}) EXPECT_EQ(w->SeqC[s / 16]->Shown(s % 16), Q_Declar::SEQ_PAR[c.voice][s]) << s;
        EXPECT_EQ(w->ParV[66]->mValue, 100 + 10 * c.voice);
        EXPECT_EQ(Q_Declar::ClockRes, c.voice == 2 ? 5 : 17);
        for (int s : {0, 9})
            EXPECT_EQ(e->StepButtons[s]->text(), QString("%1\n%2").arg(s + 1).arg(QString::fromStdString(
                                                     Q_Declar::KeyListSeq(Q_Declar::SEQ_PAR[c.voice][16 + s]))));

        // A press on step 1 at height 50 goes to the voice shown, and shows there.
        Press(w->SeqC[0], 5, 117 - 50);
        Release(w->SeqC[0], 5, 117 - 50);
        EXPECT_EQ(Q_Declar::SEQ_PAR[c.voice][0], 50);
        EXPECT_EQ(w->SeqC[0]->Shown(0), 50);
        std::vector<std::string> expected;
        if (c.voiceSelect) expected.push_back(c.voiceSelect);
        expected.push_back("F0 01 20 01 51 0" + std::to_string(c.voice) + " F7");
        expected.push_back("F0 01 20 01 08 00 02 03 F7");
        EXPECT_EQ(SentHex(), expected);
    }
}

TEST_F(SequencerWindowTest, StepRowPressesAndDragsSendOneChangePerStep)
{
    RUV_Prog_Module::Disp_Sequence();
    SeqClass* row = w->SeqC[1];
    RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 51 00 F7"));  // an earlier dispatch: a press still sends
    sent.clear();
    // Slider mode: the press takes step 2 (x 56-82) and a drag changes only that step.
    Press(row, 60, 117 - 50);
    Drag(row, 200, 117 - 60);
    Drag(row, 200, 117 - 60);  // the same value again: nothing more is sent
    Release(row, 200, 117 - 60);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 08 12 02 03 F7", "F0 01 20 01 08 12 0C 03 F7"}));
    EXPECT_EQ(Q_Declar::SEQ_PAR[0][18], 60);
    EXPECT_EQ(row->Shown(2), 60);

    // Pen mode: every step the drag passes takes the height under the pointer.
    sent.clear();
    ControlTest::Click(w->DrawMode[1], 5, 5, 5, 5);
    EXPECT_EQ(Q_Declar::GrMode, 1);
    Press(row, 5, 117 - 10);
    Drag(row, 30, 117 - 20);
    Drag(row, 60, 117 - 300);  // far above the row: 100
    Release(row, 60, 117 - 300);
    EXPECT_EQ(SentHex(), (std::vector<std::string>{"F0 01 20 01 08 10 0A 00 F7", "F0 01 20 01 08 11 04 01 F7",
                                                   "F0 01 20 01 08 12 04 06 F7"}));
    ControlTest::Click(w->DrawMode[0], 5, 5, 5, 5);
    EXPECT_EQ(Q_Declar::GrMode, 0);
}

TEST_F(SequencerWindowTest, ResetButtonOfAStepCyclesThroughTheMarkersBackToItsValue)
{
    RUV_Prog_Module::Disp_Sequence();
    // -1: back to the value the step had.
    const struct {
        int row, step;
        std::vector<int> values;
    } cases[] = {{0, 3, {101, 102, -1}}, {2, 3, {101, -1}}};  // off exists only in the first sequence
    for (const auto& c : cases) {
        const int first = Q_Declar::SEQ_PAR[0][c.row * 16 + c.step];
        for (int v : c.values) {
            Click(w->SeqC[c.row], 28 * c.step + 5, 4, 28 * c.step + 5, 4);
            EXPECT_EQ(Q_Declar::SEQ_PAR[0][c.row * 16 + c.step], v < 0 ? first : v) << c.row;
        }
    }
    // Between two steps nothing is pressed.
    sent.clear();
    Click(w->SeqC[0], 27, 60, 27, 60);
    EXPECT_TRUE(sent.messages.empty());
}

TEST_F(SequencerWindowTest, ParameterControlsAndButtonsSendWhatTheyStandFor)
{
    RUV_Prog_Module::Disp_Sequence();
    w->ParV_ValueChanged(66, 140);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"F0 01 20 01 01 42 0C 08 F7"});
    EXPECT_EQ(w->ParV[66]->mValue, 140);

    sent.clear();
    Midi_Rovovez_Module::songpos = 33;
    Click(w->ButtR[2], 5, 5, 5, 5);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"F0 01 20 01 04 F7"});
    EXPECT_EQ(Midi_Rovovez_Module::songpos, 0);
    // A press released outside the button does nothing.
    sent.clear();
    Click(w->ButtR[2], 5, 5, 300, 5);
    EXPECT_TRUE(sent.messages.empty());

    Click(w->ButtF[2], 5, 5, 5, 5);
    ASSERT_NE(SeqFun::existing(), nullptr);
    EXPECT_TRUE(SeqFun::existing()->isVisible());
    EXPECT_EQ(Q_Declar::SeqFunSeq, 2);
    Click(w->ButtE[3], 5, 5, 5, 5);
    ASSERT_NE(SeqEdit::existing(), nullptr);
    EXPECT_TRUE(SeqEdit::existing()->isVisible());
    EXPECT_EQ(SeqEdit::existing()->CurrentSequence(), 3);
    EXPECT_EQ(SeqEdit::existing()->CurrentStep(), 0);
    EXPECT_TRUE(ZZZZZ::SeqEdit_Win);
}

TEST_F(SequencerWindowTest, LabelsAndMenuFieldsOpenThePickerAndMenusWhereTheyWereClicked)
{
    RUV_Prog_Module::Disp_Sequence();
    std::vector<std::string> opened;
    auto& links = SequencerLinks::Installed();
    links.StepValuePicker = [&](int step, int x, int y) {
        opened.push_back("picker " + std::to_string(step) + " " + std::to_string(x) + " " + std::to_string(y));
    };
    links.DestinationMenu = [&](int n) { opened.push_back("destination " + std::to_string(n)); };
    links.ValueMenu = [&](int n, int x, int y) {
        opened.push_back("menu " + std::to_string(n) + " " + std::to_string(x) + " " + std::to_string(y));
    };
    Click(w->SeqC[2], 28 * 5 + 3, 133, 28 * 5 + 3, 133);  // label of step 6 of sequence 3
    const QPoint label = w->SeqC[2]->mapToGlobal(QPoint(28 * 5 + 3, 133));
    Press(w->ParV[58], 10, 5);
    Release(w->ParV[58], 10, 5);
    Press(w->ParV[67], 10, 5);
    Release(w->ParV[67], 10, 5);
    const QPoint field = w->ParV[67]->mapToGlobal(QPoint(0, 0));
    links = {};
    EXPECT_FALSE(Q_Declar::GONOT);  // what they pick is sent
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "picker 37 " + std::to_string(label.x()) + " " + std::to_string(label.y()), "destination 58",
                          "menu 67 " + std::to_string(field.x()) + " " + std::to_string(field.y())}));
    EXPECT_TRUE(sent.messages.empty());

    // With nothing installed the user is told.
    Click(w->SeqC[0], 3, 133, 3, 133);
    EXPECT_EQ(StatusLine::Text(), " Step value picker: not available");
}

Bytes Template(const std::string& name, int value)
{
    Bytes r = name;
    r.resize(16, ' ');
    return r + Bytes(64, static_cast<char>(value)) + MakeBytes({1, 2, 3, 4, 100, 5});
}

TEST_F(SequencerWindowTest, TemplateListShowsTheRecordsAndTheArrowAppliesOne)
{
    Load_Module::Filter_Sequence_Templates(Template("RAMP", 10) + Template("FLAT", 40));
    ASSERT_EQ(w->LBGrid->ListCount(), 2);
    EXPECT_EQ(w->LBGrid->Cell(1, 0), "002");
    EXPECT_EQ(w->LBGrid->Cell(1, 1), "FLAT            ");
    EXPECT_EQ(w->LBGrid->Cell(1, 2), "->");

    sent.clear();
    w->LBGrid_CellClick(1, 1);  // the name: nothing
    EXPECT_TRUE(sent.messages.empty());
    w->LBGrid_CellClick(1, 2);
    EXPECT_EQ(sent.messages.size(), 70u);
    EXPECT_EQ(w->SeqC[3]->Shown(15), 40);
    EXPECT_EQ(w->ParV[66]->mValue, 100);
    EXPECT_EQ(Q_Declar::PRG_PAR[0][67], 5);

    w->AddSeqTemp(Bytes("MORE            "), Bytes(64, '\x07') + MakeBytes({0, 0, 0, 0, 30, 0}));
    ASSERT_EQ(Q_Declar::SEQ_COL->size(), 3u);
    EXPECT_EQ(w->LBGrid->Cell(2, 0), "003");
    EXPECT_EQ((*Q_Declar::SEQ_COL)[2].size(), 86u);

    // A window made after the load lists what is loaded.
    SequencerTest::DeleteWindows();
    EXPECT_EQ(SeqF::get()->LBGrid->ListCount(), 3);
}

TEST_F(SequencerWindowTest, LoadFromAndSaveGoThroughTheFileDialogs)
{
    const std::string path = TestEnv::SettingsDir() + "/list.rsq";
    TestEnv::WriteFile(path, Template("ONE", 1) + Template("TWO", 2));
    std::vector<std::string> titles;
    Files_Module::SetDialogHook([&](int, const std::string& title, const FileType&, const std::string&) {
        titles.push_back(title);
        return std::optional<std::string>(path);
    });
    Click(w->LoadFrom, 5, 5, 5, 5);
    EXPECT_EQ(w->LBGrid->ListCount(), 2);
    TestEnv::WriteFile(path, "");
    Click(w->SaveList, 5, 5, 5, 5);
    Files_Module::SetDialogHook(nullptr);
    EXPECT_EQ(titles, (std::vector<std::string>{"Load Sequence Templates", "Save Sequence Templates As"}));
    EXPECT_EQ(TestEnv::ReadFile(path), Template("ONE", 1) + Template("TWO", 2));
}

// Save with no template asks for no file and says where templates come from: the window's own
// "Load From...", which then fills the list.
TEST_F(SequencerWindowTest, SaveWithNoTemplateSaysWhereTemplatesComeFrom)
{
    std::vector<std::string> told, titles;
    const std::string path = TestEnv::SettingsDir() + "/list.rsq";
    TestEnv::WriteFile(path, Template("ONE", 1));
    Files_Module::SetDialogHook([&](int, const std::string& title, const FileType&, const std::string&) {
        titles.push_back(title);
        return std::optional<std::string>(path);
    });
    ASSERT_EQ(w->LBGrid->ListCount(), 0);
    // The box the user sees, answered from inside its own loop.
    w->show();
    ModalAnswer::Next([&](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box)) told.push_back(message->text().toStdString());
        Screenshot::Take(box, "sequencer_save_without_templates");
        ModalAnswer::Click(box, "OK");
    });
    Click(w->SaveList, 5, 5, 5, 5);
    EXPECT_EQ(ModalAnswer::Pending(), 0);
    EXPECT_TRUE(titles.empty());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("Nothing to save"), std::string::npos) << told[0];
    const std::string button = w->LoadFrom->bCaption;
    EXPECT_NE(told[0].find("\"" + button + "\" in the Sequencer window"), std::string::npos) << told[0];
    Click(w->LoadFrom, 5, 5, 5, 5);
    EXPECT_EQ(w->LBGrid->ListCount(), 1);
    Files_Module::SetDialogHook(nullptr);
}

TEST_F(SequencerWindowTest, MarkerFollowsTheClocksForEachClockDivide)
{
    w->show();
    const struct {
        int divide;              // clock-divide setting
        int reset;               // first step of sequence 1 holding reset, -1 none
        int clocks;              // clocks sent
        std::vector<int> every;  // marker place after clocks 1, 1 + stride, 1 + 2 x stride, ...
        int stride;
    } cases[] = {
        {6, -1, 6 * 18, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1}, 6},  // 16 steps, wraps
        // One clock a step; without a reset step the count restarts after step 17 (shown at 1).
        {12, -1, 64, {0, 5, 10, 15, 2, 7, 12, 1, 4, 9, 14, 1, 6}, 5},
        {12, 3, 12, {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}, 1},  // the reset step wraps it
        {2, -1, 12 * 20, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 0, 1}, 12},
    };
    for (const auto& c : cases) {
        for (int s = 0; s < 16; ++s) Q_Declar::SEQ_PAR[0][s] = s == c.reset ? 101 : 0;
        Q_Declar::PRG_PAR[0][67] = c.divide;
        RUV_Seq_Module::SetClockRes(0);
        Midi_Rovovez_Module::SysexFilter(ByteOf(0xFB));  // Continue: from the start
        std::vector<int> places;
        for (int k = 0; k < c.clocks; ++k) {
            Midi_Rovovez_Module::SysexFilter(ByteOf(0xF8));
            if (k % c.stride == 0) places.push_back(w->RunnerStep());
        }
        places.resize(std::min(places.size(), c.every.size()));
        EXPECT_EQ(places, c.every) << "divide " << c.divide;
    }
    // The marker lies 6 pixels above the first row, 12 + 28 x place from its left edge, red,
    // and the places it left are grey.
    const QImage shot = w->grab().toImage();
    const QPoint row = w->SeqC[0]->mapTo(w, QPoint(0, 0));
    const int place = w->RunnerStep();
    EXPECT_EQ(shot.pixelColor(row.x() + 12 + 28 * place + 1, row.y() - 6 + 2), QColor(0xFF, 0, 0));
    const int left = (place + 15) % 16;
    EXPECT_EQ(shot.pixelColor(row.x() + 12 + 28 * left + 1, row.y() - 6 + 2), QColor(0x80, 0x80, 0x80));
}

TEST_F(SequencerWindowTest, OpensAsItsOwnersWindowWhenItHasOne)
{
    struct Restore {
        SequencerLinks::Entries saved = SequencerLinks::Installed();
        ~Restore() { SequencerLinks::Installed() = saved; }
    } restore;
    w->Open();  // no owner installed: a window of its own
    EXPECT_EQ(w->parentWidget(), nullptr);
    w->hide();

    QWidget owner;
    SequencerLinks::Installed().Owner = [&owner] { return &owner; };
    // Made before its owner was there, it becomes the owner's as it opens.
    w->Open();
    EXPECT_EQ(w->parentWidget(), &owner);
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    // Made later, it is the owner's from the start, and still made hidden.
    delete w;
    w = SeqF::get();
    EXPECT_EQ(w->parentWidget(), &owner);
    EXPECT_TRUE(w->isWindow());
    EXPECT_FALSE(w->isVisible());
    SequencerTest::DeleteWindows();
}

TEST_F(SequencerWindowTest, ModeChangeHidesTheWindowAndNeverClosesIt)
{
    w->show();
    RUV_Combo_Module::Change_MODE(1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(SeqF::existing(), w);
    EXPECT_EQ(Q_Declar::Win_SeqF, 1);
    w->show();
    w->close();
    EXPECT_EQ(SeqF::existing(), w);
    EXPECT_FALSE(w->isVisible());
}

// Zeros in an edit buffer the editor never filled are not the synthesizer's sequences: the
// window says the program has not been received until one is, and again after a combo chosen.
TEST_F(SequencerWindowTest, AVoiceWhoseProgramWasNotReceivedShowsANoticeInPlaceOfItsSequences)
{
    Q_Declar::ROVOVEZ_TYPE = 11;
    Q_Declar::CUR_MODE = 1;
    SysexTest::HoldVoices({true, false, true, true});
    RUV_Prog_Module::Disp_Sequence();
    w->show();
    const auto noticeShown = [&] {
        bool panels = false;
        for (QWidget* panel : w->Panels) panels = panels || panel->isVisible();
        EXPECT_NE(w->NotReceived->isVisible(), panels) << "the notice stands in place of the sequences";
        return w->NotReceived->isVisible();
    };
    EXPECT_FALSE(noticeShown());

    // The synthesizer selects voice 2, whose program the editor never received.
    RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 51 01 F7"));
    ASSERT_EQ(Q_Declar::CUR_CHANNEL, 1);
    EXPECT_TRUE(noticeShown());
    EXPECT_TRUE(w->NotReceived->text().startsWith("No program received for Instrument 2"))
        << w->NotReceived->text().toStdString();
    EXPECT_TRUE(w->rect().contains(w->NotReceived->geometry()));
    Screenshot::Take(w, "sequencer_not_received");

    // Its program arrives, and then another: the sequences shown are each program's own.
    for (int seed : {3, 8}) {
        Bytes program = SysexTest::Pattern(192, seed);
        for (int s = 0; s < 64; ++s) program[static_cast<std::size_t>(128 + s)] = static_cast<char>((s * seed) % 100);
        RUV_Midi_Module::MidiExclRec(RUV_SysexMessage::EditBufferDumpMessage(RUV_Zip::PackData(program)));
        EXPECT_FALSE(noticeShown()) << seed;
        for (int s : {0, 7, 21, 63})
            EXPECT_EQ(w->SeqC[s / 16]->Shown(s % 16), (s * seed) % 100) << seed << " step " << s;
    }
    // Voice 1 held its program all along; a combo chosen gives every voice another.
    RUV_Midi_Module::MidiExclRec(FromHex("F0 01 20 01 51 00 F7"));
    EXPECT_FALSE(noticeShown());
    RUV_Midi_Module::MidiExclRec(RUV_SysexMessage::ComboDumpMessage(0, 4, RUV_Zip::PackData(Bytes(80, 2))));
    EXPECT_TRUE(noticeShown());
    // Nothing was sent back for any of it; only the received programs' names were asked for.
    for (const Bytes& m : sent.messages) EXPECT_EQ(U8(m, 4), 0x10) << Hex(m);
    // The mono model names no voice.
    Q_Declar::ROVOVEZ_TYPE = 10;
    Q_Declar::CUR_MODE = 0;
    RUV_Prog_Module::Disp_Sequence();
    EXPECT_TRUE(w->NotReceived->text().startsWith("No program received yet")) << w->NotReceived->text().toStdString();
}

}  // namespace
