// Display refreshes after file loads: bank lists and wave thumbnails; the rest waits for its windows.
#include "files/loader_displays.h"

#include "app/global_state.h"
#include "app/wave_thumbnails.h"
#include "combos/combo_banks_panel.h"
#include "mainwin/main_window.h"

namespace LoaderDisplays {

void ShowProgramName(int bank, int program, const Bytes& name)
{
    if (bank < 0 || bank > 3 || program < 0 || program > 127) return;
    QMQ* main = QMQ::existing();
    if (!main || !main->PRGX || !main->PRGX->PrgGrd[bank]) return;
    main->PRGX->PrgGrd[bank]->SetCell(program, 1, name);
}

void RefreshBankManagerList(int) {}

void ShowComboName(int bank, int combo, const Bytes& name)
{
    if (bank < 0 || bank > 2 || combo < 0 || combo > 127) return;
    QMQ* main = QMQ::existing();
    if (!main || !main->CRGX || !main->CRGX->CmbGrd[bank]) return;
    main->CRGX->CmbGrd[bank]->SetCell(combo, 1, name);
}

void UserWavesChanged()
{
    // The thumbnails are drawn through the working samples; the wave being
    // edited keeps its own.
    const auto editing = Q_Declar::Sample;
    WaveThumbnails::DrawRange(96, 127);
    Q_Declar::Sample = editing;
}

void WaveTemplatesChanged() {}

void SeqTemplatesChanged() {}

}  // namespace LoaderDisplays
