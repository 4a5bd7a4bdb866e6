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
// The whole content of the file; empty when it is missing, empty or unreadable.
Bytes Open_File(const std::string& path);

// A whole-file read that tells a file that is not there from one that could not be read.
struct FileRead {
    enum class Result { Read, Missing, Failed, TooLarge };
    Result result = Result::Missing;
    Bytes data;              // the content (Read)
    std::string error;       // why it could not be read (Failed)
    std::uint64_t size = 0;  // the file's length (Read, TooLarge)
};
inline constexpr std::uint64_t kAnySize = std::numeric_limits<std::uint64_t>::max();
// Reads only regular files: a folder, pipe, socket or device fails before it is opened (a pipe
// would wait for a writer, a device could go on for ever). A file longer than largest is
// refused (TooLarge) before anything is read.
FileRead Read_File(const std::string& path, std::uint64_t largest = kAnySize);
}  // namespace ZZZZZ
