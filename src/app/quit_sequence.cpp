// Quit: confirmation, then the editor settings, working set and MIDI settings in that order.
#include "app/quit_sequence.h"

#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "app/closing_windows.h"
#include "core/user_notice.h"
#include "files/startup_files.h"
#include "files/unsaved_work.h"
#include "mainwin/main_window.h"
#include "midi/midi_backends.h"
#include "midi/midi_send.h"

namespace Migration_Module {
namespace {

// Runs one write of the quit; false when it failed, with the reason (if any) in reason.
bool Written(const std::function<bool(std::string& reason)>& write, std::string& reason)
{
    try {
        return write(reason);
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {
        reason = "unknown error";
    }
    return false;
}

// Runs one write of the quit; an error in it is reported and does not stop the next.
void WriteStep(const std::string& what, const std::function<bool()>& write)
{
    std::string reason;
    if (!Written([&](std::string&) { return write(); }, reason))
        UserNotice::Tell("The " + what + " could not be written" + (reason.empty() ? "." : ": " + reason));
}

// The working set holds everything edited in this run: when it cannot be written, the user
// may stay and save it elsewhere. True: stay.
bool StayAfterWorkingSetFailed(const std::string& reason)
{
    std::fprintf(stderr, "Rovovez Pelvarin: the working set \"%s\" could not be written: %s\n",
                 Save_Module::Rovovez_Set_Path().c_str(), reason.c_str());
    QMessageBox box(
        QMessageBox::Warning, "Rovovez Pelvarin",
        QString::fromStdString("The working set \"" + Save_Module::Rovovez_Set_Path() +
                               "\" could not be written: " + (reason.empty() ? "unknown error" : reason) + "."),
        QMessageBox::NoButton);
    box.setInformativeText("Stay in the editor to save your data elsewhere (File > Save All Rovovez Data)?");
    QPushButton* stay = box.addButton("Stay in the Editor", QMessageBox::AcceptRole);
    box.addButton("Quit Anyway", QMessageBox::DestructiveRole);
    box.setDefaultButton(stay);
    box.exec();
    return box.clickedButton() == stay;
}

enum class Answer { Stay, Quit, QuitLettingGo };

// Asks whether to quit. Work that no file keeps (the library, the snapshots, the phantom bank
// shown) is named in the same question, which then offers to save it first, to let it go, or to
// stay; a save that did not happen keeps the editor open.
Answer QuitConfirmed()
{
    QMessageBox question(QMessageBox::Question, "Rovovez Pelvarin", "Are you sure you want to exit?",
                         QMessageBox::Yes | QMessageBox::No);
    const std::vector<std::string> unsaved = UnsavedWork::Pending();
    if (unsaved.empty()) return question.exec() == QMessageBox::Yes ? Answer::Quit : Answer::Stay;
    question.setStandardButtons(QMessageBox::NoButton);
    question.setInformativeText(QString::fromStdString("Not saved yet: " + UnsavedWork::Listed(unsaved) + "."));
    QPushButton* save = question.addButton("Save and Quit", QMessageBox::AcceptRole);
    QPushButton* discard = question.addButton("Quit Without Saving", QMessageBox::DestructiveRole);
    QPushButton* stay = question.addButton("Stay in the Editor", QMessageBox::RejectRole);
    question.setDefaultButton(save);
    question.setEscapeButton(stay);
    question.exec();
    if (question.clickedButton() == save) return UnsavedWork::SaveAll() ? Answer::Quit : Answer::Stay;
    return question.clickedButton() == discard ? Answer::QuitLettingGo : Answer::Stay;
}

}  // namespace

bool QuitApp()
{
    if (QUITED) return false;
    const Answer answer = QuitConfirmed();
    if (answer == Answer::Stay) return true;
    // Work the user chose to let go is let go while the quit runs, so that no closing window asks
    // about it again; a quit that is stopped takes it back, and the next one names it again.
    const std::function<void()> takeBack = answer == Answer::QuitLettingGo ? UnsavedWork::DiscardAllForNow() : [] {};
    // Open windows go first; one that will not close keeps the editor running, nothing written.
    if (!ClosingWindows::LetGo(QMQ::existing())) {
        takeBack();
        return true;
    }

    // Set first, so that a failing write cannot bring the question back.
    QUITED = true;
    // The editor settings file reports its own failure, naming the file.
    WriteStep("editor settings file", [] {
        RUV_FileM_Module::ReadWriteIni("W");
        return true;
    });
    std::string reason;
    if (!Written([](std::string& why) { return Save_Module::Save_Rovovez_Set(&why); }, reason) &&
        StayAfterWorkingSetFailed(reason)) {
        QUITED = false;
        takeBack();
        return true;
    }
    // The MIDI settings file, written as MIDI shuts down, reports its own failure too.
    WriteStep("MIDI settings file", [] {
        (void)MidiBackEnds::InUse().Kill();
        return true;
    });
    return false;
}

}  // namespace Migration_Module
