// SeqF: the Sequencer window's step rows, controls and play-position marker.
#include "sequencer/sequencer_window.h"

#include "controls/window_opacity.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "sysex/key_entry.h"

SeqF::SeqF()
{
    setWindowTitle("Sequencer");
    for (int r = 0; r < 4; ++r) SeqC[r].sequence = r;
    Q_Declar::Win_SeqF = 1;
    // Letter keys typed here play the synthesizer.
    KeyPianoEntry::PlayKeysOf(this);
    display_.Attach(this);
}

void SeqF::showEvent(QShowEvent* event)
{
    WindowOpacity::ApplySaved(this, 7);
    QWidget::showEvent(event);
}

void SeqF::ShowControl(int n, int value)
{
    if (n >= 0 && n < static_cast<int>(ParV.size())) ParV[n].SetValue(value);
}

void SeqF::ShowStep(int step)
{
    Set_SeqSlider(step);
}

void SeqF::ShowAll()
{
    const int v = Q_Declar::CUR_CHANNEL;
    for (auto& row : SeqC) row.SetAllSliders();
    for (int n : {56, 57, 58, 59, 66, 67}) ParV[n].SetValue(Q_Declar::PRG_PAR[v][n]);
}

SeqF* SeqF::get()
{
    if (!InstanceSlot<SeqF>()) InstanceSlot<SeqF>() = new SeqF;
    return InstanceSlot<SeqF>();
}

SeqF* SeqF::existing()
{
    return InstanceSlot<SeqF>();
}

void SeqF::SeqClass::SetAllSliders()
{
    for (int s = 0; s < 16; ++s) sliders[s] = Q_Declar::SEQ_PAR[Q_Declar::CUR_CHANNEL][sequence * 16 + s];
}

void SeqF::Set_SeqSlider(int step)
{
    if (step < 0 || step > 63) return;
    StepShown[step] = Q_Declar::SEQ_PAR[Q_Declar::CUR_CHANNEL][step];
    SeqC[step / 16].sliders[step % 16] = StepShown[step];
    update();
}

void SeqF::Runner(int step)
{
    RunnerStep = step;
    update();
}
