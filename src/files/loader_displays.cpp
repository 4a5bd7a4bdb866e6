// Display refreshes after file loads: the main window's bank lists; the rest waits for its windows.
#include "files/loader_displays.h"

#include "app/global_state.h"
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

void ShowComboName(int, int, const Bytes&) {}

void UserWavesChanged() {}

void WaveTemplatesChanged() {}

void SeqTemplatesChanged() {}

}  // namespace LoaderDisplays
