// Quit: confirmation, then the editor settings, working set and MIDI settings in that order.
#include "app/quit_sequence.h"

#include <QMessageBox>
#include <QPushButton>
#include <cctype>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "app/closing_windows.h"
#include "ccmap/mapping_window.h"
#include "core/global_state.h"
#include "core/model_code.h"
#include "core/user_notice.h"
#include "files/phantom_bank_files.h"
#include "files/preferences_file.h"
#include "files/startup_files.h"
#include "files/unsaved_work.h"
#include "mainwin/main_window.h"
#include "midi/midi_backends.h"
#include "midi/midi_state.h"
#include "sysex/wave_store.h"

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

// How a failed write of the quit is told.
using Tell = std::function<void(const std::string& text)>;

// Runs one write of the quit; an error in it is told and does not stop the next.
void WriteStep(const std::string& what, const std::function<bool(std::string& reason)>& write, const Tell& tell)
{
    std::string reason;
    if (!Written(write, reason)) tell("The " + what + " could not be written" + (reason.empty() ? "." : ": " + reason));
}

void TellUser(const std::string& text)
{
    UserNotice::Tell(text);
}

void TellStderr(const std::string& text)
{
    std::fprintf(stderr, "%s: %s\n", ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE), text.c_str());
}

// How the MIDI settings file is written: as MIDI shuts down (the quit and the end of the
// session), or while it keeps running (a checkpoint of the session manager's).
enum class Midi { ShutDown, KeepRunning };

// Writes the working set with its "not sent" marks; "" when both were written, else which file
// could not be written and why ("the working set \"<path>\" could not be written: <reason>").
std::string WorkingSetFailure()
{
    std::string failure;
    std::string reason;
    if (Written([&failure](std::string&) { return Save_Module::Save_Rovovez_Set(&failure); }, reason)) return {};
    if (failure.empty())
        failure = "the working set \"" + Save_Module::Rovovez_Set_Path() +
                  "\" could not be written: " + (reason.empty() ? "unknown error" : reason);
    return failure;
}

// The files the quit writes, in order; staysFor decides, when the working set (or its marks) cannot
// be written, whether the editor stays (true: nothing after it is written).
bool WriteQuitFiles(const Tell& tell, const std::function<bool(const std::string& failure)>& staysFor,
                    Midi midi = Midi::ShutDown)
{
    // The editor settings and preferences files report their own failures, naming the file. The
    // preferences are the store's, whichever window changed them, open or closed.
    WriteStep(
        "editor settings file",
        [](std::string&) {
            RUV_FileM_Module::ReadWriteIni("W");
            return true;
        },
        tell);
    WriteStep(
        "preferences file",
        [](std::string&) {
            Pref_Module::ReadWritePref("W");
            return true;
        },
        tell);
    // The map being edited in the controller map window is written as the window's close writes it
    // (a quit has closed the window by now; the end of the session and a checkpoint leave it open).
    if (CntSetup::existing())
        WriteStep(
            "controller map file", [](std::string&) { return CntSetup::SaveDefaultMap(); }, tell);
    if (const std::string failure = WorkingSetFailure(); !failure.empty() && staysFor(failure)) return false;
    WriteStep(
        "phantom bank list \"" + Phantom_Module::ListFilePath() + "\"",
        [](std::string& why) { return Phantom_Module::WriteListAtQuit(&why); }, tell);
    // The MIDI settings file, written as MIDI shuts down, reports its own failure too.
    WriteStep(
        "MIDI settings file",
        [midi](std::string&) {
            if (midi == Midi::ShutDown)
                (void)MidiBackEnds::InUse().Kill();
            else if (MidiBackEnds::InUse().Running())
                (void)Midi_Module::ReadWriteMidi("W");
            return true;
        },
        tell);
    return true;
}

// Each store's work no file keeps goes to a file of the editor's own beside the working set, so the
// next start brings it back; a store without any has its file removed (work saved or let go does
// not come back). A failure is told as the working set's is, and does not keep the others from
// being written.
void KeepUnsavedWork(const Tell& tell)
{
    for (UnsavedWork::Store store : UnsavedWork::kStores)
        WriteStep(
            "file \"" + UnsavedWork::KeptPath(store) + "\" that keeps the unsaved work of " +
                UnsavedWork::StoreCaption(store),
            [store](std::string& why) { return UnsavedWork::Keep(store, &why); }, tell);
}

// Nobody may be there to answer a box while the session ends: what cannot be written is told on
// the standard error output only, the other files are still written.
void WriteWithoutABox(Midi midi)
{
    const UserNotice::Handlers shown = UserNotice::Install({});
    // Drawing on the canvas is kept in its wave, marked not sent, as "Save and Quit" and a click on
    // another wave keep it: the working set and its marks then hold it.
    WaveStore::KeepCanvasDrawing();
    WriteQuitFiles(
        &TellStderr,
        [](const std::string& failure) {
            TellStderr(failure);
            return false;
        },
        midi);
    KeepUnsavedWork(&TellStderr);
    UserNotice::Install(shown);
}

// The working set holds everything edited in this run: when it (or its marks) cannot be written,
// the user may stay and save it elsewhere. True: stay.
bool StayAfterWorkingSetFailed(const std::string& failure)
{
    TellStderr(failure);
    std::string text = failure + ".";
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    QMessageBox box(QMessageBox::Warning, ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE), QString::fromStdString(text),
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
    QMessageBox question(QMessageBox::Question, ModelCode::EditionName(Q_Declar::ROVOVEZ_TYPE),
                         "Are you sure you want to exit?", QMessageBox::Yes | QMessageBox::No);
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
    // The first save that fails or is cancelled stops the quit there.
    if (question.clickedButton() == save) return UnsavedWork::SaveAll() ? Answer::Quit : Answer::Stay;
    return question.clickedButton() == discard ? Answer::QuitLettingGo : Answer::Stay;
}

}  // namespace

bool QuitApp()
{
    if (QUITED) return false;
    const Answer answer = QuitConfirmed();
    if (answer == Answer::Stay) return true;
    // Open windows go first; one that will not close keeps the editor running, nothing written and
    // nothing let go: the stores keep their work whatever a window does, so the next quit names it.
    if (!ClosingWindows::LetGo(QMQ::existing())) return true;

    // Set first, so that a failing write cannot bring the question back.
    QUITED = true;
    const auto stay = [](const std::string& failure) { return StayAfterWorkingSetFailed(failure); };
    if (!WriteQuitFiles(&TellUser, stay)) {
        QUITED = false;
        return true;
    }
    if (answer == Answer::QuitLettingGo) UnsavedWork::DiscardAll();
    // Saved or let go: nothing is left to keep, and what an earlier end of the session kept goes.
    KeepUnsavedWork(&TellUser);
    return false;
}

void WriteForSessionEnd()
{
    if (QUITED) return;
    QUITED = true;
    WriteWithoutABox(Midi::ShutDown);
}

void WriteForCheckpoint()
{
    if (QUITED) return;
    WriteWithoutABox(Midi::KeepRunning);
}

}  // namespace Migration_Module
