// Combo bank and single-combo files: writers, length gates, readers, placing a loaded combo.
#include "files/combo_files.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/global_state.h"
#include "files/file_dispatcher.h"
#include "files/load_notices.h"
#include "files/plain_message.h"
#include "files/record_defaults.h"
#include "files/sysex_scan.h"
#include "sysex/bank_queue.h"
#include "sysex/combo_module.h"
#include "sysex/object_senders.h"
#include "sysex/packing.h"
#include "sysex/slot_writes.h"
#include "sysex/sysex_messages.h"

namespace {
constexpr std::size_t kComboRaw = 128 * 80;     // 10,240
constexpr std::size_t kComboSysex = 128 * 100;  // 12,800
constexpr const char* kBankType = "Rovovez Combo Bank";
constexpr const char* kSingleType = "Rovovez Combo";
}  // namespace

namespace ComboBankFile {

void Store(int bank, int number, const Bytes& record)
{
    auto& combo = Q_Declar::RVZ_COMB[bank][number];
    if (!combo) combo = std::make_shared<Rovovez_Combis>();
    combo->SetData(record);
    combo->Name = record.size() >= 16 ? record.substr(record.size() - 16) : record;
}

}  // namespace ComboBankFile

namespace Save_Module {

Bytes Save_Combo_Bank(int bank)
{
    Bytes image;
    if (bank < 0 || bank > 2) return image;
    if (RUV_Format::ComboBankComplete(bank)) {
        RUV_Format::Format_Combo_Bank(bank, true);
        image = RUV_Format::QueueImage();
    }
    if (image.size() != kComboSysex) {
        PlainBox::Show("Combo Bank not complete!");
        image.clear();
    }
    return image;
}

Bytes Save_Combo_Single(const Bytes& record)
{
    if (record.size() != 80) return {};
    return RUV_SysexMessage::EditBufferDumpMessage(RUV_Zip::PackData(record));
}

}  // namespace Save_Module

namespace Load_Module {

void Filter_Combo_Bank(int bank, const Bytes& data)
{
    const std::size_t n = data.size();
    if (n == kComboRaw || n == kComboRaw + 1)
        Load_Combo_Bank_File(data, bank);
    else if (n == kComboSysex || n == kComboSysex + 1) {
        if (LoadNotice::SysexDataOnly(n == kComboSysex ? data : data.substr(1), kBankType))
            Load_Combo_Bank_File(data, bank);
    } else
        LoadNotice::WrongLength(kBankType, n);
}

void Load_Combo_Bank_File(const Bytes& data, int bank)
{
    if (bank < 0 || bank > 2) return;
    const Bytes file = data.size() == kComboRaw + 1 || data.size() == kComboSysex + 1 ? data.substr(1) : data;
    if (file.size() == kComboRaw) {
        for (int i = 0; i < 128; ++i) ComboBankFile::Store(bank, i, file.substr(i * 80, 80));
    } else {
        std::vector<std::pair<int, Bytes>> found;
        for (const auto& s : SysexScan::Spans(file)) {
            if (s.length != 100) continue;
            const int n = U8(file, s.start + 6);
            if (n > 127) continue;
            found.emplace_back(n, RUV_Zip::UnPackData(file.substr(s.start + 7, 92)));
        }
        if (found.empty()) {
            LoadNotice::NothingFound("combo", kBankType);
            return;
        }
        for (const auto& [n, record] : found) ComboBankFile::Store(bank, n, record);
    }
    for (int i = 0; i < 128; ++i) {
        const auto& combo = Q_Declar::RVZ_COMB[bank][i];
        RUV_Combo_Module::ShowComboName(bank, i, combo ? combo->Name : Bytes());
    }
}

void Filter_Combo_Single(const Bytes& data, const Bytes& fileName)
{
    switch (data.size()) {
        case 80:
        case 81:
        case 98:
        case 100:
        case 101:
            // The SysEx layouts (all but the raw 80 bytes) are one message of data bytes.
            if (data.size() == 80 || data.size() == 81 ||
                LoadNotice::SysexDataOnly(data.size() == 101 ? data.substr(1) : data, kSingleType, true))
                Load_Combo_Single_File(data, fileName);
            break;
        default:
            LoadNotice::WrongLength(kSingleType, data.size());
            break;
    }
}

void Load_Combo_Single_File(const Bytes& data, const Bytes& fileName)
{
    const Bytes file = data.size() == 81 || data.size() == 101 ? data.substr(1) : data;
    Bytes record;
    switch (file.size()) {
        case 80:
            record = file;
            break;
        case 98:
            record = RUV_Zip::UnPackData(file.substr(5, 92));
            break;
        case 100:
            record = RUV_Zip::UnPackData(file.substr(7, 92));
            break;
        default:
            return;
    }
    Files_Module::FILE_DATA_NAME = RecordDefaults::FittedName(fileName);
    Files_Module::FILE_DATA_RAW = record;
}

void Zap_Combo_File(int bank, int number, bool intoSlot)
{
    const Bytes data = Files_Module::FILE_DATA_RAW;
    const Bytes name = Files_Module::FILE_DATA_NAME;
    if (data.size() != 80) return;
    if (intoSlot) {
        if (bank < 0 || bank > 2 || number < 0 || number > 127) return;
        Rovovez_Combis combo;
        combo.SetData(data);
        combo.Name = name;
        SlotWrites::Combo(combo, bank, number, "Load");
    } else {
        ZZZZZ::Send_Edit_Combo(data, name, true);
    }
}

}  // namespace Load_Module
