// Atomic whole-file writes for the files whose failures the caller reports in its own words.
#pragma once
#include <string>

#include "app/bytes.h"

namespace FileIO {

// Writes data as the whole content of the file at a native path. The bytes go
// to a temporary file beside it, which then replaces the old file in one step,
// so a failure (no such folder, no permission, disk full) leaves the old file
// as it was. Tells the user nothing; false on failure, with the reason in *error when given.
bool WriteWhole(const std::string& path, const Bytes& data, std::string* error = nullptr);

}  // namespace FileIO
