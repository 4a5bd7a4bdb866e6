// The operating-system update's prompts: file dialogs, checks and the Transmit window for each file.
#include "files/ui/os_update_prompts.h"

#include <algorithm>
#include <cctype>

#include "core/global_state.h"
#include "files/file_dispatcher.h"
#include "files/load_notices.h"
#include "files/os_update.h"
#include "files/plain_message.h"
#include "transfer/transfer_openers.h"

namespace RUV_FileL_Module {
namespace {

// One file of the update: dialog, checks, Transmit window. False ends the procedure.
bool OfferFile(bool keepDialogResult)
{
    const bool chosen = Files_Module::SetFileDial(FileKind::SysexUpdate, 1, "");
    if (keepDialogResult) Q_Declar::BULL = chosen;
    if (!chosen) return false;
    std::string ext = Q_Declar::FILEMANFileName.size() >= 4
                          ? Q_Declar::FILEMANFileName.substr(Q_Declar::FILEMANFileName.size() - 4)
                          : Q_Declar::FILEMANFileName;
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext != ".syx") {
        PlainBox::Show("This is not a Sysex file!");
        return false;
    }
    Q_Declar::SYSEXSTR = Files_Module::FILEMANData;
    if (Q_Declar::SYSEXSTR.empty()) {
        LoadNotice::EmptyFile(Q_Declar::FILEMANFileName, "nothing was sent");
        return false;
    }
    if (!OsUpdate::Messages(Q_Declar::SYSEXSTR)) {
        PlainBox::Show(OsUpdate::kNotValid);
        return false;
    }
    TransferWindows::RunUpdateTransmit();
    return true;
}

}  // namespace

void OSUPDATER()
{
    PlainBox::Show("Select MAIN Sysex Update file");
    if (!OfferFile(true)) return;
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev) {
        PlainBox::Show("Check Rovovez!!!  - When ready:\nSelect VOICE Sysex Update file");
        if (!OfferFile(false) || !Q_Declar::BULL) return;
    }
    PlainBox::Show("Check Rovovez!!!  - When ready:\nSelect DSP Sysex Update file");
    OfferFile(false);
}

}  // namespace RUV_FileL_Module
