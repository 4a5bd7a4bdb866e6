// UnsavedWork: what the editor holds that no file keeps yet (the program library, the snapshot
// list, the phantom banks with changes, user waves with drawing the synthesizer has not got),
// asked of the stores that hold it (never of a window, so an open, hidden or closed window makes
// no difference), saved through their savers or let go; kept by the editor itself in files of its
// own beside the working set when the session ends, and brought back at the next start.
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

// The stores whose unsaved work the editor keeps in a file of its own (drawing not sent is kept in
// its wave, which the working set writes).
enum class Store { Library, Snapshots, PhantomBanks };
inline constexpr Store kStores[] = {Store::Library, Store::Snapshots, Store::PhantomBanks};
// The store's file, beside the working set: "rovovez.dat.library", "rovovez.dat.snapshots",
// "rovovez.dat.phantom".
std::string KeptPath(Store store);
// The store as the user knows it: "the program library", "the snapshot list", "the phantom banks".
std::string StoreCaption(Store store);
// Writes the store's unsaved work (what Pending() names of it: the whole library, the whole
// snapshot list, each changed phantom bank with its slots, its file and whether that file was
// read into it) to its file, atomically (the old file stays when the write fails); a store without
// unsaved work has its file removed, so work saved or let go does not come back. False, with the
// reason in *error, when the file could not be written or removed, or when it must stay as it is
// (a file the start could neither read nor move aside).
bool Keep(Store store, std::string* error = nullptr);
// The start-up, once the working set is read and before anything may write: each store takes back
// what its file kept, still as work no file keeps (so the quit names it again). A store that holds
// anything already is left as it is, and its file is not written over in this run. A file that is there but cannot be
// read, or is not whole, is told by name and moved aside (never written over); its store starts empty, and the others
// are brought back all the same. Returns what the user must be told.
std::vector<std::string> BringBack();

}  // namespace UnsavedWork
