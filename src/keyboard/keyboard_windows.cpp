// KeyboardWindows: the status pop-up installed for the typed keys, and the V-Piano's opener.
#include "keyboard/keyboard_windows.h"

#include "controls/window_front.h"
#include "keyboard/status_popup.h"
#include "keyboard/vpiano_window.h"
#include "midi/key_notes.h"
#include "sysex/key_entry.h"

namespace KeyboardWindows {

void Install()
{
    KeyPianoShow::Installed().StatusPopUp = [](const std::string& text) { StatWin::ShowText(text); };
    Key_Piano_Module::WatchKeys();
}

void ShowVPiano()
{
    WindowFront::Show(VPiano::get());
}

}  // namespace KeyboardWindows
