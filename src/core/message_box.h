// The editor's own modal message box: one text, buttons Cancel, NO and OK.
#pragma once
#include <functional>
#include <string>

namespace ZZZZZ {
// Both show message modally and return once a button closed the box; the
// chosen button is then in ZZZZZ::OKselect (0 Cancel, 1 OK, 2 NO).
// MOKBox leaves OKselect alone until a button is pressed.
void MOKBox(const std::string& message);
// MqBOX first sets OKselect to 0, so a box closed any other way means Cancel.
void MqBOX(const std::string& message);

// What shows the box: it returns once a button closed it, with the button in OKselect. The
// application shell installs the editor's message box window; tests install a scripted
// answerer. With none installed nothing is shown and OKselect is left as it is.
using MessageBoxHandler = std::function<void(const std::string& message)>;
// Returns the handler replaced.
MessageBoxHandler InstallMessageBox(MessageBoxHandler handler);
}  // namespace ZZZZZ
