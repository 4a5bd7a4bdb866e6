// AppFolders: where the editor keeps its settings, working set and resources.
#pragma once
#include <string>

// The three folders are resolved here only. Each can be overridden by an
// environment variable (tests point them at temporary folders):
//   RV_SETTINGS_DIR  - settings files ("the folder that holds the executable")
//   RV_PREFS_DIR     - the user's preferences folder (holds "Rovovez Pelvarin/")
//   RV_RESOURCES_DIR - the read-only resources ("Resources" beside the executable's folder)
namespace AppFolders {

// The executable's folder when it is writable, else a per-user settings folder,
// so that an installed copy under /usr keeps its settings. Created when missing.
std::string SettingsFolder();

// The platform's per-user configuration folder.
std::string PreferencesFolder();

// "Rovovez Pelvarin" inside the preferences folder, where the working set lives.
// Created when missing.
std::string ProgramPreferencesFolder();

// "Resources" beside the executable's folder (build tree and macOS bundle), or
// share/rovovez-pelvarin/Resources beside it (installed tree).
std::string ResourcesFolder();

// Joins a folder and a file name with the platform's separator.
std::string Join(const std::string& folder, const std::string& name);

}  // namespace AppFolders
