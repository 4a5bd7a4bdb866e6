// Drawing, running, writing, reading and shrinking sequences of commands.
#include "commands/sequence.h"

#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "core/global_state.h"
#include "progedit/program_window.h"
#include "sequencer/sequencer_window.h"
#include "support/test_env.h"
#include "waves/wave_window.h"

namespace Commands {

std::string Text(const std::vector<Step>& steps)
{
    std::string text;
    for (const Step& s : steps) {
        if (!text.empty()) text += "; ";
        text += s.command;
        for (int a : s.args) {
            text += ' ';
            text += std::to_string(a);
        }
    }
    return text;
}

bool Parse(const std::string& text, std::vector<Step>& steps, std::string* error)
{
    steps.clear();
    std::stringstream all(text);
    std::string part;
    while (std::getline(all, part, ';')) {
        std::stringstream words(part);
        Step step;
        if (!(words >> step.command)) continue;
        if (!Find(step.command)) {
            if (error) *error = "no command \"" + step.command + "\"";
            return false;
        }
        int a = 0;
        while (words >> a) step.args.push_back(a);
        if (!words.eof()) {
            if (error) *error = "\"" + part + "\": arguments are numbers";
            return false;
        }
        steps.push_back(step);
    }
    return true;
}

std::string Outcome::Signature() const
{
    if (broken.empty()) return {};
    return broken.front().rule + "@" + (steps.empty() ? std::string("start") : steps.back().command);
}

std::string Outcome::Report() const
{
    std::string text;
    for (const Violation& v : broken) text += "  [" + v.rule + "] " + v.text + "\n";
    return text;
}

namespace {

bool Editions(const Command& c, int modelCode)
{
    return (c.editions & (modelCode == 11 ? 2 : 1)) != 0;
}

// RV_FUZZ_VERBOSE: each step as it runs, with how long it took.
bool Verbose()
{
    static const bool verbose = qEnvironmentVariableIntValue("RV_FUZZ_VERBOSE") != 0;
    return verbose;
}

bool Ignored(const RunOptions& options, const Violation& v, const std::string& command)
{
    for (const std::string& i : options.ignored)
        if (i == v.rule || i == v.rule + "@" + command) return true;
    return false;
}

Outcome Run(int modelCode, const std::function<bool(Driver&, Step&)>& next, const RunOptions& options)
{
    Outcome out;
    Driver d(modelCode);
    if (!d.Start()) {
        out.started = false;
        out.broken = d.StartProblems();
        if (out.broken.empty()) out.broken = {{"start", "the editor did not start against the simulated synthesizer"}};
        return out;
    }
    Step step;
    std::size_t stopAt = 0;             // the steps of the first finding
    std::set<std::string> standing;     // the rules the step before broke
    std::set<std::string> knownBefore;  // the known rules the step before broke
    while (next(d, step)) {
        out.steps.push_back(step);
        const Command* c = Find(step.command);
        if (!c || !Editions(*c, modelCode)) continue;
        // An editor that ended runs nothing until it is started again.
        if (d.Ended() && step.command != "restart") continue;
        QElapsedTimer took;
        took.start();
        std::vector<Violation> broken = d.Step([&] { c->run(d, step.args); });
        if (Verbose()) {
            std::fprintf(stderr, "  step %zu (%lld ms): %s\n", out.steps.size(), static_cast<long long>(took.elapsed()),
                         Text({step}).c_str());
            // What passed, each message by its first bytes.
            if (qEnvironmentVariableIntValue("RV_FUZZ_VERBOSE") > 1) {
                for (const Bytes& m : d.HeardThisStep())
                    std::fprintf(stderr, "    to the synthesizer: %s\n", Hex(m.substr(0, 9)).c_str());
                for (const Bytes& m : d.TakenThisStep())
                    std::fprintf(stderr, "    to the editor: %s\n", Hex(m.substr(0, 9)).c_str());
                for (const std::string& box : d.Boxes()) std::fprintf(stderr, "    shown: \"%s\"\n", box.c_str());
            }
        }
        // A step that breaks a rule known already counts as kept, with all it broke (what follows
        // from a known fault in that step is that fault's). A known rule of a state that still
        // stands (a label wrong since a step before) is passed over alone: it hides nothing else
        // the later steps break.
        std::set<std::string> known;
        for (const Violation& v : broken)
            if (Ignored(options, v, step.command)) known.insert(v.rule);
        if (!known.empty() &&
            std::any_of(known.begin(), known.end(), [&](const std::string& rule) { return !knownBefore.count(rule); }))
            broken.clear();
        else
            broken.erase(std::remove_if(broken.begin(), broken.end(),
                                        [&](const Violation& v) { return known.count(v.rule) != 0; }),
                         broken.end());
        knownBefore = known;
        // What the editor holds now is taken as the model: a run that goes on sees each fault once.
        d.TakeModelFromEditor();
        if (broken.empty()) {
            standing.clear();
            continue;
        }
        // A rule that holds for a state (a window's status) breaks at every step until the state
        // changes: a run that goes on notes it once.
        const bool again =
            std::all_of(broken.begin(), broken.end(), [&](const Violation& v) { return standing.count(v.rule) != 0; });
        standing.clear();
        for (const Violation& v : broken) standing.insert(v.rule);
        if (again && !out.findings.empty()) continue;
        out.findings.push_back({out.steps.size(), broken.front().rule + "@" + step.command, broken});
        if (out.broken.empty()) {
            out.broken = broken;
            stopAt = out.steps.size();
        }
        if (!options.goOn) break;
    }
    out.all = out.steps;
    if (stopAt) out.steps.resize(stopAt);
    return out;
}

}  // namespace

RunOptions OptionsFromEnvironment()
{
    RunOptions o;
    std::stringstream list(qEnvironmentVariable("RV_FUZZ_IGNORE").toStdString());
    std::string rule;
    while (std::getline(list, rule, ','))
        if (!rule.empty()) o.ignored.push_back(rule);
    return o;
}

namespace {

// The window a command works in, by its name's first part ("wave" of "wave.draw"), where a user
// goes on working once there: the program edit window's panel and menu, the Wave Shape window,
// the Sequencer, the zoom window, the combo editor, the bank manager and its library, the phantom
// banks, the snapshots, the controller map, the global settings. Empty for the main window's own
// commands and the synthesizer's side. The Wave Shape window, the Sequencer and the zoom window
// are opened from the program edit window.
std::string Window(const std::string& command)
{
    static const std::set<std::string> kInWindow = {"prog.arrow", "prog.drag",  "prog.initialize",
                                                    "prog.copy",  "prog.paste", "prog.close",
                                                    "wave.open",  "seq.open",   "zoom.open"};
    if (kInWindow.count(command)) return "prog";
    const std::string first = command.substr(0, command.find('.'));
    if (first == "prog") return std::string();
    if (first == "lib") return "bm";
    if (first == "kbd") return "cc";
    if (first == "mode") return "combo";
    static const std::set<std::string> kWindows = {"wave", "seq", "zoom", "combo", "bm", "ph", "snap", "cc", "globals"};
    return kWindows.count(first) ? first : std::string();
}

// The window the user works in after the command: the one it brings up, else its own.
std::string WindowAfter(const std::string& command)
{
    if (command == "prog.window" || command == "prog.editprogram") return "prog";
    if (command == "snap.view") return "snap";
    if (command.size() > 5 && command.compare(command.size() - 5, 5, ".open") == 0)
        return command.substr(0, command.find('.'));
    return Window(command);
}

// How much more often a command of the window the last step worked in is drawn: the sequences
// that reach a fault are mostly a few steps in one window (a drawing stored and another wave
// chosen, a phantom bank changed and another shown, a program dragged to the library).
constexpr int kStayWeight = 3;

// What the synthesizer sends unasked (a program chosen on its panel, a knob turned there, a dump) reaches the editor
// whichever window the user works in: drawn with the weight of that window's own commands, so that
// it meets what the user does there (drawing not sent, a program being edited).
bool Unasked(const std::string& command)
{
    return command == "synth.panel" || command == "synth.dump" || command == "synth.knob";
}

// What the user just made, or what just happened to the synthesizer, and the commands that go on
// with it: a user who made something no file or synthesizer keeps yet goes on to send it, store it,
// switch away from it or quit; one whose synthesizer went away or fell silent still sends and asks;
// one who chose a program edits, writes and keeps it; one who chose a voice of a combo edits that
// voice. The faults lie where those meet (a mark cleared without a receipt, work the quit does not
// name, an edit reaching another voice than the window shows), each a step after the one that set
// it up, which a draw over every command reaches only by chance. While a condition holds, its
// commands are drawn this many times as often.
constexpr int kFollowWeight = 3;

struct Follow {
    std::function<bool(Driver&, const std::string& last)> holds;
    std::set<std::string> commands;
};

// What the step before made anew, beside what holds since longer: a user who has just made work
// no file keeps, or drawing the synthesizer has not got, goes on with it at once far more often
// than one who made it many steps ago (a change to a phantom bank, then another bank shown; a
// drawing, then another wave chosen). The conditions of the follows above hold for most of a run
// once anything was made; these hold for the step right after it was made.
struct Made {
    bool work = false;     // work no file keeps grew: the library, the snapshot list, a phantom bank
    bool drawing = false;  // a wave took drawing the synthesizer has not got
};
struct Unkept {
    bool library = false, snapshots = false;
    std::set<int> phantom, waves;
    Bytes drawn;  // the drawing not sent, each wave's
};
Unkept UnkeptNow(Driver& d)
{
    const Model& m = d.Expected();
    Unkept u{m.libraryUnsaved, m.snapshotsUnsaved, m.phantomChanged, m.Unsent(), {}};
    for (int w : u.waves) u.drawn += m.DrawingOf(w) + "|";
    return u;
}
Made& JustMade()
{
    static Made made;
    return made;
}
// After each step: what it made, against what was unkept before it.
void NoteMade(const Unkept& before, const Unkept& now)
{
    Made& made = JustMade();
    made.work = (now.library && !before.library) || (now.snapshots && !before.snapshots) ||
                !std::includes(before.phantom.begin(), before.phantom.end(), now.phantom.begin(), now.phantom.end());
    made.drawing = !now.waves.empty() && (now.waves != before.waves || now.drawn != before.drawn);
}

const std::vector<Follow>& Follows()
{
    static const std::vector<Follow> follows = {
        // Drawing the synthesizer has not got: replaced by what the synthesizer sends or is asked
        // for (the request lost on its way too), another wave chosen over it, kept by the quit, the
        // session's end and a checkpoint (its Send is drawn often enough as it is: drawn more, it
        // would leave little unsent).
        {[](Driver& d, const std::string&) { return !d.Expected().Unsent().empty(); },
         {"wave.choose", "wave.get", "wave.get.cut", "synth.dump", "synth.unplug", "quit", "session.end", "session.checkpoint",
          "editor.kill", "file.savewavebank", "file.loadwavebank"}},
        // Work no file keeps (the library, the snapshot list, a phantom bank): named by the quit,
        // carried by the session's end and a checkpoint, saved, or replaced only after a question.
        {[](Driver& d, const std::string&) {
             const Model& m = d.Expected();
             return m.libraryUnsaved || m.snapshotsUnsaved || !m.phantomChanged.empty();
         },
         {"quit", "session.end", "session.checkpoint", "editor.kill", "lib.save", "lib.load", "snap.save", "snap.load",
          "snap.clear", "ph.switch", "ph.load", "ph.save"}},
        // The synthesizer unplugged: what is sent now does not reach it, and says so; and the user
        // plugs it in again before long (while it is away, no edit can be seen to reach it).
        {[](Driver& d, const std::string&) { return !d.Expected().plugged; },
         {"prog.send", "prog.write", "wave.send", "snap.send", "send", "bm.tobank", "bm.paste", "bm.rename",
          "file.loadprog", "combo.write", "synth.plug"}},
        // The synthesizer silent: what is asked of it now goes unanswered.
        {[](Driver& d, const std::string&) { return d.Expected().silent; },
         {"prog.receive", "prog.select", "globals.open", "wave.get", "combo.select", "synth.silent"}},
        // A program just chosen, received or made: edited, written, kept, or another chosen on
        // the synthesizer's own panel over it.
        {[](Driver&, const std::string& last) {
             static const std::set<std::string> kChosen = {
                 "prog.select", "prog.receive", "prog.editprogram", "prog.window", "prog.initialize", "prog.paste",
                 "snap.edit",   "snap.send",    "synth.panel",      "edit.paste",  "bm.click"};
             return kChosen.count(last) != 0;
         },
         {"prog.snapshot", "prog.write", "ph.add", "file.saveprog", "prog.arrow", "prog.drag", "seq.open", "wave.open",
          "zoom.open", "bm.tolib", "prog.copy", "edit.copy", "synth.panel"}},
        // The current voice holding no program (at the start, after a new start, a combo chosen):
        // nothing of it may be sent, written, kept or copied as a program, nor may an edit make
        // it hold one.
        {[](Driver& d, const std::string&) {
             const int v = Q_Declar::CUR_CHANNEL;
             return v >= 0 && v < 4 && !d.Expected().held[static_cast<std::size_t>(v)];
         },
         {"prog.snapshot", "ph.add", "file.saveprog", "prog.copy", "kbd.cc", "prog.arrow", "zoom.arrow", "wave.choose",
          "synth.knob"}},
        // The combo edit buffer holding no combo: neither written as one nor made one by an edit.
        {[](Driver& d, const std::string&) { return d.FourVoices() && !d.Expected().comboHeld; },
         {"combo.write", "combo.param", "combo.copy", "file.savecombo"}},
        // Work no file keeps made by the step before: another phantom bank shown or loaded over it,
        // another library or snapshot list loaded, the quit, the session's end, a checkpoint.
        {[](Driver&, const std::string&) { return JustMade().work; },
         {"quit", "session.end", "session.checkpoint", "editor.kill", "lib.load", "snap.load", "snap.clear",
          "ph.switch", "ph.load", "ph.loadfrom", "ph.remove"}},
        // A checkpoint just taken: what it wrote is what an editor killed now starts again with.
        {[](Driver&, const std::string& last) { return last == "session.checkpoint"; }, {"editor.kill"}},
        // Drawing made by the step before: sent, another wave chosen over it, the synthesizer's
        // wave received (or asked for in vain, the request lost) or sent unasked over it, the quit.
        {[](Driver&, const std::string&) { return JustMade().drawing; },
         {"wave.send", "wave.choose", "wave.get", "wave.get.cut", "synth.dump", "quit", "session.end", "session.checkpoint"}},
        // A controller just mapped: moved on the keyboard, the mapping switched on or off.
        {[](Driver&, const std::string& last) { return last == "cc.row" || last == "cc.activate"; },
         {"kbd.cc", "cc.activate"}},
        // Combo mode, while the user works on the combo or a voice's program: a voice chosen and
        // its program edited from its own program edit window, the combo's parameters set, where
        // an edit may reach another voice than the window shows.
        {[](Driver& d, const std::string& last) {
             return d.FourVoices() && Q_Declar::CUR_MODE == EditorMode::Combo &&
                    (last.rfind("combo.", 0) == 0 || last == "mode.combo" || last == "prog.window" ||
                     Window(last) == "prog");
         },
         {"combo.voice", "prog.window", "prog.arrow", "prog.drag", "zoom.open", "zoom.arrow", "seq.step", "wave.choose",
          "combo.param"}},
    };
    // A name no command has would go on silently unfollowed.
    static const bool named = [] {
        for (const Follow& f : follows)
            for (const std::string& c : f.commands)
                if (!Find(c)) {
                    std::fprintf(stderr, "the follows name \"%s\", which no command has\n", c.c_str());
                    std::abort();
                }
        return true;
    }();
    (void)named;
    return follows;
}

// A command that falls inside another ("wave.get.cut": the port goes as the Get's request is handed
// over) goes on with what that one goes on with.
std::string Inside(const std::string& command)
{
    static const std::string kInside = ".cut";
    if (command.size() > kInside.size() &&
        command.compare(command.size() - kInside.size(), kInside.size(), kInside) == 0)
        return command.substr(0, command.size() - kInside.size());
    return command;
}

int FollowWeight(Driver& d, const std::string& command, const std::string& last)
{
    int weight = 1;
    for (const Follow& f : Follows())
        if (f.commands.count(Inside(command)) && f.holds(d, last)) weight *= kFollowWeight;
    return std::min(weight, kFollowWeight * kFollowWeight);
}

// A window that shows a voice's program (the Wave Shape window, the Sequencer) shows nothing to
// draw on while the voice holds none, and opens from the program edit window. A user who means to
// draw there goes there first: opens the program edit window, gets the voice a program (chosen,
// received or initialized) and opens the window. For each command that makes what such a window
// holds, the commands that bring it closer now (none: it can act as it is); the draw reaches it
// through them, step by step, each a step of its own held to its own rules.
const std::map<std::string, std::function<std::vector<std::string>(Driver&)>>& Ways()
{
    static const auto programWindowShown = [] {
        const int v = Q_Declar::CUR_CHANNEL;
        PRGS* w = v >= 0 && v < 4 ? ModPop::PrgWin[v] : nullptr;
        return w && w->isVisible();
    };
    static const auto held = [](Driver& d) {
        const int v = Q_Declar::CUR_CHANNEL;
        return v >= 0 && v < 4 && d.Expected().held[static_cast<std::size_t>(v)];
    };
    static const std::vector<std::string> kGetProgram = {"prog.select", "prog.receive", "prog.initialize"};
    // A window opened from the program edit window, for a voice that holds a program.
    static const auto opening = [](Driver& d) -> std::vector<std::string> {
        if (!programWindowShown()) return {"prog.window"};
        if (!held(d)) return kGetProgram;
        return {};
    };
    // A command of such a window: the window opened first, and the voice given a program.
    static const auto inWindow = [](const char* open, bool (*shown)()) {
        return [open, shown](Driver& d) -> std::vector<std::string> {
            if (!shown()) return {open};
            if (!held(d)) return kGetProgram;
            return {};
        };
    };
    static const std::map<std::string, std::function<std::vector<std::string>(Driver&)>> ways = {
        {"wave.open", opening},
        {"seq.open", opening},
        {"wave.draw", inWindow("wave.open", [] { return Shown(WavTab::existing()) != nullptr; })},
        // Send sends what the canvas shows, whatever the voice holds: the window is the way to it.
        {"wave.send",
         [](Driver&) -> std::vector<std::string> {
             if (!Shown(WavTab::existing())) return {"wave.open"};
             return {};
         }},
        {"seq.step", inWindow("seq.open", [] { return Shown(SeqF::existing()) != nullptr; })},
    };
    static const bool named = [] {
        for (const auto& [command, way] : ways)
            if (!Find(command)) {
                std::fprintf(stderr, "the ways name \"%s\", which no command has\n", command.c_str());
                std::abort();
            }
        return true;
    }();
    (void)named;
    return ways;
}

// The commands that bring `command` closer now; empty when it needs none.
std::vector<std::string> WayTo(Driver& d, const std::string& command)
{
    const auto way = Ways().find(command);
    return way == Ways().end() ? std::vector<std::string>() : way->second(d);
}

// The next step toward the command: the command itself when nothing stands in its way and it can
// act, else the first step of one of the ways to it (within `depth` steps), drawn; none when no way
// is open.
std::optional<Step> Toward(Driver& d, const std::string& command, int depth)
{
    const Command* c = Find(command);
    if (!c) return std::nullopt;
    std::vector<std::string> way = WayTo(d, command);
    if (way.empty()) {
        if (auto args = c->pick(d)) return Step{command, *args};
        return std::nullopt;
    }
    if (depth <= 0) return std::nullopt;
    std::shuffle(way.begin(), way.end(), d.Random());
    for (const std::string& first : way)
        if (auto step = Toward(d, first, depth - 1)) return step;
    return std::nullopt;
}

// How many steps a way may take.
constexpr int kWaySteps = 4;

}  // namespace

Outcome RunSeed(int modelCode, std::uint32_t seed, int count, const RunOptions& options)
{
    int drawn = 0;
    bool seeded = false;
    std::string last;         // the window of the step before
    std::string lastCommand;  // and its command
    std::string toward;       // the command the steps drawn go toward (see Ways)
    int wayLeft = 0;          // the steps the way may still take
    Unkept unkept;            // what no file or synthesizer kept before the step just run
    return Run(
        modelCode,
        [&](Driver& d, Step& step) {
            const MenuLook look;  // the draw only looks at the editor
            if (!seeded) {
                d.Random().seed(seed);
                seeded = true;
                unkept = UnkeptNow(d);
            }
            const Unkept now = UnkeptNow(d);
            NoteMade(unkept, now);
            unkept = now;
            if (drawn >= count) return false;
            ++drawn;
            if (d.Ended()) {
                const auto args = Find("restart")->pick(d);
                step = {"restart", args ? *args : Args{}};
                lastCommand = step.command;
                return true;
            }
            const auto take = [&](const Step& next, const std::string& target) {
                step = next;
                last = WindowAfter(next.command);
                lastCommand = next.command;
                // On the way to another command: it is the next step's aim.
                if (next.command != target && wayLeft > 0) {
                    toward = target;
                    --wayLeft;
                } else {
                    toward.clear();
                }
                return true;
            };
            // A user on the way to a command goes on to it.
            if (!toward.empty()) {
                const std::string target = toward;
                toward.clear();
                if (auto next = Toward(d, target, kWaySteps)) return take(*next, target);
            }
            // The commands that can act now, each as often as its weight says; those of the
            // window the last step worked in more often, as a user goes on where they are, and
            // those that go on with what the user just made or met. A command with something in
            // its way (see Ways) is drawn as often as its weight says too, and the step is the
            // first on the way to it.
            std::vector<std::tuple<Step, std::string, int>> open;
            int total = 0;
            for (const Command& c : All()) {
                if (!Editions(c, modelCode)) continue;
                if (auto args = c.pick(d)) {
                    const bool here = !last.empty() && (Window(c.name) == last || Unasked(c.name));
                    const int weight = c.weight * (here ? kStayWeight : 1) * FollowWeight(d, c.name, lastCommand);
                    open.emplace_back(Step{c.name, *args}, c.name, weight);
                    total += weight;
                }
                if (WayTo(d, c.name).empty()) continue;
                if (auto first = Toward(d, c.name, kWaySteps)) {
                    open.emplace_back(*first, c.name, c.weight);
                    total += c.weight;
                }
            }
            if (open.empty()) return false;
            int at = Draw(d, 0, total - 1);
            for (const auto& [next, target, weight] : open) {
                if (at < weight) {
                    wayLeft = kWaySteps;
                    return take(next, target);
                }
                at -= weight;
            }
            return false;
        },
        options);
}

Outcome Replay(int modelCode, const std::vector<Step>& steps, const RunOptions& options)
{
    std::size_t i = 0;
    return Run(
        modelCode,
        [&](Driver&, Step& step) {
            if (i >= steps.size()) return false;
            step = steps[i++];
            return true;
        },
        options);
}

std::vector<Step> Shrink(int modelCode, const std::vector<Step>& failing, const std::string& signature, int runs,
                         int seconds)
{
    std::vector<Step> best = failing;
    int used = 0;
    QElapsedTimer clock;
    clock.start();
    // Out of replays or of time: what is shortest so far is the answer.
    const auto spent = [&] { return used >= runs || clock.elapsed() >= 1000LL * seconds; };
    // Still breaks the rule at the command: then the steps after the one that broke it go too.
    RunOptions options = OptionsFromEnvironment();
    options.goOn = true;
    auto fails = [&](const std::vector<Step>& candidate) {
        if (spent()) return false;
        ++used;
        const Outcome o = Replay(modelCode, candidate, options);
        for (const Finding& f : o.findings)
            if (f.signature == signature) {
                best.assign(o.all.begin(), o.all.begin() + static_cast<std::ptrdiff_t>(f.step));
                return true;
            }
        return false;
    };
    std::size_t parts = 2;
    while (best.size() >= 2 && !spent()) {
        const std::size_t size = best.size();
        const std::size_t chunk = (size + parts - 1) / parts;
        bool reduced = false;
        for (std::size_t start = 0; start < size && !spent(); start += chunk) {
            std::vector<Step> rest(best.begin(), best.begin() + static_cast<std::ptrdiff_t>(start));
            rest.insert(rest.end(), best.begin() + static_cast<std::ptrdiff_t>(std::min(size, start + chunk)),
                        best.end());
            if (rest.empty() || !fails(rest)) continue;
            parts = std::max<std::size_t>(parts - 1, 2);
            reduced = true;
            break;
        }
        if (reduced) continue;
        if (parts >= size) break;
        parts = std::min(parts * 2, size);
    }
    // One step at a time, from the end: the smallest sequence no single step can leave.
    for (std::size_t i = best.size(); i-- > 0 && !spent() && best.size() > 1;) {
        if (i + 1 >= best.size()) continue;  // the failing step stays
        std::vector<Step> rest = best;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        fails(rest);
    }
    std::fprintf(stderr, "shrinking took %d replays in %lld s\n", used, static_cast<long long>(clock.elapsed() / 1000));
    return best;
}

std::vector<Finding> Distinct(const std::vector<Finding>& findings)
{
    std::vector<Finding> out;
    for (const Finding& f : findings)
        if (std::none_of(out.begin(), out.end(), [&f](const Finding& o) { return o.signature == f.signature; }))
            out.push_back(f);
    return out;
}

}  // namespace Commands
