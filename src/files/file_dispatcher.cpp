// Files_Module: file-kind codes to their dialogs, readers and writers.
#include "files/file_dispatcher.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>
#include <utility>

#include "core/controller_map.h"
#include "core/controller_map_file.h"
#include "core/global_state.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "core/whole_file.h"
#include "files/all_data_image.h"
#include "files/combo_files.h"
#include "files/library_files.h"
#include "files/load_notices.h"
#include "files/phantom_bank_files.h"
#include "files/program_files.h"
#include "files/sequence_template_files.h"
#include "files/wave_files.h"
#include "midi/midi_send.h"
#include "params/sequence_template.h"
#include "sysex/sysex_messages.h"

namespace Files_Module {
namespace {

Bytes Writer(int kind, int bank, const Bytes& data)
{
    switch (kind) {
        case FileKind::ComboBank:
            return Save_Module::Save_Combo_Bank(bank);
        case FileKind::SingleCombo:
            return Save_Module::Save_Combo_Single(data);
        case FileKind::AllData:
            return Save_Module::Save_Rovovez("");
        case FileKind::PhantomBank:
            return Phantom_Module::Save_Phantom_Bank(bank);
        case FileKind::ProgramBank:
            return Save_Module::Save_Program_Bank(bank);
        case FileKind::Library:
            return Save_Module::Save_Library();
        case FileKind::SingleProgram:
            return Save_Module::Save_Program_Single(data);
        case FileKind::SequenceTemplates:
            return Save_Module::Save_Sequence_Templates();
        case FileKind::SnapshotsSave:
            return Save_Module::Save_SnapPrg();
        case FileKind::WaveBank:
            return Save_Module::Save_Wave_Bank();
        case FileKind::WaveTemplates:
            return Save_Module::Save_Wave_Templates();
        case FileKind::ControllerMapLoad:
        case FileKind::ControllerMapSave:
            return cc_map_module::MapImage();
        default:
            return {};
    }
}

void Reader(int kind, int bank, const Bytes& data)
{
    const std::string& path = Q_Declar::FILEMANFileName;
    switch (kind) {
        case FileKind::ComboBank:
            Load_Module::Filter_Combo_Bank(bank, data);
            break;
        case FileKind::SingleCombo:
            Load_Module::Filter_Combo_Single(data, RUV_FileL_Module::GetFileName(path));
            break;
        case FileKind::AllData:
            Load_Module::Filter_Rovovez_All(data);
            break;
        case FileKind::PhantomBank:
            Phantom_Module::LoadBankFile(bank, data, path);
            break;
        case FileKind::ProgramBank:
            Load_Module::Filter_Program_Bank_Main(bank, data);
            break;
        case FileKind::Library:
            Load_Module::Filter_Library(data);
            break;
        case FileKind::SingleProgram:
            Load_Module::Filter_Program_Single(data, RUV_FileL_Module::GetFileName(path));
            break;
        case FileKind::SequenceTemplates:
            Load_Module::Filter_Sequence_Templates(data);
            break;
        case FileKind::SnapshotsLoad:
            Load_Module::Load_ProgramSnaps(data);
            break;
        case FileKind::WaveBank:
            Load_Module::Filter_Wave_Bank(data);
            break;
        case FileKind::WaveTemplates:
            Load_Module::Filter_Wave_Templates(data);
            break;
        case FileKind::ControllerMapLoad:
            if (data.size() != cc_map_module::kMapFileSize)
                LoadNotice::WrongLength(RV_FileTypes::ForKind(FileKind::ControllerMapLoad)->Name, data.size());
            else if (!cc_map_module::LoadCntData(data))
                LoadNotice::OutOfRange(RV_FileTypes::ForKind(FileKind::ControllerMapLoad)->Name);
            break;
        default:
            break;
    }
}

// Whether the library and the snapshot list hold changes no file keeps: a file read into
// them adds what a file keeps, so a load leaves both as they were.
struct UnsavedMarks {
    bool library = Dude_Lib_Module::LibraryChanged;
    bool snapshots = QSnapShots::Changed;
    void Restore() const
    {
        Dude_Lib_Module::LibraryChanged = library;
        QSnapShots::Changed = snapshots;
    }
};

// The file each kind's store was last written to or read from, by folder key.
std::map<std::string, std::string>& WorkFiles()
{
    static std::map<std::string, std::string> files;
    return files;
}
const bool workFilesReset = TestReset::Join(TestReset::Phase::State, [] { WorkFiles().clear(); });

std::string FolderKey(int kind);

// A store written whole to a file holds no unsaved changes any more.
void KeptInFile(int kind)
{
    WorkFiles()[FolderKey(kind)] = Q_Declar::FILEMANFileName;
    if (kind == FileKind::Library) Dude_Lib_Module::LibraryChanged = false;
    if (kind == FileKind::SnapshotsSave) QSnapShots::Changed = false;
}

// What a kind's dialogs name in their title: the file type's name, but for the snapshot list,
// whose files are of the library's type, and for a phantom bank saved, which is named (its files
// are of the program bank's type).
std::string DialogSubject(int kind, const FileType& type, int mode, int bank)
{
    if (kind == FileKind::SnapshotsLoad || kind == FileKind::SnapshotsSave) return "Rovovez Snapshots";
    if (kind == FileKind::PhantomBank && mode == 2 && bank >= 0) return "Phantom Bank " + std::to_string(bank + 1);
    return type.Name;
}

// The dialogs of one kind start where the last file of that kind was chosen; loading and saving
// the snapshot list, or a controller map, are one kind there.
std::string FolderKey(int kind)
{
    if (kind == FileKind::SnapshotsLoad) kind = FileKind::SnapshotsSave;
    if (kind == FileKind::ControllerMapLoad) kind = FileKind::ControllerMapSave;
    return "kind " + std::to_string(kind);
}

}  // namespace

void F_LOAD(int kind, const std::string& name, int bank, int)
{
    if (!SetFileDial(kind, 1, name)) return;
    const Bytes data = FILEMANData;
    // Too short for any layout: no reader is asked, and the user learns why nothing changed.
    if (data.empty()) {
        LoadNotice::EmptyFile(Q_Declar::FILEMANFileName);
        return;
    }
    if (data.size() < 10) {
        LoadNotice::WrongLength(RV_FileTypes::ForKind(kind)->Name, data.size());
        return;
    }
    const UnsavedMarks marks;
    WorkFiles()[FolderKey(kind)] = Q_Declar::FILEMANFileName;
    Reader(kind, bank, data);
    marks.Restore();
}

std::string WorkFile(int kind)
{
    const auto found = WorkFiles().find(FolderKey(kind));
    return found == WorkFiles().end() ? std::string() : found->second;
}

bool F_SAVE(int kind, const std::string& name, int bank, const Bytes& data)
{
    Q_Declar::FILEMANFileName.clear();
    const Bytes image = Writer(kind, bank, data);
    if (image.empty()) return false;
    FILEMANData = image;
    if (!SetFileDial(kind, 2, name, bank)) return false;
    KeptInFile(kind);
    return true;
}

std::string SafeFileName(const std::string& name)
{
    std::string safe;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F || std::string_view("/\\<>:\"|?*").find(c) != std::string_view::npos) continue;
        safe += c;
    }
    const auto first = safe.find_first_not_of(" .");
    if (first == std::string::npos) return {};
    return safe.substr(first, safe.find_last_not_of(" .") - first + 1);
}

bool SetFileDial(int kind, int mode, const std::string& name, int bank)
{
    const FileType* type = RV_FileTypes::ForKind(kind);
    if (!type) return false;
    DefExt = type->DefaultExtension();
    // A path offers its file in its folder.
    std::string folder, fileName = name;
    if (mode == 2 && QDir::isAbsolutePath(QString::fromStdString(name))) {
        const QFileInfo path(QString::fromStdString(name));
        folder = QDir::toNativeSeparators(path.absolutePath()).toStdString();
        fileName = path.fileName().toStdString();
    }
    const std::string suggested = mode == 2 ? SafeFileName(fileName) : name;
    Q_Declar::FILEMANFileName = suggested;
    if (mode == 2) {
        Q_Declar::FILEMANDialogTitle = "Save " + DialogSubject(kind, *type, mode, bank) + " As";
        if (!ShowMeOpen(2, *type, suggested, FolderKey(kind), folder)) return false;
        // A failed write is reported by the writer, and the old file stays.
        return Migration_Module::Save_File(Q_Declar::FILEMANFileName, FILEMANData);
    }
    if (mode == 1) {
        Q_Declar::FILEMANDialogTitle = "Load " + DialogSubject(kind, *type, mode, bank);
        FILEMANData.clear();
        if (!ShowMeOpen(1, *type, "", FolderKey(kind))) return false;
        ZZZZZ::FileRead read = ZZZZZ::Read_File(Q_Declar::FILEMANFileName, LargestFile(kind));
        if (read.result == ZZZZZ::FileRead::Result::TooLarge) {
            LoadNotice::WrongLength(type->Name, static_cast<std::size_t>(read.size));
            return false;
        }
        if (read.result != ZZZZZ::FileRead::Result::Read) {
            // A file that vanished after it was chosen, or one that cannot be read.
            LoadNotice::Unreadable(Q_Declar::FILEMANFileName,
                                   read.result == ZZZZZ::FileRead::Result::Missing ? "it is not there" : read.error);
            return false;
        }
        FILEMANData = std::move(read.data);
        return true;
    }
    return false;
}

std::uint64_t LargestFile(int kind)
{
    using namespace RUV_SysexMessage;
    constexpr std::uint64_t kTemplates = Dude_Lib_Module::kCategoryCapacity;
    constexpr std::uint64_t kProgramSet = kProgramDumpLength + kNameLength;  // program dump and its name message
    constexpr std::uint64_t kLeadingByte = 1;
    switch (kind) {
        case FileKind::ComboBank:
            return 128 * kComboDumpLength + kLeadingByte;  // SysEx form with a leading byte
        case FileKind::SingleCombo:
            return kComboDumpLength + kLeadingByte;
        case FileKind::AllData:
            return AllDataLayout::kFullImage + kLeadingByte;
        case FileKind::PhantomBank:
        case FileKind::ProgramBank:
            return 128 * AllDataLayout::kProgramBytes + 128 * kProgramSet;  // raw form followed by the SysEx form
        case FileKind::Library:
        case FileKind::SnapshotsLoad:
        case FileKind::SnapshotsSave:
            return std::uint64_t{32} * Dude_Lib_Module::kCategoryCapacity * LibRecord::kSize;
        case FileKind::SingleProgram:
            return kProgramSet + kLeadingByte;
        case FileKind::SequenceTemplates:
            return kTemplates * SeqTemplateRecord::kSize;
        case FileKind::SysexUpdate:
            return 4 << 20;  // over 20 minutes of sending on a MIDI cable
        case FileKind::WaveBank:
            return 32 * kWaveDumpLength + kLeadingByte;
        case FileKind::WaveTemplates:
            return kTemplates * (16 + 256);
        case FileKind::ControllerMapLoad:
        case FileKind::ControllerMapSave:
            return cc_map_module::kMapFileSize;
        default:
            return 0;
    }
}

bool CheckExtensions(const std::string& extension)
{
    static const char* const known[] = {".rvp", ".rbp", ".rls", ".rwt", ".rsq", ".rwb", ".rvl",
                                        ".syx", ".rbc", ".rvc", "._cc", ".txt", ".rvm"};
    std::string lower = extension;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(std::begin(known), std::end(known), [&](const char* k) { return lower == k; });
}

std::string CompletedSavePath(const std::string& path, const std::string& defaultExtension)
{
    if (!MidiBackEnds::InUse().SavedNamesGetExtension()) return path;
    const std::size_t n = defaultExtension.size();
    const std::string tail = path.size() >= n ? path.substr(path.size() - n) : path;
    return CheckExtensions(tail) ? path : path + defaultExtension;
}

}  // namespace Files_Module

namespace RUV_FileL_Module {

Bytes GetFileName(const std::string& path)
{
    std::size_t sep = path.rfind('/');
    if (QDir::separator() != '/') {
        const std::size_t native = path.rfind(static_cast<char>(QDir::separator().toLatin1()));
        if (native != std::string::npos && (sep == std::string::npos || native > sep)) sep = native;
    }
    Bytes name = sep == std::string::npos ? Bytes() : path.substr(sep + 1);
    if (name.size() > 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
    name += Bytes(39, ' ');
    return name.substr(0, 16);
}

}  // namespace RUV_FileL_Module
