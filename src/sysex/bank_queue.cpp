// RUV_Format: program, combo and wave banks formatted into the bank message queue.
#include "sysex/bank_queue.h"

#include "core/global_state.h"
#include "sysex/combo_names.h"
#include "sysex/name_messages.h"
#include "sysex/packing.h"
#include "sysex/sysex_messages.h"

namespace RUV_Format {
namespace {

std::vector<Bytes>& Queue(bool newQueue)
{
    // No caller appends before starting a queue; an append then starts one.
    if (newQueue || !Q_Declar::Q_BANK_Q) Q_Declar::Q_BANK_Q = std::make_shared<std::vector<Bytes>>();
    return *Q_Declar::Q_BANK_Q;
}

}  // namespace

void Format_Program_Set(const Rovovez_Program& program, int bank, int number)
{
    if (!program.OK()) return;
    Queue(false).push_back(RUV_SysexMessage::ProgramDumpMessage(bank, number, RUV_Zip::PackData(program.Data)) +
                           RUV_SysexMessage::NameMessage(bank, number, RUV_Midi_Module::SendableName(program.Name)));
}

void Format_Program_List(const std::array<std::shared_ptr<Rovovez_Program>, 128>& programs, int bankByte, bool newQueue)
{
    Queue(newQueue);
    for (int n = 0; n < 128; ++n)
        if (programs[n]) Format_Program_Set(*programs[n], bankByte, n);
}

void Format_Program_Bank(int bank, bool newQueue)
{
    if (bank < 0 || bank > 3) {
        Queue(newQueue);
        return;
    }
    Format_Program_List(Q_Declar::RVZ_PROG[bank], bank, newQueue);
}

void Format_Combo_Set(const Rovovez_Combis& combo, int bank, int number)
{
    if (combo.Data.size() != 80) return;
    const Bytes record = ComboNames::Record(combo.Data, combo.Data.substr(64));
    Queue(false).push_back(RUV_SysexMessage::ComboDumpMessage(bank, number, RUV_Zip::PackData(record)));
}

void Format_Combo_Bank(int bank, bool newQueue)
{
    Queue(newQueue);
    if (bank < 0 || bank > 2) return;
    for (int n = 0; n < 128; ++n)
        if (const auto& c = Q_Declar::RVZ_COMB[bank][n]) Format_Combo_Set(*c, bank, n);
}

void Format_Wave_Set(const Bytes& wave, int number)
{
    if (wave.size() != 256) return;
    Queue(false).push_back(RUV_SysexMessage::WaveDumpMessage(number, RUV_Zip::PackData(wave)));
}

void Format_Wave_Bank(bool newQueue)
{
    Queue(newQueue);
    for (int n = 96; n <= 127; ++n) Format_Wave_Set(Q_Declar::RVZ_WAV[n], n);
}

bool ProgramBankComplete(int bank)
{
    if (bank < 0 || bank > 3) return false;
    for (const auto& program : Q_Declar::RVZ_PROG[bank])
        if (!program || !program->OK()) return false;
    return true;
}

bool ComboBankComplete(int bank)
{
    if (bank < 0 || bank > 2) return false;
    for (const auto& combo : Q_Declar::RVZ_COMB[bank])
        if (!combo || combo->Data.size() != 80) return false;
    return true;
}

bool WaveBankComplete()
{
    for (int n = 96; n <= 127; ++n)
        if (Q_Declar::RVZ_WAV[n].size() != 256) return false;
    return true;
}

Bytes QueueImage()
{
    Bytes image;
    if (Q_Declar::Q_BANK_Q)
        for (const Bytes& message : *Q_Declar::Q_BANK_Q) image += message;
    return image;
}

QueuedItem Describe(const Bytes& element)
{
    using namespace RUV_SysexMessage;
    QueuedItem item;
    const auto command = [&](std::size_t at) { return element.size() > at + 4 ? U8(element, at + 4) : -1; };
    if (element.size() == kProgramDumpLength + kNameLength && command(0) == 0x02 &&
        command(kProgramDumpLength) == 0x11) {
        item.kind = QueuedItem::Program;
        item.name = element.substr(kProgramDumpLength + 7, 16);
        item.data = RUV_Zip::UnPackData(element.substr(7, kProgramDumpLength - 8));
    } else if (element.size() == kComboDumpLength && command(0) == 0x22) {
        item.kind = QueuedItem::Combo;
        const Bytes combo = RUV_Zip::UnPackData(element.substr(7, 92));
        if (combo.size() >= 80) item.name = combo.substr(64, 16);
    } else if (element.size() == kWaveDumpLength && command(0) == 0x0A) {
        item.kind = QueuedItem::Wave;
        item.number = U8(element, 5);
        item.data = RUV_Zip::UnPackData(element.substr(6, kWaveDumpLength - 7));
        return item;
    } else {
        return item;
    }
    item.bank = U8(element, 5);
    item.number = U8(element, 6);
    return item;
}

}  // namespace RUV_Format
