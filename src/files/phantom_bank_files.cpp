// Phantom bank files and commands: list file, bank switch with its save question, bank files,
// synthesizer banks in and out, and the grid's slot commands.
#include "files/phantom_bank_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/bank_manager_state.h"
#include "core/display_registry.h"
#include "core/message_box.h"
#include "core/whole_file.h"
#include "files/file_dispatcher.h"
#include "files/load_notices.h"
#include "files/plain_message.h"
#include "files/program_files.h"
#include "files/record_defaults.h"
#include "files/sysex_scan.h"
#include "files/text_lines.h"
#include "files/working_set.h"
#include "sysex/bank_queue.h"
#include "sysex/initial_data.h"
#include "sysex/name_messages.h"
#include "sysex/program_clipboard.h"

namespace Phantom_Module {
namespace {

bool BankOK(int bank)
{
    return bank >= 0 && bank < 100;
}

// A list-file line that may name a bank file: an absolute path without control characters.
bool UsablePath(const std::string& line)
{
    if (line.empty() || line.size() > kLongestPath) return false;
    for (unsigned char c : line)
        if (c < 0x20 || c == 0x7F) return false;
    return QDir::isAbsolutePath(QString::fromStdString(line));
}

bool Exists(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path));
}

std::string NotReadText(const std::string& path, const std::string& why)
{
    ZZZZZ::FileRead read;
    read.result = ZZZZZ::FileRead::Result::Failed;
    read.error = why;
    return ZZZZZ::NotReadNotice(path, read);
}

// The list file's content: line k is bank k's path, a bank without a file a blank line, up to the
// last bank bound. Were the unbound banks left out, every bank after one would move up a place at
// the next reading, taking another bank's file.
std::string ListText()
{
    std::size_t lines = BankPaths.size();
    while (lines > 0 && BankPaths[lines - 1].empty()) --lines;
    std::string text;
    for (std::size_t bank = 0; bank < lines; ++bank) text += BankPaths[bank] + "\n";
    return text;
}

// A binding changed: the list file follows at once (once it was read in this run: before that,
// the store holds none of its bindings).
void KeepBindings()
{
    if (ListRead) Migration_Module::Save_File(ListFilePath(), ListText());
}

// The list file's lines, at most one for each bank; a Windows line ending is not part of a line.
std::vector<std::string> ListLines(const Bytes& content)
{
    std::vector<std::string> lines;
    QTextStream in(QByteArray(content.data(), static_cast<qsizetype>(content.size())));
    while (!in.atEnd() && lines.size() < BankPaths.size()) lines.push_back(in.readLine().toStdString());
    return lines;
}

// For bindings this run decided before the list was read in it (a bank saved by the quit before
// the window was opened, a bank whose changes came back at the start with their file): the list
// file's content with each such bank's line set to its path, every other line as the file has it
// (a blank line reads as a bank without a file), to be read and checked when the window first
// opens. So the next run starts with the files this one ended with. Nothing (the list left as it
// is) when no line changes, or when the list is there but cannot be read.
std::optional<std::string> ListTextWithLines(const std::map<int, std::string>& paths)
{
    if (paths.empty()) return std::nullopt;
    const ZZZZZ::FileRead read = ZZZZZ::Read_File(ListFilePath(), kLargestListFile);
    if (read.result != ZZZZZ::FileRead::Result::Read && read.result != ZZZZZ::FileRead::Result::Missing)
        return std::nullopt;
    std::vector<std::string> lines = ListLines(read.data);
    bool changed = false;
    for (const auto& [bank, path] : paths) {
        const auto line = static_cast<std::size_t>(bank);
        if (line < lines.size() ? lines[line] == path : path.empty()) continue;
        if (lines.size() <= line) lines.resize(line + 1);
        lines[line] = path;
        changed = true;
    }
    if (!changed) return std::nullopt;
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Binds the bank to path; the list file follows when that is a change.
void Bind(const std::string& path, int bank)
{
    const bool changed = BankPaths[bank] != path;
    LogPhantomPath(path, bank);
    if (!changed) return;
    if (ListRead)
        KeepBindings();
    else if (const auto text = ListTextWithLines({{bank, path}}))
        Migration_Module::Save_File(ListFilePath(), *text);
}

Q_Declar::ProgramRef InitialProgram()
{
    auto program = std::make_shared<Rovovez_Program>();
    Q_Declar::BULL = RUV_Initial_Module::Initial_PRG(*program);
    return program;
}

// Fills the empty slots of the bank with the initial program; true when one was filled.
bool FillEmptySlots(int bank)
{
    bool filled = false;
    for (int s = 0; s < 128; ++s) {
        if (SlotHoldsProgram(bank, s)) continue;
        PHANP[bank][s] = InitialProgram();
        if (bank == mPhantomBank) PhanAddToList(s, PHANP[bank][s]->Name);
        filled = true;
    }
    if (filled) PhantomBankChg[bank] = true;
    return filled;
}

}  // namespace

std::string ListFilePath()
{
    return NewRejModule::app_App_Path() + "rovophan.ini";
}

namespace {

// The paths the list's reading has just told as there but unreadable: the showing of a bank that
// follows at once (the window's opening shows its first bank) does not tell them again.
std::set<std::string> toldByListRead;

// Why a path that is there cannot serve as a bank file; "" when it can be read.
std::string WhyNotReadable(const std::string& path)
{
    const QFileInfo info(QString::fromStdString(path));
    if (info.isDir()) return "it is a folder";
    if (!info.isFile()) return "it is not a regular file";
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) return file.errorString().toStdString();
    return {};
}

}  // namespace

void ReadWritePHAN(const std::string& mode)
{
    if (mode == "R") {
        ListRead = true;
        toldByListRead.clear();
        const ZZZZZ::FileRead read = ZZZZZ::Read_Told_File(ListFilePath(), kLargestListFile);
        if (read.result != ZZZZZ::FileRead::Result::Read) return;
        const std::vector<std::string> lines = ListLines(read.data);
        std::string missing;   // every entry that names nothing there, told once
        std::string unusable;  // entries that are there but cannot be read, each with its reason
        for (int bank = 0; bank < static_cast<int>(lines.size()); ++bank) {
            const std::string& line = lines[static_cast<std::size_t>(bank)];
            // A bank whose changes came back at the start keeps the file it had with them.
            if (BindingBroughtBack[bank]) continue;
            const bool there = UsablePath(line) && Exists(line);
            if (!there && !line.empty()) missing += "\n" + line;
            // A path that is there stays bound, readable or not: the user may mend what is wrong.
            if (there)
                if (const std::string why = WhyNotReadable(line); !why.empty()) {
                    unusable += (unusable.empty() ? "" : "\n") + NotReadText(line, why);
                    toldByListRead.insert(line);
                }
            LogPhantomPath(there ? line : std::string(), bank);
        }
        if (lines.empty() && !BindingBroughtBack[0]) LogPhantomPath("", 0);  // an empty file reads as one blank line
        if (!missing.empty()) PlainBox::Show("Cannot locate file: " + missing);
        if (!unusable.empty()) PlainBox::Show(unusable);
    } else if (mode == "W") {
        Migration_Module::Save_File(ListFilePath(), ListText());
    }
}

void ReadListOnce()
{
    if (!ListRead) ReadWritePHAN("R");
}

bool WriteListAtQuit(std::string* error)
{
    if (!ListRead) {
        std::map<int, std::string> broughtBack;
        for (int bank = 0; bank < static_cast<int>(BankPaths.size()); ++bank)
            if (BindingBroughtBack[bank]) broughtBack[bank] = BankPaths[bank];
        const auto text = ListTextWithLines(broughtBack);
        return !text || Migration_Module::Write_File(ListFilePath(), *text, error);
    }
    return Migration_Module::Write_File(ListFilePath(), ListText(), error);
}

namespace {
// Reads the shown bank's file (PhantomPath) into it; a file there but unreadable is told unless
// toldAlready.
void ReadBankFile(int bank, bool toldAlready);
}  // namespace

void ChangePhanBank(int bank)
{
    if (!BankOK(bank)) return;
    PhantomBank = bank;
    if (mPhantomBank < 0) {
        mPhantomBank = bank;
        PhantomPath = BankPaths[bank];
        Display_Phantom(bank);
        return;
    }
    if (bank == mPhantomBank) return;
    if (PhantomBankChg[mPhantomBank]) {
        const Bytes fileName = RUV_FileL_Module::GetFileName(BankPaths[mPhantomBank]);
        const ZZZZZ::Reply answer = ZZZZZ::AskYesNoCancel("Save changes in the bank " + fileName);
        if (answer == ZZZZZ::Reply::Cancel || (answer == ZZZZZ::Reply::Yes && !SaveBankToItsFile(mPhantomBank))) {
            PhantomBank = mPhantomBank;
            const int shown = mPhantomBank;
            Displays<View>::Each([shown](View& view) { view.SelectBankRow(shown); });
            return;
        }
        // No: the changes are let go, and the bank is read afresh from its file when it is shown next.
        if (answer == ZZZZZ::Reply::No) DiscardBank(mPhantomBank);
    }
    mPhantomBank = PhantomBank;
    PhantomPath = BankPaths[PhantomBank];
    Display_Phantom(PhantomBank);
}

void Display_Phantom(int bank)
{
    if (!BankOK(bank)) return;
    const bool toldAlready = toldByListRead.count(PhantomPath) > 0;
    toldByListRead.clear();
    // The grid shows this bank's own programs before its file is read over them.
    for (int s = 0; s < 128; ++s) {
        RowSend[s] = false;
        PhanShowName(s, SlotHoldsProgram(bank, s) ? PHANP[bank][s]->Name : Bytes());
    }
    // Changes no file keeps stay in the store until they are saved or let go.
    if (PhantomBankChg[bank]) {
        if (BankRead[bank] || PhantomPath.empty()) return;
        // Programs were put into it before its file was ever read: the file fills the other slots.
        const auto put = PHANP[bank];
        ReadBankFile(bank, toldAlready);
        for (int s = 0; s < 128; ++s)
            if (put[s] && put[s]->OK()) {
                PHANP[bank][s] = put[s];
                PhanShowName(s, put[s]->Name);
            }
        PhantomBankChg[bank] = true;
        return;
    }
    if (PhantomPath.empty()) {
        ClearPhantomBank(bank);
        return;
    }
    ReadBankFile(bank, toldAlready);
}

namespace {

void ReadBankFile(int bank, bool toldAlready)
{
    // A file longer than any bank file is refused unread, as a load of one would be.
    ZZZZZ::FileRead read = ZZZZZ::Read_File(PhantomPath, Files_Module::LargestFile(FileKind::PhantomBank));
    if (read.result == ZZZZZ::FileRead::Result::TooLarge) {
        LoadNotice::WrongLength(RV_FileTypes::ForKind(FileKind::PhantomBank)->Name,
                                static_cast<std::size_t>(read.size));
        return;
    }
    // There, but not a file that can be read (a folder, a pipe, no permission): the user learns
    // what is wrong and the bank keeps its file, to be read once that is mended.
    if (read.result == ZZZZZ::FileRead::Result::Failed) {
        if (!toldAlready) PlainBox::Show(ZZZZZ::NotReadNotice(PhantomPath, read));
        return;
    }
    Files_Module::FILEMANData = std::move(read.data);
    if (Files_Module::FILEMANData.empty()) {
        PlainBox::Show("Cannot locate file: \n" + PhantomPath);
        ClearPhantomBank(bank);
        KeepBindings();
        return;
    }
    Q_Declar::FILEMANFileName = PhantomPath;
    Load_Module::Filter_Program_Bank_Lib(bank, Files_Module::FILEMANData);
}

}  // namespace

Bytes PhantomDefaultName(int bank, int slot)
{
    const Bytes id = bank < 26 ? Bytes(1, static_cast<char>('A' + bank)) : std::to_string(bank + 1);
    return RecordDefaults::FittedName("SYSEX " + id + "-" + TextLines::ThreeDigits(slot + 1));
}

Bytes EmptySlotName()
{
    return Bytes("INITIAL PRG") + Bytes(5, '\0');
}

bool IsEmptySlotRecord(const Rovovez_Program& read)
{
    return read.Name == EmptySlotName() && read.Data == RecordDefaults::InitialProgramData();
}

namespace {

// The message offsets of a bank file: slot s's program dump, then its name message.
constexpr std::size_t kProgramMessage = 228, kNameMessage = 24, kSlotBytes = kProgramMessage + kNameMessage;
constexpr std::size_t kNameAt = 7;  // the name within its message

// A bank file written since empty slots are marked opens with slot 0's name message (the order
// of a slot's two messages is free in a bank file, and every reader takes either), so that a bank
// without empty slots is told from an older file too.
bool MarksEmptySlots(const Bytes& data, const SysexScan::ProgramSlots& found)
{
    for (const Rovovez_Program& read : found.slot)
        if (read.OK() && IsEmptySlotRecord(read)) return true;
    const Bytes file = data.size() % 2 == 1 ? data.substr(1) : data;  // the leading byte of a 32,257-byte file
    const std::vector<SysexScan::Span> spans = SysexScan::Spans(file);
    return !spans.empty() && spans.front().length == kNameMessage;
}

// Work no file keeps is never replaced without a question: a command that would replace what the
// bank holds (replace) runs at once when the bank holds no changes no file keeps; otherwise a box
// nothing waits for names the bank and asks question about them, and only OK runs it.
void AskBeforeReplacing(int bank, const std::string& question, std::function<void()> replace)
{
    if (!BankOK(bank)) return;
    const std::vector<int> changed = ChangedBanks();
    if (std::find(changed.begin(), changed.end(), bank) == changed.end()) return replace();
    std::string caption = BankCaption(bank);
    caption[0] = 'P';
    ZZZZZ::MOKBoxOpen(nullptr, caption + " holds changes that no file keeps. " + question,
                      [bank, replace = std::move(replace)](int button) {
                          // The box keeps the rest of the editor waiting: the bank asked about is
                          // still the current one, unless it went meanwhile.
                          if (button == 1 && bank == PhantomBank) replace();
                      });
}

}  // namespace

void Load_PhaN_Bank_File(const Bytes& data, int bank, const std::string& path)
{
    const int target = PhantomBank;
    if (!BankOK(target) || data.empty()) return;
    const SysexScan::ProgramSlots found =
        ProgramBankFile::Read(data, [bank](int s) { return PhantomDefaultName(bank, s); });
    const bool marked = MarksEmptySlots(data, found);
    const Bytes initialData = RecordDefaults::InitialProgramData();
    const Bytes initialName = RecordDefaults::InitialProgramName();
    bool given = false, others = false;
    for (int s = 0; s < 128; ++s) {
        const Rovovez_Program& read = found.slot[s];
        if (!read.OK()) {
            others = others || SlotHoldsProgram(target, s);
            continue;
        }
        given = true;
        // What a save put into a slot the bank left empty: the slot is empty again. Older files
        // held the initial program there under its own name.
        const bool leftEmpty = marked ? IsEmptySlotRecord(read) : read.Data == initialData && read.Name == initialName;
        if (leftEmpty) {
            PHANP[target][s] = std::make_shared<Rovovez_Program>();
            if (target == mPhantomBank) {
                RowSend[s] = false;
                PhanShowName(s, Bytes());
            }
            continue;
        }
        auto program = std::make_shared<Rovovez_Program>();
        program->CopyFrom(read);
        program->Cat = 0;
        PHANP[target][s] = program;
        if (target == mPhantomBank) PhanShowName(s, program->Name);
    }
    if (!given) {
        // The bank as it was stays, with its path and change mark.
        LoadNotice::NothingFound("program", "Rovovez Program Bank");
        return;
    }
    Bind(path, target);
    BankRead[target] = true;
    if (target == mPhantomBank) PhantomPath = path;
    // The bank equals its file unless programs the file did not hold were kept.
    PhantomBankChg[target] = others;
}

void LoadBankFile(int bank, const Bytes& data, const std::string& path)
{
    if (!BankOK(bank) || bank != PhantomBank) return;
    const Bytes accepted = Load_Module::AcceptedBankData(data);
    if (accepted.empty()) return;
    QString name = QFileInfo(QString::fromStdString(path)).fileName();
    if (name.size() > 24) name = name.left(21) + "...";
    AskBeforeReplacing(bank, "Load the file \"" + name.toStdString() + "\" over them?",
                       [accepted, bank, path] { Load_PhaN_Bank_File(accepted, bank, path); });
}

void InstertInitialPrograms()
{
    FillEmptySlots(PhantomBank);
}

Bytes Save_Phantom_Bank(int bank)
{
    if (!BankOK(bank)) return {};
    bool any = false;
    for (int s = 0; s < 128; ++s) any = any || SlotHoldsProgram(bank, s);
    if (!any) {
        PlainBox::Show("Nothing to save.");
        return {};
    }
    // The file holds the initial program in every empty slot, the bank itself stays as it is: a
    // save that is cancelled or fails changes nothing, and empty slots still send nothing.
    auto programs = PHANP[bank];
    for (int s = 0; s < 128; ++s)
        if (!SlotHoldsProgram(bank, s)) programs[s] = InitialProgram();
    // Built beside the transmit queue, which may hold a set the Transmit window has yet to send.
    const auto queued = Q_Declar::Q_BANK_Q;
    RUV_Format::Format_Program_List(programs, bank, true);
    Bytes image = RUV_Format::QueueImage();
    Q_Declar::Q_BANK_Q = queued;
    if (image.size() != 128 * kSlotBytes) return image;
    // A slot left empty is told from one given the initial program on purpose by its name, which
    // no name sent to the synthesizer holds.
    const Bytes emptyName = EmptySlotName();
    for (int s = 0; s < 128; ++s)
        if (!SlotHoldsProgram(bank, s)) image.replace(s * kSlotBytes + kProgramMessage + kNameAt, 16, emptyName);
    // Slot 0's name message first: the mark of a file that names its empty slots.
    image = image.substr(kProgramMessage, kNameMessage) + image.substr(0, kProgramMessage) + image.substr(kSlotBytes);
    return image;
}

namespace {

// The dialog names the bank, and offers the file it is bound to (the one it was last saved to or
// loaded from); a bank without one is offered a file named after it.
bool SaveBankAs(int bank)
{
    Q_Declar::FILEMANFileName.clear();
    if (!BankOK(bank)) return false;
    const std::string offered = BankPaths[bank].empty() ? "Phantom Bank " + std::to_string(bank + 1) : BankPaths[bank];
    if (!Files_Module::F_SAVE(FileKind::PhantomBank, offered, bank, {})) return false;
    Bind(Q_Declar::FILEMANFileName, bank);
    BankRead[bank] = true;
    if (bank == mPhantomBank) PhantomPath = Q_Declar::FILEMANFileName;
    PhantomBankChg[bank] = false;
    return true;
}

}  // namespace

bool SaveCurrentBankAs()
{
    return SaveBankAs(PhantomBank);
}

bool SaveBankToItsFile(int bank, bool confirm)
{
    if (!BankOK(bank)) return false;
    const Bytes image = Save_Phantom_Bank(bank);
    if (image.empty()) return true;  // nothing to keep ("Nothing to save." was shown)
    const std::string& path = BankPaths[bank];
    if (path.empty() || !Migration_Module::Save_File(path, image)) {
        PlainBox::Show(" Bad file path - changes NOT saved!");
        return false;
    }
    PhantomBankChg[bank] = false;
    BankRead[bank] = true;
    if (confirm) PlainBox::Show("Changes saved");
    return true;
}

std::vector<int> ChangedBanks()
{
    std::vector<int> banks;
    for (int b = 0; b < 100; ++b) {
        if (!PhantomBankChg[b]) continue;
        for (int s = 0; s < 128; ++s)
            if (SlotHoldsProgram(b, s)) {
                banks.push_back(b);  // nothing in it to keep otherwise
                break;
            }
    }
    return banks;
}

std::string BankCaption(int bank)
{
    if (!BankOK(bank)) return {};
    std::string caption = "phantom bank " + std::to_string(bank + 1);
    const std::string& path = BankPaths[bank];
    if (path.empty()) return caption;
    Bytes name = RUV_FileL_Module::GetFileName(path);
    name.erase(name.find_last_not_of(' ') + 1);
    return caption + " (" + name + ")";
}

bool SaveBank(int bank, bool confirm)
{
    if (!BankOK(bank)) return true;
    return BankPaths[bank].empty() ? SaveBankAs(bank) : SaveBankToItsFile(bank, confirm);
}

void DiscardBank(int bank)
{
    if (BankOK(bank)) PhantomBankChg[bank] = false;
}

void LeaveShownBank()
{
    mPhantomBank = -1;
}

void RemoveBank(int bank)
{
    AskBeforeReplacing(bank, "Remove the bank with them?", [bank] {
        const bool bound = !BankPaths[bank].empty();
        ClearPhantomBank(bank);
        if (bound) KeepBindings();
    });
}

namespace {

// The 128 programs of synthesizer bank synthBank into the bank, then "Save As"; without a file
// the bank is put back as it was, changes and all.
void PutSynthesizerBank(int synthBank, int bank)
{
    const auto before = PHANP[bank];
    const auto rowsBefore = RowName;
    const auto sendBefore = RowSend;
    const bool changedBefore = PhantomBankChg[bank];
    for (int s = 0; s < 128; ++s) {
        auto program = std::make_shared<Rovovez_Program>();
        if (const auto& source = Q_Declar::RVZ_PROG[synthBank][s]) program->CopyFrom(*source);
        PHANP[bank][s] = program;
        if (bank == mPhantomBank) PhanShowName(s, program->Name);
    }
    PhantomBankChg[bank] = true;
    if (SaveCurrentBankAs()) return;
    // No file to keep them in: the bank is as it was.
    PHANP[bank] = before;
    PhantomBankChg[bank] = changedBefore;
    if (bank == mPhantomBank)
        for (int s = 0; s < 128; ++s) {
            RowSend[s] = sendBefore[s];
            PhanShowName(s, rowsBefore[s]);
        }
}

}  // namespace

void LoadFromBankToPhantom(int synthBank, int bank)
{
    if (synthBank < 0 || synthBank > 3 || !BankOK(bank)) return;
    AskBeforeReplacing(bank, std::string("Load Program Bank ") + static_cast<char>('A' + synthBank) + " over them?",
                       [synthBank, bank] { PutSynthesizerBank(synthBank, bank); });
}

void DumpPhantomBank(int synthBank, int bank)
{
    if (synthBank < 0 || synthBank > 3 || !BankOK(bank)) return;
    Q_Declar::Receive_TYPE = ReceiveType::ProgramBankA + synthBank;
    Q_Declar::Q_BANK_Q = std::make_shared<std::vector<Bytes>>();
    for (int s = 0; s < 128; ++s)
        if (SlotHoldsProgram(bank, s)) RUV_Format::Format_Program_Set(*PHANP[bank][s], synthBank, s);
}

bool LoadTopOffspring()
{
    if (Q_Declar::Win_GENE == 0 || New_Declarations::TopKidsCount <= 0) {
        PlainBox::Show("Nothing to paste!");
        return false;
    }
    for (int i = 0; i < New_Declarations::TopKidsCount; ++i) {
        const int slot = PhantomProg + i;
        if (slot > 127) break;
        const auto& kid = New_Declarations::TopKids[i];
        if (!kid) continue;
        auto program = std::make_shared<Rovovez_Program>();
        program->CopyFrom(*kid);
        PHANP[PhantomBank][slot] = program;
        if (PhantomBank == mPhantomBank) PhanShowName(slot, program->Name);
        PhantomBankChg[PhantomBank] = true;
    }
    return true;
}

void PasteIntoCurrentSlot()
{
    if (!ProgramClipboard::Entry(0)) return;
    const int bank = PhantomBank;
    const std::vector<Rovovez_Program> entries = ProgramClipboard::Snapshot();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int slot = PhantomProg + static_cast<int>(i);
        if (slot > 127) break;
        auto program = std::make_shared<Rovovez_Program>(entries[i]);
        PHANP[bank][slot] = program;
        PhantomBankChg[bank] = true;
        if (bank == mPhantomBank) PhanAddToList(slot, program->Name);
    }
}

void CopySlots(const std::vector<int>& chosen)
{
    if (!SlotHoldsProgram(PhantomBank, PhantomProg)) return;
    ProgramClipboard::Clear();
    for (int slot : chosen) ProgramClipboard::CopyPhantomProgram(PhantomBank, slot);
}

void InitializeCurrentSlot()
{
    auto& slot = PHANP[PhantomBank][PhantomProg];
    auto program = std::make_shared<Rovovez_Program>();
    if (slot) program->Cat = slot->Cat;
    Q_Declar::BULL = RUV_Initial_Module::Initial_PRG(*program);
    slot = program;
    if (PhantomBank == mPhantomBank) PhanAddToList(PhantomProg, program->Name);
    PhantomBankChg[PhantomBank] = true;
}

}  // namespace Phantom_Module
