// RUV_Prog_Module: program, edit-buffer and name dumps from the synthesizer, and the
// request chain of a bulk receive of program banks.
#include "core/global_state.h"
#include "core/slot_label.h"
#include "core/test_reset.h"
#include "sysex/dump_requests.h"
#include "sysex/edit_buffer.h"
#include "sysex/packing.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"
#include "sysex/receive_chain.h"
#include "sysex/receive_progress.h"
#include "sysex/sysex_messages.h"
#include "sysex/sysex_receive_state.h"

namespace RUV_Prog_Module {
namespace {

// The name request that follows the editor's own edit-buffer send: its answer names the
// selected slot, not the program just sent, so it must not rename the current program.
struct LoopBackName {
    bool pending = false;
    int bank = 0, number = 0;
    int voice = 0;  // whose program was sent
};
LoopBackName loopBack;

// During a bulk receive, the program whose dump came and whose name is asked for: a program is
// its data and its name, so the slot takes both when the name comes. A receive that stops in
// between leaves the slot with the program it had (never new data under the old name).
struct AwaitingName {
    bool held = false;
    int bank = 0, number = 0;
    Bytes data;
};
AwaitingName awaitingName;

bool ReceivingPrograms()
{
    using namespace ReceiveType;
    const int t = Q_Declar::Receive_TYPE;
    return (t >= ProgramBankA && t <= ProgramBankD) || t == AllProgramBanks || t == AllData;
}

std::string Letter(int bank)
{
    return std::string(1, static_cast<char>('A' + bank));
}

}  // namespace

void Sound_Dump(const Bytes& message)
{
    const Bytes m = RUV_SysexMessage::WithEox(message);
    const bool programDump = m.size() == RUV_SysexMessage::kProgramDumpLength;
    if (!programDump && m.size() != RUV_SysexMessage::kEditBufferDumpLength) return;

    int bank = 0, number = 0;
    Bytes payload;
    if (programDump) {
        bank = U8(m, 5);
        number = U8(m, 6);
        if (bank > 3 || number > 127) {
            SysexReceiveState::Reject();
            return;
        }
        if (Q_Declar::Receive_ON && !ReceiveChain::IsAwaited(DumpRequest::Program, bank, number)) return;
        payload = m.substr(7, 220);
    } else {
        // Not one of the replies a bulk receive asks for: it would load nothing there.
        if (Q_Declar::Receive_ON) return;
        payload = m.substr(5, 220);
    }

    const Bytes data = RUV_Zip::UnPackData(payload);
    if (Q_Declar::Receive_ON) {
        ReceiveProgress::SetBar(number + 1);
        if (ReceivingPrograms()) {
            awaitingName = {true, bank, number, data};
            ReceiveProgress::FireReq(DumpRequest::ProgramName, bank, number);
        } else {
            // No receive of programs: no name is asked for, so the dump is all that comes.
            StoredProgram(bank, number).SetData(data);
        }
        return;
    }
    if (programDump) StoredProgram(bank, number).SetData(data);
    // Outside a bulk receive a dump is what the synthesizer now plays: the current voice's.
    EditBuffer::Current().LoadValues(data);
    if (programDump) {
        Q_Declar::Cur_SBn = bank;
        Q_Declar::Cur_SPr = number;
    }
    loopBack.pending = false;
    RUV_Midi_Module::Dump_Reqest(DumpRequest::ProgramName, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
}

void AskNameAfterSend(int voice)
{
    if (Q_Declar::Receive_ON) return;
    loopBack = {true, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr, voice};
    RUV_Midi_Module::Dump_Reqest(DumpRequest::ProgramName, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
}

void Name_Dump(const Bytes& message)
{
    const Bytes m = RUV_SysexMessage::WithEox(message);
    if (m.size() != RUV_SysexMessage::kNameLength) return;
    const int bank = U8(m, 5);
    const int number = U8(m, 6);
    if (bank > 3 || number > 127) {
        SysexReceiveState::Reject();
        return;
    }
    if (Q_Declar::Receive_ON && !ReceiveChain::IsAwaited(DumpRequest::ProgramName, bank, number)) return;
    Bytes name = m.substr(7, 16);
    if (name == Bytes(16, '\x7F')) name = DefaultName(bank, number);

    if (Q_Declar::Receive_ON && awaitingName.held && awaitingName.bank == bank && awaitingName.number == number)
        StoredProgram(bank, number).SetData(awaitingName.data);
    awaitingName = {};
    BankList(bank, number, name);

    if (!Q_Declar::Receive_ON) {
        const bool loopBackAnswer = loopBack.pending && loopBack.bank == bank && loopBack.number == number;
        const int v = loopBackAnswer ? loopBack.voice : Q_Declar::CUR_CHANNEL;
        loopBack.pending = false;
        if (!loopBackAnswer) {
            const std::string slot = BankLists::SlotLabel(bank, number) + "  ";
            ProgramDisplay::ShowCurrentSlot(slot);
            ProgramDisplay::ShowCurrentName(name);
            ProgramDisplay::ProgramWindowSetName(v, slot, name);
            Q_Declar::SoundName[v] = name;
        }
        ProgramDisplay::ProgramWindowDispSound(v);
        return;
    }

    ReceiveProgress::SetBar(number + 1);
    const int type = Q_Declar::Receive_TYPE;
    if (!ReceivingPrograms()) return;
    if (number < 127) {
        ReceiveProgress::SetStatus("Receiving Programs " + Letter(bank) + " : " + std::to_string(number + 1));
        ReceiveProgress::FireReq(DumpRequest::Program, bank, number + 1);
        return;
    }
    if (type >= ReceiveType::ProgramBankA && type <= ReceiveType::ProgramBankD) {
        ReceiveProgress::SetStatus("Bank " + Letter(type - ReceiveType::ProgramBankA) + " Received");
        ReceiveProgress::Close();
        return;
    }
    if (bank < 3) {
        ReceiveProgress::SetStatus("Receiving Bank " + Letter(bank) + " Program: " + std::to_string(number + 1));
        ReceiveProgress::FireReq(DumpRequest::Program, bank + 1, 0);
        return;
    }
    ReceiveProgress::SetStatus("Received: Bank A-B-C-D");
    // Only the Dadi Razazev has combo banks: the mono model's all-data receive ends here. The
    // first combo is asked for like every other item, so the watchdog repeats that request.
    if (type == ReceiveType::AllData && Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev) {
        ReceiveProgress::FireReq(DumpRequest::Combo, 0, 0);
        return;
    }
    ReceiveProgress::Close();
}

}  // namespace RUV_Prog_Module

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    RUV_Prog_Module::loopBack = {};
    RUV_Prog_Module::awaitingName = {};
});
}  // namespace
