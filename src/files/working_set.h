// The settings folders and the working-set file that carries the editor's memory
// from one run to the next.
#pragma once
#include <string>

#include "core/bytes.h"

namespace NewRejModule {
std::string FILE_SEP();
// Folder that holds the settings files, ending with the separator.
std::string app_App_Path();
// The user's preferences folder, ending with the separator.
std::string app_Pref_Path();
// "Rovovez Pelvarin" inside the preferences folder, ending with the separator.
std::string PREFER_FOLDER();
// Writes a file into PREFER_FOLDER atomically (the old file stays when the
// write fails); false on any failure.
bool Save_PREFER(const std::string& name, const Bytes& data);
// Whole content of a file in PREFER_FOLDER; "" when missing, empty or unreadable.
Bytes Load_PREFER(const std::string& name);
}  // namespace NewRejModule

namespace Prefix_Module {
inline std::string Data_File_Name()
{
    return "rovovez.dat";
}
}  // namespace Prefix_Module

namespace Save_Module {
// The working set as written at quit: always a complete all-data image of
// 145,408 bytes (records never filled are written as the initial program,
// combo or ROM shape), so the next start-up can use it.
Bytes Rovovez_Set_Image();
// Writes the working set; false when it could not be written (the old file stays).
bool Save_Rovovez_Set();
}  // namespace Save_Module
