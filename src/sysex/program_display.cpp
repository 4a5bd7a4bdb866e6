// The program codec's displays: main window labels and lists, program windows, the
// flow and zoom panels, the Sequencer and Wave Shape windows.
#include "sysex/program_display.h"

#include "core/global_state.h"
#include "flowpanel/flow_panel.h"
#include "flowpanel/zoom_window.h"
#include "mainwin/main_window.h"
#include "progedit/program_window.h"
#include "sequencer/sequencer_window.h"
#include "sysex/program_entry.h"
#include "waves/wave_window.h"

namespace {

QString Latin1(const Bytes& b)
{
    return QString::fromLatin1(b.data(), static_cast<int>(b.size()));
}

PRGS* ProgramWindow(int voice)
{
    if (voice < 0 || voice > 3 || Q_Declar::Win_PrgM[voice] != 1) return nullptr;
    return ModPop::PrgWin[voice];
}

// Envelope graph (1-3) a parameter belongs to, 0 for none.
int EnvelopeOf(int n)
{
    if (n >= 18 && n <= 21) return 1;
    if (n >= 26 && n <= 29) return 2;
    if (n >= 50 && n <= 53) return 3;
    return 0;
}

}  // namespace

namespace ProgramDisplay {

void ShowCurrentName(const Bytes& name)
{
    QMQ::get()->PRGX->CurSndT->setText(Latin1(name));
}

void ShowCurrentSlot(const std::string& text)
{
    QMQ::get()->PRGX->CurSndN->setText(Latin1(text));
}

void SetBankListName(int bank, int number, const Bytes& name16)
{
    if (bank < 0 || bank > 3 || number < 0 || number > 127) return;
    // A main window made later fills its lists from the banks.
    if (QMQ* main = QMQ::existing()) main->PRGX->PrgGrd[bank]->SetCell(number, 1, name16);
}

void ShowWaveName(int waveNumber)
{
    WavTab* w = Q_Declar::Win_WavTab == 1 ? WavTab::existing() : nullptr;
    if (!w) return;
    if (waveNumber >= 96)
        w->UserW->setText(QString::fromStdString(w->PFGrid->Cell(waveNumber, 1)));
    else
        w->UserW->setText("---");
}

void ShowSequencerControl(int n, int value)
{
    if (Q_Declar::Win_SeqF > 0 && SeqF::existing() && n >= 0 && n < 128) SeqF::existing()->ParV[n].SetValue(value);
}

void ProgramWindowSetName(int voice, const std::string& label, const Bytes& name)
{
    if (PRGS* w = ProgramWindow(voice)) w->SetName(label, name);
}

void ProgramWindowDispSound(int voice)
{
    if (PRGS* w = ProgramWindow(voice)) w->Disp_Sound();
}

void ProgramWindowShowStep(int voice, int step)
{
    PRGS* w = ProgramWindow(voice);
    if (!w || step < 0 || step > 63) return;
    w->PRKC->SetSlider(voice, step);
    w->PRKC->refresh_SEQ(step / 16);
}

void SequencerShowStep(int step)
{
    SeqF::get()->Set_SeqSlider(step);
}

void SequencerShowAll()
{
    SeqF* s = Q_Declar::Win_SeqF ? SeqF::existing() : nullptr;
    if (!s) return;
    const int v = Q_Declar::CUR_CHANNEL;
    for (auto& row : s->SeqC) row.SetAllSliders();
    for (int n : {56, 57, 58, 59, 66, 67}) s->ParV[n].SetValue(Q_Declar::PRG_PAR[v][n]);
}

}  // namespace ProgramDisplay

namespace RUV_Prog_Module {

void DSP_ParameterF(int voice, int n, int value)
{
    if (voice < 0 || voice > 3 || n < 0 || n > 127 || !ModPop::PrgWin[voice]) return;
    Paramflow* panel = ModPop::PrgWin[voice]->PRKC;
    Paramflow* zoom = Flow_Graf_Module::Win_Flash == 1 && Flash::existing() ? Flash::existing()->PF : nullptr;
    panel->SetValue(n, value);
    if (zoom) zoom->SetValue(n, value);
    if (const int k = EnvelopeOf(n)) {
        panel->DrawEnvSnd(k, n);
        panel->refresh_ENV(200 + k);
        if (zoom) {
            zoom->DrawEnvSnd(k, n);
            zoom->refresh_ENV(200 + k);
        }
    }
}

}  // namespace RUV_Prog_Module
