// Working set: settings and preferences folders, writing the memory at quit, the factory fallback.
#include "files/working_set.h"

#include "core/app_folders.h"
#include "core/global_state.h"
#include "core/whole_file.h"
#include "files/all_data_image.h"
#include "files/record_defaults.h"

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
}

std::string Rovovez_Set_Path()
{
    return NewRejModule::PREFER_FOLDER() + Prefix_Module::Data_File_Name();
}

ZZZZZ::FileRead Read_Rovovez_Set()
{
    return ZZZZZ::Read_File(Rovovez_Set_Path(), AllDataLayout::kFullImage);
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
    return Migration_Module::Write_File(Rovovez_Set_Path(), Rovovez_Set_Image(), error);
}

}  // namespace Save_Module
