// What the start-up and quit use of the files subsystem: settings and preferences
// files, the ROM wave shapes, the working set and the factory image.
#pragma once
#include <QColor>
#include <array>
#include <string>

#include "app/bytes.h"

namespace RUV_FileM_Module {
// "R" reads, "W" rewrites the editor settings file of the current model.
void ReadWriteIni(const std::string& mode);
}

namespace Pref_Module {
inline std::array<QColor, 21> PrefColor;
inline std::array<int, 21> Pref_Control{};
void ReadWritePref(const std::string& mode);
}  // namespace Pref_Module

namespace RUV_FileL_Module {
void PreLoadRomWaves();
void PreLoadRovovez(const Bytes& image);
}  // namespace RUV_FileL_Module

namespace NewRejModule {
// Whole content of a file in "Rovovez Pelvarin" in the preferences folder; "" when missing.
Bytes Load_PREFER(const std::string& name);
// Folder that holds the settings files, ending with the separator.
std::string app_App_Path();
}  // namespace NewRejModule

namespace Prefix_Module {
inline std::string Data_File_Name() { return "rovovez.dat"; }
}

namespace Save_Module {
// Writes the working set; false when it could not be written.
bool Save_Rovovez_Set();
}
