// Paramflow: the values the flow panel shows and its repaint requests.
#include "flowpanel/flow_panel.h"

#include "core/global_state.h"

Paramflow::Paramflow(QWidget* parent) : QWidget(parent)
{
    values_.fill(-1);
}

void Paramflow::SetValue(int n, int value)
{
    if (n < 0 || n >= static_cast<int>(values_.size()) || value < 0) return;
    values_[n] = value;
    update();
}

int Paramflow::Value(int n) const
{
    if (n < 0 || n >= static_cast<int>(values_.size())) return -1;
    return values_[n];
}

void Paramflow::ShowParameter(int n, int value)
{
    SetValue(n, value);
    // The envelope graph (1-3) the parameter belongs to.
    int element = 0;
    if (n >= 18 && n <= 21) element = 1;
    if (n >= 26 && n <= 29) element = 2;
    if (n >= 50 && n <= 53) element = 3;
    if (element == 0) return;
    DrawEnvSnd(element, n);
    refresh_ENV(200 + element);
}

void Paramflow::SetSlider(int channel, int step)
{
    if (channel < 0 || channel > 4 || step < 0 || step > 63) return;
    values_[128 + step] = Q_Declar::SEQ_PAR[channel][step];
}

void Paramflow::refresh_SEQ(int sequence)
{
    if (sequence >= 0 && sequence <= 3) update();
}

void Paramflow::DrawEnvSnd(int element, int n)
{
    if (element >= 1 && element <= 3) EnvStage[element] = n;
}

void Paramflow::refresh_ENV(int slot)
{
    if (slot >= 201 && slot <= 203) {
        ++EnvRepaints[slot - 200];
        update();
    }
}
