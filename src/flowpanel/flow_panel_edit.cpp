// Paramflow: editing on the panel: presses, drags, wheel and arrow keys turned into program
// parameter changes, the value menus of the menu fields, and the status line of an edit.
#include <QCursor>
#include <QMouseEvent>

#include "controls/control_math.h"
#include "core/global_state.h"
#include "files/preferences_file.h"
#include "flowpanel/flow_layout.h"
#include "flowpanel/flow_links.h"
#include "flowpanel/flow_panel.h"
#include "flowpanel/value_menus.h"
#include "params/param_lookup.h"
#include "skin/skin_pictures.h"
#include "sysex/parameter_entries.h"
#include "sysex/program_entry.h"

using ControlMath::TruncToInt;

namespace {
bool IsSource(int slot)
{
    return slot == 85 || slot == 90 || slot == 93 || slot == 96;
}

bool IsDestination(int slot)
{
    switch (slot) {
        case 43:
        case 47:
        case 49:
        case 56:
        case 57:
        case 58:
        case 59:
        case 87:
        case 92:
        case 95:
        case 98:
        case 107:
        case 111:
        case 115:
        case 117:
        case 119:
        case 121:
        case 123:
        case 125:
        case 127:
            return true;
        default:
            return false;
    }
}
}  // namespace

std::string Paramflow::ValueText(int slot, int value) const
{
    if (slot < 0 || slot > 127 || value < Min[slot] || value > Max[slot]) return std::to_string(value);
    const std::string& text = ParamLookup::ParamText(slot, value);
    return text.empty() ? std::to_string(value) : text;
}

QString Paramflow::StatusText(int slot) const
{
    return QString::fromStdString(ParamLookup::ParamName(slot) + ":  " + ValueText(slot, Shown(slot)));
}

void Paramflow::RaiseStatus(int slot)
{
    emit Status(StatusText(slot));
}

int Paramflow::FindIndex(int x, int y) const
{
    const double s = ScaleD;
    if (s <= 0.0) return -1;
    const int sx = TruncToInt(x / s), sy = TruncToInt(y / s);
    auto hit = [&](int i) {
        return WidthX[i] != 0 && LeftX[i] <= sx && sx <= LeftX[i] + WidthX[i] && TopX[i] <= sy &&
               sy <= TopX[i] + HeightX[i];
    };
    for (int i = 0; i <= 127; ++i)
        if (hit(i)) return i;
    for (int i = 201; i <= 203; ++i)
        if (hit(i)) return i;
    return -1;
}

int Paramflow::Findzone(int x, int y)
{
    const double s = ScaleD;
    if (s <= 0.0) return -1;
    const int sx = TruncToInt(x / s), sy = TruncToInt(y / s);
    if (!(212 < sx && sx < 660 && 565 < sy && sy < 654)) return -1;
    // The Sequencer window shows the current voice: the rows clicked are this panel's voice's.
    if (OwnVoice.Current) OwnVoice.Current();
    ShowSeq();
    return 1;
}

void Paramflow::ShowSeq()
{
    Q_Declar::Win_SeqF = 1;
    {
        Q_Declar::EchoGuard guard;
        RUV_Prog_Module::Disp_Sequence();
    }
    FlowLinks::ShowSequencer();
}

void Paramflow::ShowMenu(int slot)
{
    // The choice, made while the menu is open, is an edit of this panel's voice.
    const auto edit = [this](int n, int value) { Edit(n, value); };
    if (IsSource(slot)) {
        New_Declarations::MenuSource(0, 0, slot, edit);
    } else if (IsDestination(slot)) {
        New_Declarations::MenuDestination(0, 0, slot, edit);
    } else {
        const QPoint at = QCursor::pos();
        Menu_Module::PopUpPar(slot, at.x(), at.y(), edit);
    }
}

void Paramflow::Edit(int n, int value)
{
    if (OwnVoice.Edit) OwnVoice.Edit();
    RUV_Prog_Module::PRG_Parameter(n, value);
}

void Paramflow::ValueChanged(int slot, int value)
{
    Edit(slot, value);
    SetValue(slot, value);
}

void Paramflow::Increment(int slot, int step)
{
    if (slot < 0 || slot >= kSlots) return;
    const int nv = Value[slot] + step;
    if (nv < Min[slot] || nv > Max[slot]) return;
    Value[slot] = nv;
    mValue[slot] = nv;
    if (CntType[slot] >= 0 && CntType[slot] <= 6 && WidthX[slot] != 0) {
        ValueChanged(slot, nv);
        RaiseStatus(slot);
    }
}

int Paramflow::KnobImg_Turn(int x, int y, int centre, int range)
{
    return ControlMath::KnobTurn(x, y, centre, static_cast<float>(range));
}

bool Paramflow::Event_MouseDown(int x, int y)
{
    if (IsContextualClick()) {
        const int section = FindFlash(x, y);
        if (section >= 0) FlashMe(section);
        return false;
    }
    if (Findzone(x, y) > 0) return false;
    const int i = FindIndex(x, y);
    if (i < 0) return false;
    Cur_C = i;
    const double s = ScaleD;
    const int lx = TruncToInt(x / s) - LeftX[i], ly = TruncToInt(y / s) - TopX[i];
    // Every gesture starts from the value shown: it sends each new value once, and nothing
    // while the value stays.
    nValue[i] = Shown(i);
    switch (CntType[i]) {
        case FlowLayout::MenuField:
            ShowMenu(i);
            return false;
        case FlowLayout::Switch: {
            const QImage& led = SkinPictures::Get("LedOvR0.png");
            if (lx <= led.width() && ly <= led.height()) Increment(i, Value[i] > 0 ? -1 : 1);
            return false;
        }
        case FlowLayout::Knob: {
            const int mode = Pref_Module::Pref_Control[1];
            if (mode == 0) return true;
            if (mode != 1) return false;
            BackValue = Shown(i);
            sValue[i] = y;
            return true;
        }
        case FlowLayout::ShapeField:
        case FlowLayout::TransposeField:
            BackValue = Shown(i);
            KnobIndex[i] = lx;
            return true;
        case FlowLayout::EnvelopeGraph:
            return ScaleD == 1.0f && EnvC[i - 200]->Mouse_Down(lx, ly);
        default:
            return false;
    }
}

void Paramflow::Event_MouseDrag(int x, int y)
{
    const int i = Cur_C;
    if (i < 0 || i >= kSlots) return;
    const double s = ScaleD;
    const int lx = TruncToInt(x / s) - LeftX[i], ly = TruncToInt(y / s) - TopX[i];
    auto clamp = [&](int v) {
        if (v > Max[i]) v = Max[i];
        if (v < Min[i]) v = Min[i];
        return v;
    };
    switch (CntType[i]) {
        case FlowLayout::Knob:
            if (Pref_Module::Pref_Control[1] == 0) {
                const int px = TruncToInt(x - LeftX[i] * s), py = TruncToInt(y - TopX[i] * s);
                const int radius = TruncToInt(WidthX[i] / 2.0 * s);
                // The exact centre has no direction: the pointer says nothing there.
                if (px == radius && py == radius) return;
                const int v = clamp(Min[i] + KnobImg_Turn(px, py, radius, TruncToInt(Range[i])));
                const double middle = (Min[i] + Max[i]) / 2.0;
                if (v == mValue[i]) return;
                // The knob does not jump across the gap between its two ends.
                if (mValue[i] == Max[i] && v < middle) return;
                if (mValue[i] == Min[i] && v > middle) return;
                ValueChanged(i, v);
                RaiseStatus(i);
            } else if (Pref_Module::Pref_Control[1] == 1) {
                const int v = clamp(BackValue + (sValue[i] - y));
                if (v == nValue[i] || v == mValue[i]) return;
                nValue[i] = v;
                ValueChanged(i, v);
                mValue[i] = v;
                RaiseStatus(i);
            }
            break;
        case FlowLayout::ShapeField:
        case FlowLayout::TransposeField: {
            const int moved = lx - KnobIndex[i];
            const int v = clamp(BackValue + (CntType[i] == FlowLayout::ShapeField ? moved : TruncToInt(moved / 4.0)));
            if (v == nValue[i]) return;
            mValue[i] = v;
            ValueChanged(i, v);
            refresh_PAR(i);
            nValue[i] = v;
            RaiseStatus(i);
            break;
        }
        case FlowLayout::EnvelopeGraph:
            EnvC[i - 200]->Mouse_Drag(lx, ly);
            refresh_ENV(i);
            break;
        default:
            break;
    }
}

void Paramflow::Event_MouseUp(int x, int y)
{
    const int i = Cur_C;
    if (i < 201 || i > 203 || CntType[i] != FlowLayout::EnvelopeGraph) return;
    const double s = ScaleD;
    EnvC[i - 200]->Mouse_Up(TruncToInt(x / s) - LeftX[i], TruncToInt(y / s) - TopX[i]);
    refresh_ENV(i);
}

void Paramflow::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        const QPoint p = event->position().toPoint();
        Event_MouseMove(p.x(), p.y());
    }
    CanvasControl::mouseMoveEvent(event);
}

void Paramflow::Event_MouseMove(int x, int y)
{
    msX = x;
    msY = y;
    CntKeyIndex = FindIndex(x, y);
}

bool Paramflow::Event_MouseWheel(int, int, int, int deltaY)
{
    const int i = FindIndex(msX, msY);
    if (i < 0 || i == 1 || i == 17 || i == 33 || i == 101) return false;
    const int step = Pref_Module::Pref_Control[0];
    if (deltaY < 0) Increment(i, -step);
    if (deltaY > 0) Increment(i, step);
    return false;
}

bool Paramflow::Key__Down(int key)
{
    const int i = CntKeyIndex;
    if (i < 0 || i >= kSlots || CntType[i] == FlowLayout::EnvelopeGraph) return false;
    if (key == KeyLeft || key == KeyDown) {
        Increment(i, -1);
        return true;
    }
    if (key == KeyRight || key == KeyUp) {
        Increment(i, 1);
        return true;
    }
    return false;
}
