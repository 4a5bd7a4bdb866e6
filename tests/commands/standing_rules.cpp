// The rules that hold for the state after every step, held against the model: whether each edit
// buffer holds something and what its windows say of it, the drawing the synthesizer has not got
// (never let go unasked, marked until the synthesizer's port received it), and that every list,
// label and name on screen agrees with what the editor holds.
#include <QLabel>

#include "combos/combo_banks_panel.h"
#include "combos/combo_editor_panel.h"
#include "commands/commands.h"
#include "commands/driver.h"
#include "controls/caption_labels.h"
#include "core/global_state.h"
#include "files/unsaved_work.h"
#include "mainwin/main_window.h"
#include "mainwin/program_banks_panel.h"
#include "progedit/program_top_bar.h"
#include "progedit/program_window.h"
#include "sysex/edit_buffer.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_store.h"
#include "waves/wave_window.h"

namespace Commands {
namespace {

std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(text.begin());
    return text;
}

std::string WaveList(const std::set<int>& waves)
{
    std::string t;
    for (int w : waves) t += WaveStore::WaveName(w) + " ";
    return t.empty() ? std::string("none") : t;
}

// Whether a message box or notice of the step named the wave (the user was asked about it).
bool Named(const std::vector<std::string>& boxes, int w)
{
    for (const std::string& text : boxes)
        if (text.find(WaveStore::WaveName(w)) != std::string::npos) return true;
    return false;
}

}  // namespace

void Driver::CheckStanding(const State& after, std::vector<Violation>& out)
{
    // While the JACK server runs the editor never says that none runs, neither on its status line
    // nor in the box that tells the user to start one (right while the checker had the server
    // stopped or killed, those words are true).
    for (const std::string& said : saidWhileRunning_)
        if (said.find("no JACK server is running") != std::string::npos ||
            said.find("Couldn't create a MIDI Client") != std::string::npos) {
            out.push_back({"server-said-absent", "the JACK server runs, yet the editor said \"" + said + "\""});
            break;
        }
    const int voices = FourVoices() ? 4 : 1;
    for (int v = 0; v < voices; ++v) {
        const bool held = EditBuffer::Of(v).Held();
        if (held != model_.held[v])
            out.push_back({"program-status", "voice " + std::to_string(v + 1) + "'s edit buffer " +
                                                 (held ? "counts as holding a program, though it never got a whole one"
                                                       : "counts as holding none, though it got a whole program")});
        PRGS* w = ModPop::PrgWin[v];
        if (!w || !w->isVisible()) continue;
        if (w->NotReceived) {
            const bool notice = w->NotReceived->isVisibleTo(w);
            if (notice == model_.held[v])
                out.push_back({"window-status", "voice " + std::to_string(v + 1) + "'s program edit window " +
                                                    (notice ? "says no program was received, though one was"
                                                            : "shows a program, though none was received")});
        }
        // Its header names the program the voice holds, and none while it holds none.
        if (w->PRKBar && w->PRKBar->CurSndT) {
            const std::string shown = Trimmed(w->PRKBar->CurSndT->Caption());
            const std::string name = Trimmed(after.at("ed.vname." + std::to_string(v)));
            if (model_.held[v] && shown != name)
                out.push_back({"window-name", "voice " + std::to_string(v + 1) + "'s program edit window is headed \"" +
                                                  shown + "\", its program is \"" + name + "\""});
            if (!model_.held[v] && !shown.empty() && shown.find("No program") == std::string::npos)
                out.push_back({"window-name", "voice " + std::to_string(v + 1) + "'s program edit window is headed \"" +
                                                  shown + "\" though the voice holds no program"});
        }
    }
    // Drawing on the canvas stays with the wave it was made on, whichever voice is current: the
    // window then shows that drawing, not the current voice's wave.
    if (WavTab* w = WavTab::existing(); w && w->isVisible() && w->NotReceived && !WaveStore::CanvasDrawn()) {
        const int v = Q_Declar::CUR_CHANNEL;
        const bool notice = w->NotReceived->isVisibleTo(w);
        if (v >= 0 && v < voices && notice == model_.held[v])
            out.push_back(
                {"window-status", std::string("the Wave Shape window ") +
                                      (notice ? "says the current voice holds no program, though it does"
                                              : "shows the current voice's wave, though it holds no program")});
    }

    // Drawing on the canvas is never let go unasked: the canvas still holds it, or the wave it was
    // made on does (then stored, no longer on the canvas).
    if (model_.canvasWave >= 0) {
        const int w = model_.canvasWave;
        const bool onCanvas =
            WaveStore::CanvasUserDrawing() == w && RUV_Wave_Module::Get_Samples() == model_.canvasDrawing;
        if (!onCanvas && Q_Declar::RVZ_WAV[w] == model_.canvasDrawing) {
            model_.drawings[w] = model_.canvasDrawing;
            model_.canvasWave = -1;
            model_.canvasDrawing.clear();
        } else if (!onCanvas) {
            // Let go after a question naming it, or sent: no fault.
            if (after.at("syn.wave." + std::to_string(w)) != model_.canvasDrawing && !Named(boxes_, w))
                out.push_back({"drawing-lost", "the drawing on " + WaveStore::WaveName(w) +
                                                   " is neither on the canvas nor stored in its wave"});
            model_.canvasWave = -1;
            model_.canvasDrawing.clear();
        }
    }
    // Stored drawing the synthesizer has not got is replaced only after a question naming its wave.
    for (auto it = model_.drawings.begin(); it != model_.drawings.end();) {
        const int w = it->first;
        const Bytes& stored = after.at("ed.wave." + std::to_string(w));
        if (stored == it->second || (w == model_.canvasWave && stored == model_.canvasDrawing) ||
            after.at("syn.wave." + std::to_string(w)) == it->second) {
            ++it;
            continue;
        }
        if (!Named(boxes_, w))
            out.push_back({"drawing-replaced", "the drawing stored in " + WaveStore::WaveName(w) +
                                                   " the synthesizer has not got was replaced without a question"});
        it = model_.drawings.erase(it);
    }
    // A wave is marked not sent until the synthesizer's port received its drawing, and only then
    // no longer.
    std::set<int> marked;
    for (int w : WaveStore::UnsentWaves()) marked.insert(w);
    std::set<int> clearedEarly, markedWrongly;
    for (int w : model_.Unsent()) {
        if (marked.count(w)) continue;
        if (after.at("syn.wave." + std::to_string(w)) == model_.DrawingOf(w))
            model_.Sent(w);  // the synthesizer got it: the mark went with reason
        else
            clearedEarly.insert(w);
    }
    for (int w : marked)
        if (!model_.Unsent().count(w)) markedWrongly.insert(w);
    if (!clearedEarly.empty())
        out.push_back({"unsent-mark", "the waves marked not sent are " + WaveList(marked) +
                                          "; the synthesizer has not got the drawing of " + WaveList(clearedEarly)});
    if (!markedWrongly.empty())
        out.push_back({"unsent-mark", "the waves marked not sent are " + WaveList(marked) + "; " +
                                          WaveList(markedWrongly) + "hold no drawing the synthesizer has not got"});

    // The work no file keeps is named by the quit from the step that made it on: the library, the
    // snapshot list, each phantom bank with changes (by its number: its file's name is the quit's
    // own rule). The waves are the unsent-mark rule's.
    {
        auto bare = [](const std::string& caption) { return caption.substr(0, caption.find(" (")); };
        std::set<std::string> named;
        for (const std::string& caption : UnsavedWork::Pending()) named.insert(bare(caption));
        std::string missing;
        for (const std::string& caption : UnsavedWorkNamed(*this, after))
            if (caption.rfind("unsent drawing of ", 0) != 0 && !named.count(bare(caption)))
                missing += (missing.empty() ? "" : ", ") + bare(caption);
        if (!missing.empty())
            out.push_back({"unsaved-named", "no file keeps " + missing + ", which the quit would not name"});
    }

    QMQ* main = QMQ::existing();
    if (FourVoices() && !model_.comboHeld && main && main->isVisible() && main->CBEdit && main->CBEdit->isVisible()) {
        bool says = false;
        for (QLabel* label : main->CBEdit->findChildren<QLabel*>())
            if (label->isVisibleTo(main->CBEdit) && label->text().contains("No combo received")) says = true;
        if (!says)
            out.push_back(
                {"combo-status", "the combo editor shows values though no combo was received, loaded or chosen"});
    }

    // Every list row names what its slot holds, and the main window's labels the current program.
    if (!main || !main->PRGX) return;
    int wrong = 0;
    std::string first;
    for (int b = 0; b < 4; ++b)
        for (int n = 0; n < 128; ++n) {
            std::string label, name;
            if (!main->PRGX->ListedRow(b, n, label, name)) continue;
            const std::string want = Trimmed(after.at("ed.name." + Slot(b, n)));
            if (Trimmed(name) != want && !wrong++)
                first = Slot(b, n) + "'s row reads \"" + Trimmed(name) + "\", the slot holds \"" + want + "\"";
        }
    if (FourVoices() && main->CRGX)
        for (int b = 0; b < 3; ++b)
            for (int n = 0; n < 128; ++n) {
                std::string label, name;
                if (!main->CRGX->ListedRow(b, n, label, name)) continue;
                const Bytes& combo = after.at("ed.combo." + Slot(b, n));
                const std::string want = combo.size() == 80 ? Trimmed(combo.substr(64)) : std::string();
                if (combo.size() == 80 && Trimmed(name) != want && !wrong++)
                    first = "combo " + Slot(b, n) + "'s row reads \"" + Trimmed(name) + "\", the slot holds \"" + want +
                            "\"";
            }
    if (wrong) out.push_back({"list-name", std::to_string(wrong) + " row(s) disagree: " + first});
    // In program mode the slot label names the current slot.
    if (after.count("ed.mode") == 0 || after.at("ed.mode") == "0") {
        const std::string shown = Trimmed(main->PRGX->CurSndN->text().toStdString());
        if (shown != after.at("ed.slot"))
            out.push_back({"slot-label", "the main window's slot label reads \"" + shown + "\", the current slot is " +
                                             after.at("ed.slot")});
    }
    const int v = Q_Declar::CUR_CHANNEL;
    if (v >= 0 && v < voices && model_.held[v] && main->PRGX->CurSndT) {
        const std::string shown = Trimmed(main->PRGX->CurSndT->Caption());
        const std::string name = Trimmed(after.at("ed.vname." + std::to_string(v)));
        if (shown != name)
            out.push_back({"slot-label", "the main window names the current program \"" + shown + "\", voice " +
                                             std::to_string(v + 1) + " holds \"" + name + "\""});
    }
}

}  // namespace Commands
