// Files_Module: the one load/save dispatcher every window calls with a file-kind code.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/bytes.h"
#include "core/test_reset.h"
#include "files/file_types.h"

// The file-kind codes (FILEMANKind) are FileKind's (files/file_types.h).
namespace Files_Module {

inline Bytes FILEMANData;     // the bytes just read, or the image about to be written
inline std::string DefExt;    // default extension of the last dialog's kind
inline Bytes FILE_DATA_RAW;   // the record of the last single program or combo read
inline Bytes FILE_DATA_NAME;  // ... and its 16-byte name

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedFiles = TestReset::Join(TestReset::Phase::State, [] {
    FILEMANData.clear();
    DefExt.clear();
    FILE_DATA_RAW.clear();
    FILE_DATA_NAME.clear();
});

// Asks for a file of the kind and hands its bytes to the kind's reader. Files under 10
// bytes reach no reader: the user is told so. The fourth argument is not used.
void F_LOAD(int kind, const std::string& name, int bank, int unused);
// Builds the kind's image with its writer (data: the record for kinds 4 and 11)
// and, when there is one, asks where to write it, suggesting name (an absolute path: the dialog
// starts in its folder and offers its file name). True when the file was written; false for an
// empty image, a cancelled dialog or a failed write.
bool F_SAVE(int kind, const std::string& name, int bank, const Bytes& data);
// The file a store of the kind was last written to or read from in this run (loading and saving
// the snapshot list count as one kind); "" when none.
std::string WorkFile(int kind);

// A suggested file name as the save dialog offers it: without path separators, characters no
// file name may hold (< > : " | ? * and control characters), and leading or trailing blanks
// and dots.
std::string SafeFileName(const std::string& name);

// The dialog step. Load mode (1): true when a file was chosen and read; its bytes are then in
// FILEMANData. A file that cannot be read, is not a regular file or is longer than LargestFile
// of the kind is told to the user, unread, and gives false. Save mode (2): true when FILEMANData
// was written to the chosen file (completed with CompletedSavePath); a failed write is reported
// to the user and gives false. The save dialog of a phantom bank names the bank given.
bool SetFileDial(int kind, int mode, const std::string& name, int bank = -1);
// Shows the Open (1) or Save (2) dialog with the type as filter; true when a
// file was chosen, its native path then in Q_Declar::FILEMANFileName. The dialog starts in the
// folder of the file last chosen in a dialog of the same folderKey ("" for the type's name), or
// in the user's home folder when none was chosen in this run.
// A startFolder given replaces the folder of folderKey.
bool ShowMeOpen(int mode, const FileType& type, const std::string& suggestedName, const std::string& folderKey = {},
                const std::string& startFolder = {});
// The folder a dialog of folderKey starts in; "" when no file of it was chosen in this run.
std::string StartFolder(const std::string& folderKey);

// The longest file a load of the kind can make use of: a longer one is refused before it is read.
// Kinds whose lists have no fixed length (templates, snapshots) take as many records as the
// library holds in one category, or in all (library and snapshot files share one type).
std::uint64_t LargestFile(int kind);

// True for one of the editor's known extensions, letter case ignored.
bool CheckExtensions(const std::string& extension);
// The path a save dialog's choice is written to: where the back end's systems give saved names
// their extension (MidiBackEnd::SavedNamesGetExtension), a name that does not end in a known
// extension gets defaultExtension appended; otherwise the path as chosen. A path
// completed once stays as it is.
std::string CompletedSavePath(const std::string& path, const std::string& defaultExtension);

// Test seam: answers the file dialogs in place of the user. Gets the mode, the
// title, the type and the suggested name; returns the chosen path, or nothing
// for a cancelled dialog.
using DialogAnswer = std::function<std::optional<std::string>(int mode, const std::string& title, const FileType& type,
                                                              const std::string& suggestedName)>;
void SetDialogHook(DialogAnswer hook);
// The dialogs themselves (files/ui installs the platform's through FilesUi::Install), answered the
// same way and told the folder to start in ("" for the user's home folder); with neither, every
// dialog counts as cancelled.
using PlatformDialogs =
    std::function<std::optional<std::string>(int mode, const std::string& title, const FileType& type,
                                             const std::string& suggestedName, const std::string& startFolder)>;
void InstallDialogs(PlatformDialogs dialogs);

}  // namespace Files_Module

namespace RUV_FileL_Module {
// The 16-byte name of a file from its native path: the last path component,
// without a dot-and-three-letter extension, padded with blanks or cut to 16.
Bytes GetFileName(const std::string& path);
}  // namespace RUV_FileL_Module
