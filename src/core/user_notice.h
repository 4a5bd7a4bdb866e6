// UserNotice: tells the user about a problem in the framework's standard message box.
#pragma once
#include <string>

namespace UserNotice {
// Shows text modally (warning icon) and writes it to standard error as well,
// so that a notice is never lost when no one looks at the screen.
void Tell(const std::string& text);
}  // namespace UserNotice
