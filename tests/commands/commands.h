// The user commands the checker applies: each reaches the editor through what the user touches
// (a menu item, a button, a key, a list row, a drawing stroke, a dialog's fields) and tells the
// driver where it may change the editor and the synthesizer, and to what.
#pragma once
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/driver.h"

class QAbstractItemView;
class QAction;
class QWidget;

namespace Commands {

using Args = std::vector<int>;

struct Command {
    std::string name;
    // Which editions have it: 1 the Rovovez, 2 the Dadi Razazev, 3 both.
    int editions = 3;
    // How often it is drawn, against the others that can run.
    int weight = 1;
    // Arguments for a run now; none when the command has nothing to act on in the state the
    // editor is in (its window closed, ...).
    std::function<std::optional<Args>(Driver&)> pick;
    // Runs it. A command replayed where its window or item is not there does nothing.
    std::function<void(Driver&, const Args&)> run;
};

// Every command, in a fixed order (a seed draws the same sequence on every machine).
const std::vector<Command>& All();
const Command* Find(const std::string& name);

// The groups, each from its own file.
void AddProgramCommands(std::vector<Command>& all);
void AddTransferCommands(std::vector<Command>& all);
void AddWaveCommands(std::vector<Command>& all);
void AddComboCommands(std::vector<Command>& all);
void AddLinkCommands(std::vector<Command>& all);
void AddFileCommands(std::vector<Command>& all);
void AddClipboardCommands(std::vector<Command>& all);
void AddBankManagerCommands(std::vector<Command>& all);
void AddPhantomCommands(std::vector<Command>& all);
void AddEditCommands(std::vector<Command>& all);
void AddStoreFileCommands(std::vector<Command>& all);
void AddControllerCommands(std::vector<Command>& all);
void AddLostRequestCommands(std::vector<Command>& all);
void AddKillCommands(std::vector<Command>& all);

// ---- helpers the commands share ----

// A number drawn from [low, high].
int Draw(Driver& d, int low, int high);
// The main window's menu item of that name on the bar it shows now, enabled; null when it is
// not there or disabled (the menus are refreshed as when the user opens them).
QAction* MainItem(const QString& name);
// While one lives, the editor is only looked at (the picks of a draw): the menus are refreshed for
// the first MainItem alone, as the editor changes nothing meanwhile, and the items read as they
// were then.
class MenuLook
{
public:
    MenuLook();
    ~MenuLook();
    MenuLook(const MenuLook&) = delete;
    MenuLook& operator=(const MenuLook&) = delete;
};
// Chooses it; false when it is not there or disabled.
bool ChooseMain(const QString& name);
// The top-level window of that class that is visible, or null.
template <class W>
W* Shown(W* w)
{
    return w && w->isVisible() ? w : nullptr;
}
// The pick of a command without arguments that runs while a window is shown (shown() names it).
template <class W>
std::function<std::optional<Args>(Driver&)> WhileShown(W* (*shown)())
{
    return [shown](Driver&) -> std::optional<Args> {
        if (!shown()) return std::nullopt;
        return Args{};
    };
}
// Presses and releases the left button at a point of a widget.
void Click(QWidget* w, QPoint at);
// Clicks row of a list view (scrolled into view first, as the user scrolls).
void ClickRow(QAbstractItemView* list, int row, int column = 0);
// The user's click into a window before acting in it: it becomes the active window.
void Activate(QWidget* w);

// For a command on an edit buffer that holds nothing: nothing of it may reach the synthesizer
// (messages of those commands), nor any of those places (key prefixes); rule is broken otherwise.
void NothingTaken(Driver& d, const std::string& what, const std::string& rule, const std::vector<std::string>& places,
                  const std::vector<int>& commands);

// The program the synthesizer's slot holds, as an edit buffer takes it.
Bytes Clamped(const Bytes& program);
// The synthesizer's edit buffer ("syn.edit.2") that an edit, a program or a request of voice v
// reaches: in combo mode the voice's own (the editor selects the voice first), in program mode the
// one the synthesizer plays.
std::string SynthEditOf(Driver& d, int voice);
// Allows what goes with a change of voice v's program on the synthesizer (changes: its edit
// buffer changes too): that edit buffer, and in combo mode the voice selected there and in the
// editor, which must then be that voice.
void AllowVoiceEdit(Driver& d, int voice, bool changes = true);
// A slot a command writes into the synthesizer's memory and the editor's: a program slot
// ("B005"), or a combo slot, with what is meant to arrive there (unknown: anything).
struct Written {
    std::string slot;
    bool combo = false;
    std::optional<Bytes> data, name;  // a combo's name is part of its data
};
// After such a command: the synthesizer's slot holds what was meant or what it held, and the
// editor's slot changes only once the synthesizer holds it whole (a program's dump and name), to
// just that; what the synthesizer received whole the editor holds. Sent to an unplugged
// synthesizer nothing changes, and the user is told why (when `told`).
void ExpectSlotsWritten(Driver& d, const std::string& what, const std::vector<Written>& targets, bool told = true);
// A program that goes to an edit buffer without the slot's dump (EDIT PROGRAM, Send, Initialize,
// Paste, a snapshot): the slot's name, which belongs to the slot's data, stays.
void NoNameWithoutDump(Driver& d, const std::string& slot);
// An edit of voice v's program from a window that shows it (a knob, a key, a step, a template):
// at most `most` of its values change, the synthesizer's edit buffer of that voice follows at
// each, and nothing else of the synthesizer or another voice changes.
void ExpectEditOf(Driver& d, int voice, std::size_t most, const std::string& what);
// A program slot chosen (a list row clicked): the synthesizer plays it and the current voice's
// edit buffer takes it, as the synthesizer holds it (its dump and name asked for), or the editor's
// copy while it does not answer.
void ExpectProgramChosen(Driver& d, int bank, int n);
// A command that needs a program in the current voice, drawn while it holds none, mostly has the
// user get one first, as a user does: DrawProgramFirst draws that choice (1) as an argument, and
// ProgramFirst, given the arguments and that argument's place, receives the synthesizer's edit
// buffer into the voice (the main window's Receive) as the first part of the step, when the voice
// holds none and the synthesizer answers. True when it did.
int DrawProgramFirst(Driver& d);
bool ProgramFirst(Driver& d, const Args& a, std::size_t at);
// Whether the commands kill the JACK server (they do unless RV_FUZZ_SERVER=0).
bool ServerKills();
// The synthesizer's ports go now, inside a command; the step then waits until the editor noticed.
void UnplugNow(Driver& d);
// Whether the synthesizer answers now (its ports there, not silent).
bool Answers(Driver& d);
// The slot (bank, number) the editor calls current.
std::string CurrentSlot();
// The work no file keeps, as the quit must name it in the state given: the program library, the
// snapshot list, each phantom bank with changes ("phantom bank 3 (MYBANK)"), each wave's drawing
// the synthesizer has not got ("unsent drawing of U01"), in that order.
std::vector<std::string> UnsavedWorkNamed(Driver& d, const State& s);
// The work no file keeps that the session's end or a checkpoint keeps in the editor's own files, by
// place ("ed.library", "ed.snapshots", a changed "ed.phantom.N"), as it stands in the state given.
std::map<std::string, Bytes> CarriedWork(Driver& d, const State& s);

}  // namespace Commands
