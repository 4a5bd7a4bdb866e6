// SeqF: the Sequencer window's panels, step rows, controls, template list and play-position marker.
#include "sequencer/sequencer_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>

#include "controls/group_panel.h"
#include "controls/painted_list_box.h"
#include "controls/push_buttons.h"
#include "controls/sequencer_parameter_control.h"
#include "controls/window_front.h"
#include "controls/window_opacity.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "files/file_dispatcher.h"
#include "files/file_types.h"
#include "midi/input_targets.h"
#include "params/sequence_template.h"
#include "sequencer/sequencer_edit_window.h"
#include "sequencer/sequencer_functions_window.h"
#include "sequencer/sequencer_links.h"
#include "sequencer/step_row.h"
#include "skin/step_picture.h"
#include "skin/window_fonts.h"
#include "sysex/edit_buffer.h"
#include "sysex/key_entry.h"
#include "sysex/parameter_entries.h"
#include "sysex/sequencer_steps.h"

namespace {

constexpr int kPanelLeft = 6;
constexpr int kPanelPitch = 152;
constexpr int kRowLeft = 114;  // in its panel: right of the destination box
constexpr int kRowTop = 7;     // leaves room for the marker above the first row
constexpr int kButtonLeft = 6, kButtonTop = 72, kButtonWidth = 80, kButtonHeight = 17, kButtonGap = 22;
constexpr int kRightArea = 612;  // templates and drawing mode, right of sequences 2-4

ButtonClass* PushButton(QWidget* parent, const std::string& caption, const QRect& r)
{
    auto* b = new ButtonClass(parent);
    b->setGeometry(r);
    b->RC = 50;
    b->GC = 100;
    b->BC = 150;
    b->setCaption(caption);
    return b;
}

QLabel* Caption(QWidget* parent, const QString& text, const QRect& r)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(WindowFonts::System(10));
    l->setStyleSheet("color: #C8D2E6; background: transparent;");
    return l;
}

}  // namespace

SeqF::SeqF()
{
    setWindowTitle("Sequencer");
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x00, 0x00, 0x2F));
    setPalette(pal);
    for (int row = 0; row < 4; ++row) BuildPanel(row);
    BuildTemplateArea();
    NotReceived = new QLabel(this);
    NotReceived->setGeometry(kPanelLeft, 7, 597, 3 * kPanelPitch + 148);
    NotReceived->setAlignment(Qt::AlignCenter);
    NotReceived->setWordWrap(true);
    NotReceived->setMargin(40);
    NotReceived->setFont(WindowFonts::System(14));
    NotReceived->setStyleSheet("color: #C8D2E6; background: #0B1A33; border: 1px solid #32506E;");
    NotReceived->hide();
    marks_ = new RunnerMarks(Panels[0]);
    marks_->move(kRowLeft + 12, kRowTop - 6);
    Q_Declar::Win_SeqF = 1;
    // Letter keys typed here play the synthesizer.
    KeyPianoEntry::PlayKeysOf(this);
    MidiInputTargets::Installed().SeqRunner = [](int step) {
        if (SeqF* w = SeqF::existing()) w->Runner(step);
    };
    display_.Attach(this);
    templates_.Attach(this);
}

void SeqF::BuildPanel(int row)
{
    auto* panel = new MoonPanelClass(this);
    panel->setGeometry(kPanelLeft, 7 + row * kPanelPitch, row == 0 ? 819 : 597, 148);
    panel->Caption = "Sequence " + std::to_string(row + 1);
    panel->CapLeft = 10;
    panel->CapTop = 20;
    Panels[row] = panel;

    auto* dest = new Parameter_SEQ(panel);
    dest->Index = 56 + row;
    dest->CntType = Parameter_SEQ::MenuBox;
    dest->ValueLabWidth = 97;
    dest->setGeometry(12 - kPanelLeft, 45, 97, 18);
    ParV[56 + row] = dest;
    Caption(panel, "Destination", {12 - kPanelLeft, 28, 97, 14});

    auto* steps = new SeqClass(row, panel);
    steps->move(kRowLeft, kRowTop);
    SeqC[row] = steps;
    connect(steps, &SeqClass::StepChange, this, &SeqF::SeqC_StepChange);
    connect(steps, &SeqClass::LabelClick, this, &SeqF::SeqC_Label_Click);

    const struct {
        std::array<ButtonClass*, 4>& slot;
        const char* caption;
        void (SeqF::*handler)(int);
    } buttons[] = {{ButtR, "RESET", &SeqF::ButtR_Click},
                   {ButtF, "FUNCTIONS", &SeqF::ButtF_Click},
                   {ButtE, "EDIT", &SeqF::ButtE_Click}};
    int top = kButtonTop;
    for (const auto& b : buttons) {
        b.slot[row] = PushButton(panel, b.caption, {kButtonLeft, top, kButtonWidth, kButtonHeight});
        connect(b.slot[row], &ButtonClass::Click, this, [this, row, h = b.handler] { (this->*h)(row); });
        top += kButtonGap;
    }

    if (row == 0) {
        auto* tempo = new Parameter_SEQ(panel);
        tempo->Index = 66;
        tempo->CntType = Parameter_SEQ::KnobType;
        tempo->ValueLabWidth = 50;
        tempo->setGeometry(704 - kPanelLeft, 57 - 7, 86, 64);
        ParV[66] = tempo;
        auto* divide = new Parameter_SEQ(panel);
        divide->Index = 67;
        divide->CntType = Parameter_SEQ::MenuBox;
        divide->ValueLabWidth = 100;
        divide->setGeometry(585 - kPanelLeft, 87 - 7, 107, 32);
        ParV[67] = divide;
        Caption(panel, "Tempo", {704 - kPanelLeft, 36, 86, 14})->setAlignment(Qt::AlignHCenter);
        Caption(panel, "Clock Divide", {585 - kPanelLeft, 66, 107, 14})->setAlignment(Qt::AlignHCenter);
    }
    for (int n : {56 + row, 66, 67}) {
        Parameter_SEQ* c = ParV[n];
        if (!c || c->parentWidget() != panel) continue;
        c->setFocusPolicy(Qt::NoFocus);
        connect(c, &Parameter_SEQ::ValueChanged, this, &SeqF::ParV_ValueChanged);
        connect(c, &Parameter_SEQ::ShowMenu, this, &SeqF::ParV_ShowMenu);
    }
}

void SeqF::BuildTemplateArea()
{
    Caption(this, "Sequence Templates", {kRightArea, 161, 210, 14});
    LBGrid = new List_BoxClass(this, 3);
    LBGrid->setGeometry(kRightArea, 177, 210, 364);
    LBGrid->setToolTip("Click -> to apply");
    LBGrid->horizontalHeader()->setVisible(false);
    LBGrid->setColumnWidth(0, 38);
    LBGrid->setColumnWidth(2, 26);
    LBGrid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    LBGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LBGrid->setFocusPolicy(Qt::NoFocus);
    connect(LBGrid, &QTableWidget::cellClicked, this, &SeqF::LBGrid_CellClick);

    LoadFrom = PushButton(this, "Load From...", {kRightArea, 548, 102, 17});
    SaveList = PushButton(this, "Save", {kRightArea + 108, 548, 102, 17});
    connect(LoadFrom, &ButtonClass::Click, this, &SeqF::LoadFrom_Click);
    connect(SaveList, &ButtonClass::Click, this, &SeqF::SaveList_Click);

    Caption(this, "Drawing", {kRightArea, 572, 210, 14});
    DrawMode[0] = PushButton(this, "SLIDERS", {kRightArea, 588, 102, 17});
    DrawMode[1] = PushButton(this, "PEN", {kRightArea + 108, 588, 102, 17});
    for (int m = 0; m < 2; ++m) connect(DrawMode[m], &ButtonClass::Click, this, [this, m] { DrawMode_Click(m); });
    ShowDrawMode();
}

SeqF* SeqF::get()
{
    if (!InstanceSlot<SeqF>()) {
        InstanceSlot<SeqF>() = new SeqF;
        InstanceSlot<SeqF>()->AdoptOwner();
    }
    return InstanceSlot<SeqF>();
}

void SeqF::Open()
{
    AdoptOwner();
    WindowFront::Show(this);
}

void SeqF::AdoptOwner()
{
    QWidget* owner = SequencerLinks::Owner();
    if (!owner || owner == this || parentWidget() == owner) return;
    // A window of its owner's: it stays in front of it and goes with it.
    setParent(owner, windowFlags() | Qt::Window);
}

SeqF* SeqF::existing()
{
    return InstanceSlot<SeqF>();
}

void SeqF::showEvent(QShowEvent* event)
{
    Q_Declar::Win_SeqF = 1;
    WindowOpacity::ApplySaved(this, 7);
    QWidget::showEvent(event);
}

void SeqF::ShowControl(int n, int value)
{
    if (n < 0 || n >= static_cast<int>(ParV.size()) || !ParV[n]) return;
    ParV[n]->Open();
    Q_Declar::EchoGuard guard;
    ParV[n]->SetValue(value);
}

void SeqF::ShowStep(int step)
{
    Set_SeqSlider(step);
}

void SeqF::ShowAll()
{
    const int v = Q_Declar::CUR_CHANNEL;
    for (SeqClass* row : SeqC) row->SetAllSliders();
    for (int n : {56, 57, 58, 59, 66, 67}) ShowControl(n, Q_Declar::PRG_PAR[v][n]);
    ShowHeld();
}

void SeqF::ShowHeld()
{
    const EditBuffer& buffer = EditBuffer::Current();
    const bool held = buffer.Held();
    // Zeros of an edit buffer never filled are not the synthesizer's sequences: none are shown.
    for (MoonPanelClass* panel : Panels) panel->setVisible(held);
    NotReceived->setVisible(!held);
    if (held) return;
    NotReceived->setText(QString::fromStdString(buffer.NotReceived()) +
                         ": its sequences are not known.\n\nPress Receive in " +
                         (Q_Declar::CUR_MODE == EditorMode::Combo ? "its" : "the") +
                         " Program Edit window to ask the synthesizer for it, or load or initialize a program there.");
}

void SeqF::HideSequencer()
{
    hide();
}

void SeqF::Set_SeqSlider(int step)
{
    if (step < 0 || step > 63) return;
    SeqC[step / 16]->SetSlider(step % 16);
}

void SeqF::Runner(int step)
{
    marks_->MoveTo(step);
}

int SeqF::RunnerStep() const
{
    return marks_->Current();
}

void SeqF::AddSeqTemp(const Bytes& name, const Bytes& data)
{
    if (!Q_Declar::SEQ_COL) Q_Declar::SEQ_COL = std::make_shared<std::vector<Bytes>>();
    Q_Declar::SEQ_COL->push_back(name + data);
    AddTemplateRow(name);
}

void SeqF::AddTemplateRow(const Bytes& name)
{
    const int row = LBGrid->ListCount();
    LBGrid->AddRow(QString("%1").arg(row + 1, 3, 10, QChar('0')).toStdString());
    LBGrid->SetCell(row, 1, name);
    LBGrid->SetCell(row, 2, "->");
}

void SeqF::ShowSeqTemplates()
{
    LBGrid->DeleteAllRows();
    if (Q_Declar::SEQ_COL)
        for (const Bytes& record : *Q_Declar::SEQ_COL) AddTemplateRow(SeqTemplateRecord::Name(record));
}

void SeqF::ParV_ValueChanged(int index, int value)
{
    RUV_Prog_Module::PRG_Parameter(index, value);
}

void SeqF::ParV_ShowMenu(int index)
{
    if (index == 67) {
        const QPoint at = ParV[67]->mapToGlobal(QPoint(0, 0));
        SequencerLinks::ValueMenu(67, at.x(), at.y());
    } else if (index >= 56 && index <= 59) {
        SequencerLinks::DestinationMenu(index);
    }
}

void SeqF::SeqC_Label_Click(int row, int step, int x, int y)
{
    if (row < 0 || row > 3 || step < 0 || step > 15) return;
    const QPoint at = SeqC[row]->mapToGlobal(QPoint(x, y));
    SequencerLinks::StepValuePicker(row * 16 + step, at.x(), at.y());
}

void SeqF::SeqC_StepChange(int row, int step, int value)
{
    RUV_Seq_Module::SEQ_Parameter(row * 16 + step, value);
}

void SeqF::ButtR_Click(int)
{
    RUV_Midi_Module::SEQ_COM_reset();
}

void SeqF::ButtF_Click(int row)
{
    SeqFun::get()->ShowOn(row);
}

void SeqF::ButtE_Click(int row)
{
    SeqEdit::get()->ShowOn(row);
}

void SeqF::LBGrid_CellClick(int row, int column)
{
    if (column != 2 || !Q_Declar::SEQ_COL || row < 0 || row >= static_cast<int>(Q_Declar::SEQ_COL->size())) return;
    // Copied: applying the template may replace the list (never today, but nothing relies on it).
    const Bytes record = (*Q_Declar::SEQ_COL)[static_cast<std::size_t>(row)];
    RUV_Seq_Module::ApplyTemplate(record);
}

void SeqF::LoadFrom_Click()
{
    Files_Module::F_LOAD(FileKind::SequenceTemplates, "", 0, 0);
}

void SeqF::SaveList_Click()
{
    Files_Module::F_SAVE(FileKind::SequenceTemplates, "", 0, "");
}

void SeqF::DrawMode_Click(int mode)
{
    Q_Declar::GrMode = mode == 1 ? 1 : 0;
    ShowDrawMode();
}

void SeqF::ShowDrawMode()
{
    for (int m = 0; m < 2; ++m) {
        const bool on = Q_Declar::GrMode == m;
        DrawMode[m]->RC = on ? 70 : 30;
        DrawMode[m]->GC = on ? 150 : 50;
        DrawMode[m]->BC = on ? 210 : 80;
        DrawMode[m]->reDraw(false);
    }
}

RunnerMarks::RunnerMarks(QWidget* parent) : QWidget(parent)
{
    setFixedSize(15 * Flow_Graf_Module::kStepPitch + kWidth, kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect RunnerMarks::MarkRect(int place)
{
    return {place * Flow_Graf_Module::kStepPitch, 0, kWidth, kHeight};
}

void RunnerMarks::MoveTo(int step)
{
    if (step < 0) return;
    const int place = step % 16;
    if (place == current_) return;
    if (current_ >= 0) update(MarkRect(current_));
    current_ = place;
    visited_[place] = true;
    update(MarkRect(place));
}

void RunnerMarks::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    for (int p = 0; p < 16; ++p)
        if (visited_[p] && p != current_) g.fillRect(MarkRect(p), QColor(0x80, 0x80, 0x80));
    if (current_ >= 0) g.fillRect(MarkRect(current_), QColor(0xFF, 0x00, 0x00));
}
