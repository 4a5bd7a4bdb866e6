// TransferWindows: the completeness check, code, queue and window of each receive and transmit.
#include "transfer/transfer_openers.h"

#include <string>

#include "controls/window_front.h"
#include "core/global_state.h"
#include "files/plain_message.h"
#include "sysex/bank_queue.h"
#include "sysex/transfer_state.h"
#include "transfer/receive_window.h"
#include "transfer/transmit_window.h"

namespace TransferWindows {
namespace {

struct BankRange {
    int first = 0, last = -1;  // none when last < first
};

// The program and combo banks a transmit of the code sends, and whether the user wave shapes go.
struct TransmitSet {
    BankRange programs, combos;
    bool waves = false;
};

TransmitSet SetOf(int code)
{
    using namespace ReceiveType;
    TransmitSet set;
    if (code >= ProgramBankA && code <= ProgramBankD) set.programs = {code - ProgramBankA, code - ProgramBankA};
    if (code == AllProgramBanks || code == AllData) set.programs = {0, 3};
    // All data goes on with the combo banks on the four-voice model.
    if (code == AllData && Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev) set.combos = {0, 2};
    if (code >= ComboBankA && code <= ComboBankC) set.combos = {code - ComboBankA, code - ComboBankA};
    if (code == AllComboBanks) set.combos = {0, 2};
    set.waves = code == UserWaves;
    return set;
}

// The refusal of the first incomplete part of the set; empty when the whole set can go.
std::string Refusal(const TransmitSet& set)
{
    for (int b = set.programs.first; b <= set.programs.last; ++b)
        if (!RUV_Format::ProgramBankComplete(b)) return "Program Bank not complete!";
    for (int b = set.combos.first; b <= set.combos.last; ++b)
        if (!RUV_Format::ComboBankComplete(b)) return "Combo Bank not complete!";
    if (set.waves && !RUV_Format::WaveBankComplete()) return "Wave Bank not complete!";
    return {};
}

}  // namespace

bool OpenReceive(int code)
{
    if (!TransferState::Known(code)) return false;
    Q_Declar::Receive_TYPE = code;
    WindowFront::Show(M_REC::get());
    return true;
}

bool OpenTransmit(int code)
{
    if (!TransferState::Known(code)) return false;
    const TransmitSet set = SetOf(code);
    if (const std::string refusal = Refusal(set); !refusal.empty()) {
        PlainBox::Show(refusal);
        return false;
    }
    Q_Declar::Receive_TYPE = code;
    // The queue starts with the program banks; the combo banks of all data follow them at the
    // hand-over, so only the first part of all data is queued here.
    bool fresh = true;
    for (int b = set.programs.first; b <= set.programs.last; ++b, fresh = false)
        RUV_Format::Format_Program_Bank(b, fresh);
    if (code != ReceiveType::AllData)
        for (int b = set.combos.first; b <= set.combos.last; ++b, fresh = false)
            RUV_Format::Format_Combo_Bank(b, fresh);
    if (set.waves) RUV_Format::Format_Wave_Bank(true);
    WindowFront::Show(M_TRN::get());
    return true;
}

bool OpenTransmitQueued(int code)
{
    if (code < ReceiveType::ProgramBankA || code > ReceiveType::ProgramBankD) return false;
    Q_Declar::Receive_TYPE = code;
    WindowFront::Show(M_TRN::get());
    return true;
}

void RunUpdateTransmit()
{
    Q_Declar::Update_ON = 1;
    M_TRN::get()->exec();
}

}  // namespace TransferWindows
