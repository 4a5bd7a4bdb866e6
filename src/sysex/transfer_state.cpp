// TransferState: captions and delays by transfer code, periods, and the return to idle.
#include "sysex/transfer_state.h"

#include "core/global_state.h"
#include "sysex/receive_chain.h"

namespace TransferState {
namespace {

bool ProgramBank(int code)
{
    return code >= ReceiveType::ProgramBankA && code <= ReceiveType::ProgramBankD;
}
bool ComboCodes(int code)
{
    return code >= ReceiveType::ComboBankA && code <= ReceiveType::AllComboBanks;
}

}  // namespace

bool Known(int code)
{
    return ProgramBank(code) || code == ReceiveType::UserWaves || code == ReceiveType::AllProgramBanks ||
           code == ReceiveType::AllData || ComboCodes(code);
}

std::string ReceiveCaption(int code)
{
    if (code == ReceiveType::UserWaves) return "Receive User WaveShapes";
    if (ProgramBank(code) || code == ReceiveType::AllProgramBanks) return "Receive Program Banks";
    if (ComboCodes(code)) return "Receive Combo Banks";
    if (code == ReceiveType::AllData) return "Receive All Data";
    return {};
}

std::string TransmitCaption(int code)
{
    if (code == ReceiveType::UserWaves) return "Transmit User WaveShapes";
    if (ProgramBank(code) || code == ReceiveType::AllProgramBanks) return "Transmit Program Banks";
    if (ComboCodes(code)) return "Transmit Combos";
    if (code == ReceiveType::AllData) return "Transmit All Data";
    return {};
}

int* ReceiveDelay(int code)
{
    using namespace Q_Declar;
    if (code == ReceiveType::UserWaves) return &TimeIntRW;
    if (ProgramBank(code) || code == ReceiveType::AllProgramBanks) return &TimeIntRP;
    if (ComboCodes(code)) return &TimeIntRC;
    if (code == ReceiveType::AllData) return &TimeIntRE;
    return nullptr;
}

int* TransmitDelay(int code)
{
    using namespace Q_Declar;
    if (code == ReceiveType::UserWaves) return &TimeIntTW;
    if (ProgramBank(code) || code == ReceiveType::AllProgramBanks) return &TimeIntTP;
    if (ComboCodes(code)) return &TimeIntTC;
    if (code == ReceiveType::AllData) return &TimeIntTE;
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

std::chrono::microseconds WireTime(std::size_t bytes)
{
    return std::chrono::microseconds(static_cast<long long>(bytes) * 10 * 1000000 / 31250);
}

void Idle()
{
    Q_Declar::Receive_ON = false;
    Q_Declar::Receive_TYPE = ReceiveType::None;
    ReceiveChain::Clear();
}

}  // namespace TransferState
