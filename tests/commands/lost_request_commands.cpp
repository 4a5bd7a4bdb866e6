// A request that never leaves: the synthesizer's ports, or the JACK server, go between the editor's
// handover of a dump request and the wire, inside a command that asks the synthesizer for
// something: the main window's Receive, the Wave Shape window's Get, a combo chosen, the name the
// editor asks for after a program chosen on the synthesizer's panel, a bank Receive. Each is the
// command it falls inside, named with ".cut" after it ("wave.get.cut"), run as that command runs.
// The synthesizer heard nothing of the request, so nothing was asked: what the command waits for
// never comes, and a dump of that item the synthesizer sends afterwards, back on its port, is
// unasked (it replaces drawing the synthesizer has not got only after a question).
#include <algorithm>
#include <set>

#include "commands/commands.h"
#include "core/global_state.h"
#include "midi/jack_fixture.h"
#include "midi/midi_send.h"
#include "sysex/wave_store.h"
#include "waves/wave_window.h"

namespace Commands {
namespace {

// The requests by their command byte: program 0x05, edit buffer 0x06, wave 0x0B, name 0x10, combo 0x21.
constexpr int kProgram = 0x05, kEditBuffer = 0x06, kWave = 0x0B, kName = 0x10, kCombo = 0x21;

struct Target {
    const char* command;     // the command it falls inside
    std::set<int> requests;  // the requests it cuts, the first that command hands over (or the count'th)
    // The request cut is the command's own (it meets a synthesizer that cannot answer it); else one
    // the editor makes as it takes in what the command set off.
    bool own;
    int editions;
};
const Target kTargets[] = {
    {"prog.receive", {kEditBuffer}, true, 3},
    {"wave.get", {kWave}, true, 3},
    {"combo.select", {kCombo}, true, 2},
    {"synth.panel", {kName}, false, 3},
    {"recv", {kProgram, kName, kWave, kCombo}, true, 3},
};

bool IsRequest(const Bytes& m, const std::set<int>& requests)
{
    return m.size() >= 6 && U8(m, 0) == 0xF0 && U8(m, 1) == 0x01 && U8(m, 2) == 0x20 && U8(m, 3) == 0x01 &&
           requests.count(U8(m, 4)) != 0;
}

// The synthesizer's unasked dump of the item a request asked for (synth.dump's arguments); none for
// a request that names no item (the edit buffer's).
std::optional<Args> DumpOf(const Bytes& request)
{
    if (request.size() < 7) return std::nullopt;
    switch (U8(request, 4)) {
        case kProgram:
        case kName:
            return Args{0, U8(request, 5), U8(request, 6)};
        case kCombo:
            return Args{1, U8(request, 5), U8(request, 6)};
        case kWave:
            return Args{2, 0, U8(request, 5)};
        default:
            return std::nullopt;
    }
}

// Arguments: how (0 the synthesizer's ports go, 1 the server stalls, then is killed and started
// again), then (1: the synthesizer, back, sends the dump of the item asked for at once), which of
// the requests is cut (the first, ...), and the command's own arguments.
void AddCuts(std::vector<Command>& all)
{
    for (const Target& target : kTargets) {
        const Target* const at = &target;
        all.push_back(
            {std::string(target.command) + ".cut", target.editions, 1,
             [at](Driver& d) -> std::optional<Args> {
                 const Target& t = *at;
                 const Command* inner = Find(t.command);
                 if (!inner || !d.Expected().plugged) return std::nullopt;
                 // The name asked after a program chosen on the panel: in program mode (in combo mode a
                 // combo is chosen, and its request is the combo's).
                 if (std::string(t.command) == "synth.panel" && d.FourVoices() &&
                     Q_Declar::CUR_MODE == EditorMode::Combo)
                     return std::nullopt;
                 if (std::string(t.command) == "wave.get" && WavTab::CurrentWave() < 0) return std::nullopt;
                 std::optional<Args> own = inner->pick(d);
                 if (!own) return std::nullopt;
                 // A receive runs until the cut stops it.
                 if (std::string(t.command) == "recv" && own->size() > 2) (*own)[2] = -1;
                 Args a{ServerKills() && Draw(d, 0, 2) == 0 ? 1 : 0, Draw(d, 0, 3) != 0 ? 1 : 0,
                        t.requests.size() > 1 ? Draw(d, 1, 4) : 1};
                 a.insert(a.end(), own->begin(), own->end());
                 return a;
             },
             [at](Driver& d, const Args& a) {
                 const Target& t = *at;
                 const Command* inner = Find(t.command);
                 if (!inner || a.size() < 3 || !d.Expected().plugged) return;
                 const bool server = a[0] == 1 && ServerKills();
                 const bool then = a[1] != 0;
                 const Args own(a.begin() + 3, a.end());
                 // What the command handed over before its request may have reached the synthesizer
                 // (a program or combo selected, the voice chosen), and the editor's mode told again
                 // as it connects.
                 for (const char* place : {"syn.global.", "syn.edit.", "syn.cedit", "syn.voice", "syn.mode"})
                     d.Allow(place);
                 const std::set<int> requests = t.requests;
                 // The name asked for is the chosen program's (a bank chosen on the panel
                 // first chooses its first program, whose name is asked for as well).
                 const bool named = std::string(t.command) == "synth.panel" && own.size() >= 2;
                 const int bank = named ? own[0] & 3 : -1, slot = named ? own[1] & 127 : -1;
                 d.CutAtHandover(
                     [requests, bank, slot](const Bytes& m) {
                         return IsRequest(m, requests) && (bank < 0 || (U8(m, 5) == bank && U8(m, 6) == slot));
                     },
                     a[2], server);
                 // Its own request goes nowhere: the command meets a synthesizer that does not answer.
                 if (t.own) d.Expected().plugged = false;
                 inner->run(d, own);
                 // What it set off comes to rest (the request the editor makes once it took an answer in).
                 d.Settle();
                 const bool came = d.CutCame();
                 const Bytes request = d.CutMessage();
                 if (!server && came)
                     d.WaitFor([] { return !Midi_Module::SynthPortClosed().empty(); },
                               "the editor to notice the synthesizer's ports gone");
                 if (!d.FinishCut()) d.Fail("stalled", "the JACK server could not be killed and started again");
                 if (!came) {
                     // Nothing was asked: the ports go right after the command all the same.
                     if (!server && d.Synth().Plugged()) UnplugNow(d);
                     if (server) d.Expected().plugged = true;
                     return;
                 }
                 if (!then) return;
                 const std::optional<Args> dump = DumpOf(request);
                 if (!dump) return;
                 // Back on its port (or with its server started again: a synthesizer of its own
                 // there), the synthesizer hears only what the editor says from then on: nothing
                 // handed over before (the request above among it) comes late.
                 const std::size_t back = server ? 0 : d.Synth().ReceivedCount();
                 if (!d.Expected().plugged) {
                     if (!d.Synth().Plug()) {
                         d.Fail("stalled", "the simulated synthesizer's ports could not be opened again");
                         return;
                     }
                     d.Expected().plugged = true;
                     d.WaitFor([] { return Midi_Module::SynthPortClosed().empty() && SynthPortsConnected(); },
                               "the editor to connect the synthesizer's ports again");
                 }
                 d.Settle();
                 for (const Bytes& m : d.Synth().ReceivedSince(back))
                     if (m == request) {
                         d.Fail("sent-late", "the synthesizer heard " + Hex(m) +
                                                 ", a request handed over as its port went, once it was back");
                         break;
                     }
                 // What the command stopped is over; the synthesizer sends that item unasked (its panel):
                 // for the editor it answers nothing.
                 d.EndOfStop();
                 if (const Command* unasked = Find("synth.dump")) unasked->run(d, *dump);
             }});
    }
}

}  // namespace

void AddLostRequestCommands(std::vector<Command>& all)
{
    AddCuts(all);
}

}  // namespace Commands
