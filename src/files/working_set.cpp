// Working set: settings and preferences folders, writing the memory at quit, the factory fallback.
#include "files/working_set.h"

#include <QCryptographicHash>
#include <sstream>

#include "core/app_folders.h"
#include "core/global_state.h"
#include "core/whole_file.h"
#include "files/all_data_image.h"
#include "files/record_defaults.h"
#include "sysex/wave_store.h"

namespace NewRejModule {

std::string FILE_SEP()
{
    return "/";
}

std::string app_App_Path()
{
    return AppFolders::Join(AppFolders::SettingsFolder(), "");
}

std::string app_Pref_Path()
{
    return AppFolders::Join(AppFolders::PreferencesFolder(), "");
}

std::string PREFER_FOLDER()
{
    return AppFolders::Join(AppFolders::ProgramPreferencesFolder(), "");
}

bool Save_PREFER(const std::string& name, const Bytes& data)
{
    return Migration_Module::Write_File(PREFER_FOLDER() + name, data);
}

Bytes Load_PREFER(const std::string& name, std::uint64_t largest)
{
    return ZZZZZ::Open_File(PREFER_FOLDER() + name, largest);
}

}  // namespace NewRejModule

namespace Save_Module {

Bytes Rovovez_Set_Image()
{
    using namespace AllDataLayout;
    const Bytes initialData = RecordDefaults::InitialProgramData();
    const Bytes initialName = RecordDefaults::InitialProgramName();
    const Bytes initialCombo = RecordDefaults::InitialComboData();
    Bytes image;
    image.reserve(kFullImage);
    for (int b = 0; b < 4; ++b) {
        for (int p = 0; p < 128; ++p) {
            const auto& prog = Q_Declar::RVZ_PROG[b][p];
            image += prog && prog->OK() ? prog->Data : initialData;
        }
    }
    for (int w = 96; w < 128; ++w) {
        const Bytes& wave = Q_Declar::RVZ_WAV[w];
        const Bytes& rom = Q_Declar::RVZ_WAV[w - 96];
        image += wave.size() == 256 ? wave : rom.size() == 256 ? rom : Bytes(256, '\0');
    }
    for (int b = 0; b < 4; ++b) {
        for (int p = 0; p < 128; ++p) {
            const auto& prog = Q_Declar::RVZ_PROG[b][p];
            if (!prog || !prog->OK())
                image += initialName;
            else
                image += prog->Name.size() == 16 ? prog->Name : RecordDefaults::FittedName(prog->Name);
        }
    }
    for (int k = 0; k < 3; ++k) {
        for (int c = 0; c < 128; ++c) {
            const auto& combo = Q_Declar::RVZ_COMB[k][c];
            image += combo && combo->Data.size() == 80 ? combo->Data : initialCombo;
        }
    }
    return image;
}

namespace {
std::string kept;  // why the saved working set must stay as it is, "" when it need not

// The marks file: its first line, the working set it belongs to, then one user wave a line.
constexpr const char* kMarksHeading = "Rovovez Pelvarin: user waves not sent";
constexpr const char* kMarksOf = "working set sha256 ";
constexpr std::uint64_t kMarksLargest = 4096;

std::string Digest(const Bytes& image)
{
    return QCryptographicHash::hash(QByteArrayView(image.data(), static_cast<qsizetype>(image.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// The marks of the waves the image holds, as the file beside it keeps them.
Bytes MarksFile(const Bytes& image)
{
    std::string text = std::string(kMarksHeading) + "\n" + kMarksOf + Digest(image) + "\n";
    for (int w : WaveStore::MarkedWaves()) text += WaveStore::WaveName(w) + "\n";
    return text;
}

// What the user is told of a marks file that is there but damaged or unreadable.
std::string MarksNotice(const std::string& why, bool someMarked)
{
    return "The file \"" + Unsent_Marks_Path() + "\", which names the user waves holding drawing the synthesizer " +
           "has not got, could not be read (" + why + "). " +
           (someMarked ? "The waves it names are marked not sent; others may hold drawing not sent too."
                       : "No user wave is marked not sent; some may hold drawing not sent.");
}

// The marks kept with the working set just read come back, when they are its own: a marks file
// that is not there, or was written with another working set (one replaced or put aside since,
// the factory data), marks nothing. One that cannot be read, or is damaged, is told by name (the
// waves that its whole lines name are marked all the same: a wave marked asks at the quit, one
// not marked may lose its drawing). A mark stands only while its wave holds what the working set
// holds (WaveStore::NotSent). Returns what the user must be told ("" when nothing).
std::string ReadMarks(const Bytes& image)
{
    const ZZZZZ::FileRead read = ZZZZZ::Read_File(Unsent_Marks_Path(), kMarksLargest);
    using Result = ZZZZZ::FileRead::Result;
    if (read.result == Result::Missing) return {};
    if (read.result != Result::Read) return MarksNotice(read.error.empty() ? "unknown error" : read.error, false);
    std::istringstream lines(read.data);
    std::string heading, of, line;
    if (!std::getline(lines, heading) || heading != kMarksHeading || !std::getline(lines, of) ||
        of.rfind(kMarksOf, 0) != 0)
        return MarksNotice("it is not a list of user waves", false);
    if (of != kMarksOf + Digest(image)) return {};
    std::vector<int> waves;
    std::string damaged;
    for (int number = 3; std::getline(lines, line); ++number) {
        const int w = WaveStore::WaveNumber(line);
        if (w >= 0)
            waves.push_back(w);
        else if (damaged.empty())
            damaged = "its line " + std::to_string(number) + " names no user wave";
    }
    using AllDataLayout::kWaveOffset;
    for (int w : waves)
        WaveStore::Remark(
            w, image.substr(kWaveOffset + static_cast<std::size_t>(w - WaveStore::kFirstUserWave) * 256, 256));
    return damaged.empty() ? std::string() : MarksNotice(damaged, !waves.empty());
}

}  // namespace

std::string Rovovez_Set_Path()
{
    return NewRejModule::PREFER_FOLDER() + Prefix_Module::Data_File_Name();
}

std::string Unsent_Marks_Path()
{
    return Rovovez_Set_Path() + ".unsent";
}

ZZZZZ::FileRead Read_Rovovez_Set(std::string* marksNotice)
{
    ZZZZZ::FileRead read = ZZZZZ::Read_File(Rovovez_Set_Path(), AllDataLayout::kFullImage);
    if (read.result == ZZZZZ::FileRead::Result::Read && read.data.size() == AllDataLayout::kFullImage) {
        const std::string notice = ReadMarks(read.data);
        if (marksNotice) *marksNotice = notice;
    }
    return read;
}

void Keep_Rovovez_Set(const std::string& reason)
{
    kept = reason;
}

bool Save_Rovovez_Set(std::string* error)
{
    auto failed = [error](const std::string& what, const std::string& reason) {
        if (error) *error = what + " could not be written: " + (reason.empty() ? "unknown error" : reason);
        return false;
    };
    const std::string set = "the working set \"" + Rovovez_Set_Path() + "\"";
    if (!kept.empty()) return failed(set, kept);
    const Bytes image = Rovovez_Set_Image();
    std::string reason;
    if (!Migration_Module::Write_File(Rovovez_Set_Path(), image, &reason)) return failed(set, reason);
    // Written after the working set it belongs to: marks that could not follow it are an older
    // working set's, which the next start passes over, so the user is told as of the working set
    // itself (the marks stay in memory, for this run's quit).
    if (!Migration_Module::Write_File(Unsent_Marks_Path(), MarksFile(image), &reason))
        return failed("the list of the working set's user waves not sent \"" + Unsent_Marks_Path() + "\"", reason);
    return true;
}

}  // namespace Save_Module
