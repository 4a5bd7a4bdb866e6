// UserNotice: tells the user about a problem, through the box the application installs.
#pragma once
#include <functional>
#include <string>

namespace UserNotice {
// Writes text to standard error, so that a notice is never lost when no one looks at the
// screen, and shows it modally through the installed box (the application shell installs the
// framework's warning box; tests install a recorder). Without a box only the first happens.
void Tell(const std::string& text);
// As Tell, but the box is opened and the call returns at once: for a notice that comes while
// the editor goes on working (the MIDI system refused), which nothing has to wait for.
void Open(const std::string& text);
// Closes the box Open showed with that text, if it is still open: its news no longer holds (the
// MIDI system refused, and then answered).
void Close(const std::string& text);
// The system's short alert sound, through the installed handler.
void Beep();

struct Handlers {
    std::function<void(const std::string& text)> Tell;  // returns once the user closed the box
    std::function<void()> Beep;
    std::function<void(const std::string& text)> Open;   // returns at once, the box open
    std::function<void(const std::string& text)> Close;  // closes the box Open showed with text
};
// Replaces the handlers (empty members: nothing shown, no sound); returns the ones replaced.
Handlers Install(Handlers handlers);
}  // namespace UserNotice
