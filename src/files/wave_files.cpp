// Wave shape files: ROM shapes at start-up, user wave banks (raw or SysEx) and templates.
#include "files/wave_files.h"

#include <QFileInfo>
#include <memory>

#include "core/app_folders.h"
#include "core/global_state.h"
#include "core/whole_file.h"
#include "files/load_notices.h"
#include "files/loader_displays.h"
#include "files/plain_message.h"
#include "sysex/bank_queue.h"
#include "sysex/name_messages.h"
#include "sysex/packing.h"
#include "sysex/wave_store.h"

namespace {
constexpr std::size_t kWaveRaw = 32 * 256;    // 8,192
constexpr std::size_t kWaveSysex = 32 * 300;  // 9,600
constexpr std::size_t kTemplate = 16 + 256;

// The 256-byte shape of the k-th 300-byte wave dump of a SysEx wave bank.
// Unpacking a wave shape has no side effect on the edit buffers.
Bytes ShapeOfDump(const Bytes& bank, int k)
{
    return RUV_Zip::UnPackData(bank.substr(k * 300 + 6, 293));
}
}  // namespace

namespace RUV_FileL_Module {

void PreLoadRomWaves()
{
    const Bytes rom = ZZZZZ::Open_File(AppFolders::Join(AppFolders::ResourcesFolder(), "WAVEROM.DAT"), 96 * 256);
    for (std::size_t n = 0; n < 96; ++n)
        Q_Declar::RVZ_WAV[n] = n * 256 < rom.size() ? rom.substr(n * 256, 256) : Bytes();
}

}  // namespace RUV_FileL_Module

namespace Save_Module {

Bytes Save_Wave_Bank()
{
    if (!RUV_Format::WaveBankComplete()) {
        PlainBox::Show("Wave Bank not complete!");
        return {};
    }
    RUV_Format::Format_Wave_Bank(true);
    const Bytes image = RUV_Format::QueueImage();
    if (image.size() != kWaveSysex) {
        PlainBox::Show("Wave Bank not complete!");
        return {};
    }
    return image;
}

Bytes Save_Wave_Templates()
{
    Bytes image;
    if (!Q_Declar::RVZ_WLIB) return image;
    for (const auto& t : *Q_Declar::RVZ_WLIB) {
        // Records are fixed-size: a short name or shape is padded so that
        // every following template stays in place.
        Bytes name = t.Name.substr(0, 16);
        name.resize(16, ' ');
        Bytes wave = t.Wave.substr(0, 256);
        wave.resize(256, '\0');
        image += name + wave;
    }
    return image;
}

}  // namespace Save_Module

namespace Load_Module {

void Filter_Wave_Bank(const Bytes& data)
{
    constexpr const char* type = "Wave Shape Bank";
    const std::size_t n = data.size();
    if (n == kWaveRaw || n == kWaveRaw + 1)
        Load_Wave_Bank_File(data);
    else if (n == kWaveSysex || n == kWaveSysex + 1) {
        // Read at fixed places: the file is its messages, one after another.
        if (LoadNotice::SysexDataOnly(n == kWaveSysex ? data : data.substr(1), type, true)) Load_Wave_Bank_File(data);
    } else
        LoadNotice::WrongLength(type, n);
}

void Load_Wave_Bank_File(const Bytes& data)
{
    const Bytes bank = data.size() == kWaveRaw + 1 || data.size() == kWaveSysex + 1 ? data.substr(1) : data;
    std::vector<WaveStore::Incoming> waves;
    if (bank.size() == kWaveRaw) {
        for (int k = 0; k < 32; ++k) waves.push_back({96 + k, bank.substr(k * 256, 256)});
    } else if (bank.size() == kWaveSysex) {
        for (int k = 0; k < 32; ++k) waves.push_back({96 + k, ShapeOfDump(bank, k)});
    } else {
        return;
    }
    // Drawing the synthesizer has not got is asked about first.
    WaveStore::Replace(waves, WaveStore::Source::Loaded, ChosenFile());
}

std::string ChosenFile()
{
    QString name = QFileInfo(QString::fromStdString(Q_Declar::FILEMANFileName)).fileName();
    if (name.isEmpty()) return "The file loaded";
    // Short enough for the editor's box, with the waves named after it.
    if (name.size() > 24) name = name.left(21) + "...";
    return "The file \"" + name.toStdString() + "\"";
}

void Filter_Wave_Templates(const Bytes& data)
{
    Load_Wave_Template_File(data);
}

void Load_Wave_Template_File(const Bytes& data)
{
    const Bytes file = data.size() == kWaveRaw + 1 || data.size() == kWaveSysex + 1 ? data.substr(1) : data;
    auto list = std::make_shared<std::vector<Q_Declar::WaveTemplate>>();
    const Bytes blankName(16, ' ');
    if (file.size() == kWaveRaw) {
        for (int k = 0; k < 32; ++k) list->push_back({blankName, file.substr(k * 256, 256)});
    } else if (file.size() == kWaveSysex) {
        for (int k = 0; k < 32; ++k) list->push_back({blankName, ShapeOfDump(file, k)});
    } else {
        for (std::size_t i = 0; i + kTemplate <= file.size(); i += kTemplate)
            list->push_back({file.substr(i, 16), file.substr(i + 16, 256)});
    }
    if (list->empty()) {
        // Nothing usable: the templates collected so far stay.
        PlainBox::Show("No Wave Templates found in this file!");
        return;
    }
    Q_Declar::RVZ_WLIB = list;
    LoaderDisplays::WaveTemplatesChanged();
}

}  // namespace Load_Module

namespace QShots {

void AddWaveShot(const Bytes& wave, const Bytes& name, int)
{
    if (!Q_Declar::RVZ_WLIB) Q_Declar::RVZ_WLIB = std::make_shared<std::vector<Q_Declar::WaveTemplate>>();
    // Kept as a whole shape, so that the entry is a whole record of a template file.
    Bytes shape = wave.substr(0, 256);
    shape.resize(256, '\0');
    Q_Declar::RVZ_WLIB->push_back({RUV_Midi_Module::Format_Name(name), shape});
    LoaderDisplays::WaveTemplatesChanged();
}

}  // namespace QShots
