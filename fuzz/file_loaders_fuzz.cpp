// Fuzz target: every file loader on arbitrary bytes. The first byte picks the
// loader, the second (for loaders that gate on length) the accepted length the
// rest is cut or padded to, so that the SysEx scans are reached.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/snapshots.h"
#include "files/all_data_image.h"
#include "files/combo_files.h"
#include "files/editor_settings.h"
#include "files/library_files.h"
#include "files/os_update.h"
#include "files/plain_message.h"
#include "files/preferences_file.h"
#include "files/program_files.h"
#include "files/sequence_template_files.h"
#include "files/sysex_scan.h"
#include "files/wave_files.h"
#include "files/working_set.h"
#include "midi/backends/midi_pc_backend.h"

namespace {

Bytes Sized(const Bytes& data, std::initializer_list<std::size_t> lengths, uint8_t pick)
{
    const std::size_t n = *(lengths.begin() + pick % lengths.size());
    Bytes out = data;
    // Repeat the input rather than pad with zeros, so its messages recur.
    while (!data.empty() && out.size() < n) out += data;
    out.resize(n, '\0');
    return out;
}

void Reset()
{
    Q_Declar::ResetAll();
    Q_Declar::ROVOVEZ_TYPE = 11;
    RUV_FileL_Module::PreLoadRovovez("");
    Dude_Lib_Module::ClearLibrary();
    QSnapShots::ClearSnapShots();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QTemporaryDir folders;
    qputenv("RV_SETTINGS_DIR", (folders.path() + "/settings").toLocal8Bit());
    qputenv("RV_PREFS_DIR", (folders.path() + "/prefs").toLocal8Bit());
    static QCoreApplication app(*argc, *argv);
    // The back end without virtual ports, never started: whatever a loader sends goes nowhere.
    MidiBackEnds::Use(Midi_PC_Module::BackEnd());
    PlainBox::SetRecorder([](const std::string&) {});
    Reset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, std::size_t size)
{
    if (size < 2) return 0;
    const uint8_t which = bytes[0], pick = bytes[1];
    const Bytes data(reinterpret_cast<const char*>(bytes + 2), size - 2);
    Q_Declar::CUR_CHANNEL = pick % 4;
    switch (which % 16) {
        case 0:
            Load_Module::Filter_Program_Bank_Main(pick % 5,
                                                  Sized(data, {24576, 24577, 32256, 32257, 56832}, pick >> 3));
            break;
        case 1:
            Load_Module::Filter_Program_Single(data, data.substr(0, 16));
            break;
        case 2:
            Load_Module::Filter_Program_Single(Sized(data, {192, 193, 226, 227, 228, 229, 252, 253}, pick), "X");
            break;
        case 3:
            Load_Module::Filter_Combo_Bank(pick % 4, Sized(data, {10240, 10241, 12800, 12801}, pick >> 2));
            break;
        case 4:
            Load_Module::Filter_Combo_Single(Sized(data, {80, 81, 98, 100, 101}, pick), "Y");
            break;
        case 5:
            Load_Module::Filter_Rovovez_All(Sized(data, {114688, 114689, 145408, 145409, 50000}, pick));
            break;
        case 6:
            Load_Module::Load_Rovovez_Data(data, "The file \"fuzz.rvl\"");
            break;
        case 7:
            Load_Module::Filter_Wave_Bank(Sized(data, {8192, 8193, 9600, 9601}, pick));
            break;
        case 8:
            Load_Module::Filter_Wave_Templates(data);
            break;
        case 9:
            Load_Module::Filter_Sequence_Templates(data);
            break;
        case 10:
            Load_Module::Filter_Library(pick & 1 ? Sized(data, {24576, 32256}, pick >> 1) : data);
            break;
        case 11:
            Load_Module::Load_ProgramSnaps(data);
            break;
        case 12:
            Phantom_Module::PhantomBank = pick % 100;
            Load_Module::Filter_Program_Bank_Lib(pick, Sized(data, {24576, 24577, 32256, 32257, 56832}, pick >> 3));
            break;
        case 13:
            OsUpdate::Messages(data);
            break;
        case 14: {
            // Settings and preferences files of either model.
            Q_Declar::ROVOVEZ_TYPE = 10 + (pick & 1);
            const std::string folder = NewRejModule::app_App_Path();
            for (const std::string& name : {RUV_FileM_Module::EditorIniName(), Pref_Module::PrefIniName()}) {
                QFile f(QString::fromStdString(folder + name));
                if (f.open(QIODevice::WriteOnly)) f.write(data.data(), static_cast<qint64>(data.size()));
            }
            RUV_FileM_Module::ReadWriteIni("R");
            Pref_Module::ReadWritePref("R");
            break;
        }
        default:
            SysexScan::ScanProgramBank(data);
            break;
    }
    // Whatever came in, memory stays consistent: the writers still work on it.
    if (Save_Module::Rovovez_Set_Image().size() != AllDataLayout::kFullImage) std::abort();
    if (QSnapShots::SnapPrgCount > 5000 || Dude_Lib_Module::LIB_SIZE[0] > 5000) Reset();
    return 0;
}
