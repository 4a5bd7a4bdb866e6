// Start-up and quit files.
#include "files/startup_files.h"

#include "app/app_folders.h"

namespace RUV_FileM_Module {
void ReadWriteIni(const std::string&) {}
}
namespace Pref_Module {
void ReadWritePref(const std::string&) {}
}
namespace RUV_FileL_Module {
void PreLoadRomWaves() {}
void PreLoadRovovez(const Bytes&) {}
}  // namespace RUV_FileL_Module
namespace NewRejModule {
Bytes Load_PREFER(const std::string&) { return {}; }
std::string app_App_Path() { return AppFolders::Join(AppFolders::SettingsFolder(), ""); }
}  // namespace NewRejModule
namespace Save_Module {
bool Save_Rovovez_Set() { return true; }
}
