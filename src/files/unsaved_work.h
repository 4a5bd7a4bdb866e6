// UnsavedWork: what the editor holds that no file keeps yet (the program library, the snapshot
// list, the phantom banks with changes, user waves with drawing the synthesizer has not got),
// asked of the stores that hold it (never of a window, so an open, hidden or closed window makes
// no difference), saved through their savers or let go.
#pragma once
#include <string>
#include <vector>

namespace UnsavedWork {

// One caption per piece of work, in a fixed order: "the program library", "the snapshot list",
// each changed phantom bank ("phantom bank 3 (MY BANK)", in bank order), each user wave with
// drawing not sent ("unsent drawing of RAM-05"); empty when nothing would be lost.
std::vector<std::string> Pending();
// The captions as one sentence part: "a, b and c".
std::string Listed(const std::vector<std::string>& captions);
// Saves each piece of Pending() in that order through its saver (a save dialog where the store
// has no file of its own; the library's and the snapshot list's offer the file they were last
// saved to or loaded from), and stops at the first save that fails or is cancelled: that one and
// everything after it is left as it was (neither saved nor let go). True when every one was kept.
// Drawing not sent is kept in its wave (which the working set writes), still marked not sent.
bool SaveAll();
// Lets them go (drawing on the canvas is dropped). A wave stored already stays stored, and
// marked not sent: the next run's quit names it again until a Send.
void DiscardAll();

}  // namespace UnsavedWork
