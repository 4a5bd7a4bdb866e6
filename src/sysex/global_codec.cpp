// RUV_Main: decoding the global-parameter dump, the global parameter entry and its change message.
#include "sysex/global_codec.h"

#include "core/global_state.h"
#include "midi/midi_send.h"
#include "sysex/main_channel_display.h"
#include "sysex/parameter_entries.h"
#include "sysex/program_display.h"
#include "sysex/status_line.h"
#include "sysex/sysex_messages.h"
#include "sysex/sysex_receive_state.h"
#include "sysex/value_limits.h"

namespace RUV_Main {

void Main_Dump(const Bytes& message)
{
    const Bytes m = RUV_SysexMessage::WithEox(message);
    if (m.size() != RUV_SysexMessage::kGlobalDumpLength) {
        SysexReceiveState::Reject();
        return;
    }
    for (std::size_t i = 5; i < 37; ++i) {
        if (U8(m, i) > 0x0F) {
            SysexReceiveState::Reject();
            return;
        }
    }
    for (int j = 0; j < 16; ++j) {
        const int value = U8(m, 5 + 2 * j) + 16 * U8(m, 6 + 2 * j);
        // A value the parameter cannot hold keeps the one the editor had.
        if (ValueLimits::GlobalValueOK(j, value))
            Q_Declar::MAIN_PAR[j] = value;
        else
            SysexReceiveState::Reject();
    }
    Display_Main();
}

void SendMainPar(int n, int value)
{
    const Bytes message = RUV_SysexMessage::ParameterChange(RUV_SysexMessage::GlobalParameter, n, value);
    Midi_Module::Send_sysex(true, message);
    StatusLine::ShowMessage(message);
}

void MAIN_Parameter(int n, int value)
{
    if (!ValueLimits::GlobalValueOK(n, value)) {
        StatusLine::ShowRejected("global parameter " + std::to_string(n) + " = " + std::to_string(value));
        return;
    }
    Q_Declar::MAIN_PAR[n] = value;
    switch (n) {
        // The current slot follows, with the lists and labels that show it.
        case 0:
            ProgramDisplay::ShowSelection(Q_Declar::Cur_SBn, value);
            break;
        case 1:
            ProgramDisplay::ShowSelection(value, Q_Declar::Cur_SPr);
            break;
        case 16:
            Q_Declar::Cur_CPr = value;
            break;
        case 17:
            Q_Declar::Cur_CBn = value;
            break;
        default:
            break;
    }
    GlobalDisplay::ShowParameter(n, value, Q_Declar::GONOT);
    if (n == 14) MainChannelDisplay::Show(value);
    if (!Q_Declar::GONOT) SendMainPar(n, value);
}

}  // namespace RUV_Main
