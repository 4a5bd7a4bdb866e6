// UnsavedWork: what the editor holds that no file keeps yet (the program library, the snapshot
// list, the phantom bank the Phantom window shows, work a window holds), saved through their
// savers or let go.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace UnsavedWork {

// Work a window holds that no store keeps yet (drawing on the wave canvas not yet sent, for one).
// The window registers it with Displays<UnsavedWork::Held> (core/display_registry.h, through a
// DisplayLink member) while it exists; Pending, SaveAll and DiscardAll take it in after the
// stores, in registration order.
class Held
{
public:
    // What would be lost, as the quit question names it ("unsent drawing of RAM-05"); "" when
    // nothing is.
    virtual std::string HeldCaption() const = 0;
    // Puts the work where a store keeps it; true when it is kept (or there was nothing to keep).
    virtual bool SaveHeld() = 0;
    // Lets the work go: nothing asks about it again.
    virtual void DiscardHeld() = 0;
    static void Joined(Held&) {}

protected:
    ~Held() = default;
};

// One caption per store with changes no file keeps, in a fixed order ("the program library",
// "the snapshot list", "phantom bank 3 (MY BANK)"), then one per window's held work; empty when
// nothing would be lost.
std::vector<std::string> Pending();
// The captions as one sentence part: "a, b and c".
std::string Listed(const std::vector<std::string>& captions);
// Saves each store of Pending() through its saver (a save dialog where the store has no file of
// its own). True when every one was written; a store whose save failed or was cancelled keeps
// its changes and is still pending.
bool SaveAll();
// Lets them go: nothing asks about them again.
void DiscardAll();
// Lets the stores' changes go as DiscardAll does while a step that may still be stopped runs
// (the windows closing for a quit); the returned function takes the letting go back when it was
// stopped. A window's held work is left as it is (it ends with its window or the editor).
[[nodiscard]] std::function<void()> DiscardAllForNow();

}  // namespace UnsavedWork
