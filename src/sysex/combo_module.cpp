// RUV_Combo_Module: combo parameters and combo dumps, with the combo part of a bulk receive.
#include "sysex/combo_module.h"

#include <memory>

#include "core/global_state.h"
#include "midi/midi_send.h"
#include "sysex/combo_display.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/dump_requests.h"
#include "sysex/edit_buffer.h"
#include "sysex/packing.h"
#include "sysex/program_entry.h"
#include "sysex/receive_chain.h"
#include "sysex/receive_progress.h"
#include "sysex/status_line.h"
#include "sysex/sysex_messages.h"
#include "sysex/sysex_receive_state.h"
#include "sysex/value_limits.h"

namespace RUV_Combo_Module {
namespace {

// Combo parameters 1 and 2: the program number and bank a voice plays.
bool NamesTheProgram(int parameter)
{
    return parameter == 1 || parameter == 2;
}

}  // namespace

void CMB_Parameter(int voice, int parameter, int value)
{
    if (voice < 0 || voice > 3 || !ValueLimits::ComboValueOK(parameter, value)) {
        StatusLine::ShowRejected("combo parameter " + std::to_string(voice) + "/" + std::to_string(parameter) + " = " +
                                 std::to_string(value));
        return;
    }
    // Another program for the voice: its edit buffer no longer holds what the voice plays.
    if (NamesTheProgram(parameter) && Q_Declar::CMB_PAR[voice][parameter] != value) EditBuffer::Of(voice).Release();
    Q_Declar::CMB_PAR[voice][parameter] = value;
    ComboDisplay::ShowParameter(voice, parameter);
    if (!Q_Declar::GONOT) SendCombPar(voice, parameter, value);
}

void SendCombPar(int voice, int parameter, int value)
{
    const Bytes message =
        RUV_SysexMessage::ParameterChange(RUV_SysexMessage::ComboParameter, voice * 16 + parameter, value);
    Midi_Module::Send_sysex(true, message);
    StatusLine::ShowMessage(message);
}

void Combi_Dump(const Bytes& message)
{
    const Bytes m = RUV_SysexMessage::WithEox(message);

    if (m.size() == RUV_SysexMessage::kComboEditBufferDumpLength) {
        // A received combo outside a bulk receive is what the synthesizer now plays.
        if (!Q_Declar::Receive_ON) ComboEditBuffer::Load(RUV_Zip::UnPackData(m.substr(5, 92)));
        return;
    }
    if (m.size() != RUV_SysexMessage::kComboDumpLength) return;
    const int bank = U8(m, 5);
    const int number = U8(m, 6);
    if (bank > 2 || number > 127) {
        SysexReceiveState::Reject();
        return;
    }
    if (Q_Declar::Receive_ON && !ReceiveChain::IsAwaited(DumpRequest::Combo, bank, number)) return;
    const Bytes data = RUV_Zip::UnPackData(m.substr(7, 92));
    auto record = std::make_shared<Rovovez_Combis>();
    record->SetData(data);
    record->Name = data.substr(64, 16);
    Q_Declar::RVZ_COMB[bank][number] = record;
    ShowComboName(bank, number, record->Name);
    if (!Q_Declar::Receive_ON) {
        Q_Declar::Cur_CBn = bank;
        Q_Declar::Cur_CPr = number;
        ComboDisplay::ShowEditedSlot(std::string(1, static_cast<char>('A' + bank)) +
                                     std::to_string(1000 + number + 1).substr(1) + " ");
        ComboEditBuffer::Load(data);
        return;
    }

    const int type = Q_Declar::Receive_TYPE;
    using namespace ReceiveType;
    if (!((type >= ComboBankA && type <= AllComboBanks) || type == AllData)) return;
    const std::string letter(1, static_cast<char>('A' + bank));
    ReceiveProgress::SetBar(number + 1);
    if (number < 127) {
        ReceiveProgress::SetStatus("Receiving Bank " + letter + " Combo: " + std::to_string(number + 1));
        ReceiveProgress::FireReq(DumpRequest::Combo, bank, number + 1);
    } else if (type >= ComboBankA && type <= ComboBankC) {
        ReceiveProgress::SetStatus("Bank " + letter + " Received");
        ReceiveProgress::SetBar(0);
        ReceiveProgress::Close();
    } else if (bank < 2) {
        ReceiveProgress::SetStatus("Receiving Bank " + letter + " Combo: " + std::to_string(number + 1));
        ReceiveProgress::FireReq(DumpRequest::Combo, bank + 1, 0);
    } else {
        ReceiveProgress::SetStatus("Received: Bank A-B-C");
        ReceiveProgress::SetBar(0);
        ReceiveProgress::Close();
    }
}

}  // namespace RUV_Combo_Module
