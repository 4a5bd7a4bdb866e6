// Program bank files and single-program files: writers, length gates, readers, placing a loaded program.
#include "files/program_files.h"

#include <algorithm>
#include <memory>

#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "files/file_dispatcher.h"
#include "files/load_notices.h"
#include "files/phantom_bank_files.h"
#include "files/plain_message.h"
#include "files/record_defaults.h"
#include "files/sysex_scan.h"
#include "files/text_lines.h"
#include "sysex/bank_queue.h"
#include "sysex/edit_buffer.h"
#include "sysex/name_messages.h"
#include "sysex/object_senders.h"
#include "sysex/packing.h"
#include "sysex/program_clipboard.h"
#include "sysex/program_entry.h"
#include "sysex/sysex_messages.h"

namespace {
constexpr std::size_t kBankRaw = 128 * 192;           // 24,576
constexpr std::size_t kBankSysex = 128 * 252;         // 32,256
constexpr std::size_t kBoth = kBankRaw + kBankSysex;  // 56,832

constexpr const char* kBankType = "Rovovez Program Bank";
constexpr const char* kSingleType = "Rovovez Program";
}  // namespace

namespace ProgramBankFile {

Bytes DefaultName(char bankLetter, int program)
{
    return RecordDefaults::FittedName(Bytes("SYSEX ") + bankLetter + "-" + TextLines::ThreeDigits(program + 1));
}

SysexScan::ProgramSlots Read(const Bytes& data, const std::function<Bytes(int)>& missingName)
{
    const Bytes file = data.size() == kBankRaw + 1 || data.size() == kBankSysex + 1 ? data.substr(1) : data;
    SysexScan::ProgramSlots found;
    if (file.size() == kBankRaw) {
        for (int i = 0; i < 128; ++i) {
            found.slot[i].SetData(file.substr(i * 192, 192));
            found.slot[i].Name = Bytes(16, ' ');
            found.gotProgram[i] = true;
        }
        return found;
    }
    found = SysexScan::ScanProgramBank(file);
    for (int i = 0; i < 128; ++i)
        if (found.gotProgram[i] && !found.gotName[i]) found.slot[i].Name = missingName(i);
    return found;
}

}  // namespace ProgramBankFile

namespace Save_Module {

Bytes Save_Program_Bank(int bank)
{
    Bytes image;
    if (bank < 0 || bank > 3) return image;
    if (RUV_Format::ProgramBankComplete(bank)) {
        RUV_Format::Format_Program_Bank(bank, true);
        image = RUV_Format::QueueImage();
    }
    if (image.size() != kBankSysex) {
        PlainBox::Show("Program Bank not complete!");
        image.clear();
    }
    return image;
}

Bytes Save_Program_Single(const Bytes& data)
{
    if (data.size() != 192) return {};
    return RUV_SysexMessage::EditBufferDumpMessage(RUV_Zip::PackData(data));
}

}  // namespace Save_Module

namespace Load_Module {

Bytes AcceptedBankData(const Bytes& data)
{
    const std::size_t n = data.size();
    Bytes accepted;
    if (n == kBankRaw || n == kBankRaw + 1 || n == kBankSysex || n == kBankSysex + 1) accepted = data;
    if (n == kBoth) accepted = data.substr(kBankRaw);
    if (accepted.empty()) {
        LoadNotice::WrongLength(kBankType, n);
        return {};
    }
    if (accepted.size() == kBankSysex + 1 && !LoadNotice::SysexDataOnly(accepted.substr(1), kBankType)) return {};
    if (accepted.size() == kBankSysex && !LoadNotice::SysexDataOnly(accepted, kBankType)) return {};
    return accepted;
}

void Filter_Program_Bank_Main(int bank, const Bytes& data)
{
    const Bytes accepted = AcceptedBankData(data);
    if (!accepted.empty()) Load_Program_Bank_File(accepted, bank);
}

void Filter_Program_Bank_Lib(int bank, const Bytes& data)
{
    const Bytes accepted = AcceptedBankData(data);
    if (!accepted.empty()) Phantom_Module::Load_PhaN_Bank_File(accepted, bank, Q_Declar::FILEMANFileName);
}

void Load_Program_Bank_File(const Bytes& data, int bank)
{
    if (bank < 0 || bank > 3 || data.empty()) return;
    const SysexScan::ProgramSlots found =
        ProgramBankFile::Read(data, [bank](int i) { return ProgramBankFile::DefaultName("ABCD"[bank], i); });
    if (std::none_of(found.slot.begin(), found.slot.end(), [](const Rovovez_Program& p) { return p.OK(); })) {
        LoadNotice::NothingFound("program", kBankType);
        return;
    }
    for (int i = 0; i < 128; ++i) {
        if (!found.slot[i].OK()) continue;
        auto prog = std::make_shared<Rovovez_Program>();
        prog->CopyFrom(found.slot[i]);
        Q_Declar::RVZ_PROG[bank][i] = prog;
        RUV_Prog_Module::BankList(bank, i, prog->Name);
    }
    New_Declarations::Bank_DisplayAll(bank);
}

void Filter_Program_Single(const Bytes& data, const Bytes& fileName)
{
    switch (data.size()) {
        case 192:
        case 226:
        case 228:
        case 252:
        case 193:
        case 227:
        case 229:
        case 253:
            // The SysEx layouts (all but the raw 192 bytes) are messages of data bytes, one after another.
            if (data.size() == 192 || data.size() == 193 ||
                LoadNotice::SysexDataOnly(data.size() % 2 ? data.substr(1) : data, kSingleType, true))
                Load_Program_Single_File(data, fileName);
            break;
        default:
            LoadNotice::WrongLength(kSingleType, data.size());
            break;
    }
}

void Load_Program_Single_File(const Bytes& data, const Bytes& fileName)
{
    const std::size_t n = data.size();
    const Bytes file = n == 193 || n == 227 || n == 229 || n == 253 ? data.substr(1) : data;
    Bytes name = RecordDefaults::FittedName(fileName);
    Bytes program;
    switch (file.size()) {
        case 192:
            program = file;
            break;
        case 226:
            program = RUV_Zip::UnPackData(file.substr(5, 220));
            break;
        case 228:
            program = RUV_Zip::UnPackData(file.substr(7, 220));
            break;
        case 252: {
            // A dump and a name message, in either order.
            const std::size_t firstF7 = file.find(static_cast<char>(0xF7), 1);
            if (firstF7 == 23) {
                program = RUV_Zip::UnPackData(file.substr(31, 220));
                name = file.substr(7, 16);
            } else {
                program = RUV_Zip::UnPackData(file.substr(7, 220));
                if (firstF7 != Bytes::npos && firstF7 + 8 + 16 <= file.size()) name = file.substr(firstF7 + 8, 16);
            }
            break;
        }
        default:
            return;
    }
    Files_Module::FILE_DATA_NAME = name;
    Files_Module::FILE_DATA_RAW = program;
}

void Zap_Program_File(int bank, int number)
{
    const Bytes data = Files_Module::FILE_DATA_RAW;
    if (data.size() != 192 || bank < 0 || bank > 3 || number < 0 || number > 127) return;
    Rovovez_Program program;
    program.SetData(data);
    program.Name = Files_Module::FILE_DATA_NAME;
    RUV_Prog_Module::Write_Program_To_Slot(program, bank, number, "Load");
}

void Zap_Program_Voice(int voice)
{
    // Copies: the send renames the voice while it reads the name.
    const Bytes data = Files_Module::FILE_DATA_RAW;
    const Bytes name = Files_Module::FILE_DATA_NAME;
    if (data.size() == 192) EditBuffer::Of(voice).Put(data, name);
}

}  // namespace Load_Module
