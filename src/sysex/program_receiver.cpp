// RUV_Prog_Module: program, edit-buffer and name dumps from the synthesizer, and the
// request chain of a bulk receive of program banks.
#include <algorithm>
#include <deque>
#include <optional>

#include "core/global_state.h"
#include "core/slot_label.h"
#include "core/test_reset.h"
#include "sysex/dump_requests.h"
#include "sysex/edit_buffer.h"
#include "sysex/name_messages.h"
#include "sysex/packing.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"
#include "sysex/receive_chain.h"
#include "sysex/receive_progress.h"
#include "sysex/sysex_messages.h"
#include "sysex/sysex_receive_state.h"

namespace RUV_Prog_Module {
namespace {

// A program is its data and its name, and the synthesizer sends the name in a message of its own,
// in answer to the request that follows the program's dump. So a slot takes the two together,
// when the name comes, and a name names nothing but what waits for it here: a name that comes
// without its dump (or after the editor gave the voice a program of its own) is no slot's and no
// voice's. A dump whose name does not come leaves the slot with the program it had.
struct AwaitingName {
    int bank = 0, number = 0;
    // The program the synthesizer sent for the slot; none after an edit-buffer dump, which
    // belongs to no slot: the name of the slot selected names the voice alone.
    std::optional<Bytes> data;
    // Outside a bulk receive, the voice that took the program: it takes the name too.
    int voice = -1;
    bool bulk = false;  // a bulk receive's, which the chain's pending request keeps
    ReceiveChain::Clock::time_point asked;
    Receipts::Ticket request = 0;  // the name's request (outside a bulk receive)
};
// Oldest first: the synthesizer answers in the order it was asked. At most one of a bulk receive.
std::deque<AwaitingName> awaiting;
constexpr std::size_t kAwaitingMost = 16;

// A bulk receive's entry is stale once another program of it came or the receive ended; any
// other once its name can no longer come (its request never reached the synthesizer, or an answer
// to it would have come by now).
void DropStale()
{
    std::erase_if(awaiting, [](const AwaitingName& a) {
        return a.bulk ? !Q_Declar::Receive_ON : !ReceiveChain::MayBeAnswered(a.request, a.asked);
    });
}

// Notes what the name of (bank, number) will name: outside a bulk receive with the request that
// asked for it; a bulk receive's request follows, and the chain's pending request keeps it.
void AwaitName(int bank, int number, std::optional<Bytes> data, int voice, bool bulk, Receipts::Ticket request = 0)
{
    DropStale();
    if (bulk) std::erase_if(awaiting, [](const AwaitingName& a) { return a.bulk; });
    awaiting.push_back({bank, number, std::move(data), voice, bulk, ReceiveChain::Now(), request});
    if (awaiting.size() > kAwaitingMost) awaiting.pop_front();
}

// What the name of (bank, number) that came names; none when nothing waits for it. The names
// asked before it that did not come are not coming.
std::optional<AwaitingName> TakeAwaited(int bank, int number)
{
    DropStale();
    const auto it = std::find_if(awaiting.begin(), awaiting.end(), [&](const AwaitingName& a) {
        return a.bulk == Q_Declar::Receive_ON && a.bank == bank && a.number == number;
    });
    if (it == awaiting.end()) return std::nullopt;
    AwaitingName taken = *it;
    awaiting.erase(awaiting.begin(), it + 1);
    return taken;
}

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
            AwaitName(bank, number, data, -1, true);
            ReceiveProgress::FireReq(DumpRequest::ProgramName, bank, number);
        } else {
            // No receive of programs: no name is asked for, so the dump is all that comes.
            StoredProgram(bank, number).SetData(data);
        }
        return;
    }
    // Outside a bulk receive a dump is what the synthesizer now plays: the current voice's. An
    // edit-buffer dump names no slot: the name of the slot selected is asked for, for the voice.
    EditBuffer::Current().LoadValues(data);
    if (programDump) ProgramDisplay::ShowSelection(bank, number);
    // The name is asked for first, and awaited with its request: the answer comes later, on the
    // main thread.
    const Receipts::Ticket request =
        RUV_Midi_Module::Dump_Reqest(DumpRequest::ProgramName, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
    AwaitName(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr, programDump ? std::optional<Bytes>(data) : std::nullopt,
              Q_Declar::CUR_CHANNEL, false, request);
}

void NamedByEditor(int voice)
{
    for (AwaitingName& a : awaiting)
        if (a.voice == voice) a.voice = -1;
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
    if (name == Bytes(16, '\x7F')) name = RUV_Midi_Module::Format_Name(DefaultName(bank, number));

    const std::optional<AwaitingName> awaited = TakeAwaited(bank, number);
    if (awaited && awaited->data) {
        StoredProgram(bank, number).SetData(*awaited->data);
        BankList(bank, number, name);
    }

    if (!Q_Declar::Receive_ON) {
        if (!awaited || awaited->voice < 0) return;
        const int v = awaited->voice;
        const std::string slot = BankLists::SlotLabel(bank, number) + "  ";
        // The main window's slot label names the current slot already (ProgramDisplay::ShowSelection).
        ProgramDisplay::NameVoiceAsAnswered(v, slot, name);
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
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { RUV_Prog_Module::awaiting.clear(); });
}  // namespace
