// The Wave Shape window: opened from the program edit window, a wave chosen in its list, drawing
// on its canvas, Send and Get.
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "commands/commands.h"
#include "core/global_state.h"
#include "midi/midi_send.h"
#include "midi/sim_synth.h"
#include "progedit/program_window.h"
#include "sysex/receive_chain.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_store.h"
#include "waves/wave_window.h"

namespace Commands {
namespace {

WavTab* ShownWaves()
{
    WavTab* w = WavTab::existing();
    return w && w->isVisible() ? w : nullptr;
}

// The x of a point inside sample column c of the canvas (128 columns).
int XOf(int column)
{
    return (column * 3046875 + 999999) / 1000000;
}

void Mouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPoint at(x, y);
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The wave a Send stores and sends, as the window shows it: the wave its drawing belongs to,
// else the one the oscillator plays.
int WaveToSend()
{
    return WaveStore::CanvasDrawn() && WaveStore::CanvasWave() >= 0 ? WaveStore::CanvasWave() : WavTab::CurrentWave();
}

void AddWaves(std::vector<Command>& all)
{
    // Wave Shapes of the program edit window's menu.
    all.push_back({"wave.open", 3, 3,
                   [](Driver&) -> std::optional<Args> {
                       const int v = Q_Declar::CUR_CHANNEL;
                       PRGS* p = ModPop::PrgWin[v];
                       if (ShownWaves() || !p || !p->isVisible()) return std::nullopt;
                       return Args{};
                   },
                   [](Driver&, const Args&) {
                       PRGS* p = ModPop::PrgWin[Q_Declar::CUR_CHANNEL];
                       if (ShownWaves() || !p || !p->isVisible()) return;
                       Activate(p);
                       p->RunCommand("ProgramWaveShapes");
                   }});

    // The window closed (it hides, keeping its drawing).
    all.push_back({"wave.close", 3, 1, WhileShown(ShownWaves), [](Driver&, const Args&) {
                       if (WavTab* w = ShownWaves()) {
                           Activate(w);
                           w->close();
                       }
                   }});

    // A wave chosen in the list: the oscillator's shape parameter is set to it.
    all.push_back({"wave.choose", 3, 3,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownWaves()) return std::nullopt;
                       return Args{Draw(d, 0, 4) == 0 ? Draw(d, 0, 95) : Draw(d, 96, 103)};
                   },
                   [](Driver& d, const Args& a) {
                       WavTab* w = ShownWaves();
                       if (!w || a.empty() || a[0] < 0 || a[0] > 127) return;
                       Activate(w);
                       const int v = Q_Declar::CUR_CHANNEL;
                       d.Allow("ed.voice." + std::to_string(v));
                       AllowVoiceEdit(d, v);
                       w->PFGrid_CellClick(a[0], 1);
                   }});

    // A stroke of the pen across the canvas. A user who draws on a wave of the synthesizer's own
    // (which keeps no drawing) mostly chooses a user wave first, as wave.choose does.
    all.push_back({"wave.draw", 3, 4,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownWaves()) return std::nullopt;
                       return Args{Draw(d, 0, 100), Draw(d, 5, 27), Draw(d, 0, 180), Draw(d, 0, 180),
                                   Draw(d, 0, 3) ? Draw(d, 96, 103) : -1};
                   },
                   [](Driver& d, const Args& a) {
                       WavTab* w = ShownWaves();
                       if (!w || a.size() < 4) return;
                       Activate(w);
                       if (a.size() >= 5 && a[4] >= WaveStore::kFirstUserWave && a[4] <= 127 &&
                           WaveStore::CanvasWave() < WaveStore::kFirstUserWave) {
                           d.Allow("ed.voice." + std::to_string(Q_Declar::CUR_CHANNEL));
                           AllowVoiceEdit(d, Q_Declar::CUR_CHANNEL);
                           w->PFGrid_CellClick(a[4], 1);
                       }
                       const int from = std::clamp(a[0], 0, 127), to = std::clamp(a[0] + a[1], 0, 127);
                       const int y0 = std::clamp(a[2], 0, 180), y1 = std::clamp(a[3], 0, 180);
                       // Drawing goes to the wave the canvas shows; only a user wave keeps it.
                       const int wave = WaveStore::CanvasWave();
                       QWidget* canvas = w->WaveC;
                       // The notice that no program was received lies over the canvas and takes the
                       // pen: a user draws nothing through it.
                       if (w->NotReceived && w->NotReceived->isVisibleTo(w)) return;
                       Mouse(canvas, QEvent::MouseButtonPress, XOf(from), y0, Qt::LeftButton, Qt::LeftButton);
                       Mouse(canvas, QEvent::MouseMove, XOf((from + to) / 2), (y0 + y1) / 2, Qt::NoButton,
                             Qt::LeftButton);
                       Mouse(canvas, QEvent::MouseMove, XOf(to), y1, Qt::NoButton, Qt::LeftButton);
                       Mouse(canvas, QEvent::MouseButtonRelease, XOf(to), y1, Qt::LeftButton, Qt::NoButton);
                       // The drawing the user made is what the canvas shows after the stroke: newer
                       // than a Get's answer still to come, which no longer replaces it unasked.
                       d.Expected().waveGets.erase(wave);
                       if (wave >= WaveStore::kFirstUserWave && wave <= 127) {
                           d.Expected().canvasWave = wave;
                           d.Expected().canvasDrawing = RUV_Wave_Module::Get_Samples();
                       }
                       // Nothing is stored or sent (the window's auto-send stays off).
                   }});

    // Send: the drawing stored in its wave and sent. Now and then the synthesizer's ports go
    // right after the click (1: the dump is on its way; it reaches them unless they are out of the
    // server's graph before it leaves), or just before it, before the editor has noticed (2: the
    // dump goes nowhere, or the Send is refused).
    all.push_back({"wave.send", 3, 4,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownWaves()) return std::nullopt;
                       if (!d.Expected().plugged) return Args{0};
                       const int ports = Draw(d, 0, 7);
                       return Args{ports < 2 ? ports + 1 : 0};
                   },
                   [](Driver& d, const Args& a) {
                       WavTab* w = ShownWaves();
                       if (!w) return;
                       Activate(w);
                       const int ports = a.empty() || !d.Expected().plugged ? 0 : a[0];
                       if (ports == 2) {
                           d.Synth().Unplug();
                           d.Expected().plugged = false;
                       }
                       const int wave = WaveToSend();
                       const bool user = wave >= WaveStore::kFirstUserWave && wave <= 127;
                       if (user) {
                           const Bytes samples = RUV_Wave_Module::Get_Samples();
                           const std::string n = std::to_string(wave);
                           AllowVoiceEdit(d, Q_Declar::CUR_CHANNEL);
                           d.Allow("ed.wave." + n);
                           if (d.Expected().plugged) {
                               // Stored, and sent: the synthesizer holds it, unless its ports went
                               // before the dump left.
                               d.Expect("ed.wave." + n, samples);
                               if (ports == 1)
                                   d.Allow("syn.wave." + n);
                               else
                                   d.Expect("syn.wave." + n, samples);
                           }
                           // Whatever reached the synthesizer is no longer unsent; what did not stays
                           // marked (a Send refused for want of ports may still have stored it).
                           d.Then([&d, wave, n, samples](const State& after) {
                               if (after.at("syn.wave." + n) != samples) return;
                               d.Expected().Sent(wave);
                           });
                       }
                       w->ToolC[6]->click();
                       if (ports == 1) UnplugNow(d);
                       if (ports == 2)
                           d.WaitFor([] { return !Midi_Module::SynthPortClosed().empty(); },
                                     "the editor to notice the synthesizer's ports gone");
                   }});

    // Get: the synthesizer's copy of the wave the oscillator plays replaces the canvas.
    all.push_back({"wave.get", 3, 1, WhileShown(ShownWaves), [](Driver& d, const Args&) {
                       WavTab* w = ShownWaves();
                       if (!w) return;
                       Activate(w);
                       const int wave = WavTab::CurrentWave();
                       const bool user = wave >= WaveStore::kFirstUserWave && wave <= 127;
                       if (user && Answers(d)) {
                           const std::string n = std::to_string(wave);
                           d.Expect("ed.wave." + n, d.Before().at("syn.wave." + n));
                           // The synthesizer's copy, asked for, replaces the drawing of that wave.
                           d.Expected().Sent(wave);
                       }
                       d.Expected().waveGets.erase(wave);
                       const std::size_t heard = d.Synth().ReceivedCount();
                       w->ToolC[5]->click();
                       // Heard by a synthesizer that does not answer, the Get may still be answered
                       // by a dump of that wave it sends later (synth.dump): from the moment it was
                       // handed over, at the latest now.
                       const auto handed = ReceiveChain::Now();
                       if (!user || !d.Expected().plugged || !d.Expected().silent) return;
                       d.Then([&d, wave, heard, handed](const State&) {
                           const Bytes request = MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x0B, wave, 0xF7});
                           const std::vector<Bytes> since = d.Synth().ReceivedSince(heard);
                           if (std::find(since.begin(), since.end(), request) != since.end())
                               d.Expected().waveGets[wave] = handed;
                       });
                   }});
}

}  // namespace

void AddWaveCommands(std::vector<Command>& all)
{
    AddWaves(all);
}

}  // namespace Commands
