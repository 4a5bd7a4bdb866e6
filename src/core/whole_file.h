// Whole-file helpers: write or read a file's entire content by its native path.
#pragma once
#include <QFileInfo>
#include <cstdint>
#include <limits>
#include <string>

#include "core/bytes.h"

namespace Migration_Module {
// Replaces the file's whole content with data. The new content is written
// beside the file and swapped in only when complete, so a failed write leaves
// the old file as it was. On failure the user has already been told (message
// box) and false is returned; callers need not tell again.
bool Save_File(const std::string& path, const Bytes& data);
// The same write for callers that report a failure in their own words: tells
// the user nothing; false on failure, with the reason in *error when given.
bool Write_File(const std::string& path, const Bytes& data, std::string* error = nullptr);
// The native path of a folder item.
std::string GetFolderPath(const QFileInfo& item);
}  // namespace Migration_Module

namespace ZZZZZ {
// Same as Migration_Module::Save_File (the controller-map writer's entry).
bool Save_Settings(const std::string& path, const Bytes& data);

// A whole-file read that tells a file that is not there from one that could not be read.
struct FileRead {
    enum class Result { Read, Missing, Failed, TooLarge };
    Result result = Result::Missing;
    Bytes data;              // the content (Read)
    std::string error;       // why it could not be read (Failed, TooLarge)
    std::uint64_t size = 0;  // the file's length (Read, TooLarge)
};
inline constexpr std::uint64_t kAnySize = std::numeric_limits<std::uint64_t>::max();
// Reads only regular files: a folder, pipe, socket or device fails before it is opened (a pipe
// would wait for a writer, a device could go on for ever). A file longer than largest is
// refused (TooLarge) before anything is read.
FileRead Read_File(const std::string& path, std::uint64_t largest = kAnySize);
// The whole content of the file; empty when it is missing, empty, unreadable, not a regular file
// or longer than largest (which is then not read).
Bytes Open_File(const std::string& path, std::uint64_t largest);

// The sentence that tells the user why a file that is there was not read: "The file "<path>"
// could not be read (<reason>)."; "" when it was read or is not there.
std::string NotReadNotice(const std::string& path, const FileRead& read);
// Reads a file the editor finds by itself at a fixed place (settings, lists) as Read_File does;
// one that is there but is not read (longer than largest, not a regular file, unreadable) is
// told to the user in that sentence.
FileRead Read_Told_File(const std::string& path, std::uint64_t largest);
}  // namespace ZZZZZ
