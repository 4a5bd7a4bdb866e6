// The command list and what the commands share.
#include "commands/commands.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

#include "core/global_state.h"
#include "mainwin/main_menu_bars.h"
#include "mainwin/main_window.h"
#include "midi/midi_send.h"
#include "midi/sim_synth.h"
#include "support/test_env.h"

namespace Commands {

const std::vector<Command>& All()
{
    static const std::vector<Command> all = [] {
        std::vector<Command> list;
        AddProgramCommands(list);
        AddTransferCommands(list);
        AddWaveCommands(list);
        AddComboCommands(list);
        AddLinkCommands(list);
        AddFileCommands(list);
        AddClipboardCommands(list);
        AddBankManagerCommands(list);
        AddPhantomCommands(list);
        AddEditCommands(list);
        AddStoreFileCommands(list);
        AddControllerCommands(list);
        AddLostRequestCommands(list);
        AddKillCommands(list);
        return list;
    }();
    return all;
}

const Command* Find(const std::string& name)
{
    for (const Command& c : All())
        if (c.name == name) return &c;
    return nullptr;
}

int Draw(Driver& d, int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(d.Random());
}

namespace {
// The looks open, and the bar whose menus the one open refreshed (none yet).
int looks = 0;
const MainMenuBar* refreshedInLook = nullptr;
}  // namespace

MenuLook::MenuLook()
{
    ++looks;
}

MenuLook::~MenuLook()
{
    if (--looks == 0) refreshedInLook = nullptr;
}

QAction* MainItem(const QString& name)
{
    QMQ* main = QMQ::existing();
    if (!main || !main->isVisible() || !main->ShownBar()) return nullptr;
    // Opening the menus refreshes which items are enabled (once in a look: nothing changed since).
    if (!looks || refreshedInLook != main->ShownBar()) {
        for (QMenu* menu : main->ShownBar()->Menus()) emit menu->aboutToShow();
        if (looks) refreshedInLook = main->ShownBar();
    }
    QAction* item = main->ShownBar()->Item(name);
    return item && item->isEnabled() ? item : nullptr;
}

bool ChooseMain(const QString& name)
{
    QAction* item = MainItem(name);
    if (!item) return false;
    Activate(QMQ::existing());
    item->trigger();
    return true;
}

void Activate(QWidget* w)
{
    if (!w || !w->isVisible() || w->isActiveWindow()) return;
    w->activateWindow();
    WaitUntil([w] { return !w->isVisible() || w->isActiveWindow(); });
}

void Click(QWidget* w, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void ClickRow(QAbstractItemView* list, int row, int column)
{
    const QModelIndex index = list->model()->index(row, column);
    list->scrollTo(index);
    Click(list->viewport(), list->visualRect(index).center());
}

void NothingTaken(Driver& d, const std::string& what, const std::string& rule, const std::vector<std::string>& places,
                  const std::vector<int>& commands)
{
    d.Then([&d, what, rule, places, commands](const State& after) {
        for (const Bytes& m : d.HeardThisStep())
            if (m.size() > 4 && U8(m, 0) == 0xF0 && U8(m, 1) == 0x01 &&
                std::find(commands.begin(), commands.end(), U8(m, 4)) != commands.end())
                d.Fail(rule, what + " sent what holds nothing to the synthesizer: " + Hex(m.substr(0, 12)) + " ...");
        for (const auto& [key, value] : after)
            for (const std::string& prefix : places)
                if (key.rfind(prefix, 0) == 0 && d.Before().at(key) != value)
                    d.Fail(rule, what + " stored what holds nothing: " + Describe(key, d.Before().at(key), value));
    });
}

Bytes Clamped(const Bytes& program)
{
    return SimSynth::WithinLimits(program);
}

std::string SynthEditOf(Driver& d, int voice)
{
    if (d.FourVoices() && Q_Declar::CUR_MODE == EditorMode::Combo) return "syn.edit." + std::to_string(voice);
    return "syn.edit." + d.Before().at("syn.voice");
}

void AllowVoiceEdit(Driver& d, int voice, bool changes)
{
    if (changes) d.Allow(SynthEditOf(d, voice));
    if (!d.FourVoices() || Q_Declar::CUR_MODE != EditorMode::Combo) return;
    d.Allow("syn.voice");
    d.Allow("ed.current");
    d.Then([&d, voice](const State& after) {
        const std::string v = std::to_string(voice);
        if (after.at("ed.current") != v && after.at("ed.current") != d.Before().at("ed.current"))
            d.Fail("wrong-voice", "voice " + std::to_string(voice + 1) + "'s change made voice " +
                                      std::to_string(std::stoi(after.at("ed.current")) + 1) + " current");
        if (d.Expected().plugged && after.at("syn.voice") != v && after.at("syn.voice") != d.Before().at("syn.voice"))
            d.Fail("wrong-voice", "voice " + std::to_string(voice + 1) + "'s change selected voice " +
                                      std::to_string(std::stoi(after.at("syn.voice")) + 1) + " on the synthesizer");
    });
}

void ExpectSlotsWritten(Driver& d, const std::string& what, const std::vector<Written>& targets, bool told)
{
    if (targets.empty()) return;
    for (const Written& w : targets)
        for (const char* side : {"ed.", "syn."}) {
            if (w.combo) {
                d.Allow(std::string(side) + "combo." + w.slot);
            } else {
                d.Allow(std::string(side) + "prog." + w.slot);
                d.Allow(std::string(side) + "name." + w.slot);
            }
        }
    const bool plugged = d.Expected().plugged;
    d.Then([&d, what, targets, told, plugged](const State& after) {
        for (const Written& w : targets) {
            const std::vector<std::string> parts = w.combo
                                                       ? std::vector<std::string>{"combo." + w.slot}
                                                       : std::vector<std::string>{"prog." + w.slot, "name." + w.slot};
            bool edChanged = false, synWhole = true, edIsSyn = true;
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const std::string ed = "ed." + parts[i], syn = "syn." + parts[i];
                edChanged = edChanged || after.at(ed) != d.Before().at(ed);
                edIsSyn = edIsSyn && after.at(ed) == after.at(syn);
                const std::optional<Bytes>& want = i == 0 ? w.data : w.name;
                if (want && after.at(syn) != *want && after.at(syn) != d.Before().at(syn))
                    d.Fail("wrong-value", what + " left the synthesizer's " +
                                              Describe(syn, d.Before().at(syn), after.at(syn)) +
                                              ", not what was written");
                synWhole = synWhole && (!want || after.at(syn) == *want);
            }
            if (edChanged && !edIsSyn)
                d.Fail("written-unsent",
                       what + " changed the editor's " + w.slot +
                           " to what the synthesizer did not "
                           "receive: " +
                           Describe("ed." + parts[0], d.Before().at("ed." + parts[0]), after.at("ed." + parts[0])) +
                           (parts.size() > 1 ? "; " + Describe("ed." + parts[1], d.Before().at("ed." + parts[1]),
                                                               after.at("ed." + parts[1]))
                                             : std::string()));
            else if (plugged && w.data && synWhole && !edIsSyn)
                d.Fail("written-unstored", what + ": the synthesizer holds what was written into " + w.slot +
                                               ", the editor's slot does not");
        }
        if (!plugged && told && d.Boxes().empty())
            d.Fail("write-unsaid", what + " with the synthesizer unplugged was refused without a word");
    });
}

void ExpectEditOf(Driver& d, int voice, std::size_t most, const std::string& what)
{
    const std::string mine = "ed.voice." + std::to_string(voice);
    d.Allow(mine);
    AllowVoiceEdit(d, voice);
    const std::string target = SynthEditOf(d, voice);
    d.Then([&d, mine, most, what, target](const State& after) {
        const Bytes& now = after.at(mine);
        const Bytes& was = d.Before().at(mine);
        std::vector<std::size_t> changed;
        for (std::size_t i = 0; i < now.size() && i < was.size(); ++i)
            if (now[i] != was[i]) changed.push_back(i);
        if (changed.size() > most)
            d.Fail("wrong-value", what + " changed " + std::to_string(changed.size()) + " values of the program");
        if (!d.Expected().plugged) return;
        for (std::size_t i : changed)
            if (i < after.at(target).size() && after.at(target)[i] != now[i]) {
                d.Fail("edit-lost", what + " set value " + std::to_string(i) + " to " + std::to_string(U8(now, i)) +
                                        ", the synthesizer's edit buffer (" + target + ") holds " +
                                        std::to_string(U8(after.at(target), i)));
                return;
            }
    });
}

void NoNameWithoutDump(Driver& d, const std::string& slot)
{
    const std::string key = "ed.name." + slot;
    d.Allow(key);
    d.Then([&d, key](const State& after) {
        if (after.at(key) != d.Before().at(key))
            d.Fail("name-without-dump", "a name was stored without the dump it belongs to: " +
                                            Describe(key, d.Before().at(key), after.at(key)));
    });
}

bool ServerKills()
{
    static const bool kills = qgetenv("RV_FUZZ_SERVER") != "0";
    return kills;
}

void UnplugNow(Driver& d)
{
    d.Synth().Unplug();
    d.Expected().plugged = false;
    d.WaitFor([] { return !Midi_Module::SynthPortClosed().empty(); },
              "the editor to notice the synthesizer's ports gone");
}

bool Answers(Driver& d)
{
    return d.Expected().plugged && !d.Expected().silent;
}

std::string CurrentSlot()
{
    return Slot(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
}

}  // namespace Commands
