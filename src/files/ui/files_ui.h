// FilesUi: what the file code shows through the platform: the Open and Save dialogs and the plain message box.
#pragma once

namespace FilesUi {
// Installs the platform's file dialogs (Files_Module::InstallDialogs) and plain message box
// (PlainBox::InstallBox); the application shell calls it at start-up.
void Install();
}  // namespace FilesUi
