// SlotWrites: the refusal while the ports cannot carry a write, its messages, and the editor's slot once their receipts
// are in.
#include "sysex/slot_writes.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/global_state.h"
#include "core/slot_label.h"
#include "midi/midi_send.h"
#include "midi/receipts.h"
#include "sysex/combo_module.h"
#include "sysex/combo_names.h"
#include "sysex/edit_buffer.h"
#include "sysex/name_messages.h"
#include "sysex/object_senders.h"
#include "sysex/program_display.h"
#include "sysex/program_entry.h"
#include "sysex/program_functions.h"

namespace SlotWrites {
namespace {

// The messages of one write: once each has its receipt, done(how many of the first ones left in
// a row: all of them when the write reached the synthesizer whole).
void WhenAllSettled(const std::vector<Receipts::Ticket>& tickets, std::function<void(std::size_t left)> done)
{
    struct Count {
        std::vector<Receipts::Fate> fates;
        std::size_t waiting = 0;
        std::function<void(std::size_t)> done;
    };
    auto count = std::make_shared<Count>();
    count->fates.assign(tickets.size(), Receipts::Fate::Waiting);
    count->waiting = tickets.size();
    count->done = std::move(done);
    for (std::size_t i = 0; i < tickets.size(); ++i)
        Receipts::WhenSettled(tickets[i], [count, i](const Receipts::Receipt& receipt) {
            count->fates[i] = receipt.fate;
            if (--count->waiting != 0) return;
            std::size_t left = 0;
            while (left < count->fates.size() && count->fates[left] == Receipts::Fate::Left) ++left;
            count->done(left);
        });
}

void TellLost(const std::string& caption, const std::string& what)
{
    EditBuffer::ShowRefusal(caption, Midi_Module::LossReason() + ": " + what +
                                         ".\nConnect the synthesizer (MIDI Setup), then write it again.");
}

}  // namespace

std::string Closed()
{
    return Midi_Module::SynthPortClosed();
}

bool Refused(const std::string& caption)
{
    const std::string why = Closed();
    if (why.empty()) return false;
    EditBuffer::ShowRefusal(caption,
                            why + ": nothing was written.\nConnect the synthesizer (MIDI Setup), then write again.");
    return true;
}

bool Program(const Rovovez_Program& program, int bank, int slot, const std::string& caption, Then then)
{
    if (!program.OK() || bank < 0 || bank > 3 || slot < 0 || slot > 127 || Refused(caption)) return false;
    // A copy: the program may be the slot's own record, which the write replaces.
    auto written = std::make_shared<Rovovez_Program>();
    written->CopyFrom(program);
    written->Name = RUV_Midi_Module::Format_Name(program.Name);
    written->Cat = program.Cat;
    const std::vector<Receipts::Ticket> tickets = {ZZZZZ::Send_Write_Program(*written, bank, slot),
                                                   RUV_Midi_Module::Send_Write_Name(written->Name, bank, slot)};
    WhenAllSettled(tickets, [written, bank, slot, caption, then = std::move(then)](std::size_t left) {
        const std::string label = BankLists::SlotLabel(bank, slot);
        if (left == 0) return TellLost(caption, label + " was not written");
        if (left == 1)
            return TellLost(caption, label + "'s name was not written; the synthesizer's " + label +
                                         " holds the new program under the name it had there");
        Program_Functions::PUSHpr(*written, bank, slot);
        RUV_Prog_Module::BankList(bank, slot, written->Name);
        ProgramDisplay::SlotChanged(bank, slot, written->Data, written->Name, ProgramDisplay::SlotChange::Program);
        if (then) then();
    });
    return true;
}

bool Combo(const Rovovez_Combis& combo, int bank, int number, const std::string& caption, Then then)
{
    if (combo.Data.size() != 80 || bank < 0 || bank > 2 || number < 0 || number > 127 || Refused(caption)) return false;
    auto stored = std::make_shared<Rovovez_Combis>();
    const Bytes record = ComboNames::Record(combo.Data, combo.Name);
    stored->SetData(record);
    stored->Name = record.substr(64);
    WhenAllSettled({ZZZZZ::Send_Write_Combo(*stored, bank, number)},
                   [stored, bank, number, caption, then = std::move(then)](std::size_t left) {
                       if (left == 0)
                           return TellLost(caption, "combo " + BankLists::SlotLabel(bank, number) + " was not written");
                       Q_Declar::RVZ_COMB[bank][number] = stored;
                       RUV_Combo_Module::ShowComboName(bank, number, stored->Name);
                       if (then) then();
                   });
    return true;
}

bool ProgramName(const Bytes& name, int bank, int number, const std::string& caption, Then then)
{
    if (bank < 0 || bank > 3 || number < 0 || number > 127 || Refused(caption)) return false;
    const Bytes fitted = RUV_Midi_Module::Format_Name(name);
    WhenAllSettled(
        {RUV_Midi_Module::Send_Write_Name(fitted, bank, number)},
        [fitted, bank, number, caption, then = std::move(then)](std::size_t left) {
            if (left == 0)
                return TellLost(caption, "the name of " + BankLists::SlotLabel(bank, number) + " was not written");
            RUV_Prog_Module::BankList(bank, number, fitted);
            if (const auto& stored = Q_Declar::RVZ_PROG[bank][number])
                ProgramDisplay::SlotChanged(bank, number, stored->Data, fitted, ProgramDisplay::SlotChange::Name);
            if (then) then();
        });
    return true;
}

}  // namespace SlotWrites
