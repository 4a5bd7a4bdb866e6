// EnvFlowClass: the envelope graph's geometry, drawing and handle drags.
#include "controls/envelope_graph.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <string>

#include "controls/control_drawing.h"
#include "controls/control_math.h"
#include "core/global_state.h"
#include "sysex/parameter_entries.h"

using namespace ControlDraw;

namespace {
// First parameter (attack) of each envelope kind: amplifier, filter, envelope 3.
constexpr std::array<int, 3> kFirstParameter{26, 18, 50};

// The group (first parameter) that parameter n belongs to, -1 for none.
int GroupOf(int n)
{
    for (int first : kFirstParameter)
        if (n >= first && n <= first + 3) return first;
    return -1;
}

template <class A>
bool InArray(const A& a, int64_t i)
{
    return i >= 0 && static_cast<std::size_t>(i) < a.size();
}
}  // namespace

EnvFlowClass::EnvFlowClass() : SendParameter(RUV_Prog_Module::PRG_Parameter) {}

int EnvFlowClass::StageParameter(int stage) const
{
    if (TypeX < 0 || TypeX > 2 || stage < 0 || stage > 3) return -1;
    return kFirstParameter[static_cast<std::size_t>(TypeX)] + stage;
}

int64_t EnvFlowClass::StageLimit(int stage, int64_t limit) const
{
    // The synthesizer takes no more than the parameter's own maximum (the times stop
    // short of 127); the graph stops there too, so it never shows what was not sent.
    const int p = StageParameter(stage);
    if (p < 0) return limit;
    const int max = Q_Declar::SP_Max[static_cast<std::size_t>(p)];
    return max > 0 && max < limit ? max : limit;
}

int64_t EnvFlowClass::EdgeParam(int n) const
{
    if (CC_X < 0 || CC_X >= static_cast<int64_t>(Q_Declar::PRG_PAR.size()) || n < 0 || n > 127) return 0;
    return Q_Declar::PRG_PAR[static_cast<std::size_t>(CC_X)][static_cast<std::size_t>(n)];
}

void EnvFlowClass::InitializeE(int width, int height)
{
    EWidth = width;
    EHeight = height;
    NumberOfLines = 3;
    SLFbk = NewPicture(width, height, Hex(0x000000));
    {
        QPainter g(&SLFbk);
        g.drawImage(QPoint(0, 0), Skin("EnvBk.bmp"), QRect(10, 10, width, height));
    }
    SkipY[1] = SkipY[3] = SkipY[4] = true;
    Box[1] = Box[2] = Box[4] = true;
    MaxX = 127;
    MinY = 0;
    MaxY = 127;
    Scale = static_cast<float>(static_cast<double>(height - 6) / 127.0);
    SLF = NewPicture(width, height, Hex(0x000000));
    SetValueY(1, 127);
    SetValueX(3, 80);
}

void EnvFlowClass::RecomputeX()
{
    // Each point is truncated after adding to the already truncated previous one.
    for (std::size_t i = 1; i <= 10; ++i)
        XX[i] = ControlMath::TruncToInt(static_cast<double>(XX[i - 1]) +
                                        static_cast<double>(ValueX[i]) * static_cast<double>(Scale));
}

void EnvFlowClass::RecomputeY()
{
    for (std::size_t i = 0; i <= 10; ++i)
        YY[i] = ControlMath::TruncToInt(static_cast<double>(EHeight - 3) -
                                        static_cast<double>(ValueY[i]) * static_cast<double>(Scale));
}

void EnvFlowClass::SetValueX(int index, int64_t value)
{
    if (index == 0 || !InArray(ValueX, index)) return;
    ValueX[static_cast<std::size_t>(index)] = value;
    RecomputeX();
}

void EnvFlowClass::SetValueY(int index, int64_t value)
{
    if (value < MinY || value > MaxY || !InArray(ValueY, index)) return;
    ValueY[static_cast<std::size_t>(index)] = value - offset;
    ValueY[3] = ValueY[2];
    RecomputeY();
}

int64_t EnvFlowClass::ShownStage(int stage, int64_t value) const
{
    // A stored value beyond what the synthesizer takes (from a file or the synthesizer itself)
    // is shown at the limit: a drag starts from what is shown, so that only a real move sends.
    const int64_t limit = stage == 2 ? StageLimit(2, MaxY) : StageLimit(stage, MaxX);
    const int64_t low = stage == 2 ? MinY : 0;
    return std::clamp(value, low, limit);
}

void EnvFlowClass::DrawEnvSnd(int n)
{
    const int group = GroupOf(n);
    if (group >= 0) {
        const int stage = n - group;
        const int64_t v = ShownStage(stage, EdgeParam(n));
        switch (stage) {
            case 0:
                SetValueX(1, v);
                break;
            case 1:
                SetValueX(2, v);
                break;
            case 2:
                SetValueY(2, v);
                break;
            default:
                SetValueX(4, v);
                break;
        }
    }
    PaintMeP();
}

void EnvFlowClass::SetEnvSnd(int n)
{
    const int b = GroupOf(n);
    if (b >= 0) {
        ValueX[1] = ShownStage(0, EdgeParam(b));
        ValueX[2] = ShownStage(1, EdgeParam(b + 1));
        SetValueY(2, ShownStage(2, EdgeParam(b + 2)));
        SetValueX(4, ShownStage(3, EdgeParam(b + 3)));
    }
    PaintMeP();
}

void EnvFlowClass::ValueChangedX(int index, int64_t value)
{
    int stage = -1;
    if (index == 1) stage = 0;
    if (index == 2) stage = 1;
    if (index == 4) stage = 3;
    const int parameter = StageParameter(stage);
    if (parameter >= 0 && SendParameter) SendParameter(parameter, static_cast<int>(value));
}

void EnvFlowClass::ValueChangedY(int index, int64_t value)
{
    const int parameter = index == 2 ? StageParameter(2) : -1;
    if (parameter >= 0 && SendParameter) SendParameter(parameter, static_cast<int>(value));
}

void EnvFlowClass::PaintMeP()
{
    if (SLF.isNull()) return;
    QPainter g(&SLF);
    g.drawImage(0, 0, SLFbk);
    const auto last = static_cast<std::size_t>(NumberOfLines + 1);
    QPolygon shape;
    for (std::size_t i = 0; i <= last; ++i) shape << QPoint(static_cast<int>(XX[i]), static_cast<int>(YY[i]));
    g.setPen(Qt::NoPen);
    g.setBrush(Hex(0x8B640A));
    g.drawPolygon(shape);
    const QColor line = Hex(0xDB9D0F);
    g.setPen(line);
    g.setBrush(Qt::NoBrush);
    for (std::size_t j = 0; j + 1 <= last; ++j) g.drawLine(shape[static_cast<int>(j)], shape[static_cast<int>(j + 1)]);
    for (std::size_t k = 0; k <= last; ++k)
        if (Box[k]) FillOval(g, static_cast<int>(XX[k]) - 2, static_cast<int>(YY[k]) - 2, 4, 4, line);
    if (Down && InArray(Box, DownIndex)) {
        const auto d = static_cast<std::size_t>(DownIndex);
        g.setPen(Hex(0xF4CFA6));
        g.setFont(CaptionFont(9));
        const std::string text = std::to_string(ValueX[d]) + " , " + std::to_string(ValueY[d] + offset);
        Text(g, static_cast<double>(XX[d] + 5), static_cast<double>(YY[d] < 15 ? 15 : YY[d]), text);
    }
}

bool EnvFlowClass::Mouse_Down(int x, int y)
{
    DragOn = false;
    for (int64_t i = 0; i <= NumberOfLines + 1 && InArray(Box, i); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (XX[k] - 6 < x && x < XX[k] + 6 && YY[k] - 6 < y && y < YY[k] + 6 && Box[k]) {
            DownIndex = i;
            Down = true;
            CurrentY = y;
            CurrentX = x;
            DragOn = true;
            DValX = ValueX[k];
            DvalY = ValueY[k];
            return true;
        }
    }
    return false;
}

void EnvFlowClass::Mouse_Drag(int x, int y)
{
    if (!DragOn) return;
    const auto k = static_cast<std::size_t>(DownIndex);
    if (x != xxx) {
        xxx = x;
        int64_t t = DValX + (x - CurrentX);
        const int64_t maxX = StageLimit(DownIndex == 1 ? 0 : (DownIndex == 2 ? 1 : 3), MaxX);
        if (t > maxX) t = maxX;
        if (t < 0) t = 0;
        if (t == ValueX[k]) return;  // the time is held at its limit: the level waits too
        SetValueX(static_cast<int>(DownIndex), t);
        ValueChangedX(static_cast<int>(DownIndex), ValueX[k]);
    }
    if (y != yyy && !SkipY[k]) {
        yyy = y;
        int64_t l = DvalY + (CurrentY - y) + offset;
        const int64_t maxY = StageLimit(2, MaxY);
        if (l > maxY) l = maxY;
        if (l < MinY) l = MinY;
        if (l != ValueY[k]) {
            SetValueY(static_cast<int>(DownIndex), l);
            ValueChangedY(static_cast<int>(DownIndex), ValueY[k] + offset);
        }
    }
}

void EnvFlowClass::Mouse_Up(int, int)
{
    DragOn = false;
    Down = false;
    PaintMeP();
}
