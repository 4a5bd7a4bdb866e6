// TransferState: captions and delays by transfer code, periods, and the return to idle.
#include "sysex/transfer_state.h"

#include "core/global_state.h"
#include "sysex/receive_chain.h"

namespace TransferState {
namespace {

bool ProgramBank(int code)
{
    return code >= 1 && code <= 4;
}
bool ComboCodes(int code)
{
    return code >= 9 && code <= 12;
}

}  // namespace

bool Known(int code)
{
    return ProgramBank(code) || code == 6 || code == 7 || code == 8 || ComboCodes(code);
}

std::string ReceiveCaption(int code)
{
    if (code == 6) return "Receive User WaveShapes";
    if (ProgramBank(code) || code == 7) return "Receive Program Banks";
    if (ComboCodes(code)) return "Receive Combo Banks";
    if (code == 8) return "Receive All Data";
    return {};
}

std::string TransmitCaption(int code)
{
    if (code == 6) return "Transmit User WaveShapes";
    if (ProgramBank(code) || code == 7) return "Transmit Program Banks";
    if (ComboCodes(code)) return "Transmit Combos";
    if (code == 8) return "Transmit All Data";
    return {};
}

int* ReceiveDelay(int code)
{
    using namespace Q_Declar;
    if (code == 6) return &TimeIntRW;
    if (ProgramBank(code) || code == 7) return &TimeIntRP;
    if (ComboCodes(code)) return &TimeIntRC;
    if (code == 8) return &TimeIntRE;
    return nullptr;
}

int* TransmitDelay(int code)
{
    using namespace Q_Declar;
    if (code == 6) return &TimeIntTW;
    if (ProgramBank(code) || code == 7) return &TimeIntTP;
    if (ComboCodes(code)) return &TimeIntTC;
    if (code == 8) return &TimeIntTE;
    return nullptr;
}

void RaiseReceiveDelays()
{
    for (int* d : {&Q_Declar::TimeIntRP, &Q_Declar::TimeIntRW, &Q_Declar::TimeIntRC, &Q_Declar::TimeIntRE})
        if (*d < 1) *d = 1;
}

void RaiseTransmitDelays()
{
    for (int* d : {&Q_Declar::TimeIntTP, &Q_Declar::TimeIntTW, &Q_Declar::TimeIntTC, &Q_Declar::TimeIntTE})
        if (*d < 1) *d = 1;
}

int PeriodMs(int delay)
{
    return delay * 10 + 1;
}

std::string DelayText(int delay)
{
    return std::to_string(delay * 10) + " mS";
}

int WireMs(std::size_t bytes)
{
    return static_cast<int>((bytes * 10 * 1000 + 31249) / 31250);
}

void Idle()
{
    Q_Declar::Receive_ON = false;
    Q_Declar::Receive_TYPE = 0;
    ReceiveChain::Clear();
}

}  // namespace TransferState
