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

// The marks kept with the working set just read come back, when they are its own: a marks file
// that is not there, cannot be read, is not whole or was written with another working set (one
// replaced or put aside since, the factory data) marks nothing. A mark stands only while its wave
// holds what the working set holds (WaveStore::NotSent).
void ReadMarks(const Bytes& image)
{
    const ZZZZZ::FileRead read = ZZZZZ::Read_File(Unsent_Marks_Path(), kMarksLargest);
    if (read.result != ZZZZZ::FileRead::Result::Read) return;
    std::istringstream lines(read.data);
    std::string heading, of, line;
    if (!std::getline(lines, heading) || heading != kMarksHeading) return;
    if (!std::getline(lines, of) || of != kMarksOf + Digest(image)) return;
    std::vector<int> waves;
    while (std::getline(lines, line)) {
        const int w = WaveStore::WaveNumber(line);
        if (w < 0) return;
        waves.push_back(w);
    }
    using AllDataLayout::kWaveOffset;
    for (int w : waves)
        WaveStore::Remark(
            w, image.substr(kWaveOffset + static_cast<std::size_t>(w - WaveStore::kFirstUserWave) * 256, 256));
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

ZZZZZ::FileRead Read_Rovovez_Set()
{
    ZZZZZ::FileRead read = ZZZZZ::Read_File(Rovovez_Set_Path(), AllDataLayout::kFullImage);
    if (read.result == ZZZZZ::FileRead::Result::Read && read.data.size() == AllDataLayout::kFullImage)
        ReadMarks(read.data);
    return read;
}

void Keep_Rovovez_Set(const std::string& reason)
{
    kept = reason;
}

bool Save_Rovovez_Set(std::string* error)
{
    if (!kept.empty()) {
        if (error) *error = kept;
        return false;
    }
    const Bytes image = Rovovez_Set_Image();
    if (!Migration_Module::Write_File(Rovovez_Set_Path(), image, error)) return false;
    // Written after the working set it belongs to: marks that could not follow it are an older
    // working set's, and the next start passes them over.
    Migration_Module::Write_File(Unsent_Marks_Path(), MarksFile(image));
    return true;
}

}  // namespace Save_Module
