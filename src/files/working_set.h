// The settings folders and the working-set file that carries the editor's memory
// from one run to the next.
#pragma once
#include <cstdint>
#include <string>

#include "core/bytes.h"
#include "core/whole_file.h"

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
// Whole content of a file in PREFER_FOLDER; "" when missing, empty, unreadable or longer than
// largest (which is then not read).
Bytes Load_PREFER(const std::string& name, std::uint64_t largest);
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
// The working set's file.
std::string Rovovez_Set_Path();
// The small file beside it that keeps which of its user waves hold drawing the synthesizer has
// not got (WaveStore's "not sent" marks), with the digest of the working set they belong to.
std::string Unsent_Marks_Path();
// Reads the working set's file, telling a missing file from one that could not be read; a file
// longer than a whole image is refused (TooLarge) before anything is read. With a whole image read,
// the "not sent" marks written with that very file come back into WaveStore (they stand once its
// waves are loaded, and for as long as each wave holds what it held); marks of any other working
// set, or no marks file, mark nothing. A marks file that is there but cannot be read or is damaged
// is told in *marksNotice, naming the file (the waves its whole lines name are marked all the same).
ZZZZZ::FileRead Read_Rovovez_Set(std::string* marksNotice = nullptr);
// Start-up could neither use the saved working set nor move it aside: quit must leave that
// file alone. reason says why; Save_Rovovez_Set then refuses with it.
void Keep_Rovovez_Set(const std::string& reason);
// Writes the working set, then its "not sent" marks (which are part of it); false when either
// could not be written, with what failed in *error when given: "the working set \"<path>\"
// could not be written: <reason>" (the old file stays, and so do its marks), or the same of the
// marks file. The marks stay in memory either way.
bool Save_Rovovez_Set(std::string* error = nullptr);
}  // namespace Save_Module
