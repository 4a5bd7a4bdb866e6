// UnsavedWork: the stores' changed marks, their savers and letting them go; the files that keep
// their unsaved work from one run to the next.
#include "files/unsaved_work.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstdint>
#include <memory>

#include "core/program_library.h"
#include "core/snapshots.h"
#include "core/test_reset.h"
#include "core/whole_file.h"
#include "files/file_dispatcher.h"
#include "files/phantom_bank_files.h"
#include "files/working_set.h"
#include "sysex/wave_store.h"

namespace UnsavedWork {
namespace {

bool LibraryPending()
{
    return Dude_Lib_Module::LibraryChanged && Dude_Lib_Module::HoldsPrograms();
}

bool SnapshotsPending()
{
    if (!QSnapShots::Changed) return false;
    for (int i = 0; i < QSnapShots::SnapPrgCount; ++i)
        if (QSnapShots::HoldsProgram(i)) return true;
    return false;
}

// A store written whole to a file of its own kind, offered the file it was last kept in.
bool SaveToFile(int kind)
{
    return Files_Module::F_SAVE(kind, Files_Module::WorkFile(kind), 0, "");
}

}  // namespace

std::vector<std::string> Pending()
{
    std::vector<std::string> pending;
    if (LibraryPending()) pending.emplace_back("the program library");
    if (SnapshotsPending()) pending.emplace_back("the snapshot list");
    for (int bank : Phantom_Module::ChangedBanks()) pending.push_back(Phantom_Module::BankCaption(bank));
    for (int wave : WaveStore::UnsentWaves()) pending.push_back("unsent drawing of " + WaveStore::WaveName(wave));
    return pending;
}

std::string Listed(const std::vector<std::string>& captions)
{
    std::string text;
    for (std::size_t i = 0; i < captions.size(); ++i) {
        if (i > 0) text += i + 1 == captions.size() ? " and " : ", ";
        text += captions[i];
    }
    return text;
}

bool SaveAll()
{
    if (LibraryPending() && !SaveToFile(FileKind::Library)) return false;
    if (SnapshotsPending() && !SaveToFile(FileKind::SnapshotsSave)) return false;
    // Only what fails is told: a quit that saved everything ends without a box to click.
    for (int bank : Phantom_Module::ChangedBanks())
        if (!Phantom_Module::SaveBank(bank, false)) return false;
    return WaveStore::KeepCanvasDrawing();
}

void DiscardAll()
{
    Dude_Lib_Module::LibraryChanged = false;
    QSnapShots::Changed = false;
    for (int bank : Phantom_Module::ChangedBanks()) Phantom_Module::DiscardBank(bank);
    WaveStore::LetCanvasDrawingGo();
}

// The files of the stores' unsaved work: a heading line naming the store, then its records (Qt's
// data stream, big-endian): the library's entries (category, data, name), the snapshots (data,
// name), each changed phantom bank (number, whether its file was read into it, its file, then its
// 128 slots' data and name). A slot or snapshot holding no program has no data.
namespace {

constexpr std::uint64_t kLongestName = 255;
constexpr std::uint64_t kRecord = 4 + 4 + 192 + 4 + kLongestName;  // the longest record, with its category
constexpr std::uint64_t kLargestLibrary =
    256 + 4 + 32 * static_cast<std::uint64_t>(Dude_Lib_Module::kCategoryCapacity) * kRecord;
constexpr int kMostSnapshots = 32 * Dude_Lib_Module::kCategoryCapacity;
constexpr std::uint64_t kLargestPhantom = 256 + 4 + 100 * (4 + 1 + 4 + Phantom_Module::kLongestPath + 128 * kRecord);

// Why a store's file must stay as it is in this run, "" when it need not.
std::array<std::string, 3> keptAsIs;
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { keptAsIs = {}; });

std::size_t Index(Store store)
{
    return static_cast<std::size_t>(store);
}

std::string Heading(Store store)
{
    return "Rovovez Pelvarin: unsaved work of " + StoreCaption(store) + "\n";
}

// The longest file a store's work can fill; a longer one is not read. The snapshot list is held to
// as many entries as the library holds.
std::uint64_t Largest(Store store)
{
    return store == Store::PhantomBanks ? kLargestPhantom : kLargestLibrary;
}

QByteArray Array(const Bytes& bytes)
{
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void WriteProgram(QDataStream& out, const Q_Declar::ProgramRef& program)
{
    out << (program ? Array(program->Data) : QByteArray()) << (program ? Array(program->Name) : QByteArray());
}

// A program record read back: a whole program or none, with a name of at most kLongestName bytes;
// null when the stream is damaged there.
bool ReadProgram(QDataStream& in, Q_Declar::ProgramRef& program, bool whole)
{
    QByteArray data, name;
    in >> data >> name;
    if (in.status() != QDataStream::Ok) return false;
    if (!(data.size() == 192 || (!whole && data.isEmpty())) || static_cast<std::uint64_t>(name.size()) > kLongestName)
        return false;
    program.reset();
    if (data.isEmpty() && name.isEmpty()) return true;
    program = std::make_shared<Rovovez_Program>();
    program->Data = data.toStdString();
    program->Name = name.toStdString();
    return true;
}

// The store's unsaved work as its file keeps it; "" when it has none.
Bytes Content(Store store)
{
    QByteArray records;
    QDataStream out(&records, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    switch (store) {
        case Store::Library: {
            if (!LibraryPending()) return {};
            qint32 count = 0;
            for (int c = 0; c < 32; ++c) count += Dude_Lib_Module::LIB_SIZE[c];
            out << count;
            for (qint32 c = 0; c < 32; ++c)
                for (int p = 0; p < Dude_Lib_Module::LIB_SIZE[c]; ++p) {
                    out << c;
                    WriteProgram(out, Dude_Lib_Module::LIB_PRG[c][p]);
                }
            break;
        }
        case Store::Snapshots:
            if (!SnapshotsPending()) return {};
            out << static_cast<qint32>(QSnapShots::SnapPrgCount);
            for (int i = 0; i < QSnapShots::SnapPrgCount; ++i)
                WriteProgram(out, i < static_cast<int>(QSnapShots::SnapPrg.size()) ? QSnapShots::SnapPrg[i]
                                                                                   : Q_Declar::ProgramRef());
            break;
        case Store::PhantomBanks: {
            const std::vector<int> banks = Phantom_Module::ChangedBanks();
            if (banks.empty()) return {};
            out << static_cast<qint32>(banks.size());
            for (int bank : banks) {
                out << static_cast<qint32>(bank) << Phantom_Module::BankRead[bank]
                    << Array(Phantom_Module::BankPaths[bank]);
                for (const auto& slot : Phantom_Module::PHANP[bank]) WriteProgram(out, slot);
            }
            break;
        }
    }
    return Heading(store) + records.toStdString();
}

// Whether the store holds anything its file could be brought back over.
bool Holds(Store store)
{
    switch (store) {
        case Store::Library:
            return Dude_Lib_Module::HoldsPrograms();
        case Store::Snapshots:
            return QSnapShots::SnapPrgCount > 0;
        case Store::PhantomBanks:
            for (int b = 0; b < 100; ++b) {
                if (Phantom_Module::PhantomBankChg[b]) return true;
                for (const auto& slot : Phantom_Module::PHANP[b])
                    if (slot) return true;
            }
            return false;
    }
    return false;
}

// Reads a store's file into it, whole or not at all; "" when it was brought back, else why not.
std::string Restore(Store store, const Bytes& file)
{
    const std::string heading = Heading(store);
    if (file.compare(0, heading.size(), heading) != 0) return "it does not keep " + StoreCaption(store);
    QByteArray records = Array(file.substr(heading.size()));
    QDataStream in(&records, QIODevice::ReadOnly);
    in.setVersion(QDataStream::Qt_6_0);
    const std::string damaged = "it is damaged";
    qint32 count = -1;
    in >> count;
    if (in.status() != QDataStream::Ok || count < 0) return damaged;
    switch (store) {
        case Store::Library: {
            std::array<std::vector<Q_Declar::ProgramRef>, 32> entries;
            std::array<int, 32> sizes{};
            for (qint32 n = 0; n < count; ++n) {
                qint32 c = -1;
                Q_Declar::ProgramRef program;
                in >> c;
                if (in.status() != QDataStream::Ok || c < 0 || c >= 32 ||
                    sizes[c] >= Dude_Lib_Module::kCategoryCapacity || !ReadProgram(in, program, true))
                    return damaged;
                program->Cat = c;
                entries[c].push_back(std::move(program));
                ++sizes[c];
            }
            if (!in.atEnd()) return damaged;
            for (int c = 0; c < 32; ++c)
                for (int p = 0; p < sizes[c]; ++p) Dude_Lib_Module::LIB_PRG[c][p] = std::move(entries[c][p]);
            Dude_Lib_Module::LIB_SIZE = sizes;
            Dude_Lib_Module::LibraryChanged = true;
            return {};
        }
        case Store::Snapshots: {
            if (count > kMostSnapshots) return damaged;
            std::vector<Q_Declar::ProgramRef> snapshots(static_cast<std::size_t>(count));
            for (auto& snapshot : snapshots)
                if (!ReadProgram(in, snapshot, false)) return damaged;
            if (!in.atEnd()) return damaged;
            QSnapShots::SnapPrg = std::move(snapshots);
            QSnapShots::SnapPrgCount = count;
            QSnapShots::Changed = true;
            return {};
        }
        case Store::PhantomBanks: {
            struct Kept {
                int bank = 0;
                bool read = false;
                std::string path;
                std::array<Q_Declar::ProgramRef, 128> programs;
            };
            std::vector<Kept> banks;
            std::array<bool, 100> seen{};
            for (qint32 n = 0; n < count; ++n) {
                Kept kept;
                qint32 bank = -1;
                QByteArray path;
                in >> bank >> kept.read >> path;
                if (in.status() != QDataStream::Ok || bank < 0 || bank >= 100 || seen[bank] ||
                    static_cast<std::size_t>(path.size()) > Phantom_Module::kLongestPath)
                    return damaged;
                seen[bank] = true;
                kept.bank = bank;
                kept.path = path.toStdString();
                for (auto& slot : kept.programs)
                    if (!ReadProgram(in, slot, false)) return damaged;
                banks.push_back(std::move(kept));
            }
            if (!in.atEnd()) return damaged;
            for (Kept& kept : banks) {
                for (int s = 0; s < 128; ++s) Phantom_Module::PHANP[kept.bank][s] = std::move(kept.programs[s]);
                Phantom_Module::PhantomBankChg[kept.bank] = true;
                Phantom_Module::BankRead[kept.bank] = kept.read;
                Phantom_Module::BankPaths[kept.bank] = kept.path;
                Phantom_Module::BindingBroughtBack[kept.bank] = true;
            }
            return {};
        }
    }
    return damaged;
}

// Moves a file that could not be brought back out of the way of the next write, never over an
// earlier one. The new path, "" when it could not move.
std::string MoveAside(const std::string& path)
{
    const QString from = QString::fromStdString(path);
    QString aside = from + ".unusable";
    for (int n = 2; QFileInfo::exists(aside); ++n) aside = from + ".unusable" + QString::number(n);
    return QFile::rename(from, aside) ? aside.toStdString() : std::string();
}

}  // namespace

std::string KeptPath(Store store)
{
    static const char* const endings[] = {".library", ".snapshots", ".phantom"};
    return Save_Module::Rovovez_Set_Path() + endings[Index(store)];
}

std::string StoreCaption(Store store)
{
    static const char* const captions[] = {"the program library", "the snapshot list", "the phantom banks"};
    return captions[Index(store)];
}

bool Keep(Store store, std::string* error)
{
    auto failed = [error](const std::string& reason) {
        if (error) *error = reason.empty() ? "unknown error" : reason;
        return false;
    };
    if (!keptAsIs[Index(store)].empty()) return failed(keptAsIs[Index(store)]);
    const std::string path = KeptPath(store);
    const Bytes content = Content(store);
    if (!content.empty()) {
        std::string reason;
        return Migration_Module::Write_File(path, content, &reason) || failed(reason);
    }
    QFile file(QString::fromStdString(path));
    if (!file.exists() || file.remove()) return true;
    return failed("it could not be removed (" + file.errorString().toStdString() + ")");
}

std::vector<std::string> BringBack()
{
    std::vector<std::string> notices;
    keptAsIs = {};
    for (Store store : kStores) {
        const std::string path = KeptPath(store);
        const ZZZZZ::FileRead read = ZZZZZ::Read_File(path, Largest(store));
        using Result = ZZZZZ::FileRead::Result;
        if (read.result == Result::Missing) continue;
        if (Holds(store)) {
            keptAsIs[Index(store)] = "it was not brought back at start-up (" + StoreCaption(store) +
                                     " held work already) and is kept as it is";
            continue;
        }
        std::string why;
        if (read.result == Result::Failed)
            why = "could not be read (" + (read.error.empty() ? "unknown error" : read.error) + ")";
        else if (read.result == Result::TooLarge)
            why = "could not be used (" + std::to_string(read.size) + " bytes, more than it can hold)";
        else if (const std::string damaged = Restore(store, read.data); !damaged.empty())
            why = "could not be used (" + damaged + ")";
        if (why.empty()) continue;
        std::string text = "The file \"" + path + "\", which keeps the unsaved work of " + StoreCaption(store) + ", " +
                           why + "; " + StoreCaption(store) + " starts without it. ";
        if (const std::string aside = MoveAside(path); !aside.empty()) {
            text += "The file was kept as \"" + aside + "\".";
        } else {
            text += "The file could not be moved aside; it is left as it is, and quitting will not write over it.";
            keptAsIs[Index(store)] = "it " + why + " at start-up and is kept as it is; it could not be moved aside";
        }
        notices.push_back(text);
    }
    return notices;
}

}  // namespace UnsavedWork
