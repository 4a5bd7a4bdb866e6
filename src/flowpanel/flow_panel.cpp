// Paramflow: set-up of the control slots, the operations that show values, and the zoom.
#include "flowpanel/flow_panel.h"

#include <QPainter>
#include <cmath>

#include "controls/control_drawing.h"
#include "controls/control_math.h"
#include "core/global_state.h"
#include "flowpanel/flow_layout.h"
#include "flowpanel/zoom_window.h"
#include "skin/flow_graphics.h"
#include "skin/step_picture.h"
#include "skin/skin_pictures.h"

using ControlMath::TruncToInt;

namespace {
// The envelope graph (1-3) a program parameter belongs to, 0 for none.
int EnvelopeOf(int n)
{
    if (n >= 18 && n <= 21) return 1;
    if (n >= 26 && n <= 29) return 2;
    if (n >= 50 && n <= 53) return 3;
    return 0;
}

bool IsSlot(int slot)
{
    return slot >= 0 && slot < Paramflow::kSlots;
}
}  // namespace

Paramflow::Paramflow(QWidget* parent) : CanvasControl(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(kDesignWidth, kDesignHeight);
    // The panel is set up as it is made, so that values shown while its window is still
    // hidden are kept.
    Open();
}

Paramflow::~Paramflow() = default;

void Paramflow::Event_Open()
{
    InitialSets();
    ScaleD = 1.0f;
    for (int slot = 0; slot <= 127; ++slot) INITIALIZE(slot);
    for (int k = 1; k <= 3; ++k) {
        EnvC[k] = std::make_unique<EnvFlowClass>();
        // A handle dragged is an edit on the panel.
        EnvC[k]->SendParameter = [this](int n, int value) { Edit(n, value); };
    }
    EnvC[1]->TypeX = 1;  // filter envelope, slot 201
    EnvC[2]->TypeX = 0;  // amplifier envelope, slot 202
    EnvC[3]->TypeX = 2;  // envelope 3, slot 203
    for (int k = 1; k <= 3; ++k) EnvC[k]->InitializeE(200, 58);
    for (int row = 0; row <= 3; ++row) {
        SEQPIC[row] = QImage(448, 140, QImage::Format_RGB32);
        SEQPIC[row].fill(QColor(0x00, 0x00, 0x2F));  // the window's ground until the first steps
    }
}

void Paramflow::InitialSets()
{
    for (const FlowLayout::SlotBox& c : FlowLayout::Controls()) {
        CntType[c.slot] = c.kind;
        LeftX[c.slot] = c.left;
        TopX[c.slot] = c.top;
        WidthX[c.slot] = c.width;
        HeightX[c.slot] = c.height;
    }
}

void Paramflow::INITIALIZE(int slot)
{
    if (!IsSlot(slot) || WidthX[slot] == 0) return;
    mValue[slot] = -99;
    Value[slot] = Min[slot];
    SetMinMax(slot, Q_Declar::SP_Min[slot], Q_Declar::SP_Max[slot]);
    switch (CntType[slot]) {
        case FlowLayout::ShapeField:
        case FlowLayout::TransposeField:
            DrawBevel(slot, WidthX[slot], 18);
            break;
        case FlowLayout::MenuField:
            LabP[slot] = ControlDraw::MenuFieldPicture(WidthX[slot]);
            break;
        default:
            break;
    }
}

void Paramflow::SetMinMax(int slot, int minimum, int maximum)
{
    Min[slot] = minimum;
    Max[slot] = maximum;
    switch (CntType[slot]) {
        case FlowLayout::Switch:
            Min[slot] = 0;
            Max[slot] = 1;
            break;
        case FlowLayout::Knob:
            Range[slot] = static_cast<float>(Max[slot] - Min[slot]);
            break;
        default:
            break;
    }
}

void Paramflow::DrawBevel(int slot, int width, int height)
{
    using namespace ControlDraw;
    QImage pic(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::transparent);
    QPainter g(&pic);
    // The rows are fixed numbers, whatever the height: from row 10, the brightest, the
    // picture darkens both ways.
    int level = 35;
    for (int y = 10; y <= 20; ++y) {
        level -= 3;
        Line(g, 0, y, width, y, ClampedRgb(level, level, level));
    }
    for (int y = 0; y <= 10; ++y) {
        level += 3;
        Line(g, 0, y, width, y, ClampedRgb(level, level, level));
    }
    Line(g, 0, 0, width, 0, Hex(0x463E40));
    Line(g, 0, 0, 0, height, Hex(0x463E40));
    Line(g, 0, height - 1, width, height - 1, Hex(0x76676B));
    Line(g, width - 1, 0, width - 1, height, Hex(0x76676B));
    g.end();
    LabP[slot] = pic;
}

int Paramflow::Shown(int slot) const
{
    if (!IsSlot(slot)) return 0;
    if (Value[slot] >= 0) return Value[slot];
    return mValue[slot] >= 0 ? mValue[slot] : 0;
}

QRect Paramflow::ScaledBox(int slot) const
{
    const double s = ScaleD;
    return QRect(TruncToInt(LeftX[slot] * s), TruncToInt(TopX[slot] * s), TruncToInt(WidthX[slot] * s),
                 TruncToInt(HeightX[slot] * s));
}

void Paramflow::SetValue(int slot, int value)
{
    if (!IsSlot(slot) || WidthX[slot] == 0) return;
    Value[slot] = value;
    if (value < 0) return;
    mValue[slot] = value;
    // The value text and the knob picture reach a little beyond the slot's own box.
    update(PaintBox(slot));
}

void Paramflow::set_AllValues(int channel)
{
    if (channel < 0 || channel >= static_cast<int>(Q_Declar::PRG_PAR.size())) return;
    for (int p = 0; p <= 127; ++p) {
        Value[p] = Q_Declar::PRG_PAR[channel][p];
        mValue[p] = Value[p];
    }
    update();
}

void Paramflow::ShowParameter(int n, int value)
{
    SetValue(n, value);
    const int k = EnvelopeOf(n);
    if (k == 0) return;
    EnvC[k]->SetEnvSnd(n);
    refresh_ENV(200 + k);
}

void Paramflow::SetSlider(int channel, int step)
{
    if (channel < 0 || channel >= static_cast<int>(Q_Declar::SEQ_PAR.size()) || step < 0 || step > 63) return;
    const int v = Q_Declar::SEQ_PAR[channel][step];
    const int row = step / 16, column = step - 16 * row;
    const QImage pic = Flow_Graf_Module::StepPicture(v);
    Slider[row][column] = pic;
    QPainter r(&SEQPIC[row]);
    r.drawImage(28 * column, 0, pic);
    rowsDirty_[row] = true;
}

void Paramflow::refresh_ENV(int slot)
{
    if (slot < 201 || slot > 203) return;
    const double s = ScaleD;
    update(TruncToInt(LeftX[slot] * s), TruncToInt(TopX[slot] * s), TruncToInt(200 * s) + 1, TruncToInt(58 * s) + 1);
}

void Paramflow::refresh_PAR(int slot)
{
    if (!IsSlot(slot)) return;
    // From the slot's corner as far right and down as the corner lies from the panel's:
    // that takes in the wave thumbnail below a shape field.
    const double s = ScaleD;
    const int x = TruncToInt(LeftX[slot] * s), y = TruncToInt(TopX[slot] * s);
    update(QRect(x, y, x, y).united(PaintBox(slot)));
}

QRect Paramflow::SequencerRowRect(int row) const
{
    const double s = ScaleD;
    const int y = TruncToInt(565 * s + row * TruncToInt(22.5 * s));
    return QRect(TruncToInt(212 * s), y, TruncToInt(448 * s) + 1, TruncToInt(20 * s) + 1);
}

void Paramflow::refresh_SEQ(int row)
{
    if (row < 0 || row > 3) return;
    update(SequencerRowRect(row));
}

void Paramflow::ScaleDown(int width)
{
    if (width < 1) width = 1;
    ScaleD = static_cast<float>(static_cast<double>(width) / kDesignWidth);
    const int height = TruncToInt(kDesignHeight * static_cast<double>(ScaleD));
    setGeometry(0, y(), width, std::max(height, 1));
    update();
}

int Paramflow::FindFlash(int x, int y) const
{
    const double s = ScaleD;
    if (s <= 0.0) return -1;
    return FlowLayout::SectionAt(TruncToInt(x / s), TruncToInt(y / s));
}

void Paramflow::FlashMe(int section)
{
    const auto sections = FlowLayout::Sections();
    if (section < 1 || section > static_cast<int>(sections.size())) return;
    FlashType = section;
    Flash* zoom = Flash::get();
    Paramflow* panel = zoom->PF;
    // The zoom shows this panel's voice and edits it.
    panel->OwnVoice = OwnVoice;
    for (int k = 1; k <= 3; ++k) panel->EnvC[k]->CC_X = EnvC[k]->CC_X;
    const FlowLayout::Section& s = sections[static_cast<std::size_t>(section - 1)];
    for (int j : s.copied) panel->SetValue(j, mValue[j]);
    if (s.envelope != 0) {
        panel->EnvC[s.envelope]->SetEnvSnd(s.envelopeFirst);
        panel->refresh_ENV(200 + s.envelope);
    }
    zoom->ShowMe(section);
}
