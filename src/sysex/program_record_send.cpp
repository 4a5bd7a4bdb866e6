// Rovovez_Program::SendnDisplay: makes a stored program the current voice's program, sent and shown.
#include "core/global_state.h"
#include "core/program_record.h"
#include "flowpanel/flow_panel.h"
#include "progedit/program_window.h"
#include "sysex/object_senders.h"

void Rovovez_Program::SendnDisplay()
{
    const int v = Q_Declar::CUR_CHANNEL;
    ZZZZZ::Send_Edit_Program(Data, Name);
    if (v < 0 || v > 3 || !ModPop::PrgWin[v]) return;
    PRGS* w = ModPop::PrgWin[v];
    w->cc_x = v;
    Q_Declar::Win_PrgM[v] = 1;
    w->PRKC->EnvVoice = v;
    w->Disp_Sound();
    w->SetName("", Name);
}
