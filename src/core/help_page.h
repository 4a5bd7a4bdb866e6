// HelpPage: the editor's help, the README installed beside it, as the About window and the Help
// menu show it.
#pragma once
#include <string>

namespace HelpPage {
// The help file: README.md in the resources folder, where the build and an install put it.
std::string Path();
// Whether the help file is there.
bool Exists();
// Opens the help file with the program the system shows such files with. When the file is not
// there, or no program could be started, the user is told where the help is (or belongs).
// True when it was opened.
bool Open();
}  // namespace HelpPage
