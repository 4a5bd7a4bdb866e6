// Quit: confirmation, then the editor settings, working set and MIDI settings in that order.
#include "app/quit_sequence.h"

#include <QMessageBox>
#include <exception>
#include <functional>
#include <string>

#include "core/user_notice.h"
#include "files/startup_files.h"
#include "midi/midi_backends.h"
#include "midi/midi_send.h"

namespace Migration_Module {
namespace {

// Runs one write of the quit; an error in it is reported and does not stop the next.
void WriteStep(const std::string& what, const std::function<bool()>& write)
{
    bool written = false;
    std::string reason;
    try {
        written = write();
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
        reason = "unknown error";
    }
    if (!written) UserNotice::Tell("The " + what + " could not be written" + (reason.empty() ? "." : ": " + reason));
}

}  // namespace

bool QuitApp()
{
    if (QUITED) return false;
    QMessageBox question(QMessageBox::Question, "Rovovez Pelvarin", "Are you sure you want to exit?",
                         QMessageBox::Yes | QMessageBox::No);
    if (question.exec() != QMessageBox::Yes) return true;

    // Set first, so that a failing write cannot bring the question back.
    QUITED = true;
    // The editor settings file reports its own failure, naming the file.
    WriteStep("editor settings file", [] {
        RUV_FileM_Module::ReadWriteIni("W");
        return true;
    });
    WriteStep("working set", [] { return Save_Module::Save_Rovovez_Set(); });
    WriteStep("MIDI settings file", [] {
        return Midi_Rovovez_Module::MACX ? Midi_OSX_Module::KillMidi_OSX() : Midi_PC_Module::KillMidi_PC();
    });
    return false;
}

}  // namespace Migration_Module
