// UnsavedWork: what the editor holds that no file keeps yet (the program library, the snapshot
// list, the phantom bank the Phantom window shows), saved through their savers or let go.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace UnsavedWork {

// One caption per store with changes no file keeps, in a fixed order ("the program library",
// "the snapshot list", "phantom bank 3 (MY BANK)"); empty when nothing would be lost.
std::vector<std::string> Pending();
// The captions as one sentence part: "a, b and c".
std::string Listed(const std::vector<std::string>& captions);
// Saves each store of Pending() through its saver (a save dialog where the store has no file of
// its own). True when every one was written; a store whose save failed or was cancelled keeps
// its changes and is still pending.
bool SaveAll();
// Lets them go: nothing asks about them again.
void DiscardAll();
// Lets them go as DiscardAll does while a step that may still be stopped runs (the windows
// closing for a quit); the returned function takes the letting go back when it was stopped.
[[nodiscard]] std::function<void()> DiscardAllForNow();

}  // namespace UnsavedWork
