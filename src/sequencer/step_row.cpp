// SeqClass: drawing a row of step sliders and turning presses and drags into step values.
#include "sequencer/step_row.h"

#include <QPainter>
#include <algorithm>

#include "core/global_state.h"
#include "skin/flow_graphics.h"
#include "skin/step_picture.h"
#include "skin/window_fonts.h"

using Flow_Graf_Module::kStepPitch;
using Flow_Graf_Module::kStepWidth;

SeqClass::SeqClass(int row, QWidget* parent) : CanvasControl(parent), Row(std::clamp(row, 0, 3))
{
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    values_.fill(-1);
}

QString SeqClass::LabelText(int value)
{
    if (value == 101) return "RST";
    if (value == 102) return "OFF";
    return value < 0 ? QString() : QString::number(value);
}

int SeqClass::StepAt(int x)
{
    if (x < 0 || x >= 16 * kStepPitch) return -1;
    return x % kStepPitch < kStepWidth ? x / kStepPitch : -1;
}

int SeqClass::ValueAt(int y)
{
    return std::clamp(Flow_Graf_Module::StepBarTop(0) - y, 0, 100);
}

int SeqClass::NextMarker(int row, int value, int prior)
{
    if (value >= 0 && value <= 100) return 101;
    if (value == 101 && row == 0) return 102;
    return std::clamp(prior, 0, 100);
}

void SeqClass::SetSlider(int step)
{
    if (step < 0 || step > 15) return;
    const int v = Q_Declar::SEQ_PAR[Q_Declar::CUR_CHANNEL][Row * 16 + step];
    if (v >= 0 && v <= 100) prior_[step] = v;
    if (v == values_[step] && !pictures_[step].isNull()) return;
    values_[step] = v;
    Draw(step);
    update(step * kStepPitch, 0, kStepWidth, kHeight);
}

void SeqClass::SetAllSliders()
{
    for (int s = 0; s < 16; ++s) SetSlider(s);
}

void SeqClass::PaintAll()
{
    for (int s = 0; s < 16; ++s) Draw(s);
    update();
}

void SeqClass::Draw(int step)
{
    QImage pic = Flow_Graf_Module::StepPicture(values_[step]);
    QPainter g(&pic);
    g.setFont(WindowFonts::System(9));
    g.setPen(Qt::white);
    g.drawText(QRect(0, kLabelTop, kStepWidth, kHeight - kLabelTop), Qt::AlignCenter, LabelText(values_[step]));
    pictures_[step] = pic;
}

void SeqClass::Ask(int step, int value)
{
    if (step < 0 || step > 15 || value == values_[step]) return;
    emit StepChange(Row, step, value);
}

bool SeqClass::Event_MouseDown(int x, int y)
{
    const int step = StepAt(x);
    held_ = -1;
    if (step < 0 || IsContextualClick()) return false;
    if (y < kResetBand) {
        Ask(step, NextMarker(Row, values_[step], prior_[step]));
        return false;
    }
    if (y >= kLabelTop) {
        emit LabelClick(Row, step, x, y);
        return false;
    }
    held_ = step;
    Ask(step, ValueAt(y));
    return true;
}

void SeqClass::Event_MouseDrag(int x, int y)
{
    if (Q_Declar::GrMode == 1) {
        const int step = StepAt(std::clamp(x, 0, 16 * kStepPitch - 2));
        if (step >= 0) Ask(step, ValueAt(y));
        return;
    }
    Ask(held_, ValueAt(y));
}

void SeqClass::Event_MouseUp(int, int)
{
    held_ = -1;
}

void SeqClass::Event_Paint(QPainter& g)
{
    const QImage& back = Flow_Graf_Module::SeqBack;
    if (!back.isNull()) g.drawImage(0, 0, back);
    for (int s = 0; s < 16; ++s) {
        if (pictures_[s].isNull()) Draw(s);
        g.drawImage(s * kStepPitch, 0, pictures_[s]);
    }
}
