// What a loader tells the user when a file gives it nothing to load: one sentence each.
#pragma once
#include <cstddef>
#include <string>

#include "core/bytes.h"

namespace LoadNotice {
// "This is not a <type> file (<n> bytes) - nothing was loaded."
void WrongLength(const std::string& type, std::size_t bytes);
// "This <type> file holds bytes that are not SysEx data - nothing was loaded."
void NotSysex(const std::string& type);
// "This <type> file holds values out of range - nothing was loaded."
void OutOfRange(const std::string& type);
// "No <what> was found in this <type> file - nothing was loaded."
void NothingFound(const std::string& what, const std::string& type);
// "The file "<name>" is empty - nothing was loaded." (or the outcome given: "nothing was sent")
void EmptyFile(const std::string& path, const std::string& outcome = "nothing was loaded");
// "The file "<name>" could not be read (<reason>) - nothing was loaded."
void Unreadable(const std::string& path, const std::string& reason);

// A file of a SysEx layout: true when it holds at least one F0 ... F7 message and every byte
// inside each message is a data byte (below 80h) or the F0 of a message cut short. With
// wholeFile (layouts read at fixed offsets) no message may be cut short, and the messages
// must follow one another from the first byte to the last.
// Otherwise the user is told (NotSysex) and the result is false.
bool SysexDataOnly(const Bytes& file, const std::string& type, bool wholeFile = false);
}  // namespace LoadNotice
