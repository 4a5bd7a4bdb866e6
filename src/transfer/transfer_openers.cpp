// TransferWindows: code, queue and window of each receive and transmit opener.
#include "transfer/transfer_openers.h"

#include "core/global_state.h"
#include "sysex/bank_queue.h"
#include "transfer/receive_window.h"
#include "transfer/transmit_window.h"

namespace TransferWindows {
namespace {

void ShowWindow(TransferWindow* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void OpenReceive(int code)
{
    Q_Declar::Receive_TYPE = code;
    ShowWindow(M_REC::get());
}

void OpenTransmit(int code)
{
    using namespace ReceiveType;
    Q_Declar::Receive_TYPE = code;
    if (code >= ProgramBankA && code <= ProgramBankD) {
        RUV_Format::Format_Program_Bank(code - ProgramBankA, true);
    } else if (code == AllProgramBanks || code == AllData) {
        for (int bank = 0; bank < 4; ++bank) RUV_Format::Format_Program_Bank(bank, bank == 0);
    } else if (code >= ComboBankA && code <= ComboBankC) {
        RUV_Format::Format_Combo_Bank(code - ComboBankA, true);
    } else if (code == AllComboBanks) {
        for (int bank = 0; bank < 3; ++bank) RUV_Format::Format_Combo_Bank(bank, bank == 0);
    } else if (code == UserWaves) {
        RUV_Format::Format_Wave_Bank(true);
    }
    ShowWindow(M_TRN::get());
}

}  // namespace TransferWindows
