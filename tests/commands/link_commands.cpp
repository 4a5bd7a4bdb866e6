// The synthesizer's side: its ports going away and coming back, and its answers coming late or
// not at all.
#include <algorithm>
#include <iterator>
#include <set>

#include "commands/commands.h"
#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "midi/jack_fixture.h"
#include "midi/midi_send.h"
#include "sysex/receive_chain.h"
#include "sysex/status_line.h"
#include "sysex/wave_store.h"

namespace Commands {
namespace {

// What arrives from the synthesizer is stored as it holds it: a program slot changes only to the
// synthesizer's program under the synthesizer's name (both, never one without the other), a combo
// slot and a user wave only to the synthesizer's.
void ReceivedAsTheSynthesizerHolds(Driver& d)
{
    d.Then([&d](const State& after) {
        for (const auto& [key, value] : after) {
            if (value == d.Before().at(key)) continue;
            std::string slot;
            if (key.rfind("ed.prog.", 0) == 0 || key.rfind("ed.name.", 0) == 0) {
                slot = key.substr(8);
                if (after.at("ed.prog." + slot) != after.at("syn.prog." + slot) ||
                    after.at("ed.name." + slot) != after.at("syn.name." + slot))
                    d.Fail(
                        after.at("ed.prog." + slot) == after.at("syn.prog." + slot) ? "name-without-dump"
                                                                                    : "wrong-value",
                        slot + " took what the synthesizer does not hold: " + Describe(key, d.Before().at(key), value));
            } else if (key.rfind("ed.combo.", 0) == 0 || key.rfind("ed.wave.", 0) == 0) {
                const std::string theirs = "syn." + key.substr(3);
                if (value != after.at(theirs))
                    d.Fail("wrong-value", key + " took what the synthesizer does not hold: " +
                                              Describe(key, d.Before().at(key), value));
            }
        }
    });
}

// A wave dump the synthesizer sends now: where it heard a Get of that wave it has not answered,
// and the answer could still come, the editor takes the dump for that answer, as it cannot tell
// them apart, and the drawing of that wave may give way to it without a question (it need not:
// at the edge of that time the editor may already count the Get unanswerable). Any dump of the
// wave is the last answer the Get can have: later ones are unasked.
void AnswersAGet(Driver& d, int wave)
{
    auto& gets = d.Expected().waveGets;
    const auto get = gets.find(wave);
    if (get == gets.end()) return;
    const bool mayAnswer = ReceiveChain::Now() - get->second <= ReceiveChain::AnswerBound();
    gets.erase(get);
    if (!mayAnswer) return;
    // Taken, it replaced the drawing: the wave holds the synthesizer's, and the canvas no drawing.
    d.Then([&d, wave](const State& after) {
        const std::string n = std::to_string(wave);
        if (after.at("ed.wave." + n) == after.at("syn.wave." + n) && WaveStore::CanvasUserDrawing() != wave)
            d.Expected().Sent(wave);
    });
}

void AddLinks(std::vector<Command>& all)
{
    // The JACK server killed (now and then after it stopped answering), and started again: the
    // editor finds it again and connects to the synthesizer; nothing else changes.
    all.push_back({"server.kill", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ServerKills() || Draw(d, 0, 2)) return std::nullopt;
                       return Args{Draw(d, 0, 1)};
                   },
                   [](Driver& d, const Args& a) {
                       if (!ServerKills()) return;
                       d.Allow("syn.mode");  // the editor's mode, told as it connects
                       if (!d.KillServer(!a.empty() && a[0] == 1))
                           d.Fail("stalled", "the JACK server could not be killed and started again");
                   }});

    // The synthesizer unplugged: its ports go; the editor notices.
    all.push_back({"synth.unplug", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!d.Expected().plugged) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       if (!d.Expected().plugged) return;
                       d.Synth().Unplug();
                       d.Expected().plugged = false;
                       d.WaitFor([] { return !Midi_Module::SynthPortClosed().empty(); },
                                 "the editor to notice the synthesizer's ports gone");
                   }});

    // Plugged in again: the editor opens the ports of the saved names by itself.
    all.push_back({"synth.plug", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (d.Expected().plugged) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       if (d.Expected().plugged) return;
                       if (!d.Synth().Plug()) {
                           d.Fail("stalled", "the simulated synthesizer's ports could not be opened again");
                           return;
                       }
                       d.Expected().plugged = true;
                       d.Allow("syn.mode");  // the editor's mode, told as it connects
                       // What the editor says as it connects (the identity request, its mode) is all
                       // the synthesizer hears: nothing handed over while it was unplugged comes late.
                       d.Then([&d](const State&) {
                           for (const Bytes& m : d.HeardThisStep()) {
                               const bool own =
                                   m == MakeBytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}) ||
                                   (m.size() == 6 && U8(m, 1) == 0x01 && (U8(m, 4) == 0x30 || U8(m, 4) == 0x31));
                               if (own) continue;
                               d.Fail("sent-late", "plugged in again, the synthesizer heard " + Hex(m.substr(0, 9)) +
                                                       ", handed over while it was unplugged");
                               d.Allow("");  // what follows from it is this rule's
                               return;
                           }
                       });
                       // The editor's watch finds the ports of the saved names and connects them.
                       d.WaitFor([] { return Midi_Module::SynthPortClosed().empty() && SynthPortsConnected(); },
                                 "the editor to connect the synthesizer's ports again");
                   }});

    // The synthesizer stops answering requests, or answers again.
    all.push_back({"synth.silent", 3, 1,
                   [](Driver& d) -> std::optional<Args> { return Args{d.Expected().silent ? 0 : 1}; },
                   [](Driver& d, const Args& a) {
                       const bool silent = !a.empty() && a[0] != 0;
                       d.Synth().SetSilent(silent);
                       d.Expected().silent = silent;
                   }});

    // A program (or, in combo mode, a combo) chosen on the synthesizer's own panel: the editor
    // follows, the current slot becomes it and what arrives of it is the synthesizer's.
    all.push_back({"synth.panel", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!d.Expected().plugged || !Shown(QMQ::existing())) return std::nullopt;
                       return Args{Draw(d, 0, 2), Draw(d, 0, 7)};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.size() < 2 || !d.Expected().plugged) return;
                       const int b = a[0] & 3, n = a[1] & 127;
                       const bool combo = d.FourVoices() && Q_Declar::CUR_MODE == EditorMode::Combo;
                       const int v = Q_Declar::CUR_CHANNEL;
                       for (const char* place :
                            {"ed.slot", "ed.cslot", "ed.global.", "syn.global.", "ed.prog.", "ed.name.", "ed.combo.",
                             "ed.cedit", "syn.cedit", "ed.held.", "ed.voice.", "ed.vname.", "syn.edit."})
                           d.Allow(place);
                       ReceivedAsTheSynthesizerHolds(d);
                       const bool answers = Answers(d);
                       d.Then([&d, b, n, combo, v, answers](const State& after) {
                           const std::string slot = Slot(combo ? b % 3 : b, n);
                           if (after.at(combo ? "ed.cslot" : "ed.slot") != slot)
                               d.Fail("wrong-value", "the synthesizer's panel chose " + slot +
                                                         ", the editor's current " + (combo ? "combo" : "slot") +
                                                         " is " + after.at(combo ? "ed.cslot" : "ed.slot"));
                           if (combo) {
                               if (answers) d.Expected().comboHeld = true;
                               for (int i = 0; i < 4; ++i)
                                   if (after.at("ed.held." + std::to_string(i)) == "none") d.Expected().held[i] = false;
                               return;
                           }
                           // The voice takes the program the synthesizer plays.
                           d.Expected().held[v] = true;
                           if (answers &&
                               after.at("ed.voice." + std::to_string(v)) != Clamped(after.at("syn.prog." + slot)))
                               d.Fail("wrong-value",
                                      "the program chosen on the synthesizer's panel is not the "
                                      "voice's: " +
                                          Describe("ed.voice." + std::to_string(v),
                                                   d.Before().at("ed.voice." + std::to_string(v)),
                                                   after.at("ed.voice." + std::to_string(v))));
                       });
                       d.Synth().ChooseOnPanel(combo ? b % 3 : b, n);
                   }});

    // A program parameter turned on the synthesizer's own panel (in program mode, where it plays
    // one program): its edit buffer takes the value and says it; the editor's current voice shows
    // that value and no other change (one value says nothing of the others: a voice that holds no
    // program still holds none), and nothing goes back to the synthesizer.
    all.push_back({"synth.knob", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!d.Expected().plugged || !Shown(QMQ::existing())) return std::nullopt;
                       if (d.FourVoices() && Q_Declar::CUR_MODE == EditorMode::Combo) return std::nullopt;
                       return Args{Draw(d, 0, 127), Draw(d, 0, 127)};
                   },
                   [](Driver& d, const Args& a) {
                       if (a.size() < 2 || !d.Expected().plugged) return;
                       if (d.FourVoices() && Q_Declar::CUR_MODE == EditorMode::Combo) return;
                       const int v = Q_Declar::CUR_CHANNEL;
                       const std::string target = SynthEditOf(d, v), mine = "ed.voice." + std::to_string(v);
                       const std::size_t n = static_cast<std::size_t>(a[0] & 127);
                       Bytes edit = d.Before().at(target);
                       if (v < 0 || v > 3 || edit.size() != 192) return;
                       // A value the parameter takes.
                       edit[n] = static_cast<char>(a[1] & 127);
                       const int value = U8(Clamped(edit), n);
                       d.Allow(target);
                       d.Allow(mine);
                       d.Then([&d, target, mine, n, value](const State& after) {
                           if (U8(after.at(target), n) != value)
                               d.Fail("stalled", "the simulated synthesizer did not take its own panel's change");
                           const Bytes& now = after.at(mine);
                           const Bytes& was = d.Before().at(mine);
                           for (std::size_t i = 0; i < now.size() && i < was.size(); ++i)
                               if (i == n ? U8(now, i) != value : now[i] != was[i]) {
                                   d.Fail("wrong-value", "parameter " + std::to_string(n) + " turned to " +
                                                             std::to_string(value) +
                                                             " on the synthesizer's panel left the voice's value " +
                                                             std::to_string(i) + " at " + std::to_string(U8(now, i)));
                                   break;
                               }
                           for (const Bytes& m : d.HeardThisStep())
                               if (m.size() > 5 && U8(m, 0) == 0xF0 && U8(m, 1) == 0x01 && U8(m, 4) == 0x01) {
                                   d.Fail("sent-back", "the synthesizer's own change came back to it: " + Hex(m));
                                   break;
                               }
                       });
                       d.Synth().ChangeOnPanel(static_cast<int>(n), value);
                   }});

    // A program (dump and name), a combo or a wave the synthesizer sends unasked: what the editor
    // keeps of it is the synthesizer's, whole; drawing the synthesizer has not got is replaced
    // only after a question naming its wave.
    all.push_back(
        {"synth.dump", 3, 2,
         [](Driver& d) -> std::optional<Args> {
             if (!d.Expected().plugged) return std::nullopt;
             // Most of them of what the windows show and the user just made: a wave that holds
             // drawing the synthesizer has not got, the current slot or combo (a dump of anything
             // else changes only what no window shows).
             const int kind = Draw(d, 0, d.FourVoices() ? 2 : 1);
             const bool shown = Draw(d, 0, 3) != 0;
             const std::set<int> unsent = d.Expected().Unsent();
             if (shown && !unsent.empty()) {
                 auto w = unsent.begin();
                 std::advance(w, Draw(d, 0, static_cast<int>(unsent.size()) - 1));
                 return Args{2, 0, *w};
             }
             if (kind == 1 && d.FourVoices()) {
                 if (shown) return Args{1, std::clamp(Q_Declar::Cur_CBn, 0, 2), Q_Declar::Cur_CPr & 127};
                 return Args{1, Draw(d, 0, 2), Draw(d, 0, 7)};
             }
             if (kind >= 1) return Args{2, 0, Draw(d, 96, 103)};
             if (shown) return Args{0, Q_Declar::Cur_SBn & 3, Q_Declar::Cur_SPr & 127};
             return Args{0, Draw(d, 0, 3), Draw(d, 0, 7)};
         },
         [](Driver& d, const Args& a) {
             if (a.size() < 3 || !d.Expected().plugged || (a[0] == 1 && !d.FourVoices())) return;
             // The dump names its slot: the editor may take it for the current one.
             for (const char* place : {"ed.prog.", "ed.name.", "ed.combo.", "ed.wave.", "ed.held.", "ed.voice.",
                                       "ed.vname.", "ed.cedit", "ed.slot", "ed.cslot"})
                 d.Allow(place);
             const std::string slot = a[0] == 2 ? std::string() : Slot(a[0] == 1 ? a[1] % 3 : a[1] & 3, a[2] & 127);
             d.Then([&d, slot](const State& after) {
                 for (const char* key : {"ed.slot", "ed.cslot"})
                     if (after.count(key) && after.at(key) != d.Before().at(key) && after.at(key) != slot)
                         d.Fail("wrong-value",
                                std::string("a dump of ") + slot + " made " + after.at(key) + " current");
             });
             ReceivedAsTheSynthesizerHolds(d);
             // A voice takes a program only as a whole one; a combo taken for the current
             // one gives the voices its programs (they hold none of their own then), and
             // the combo edit buffer holds it whole.
             const bool combo = a[0] == 1;
             d.Then([&d, combo, slot](const State& after) {
                 for (int v = 0; v < 4; ++v) {
                     const std::string held = "ed.held." + std::to_string(v);
                     if (!after.count(held)) continue;
                     if (after.at(held) == "held" && !combo) d.Expected().held[v] = true;
                     if (after.at(held) == "none" && combo && after.at("ed.cslot") == slot)
                         d.Expected().held[v] = false;
                 }
                 if (combo && after.at("ed.cslot") == slot && after.at("ed.cedit") != d.Before().at("ed.cedit") &&
                     after.at("ed.cedit") == after.at("syn.combo." + slot).substr(0, 64))
                     d.Expected().comboHeld = true;
             });
             if (a[0] == 2) AnswersAGet(d, a[2]);
             d.Synth().SendUnasked(a[0], a[1], a[2]);
         }});

    // Its answers come no faster than a MIDI cable carries them.
    all.push_back({"synth.slow", 3, 1,
                   [](Driver& d) -> std::optional<Args> {
                       if (d.Expected().slow) return std::nullopt;
                       return Args{};
                   },
                   [](Driver& d, const Args&) {
                       d.Synth().SetWireSpeed(true);
                       d.Expected().slow = true;
                   }});
}

}  // namespace

void AddLinkCommands(std::vector<Command>& all)
{
    AddLinks(all);
}

}  // namespace Commands
