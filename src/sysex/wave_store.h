// WaveStore: what the user wave shapes hold that the synthesizer has not got. The Wave Shape
// window's canvas (Q_Declar::Sample) holds the samples of one wave, possibly with drawing not yet
// stored; a user wave stored from drawing without being sent is marked "not sent" until the
// synthesizer gets it (a Send or a bank transmit that left) or holds it anyway (its dump arrives).
// Drawing on a user wave is never let go unasked: before the canvas shows another wave it is
// stored in the wave it was made on, marked; whatever comes from outside to replace such a wave
// (the synthesizer's dumps, files, the preset bank) asks first (Replace). The marks go with the
// working set (Save_Module keeps them beside it). The window reads all of it; the quit asks it,
// whatever the window's state.
#pragma once
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/test_reset.h"
#include "midi/receipts.h"

namespace WaveStore {

inline constexpr int kFirstUserWave = 96;

// The canvas holds the samples of wave w (0-127, -1 none); drawn: with drawing not yet stored.
void CanvasHolds(int w, bool drawn);
int CanvasWave();
bool CanvasDrawn();
// The user wave the canvas holds drawing of; -1 when it holds none (drawing on a ROM wave is
// stored nowhere, so it counts as none).
int CanvasUserDrawing();

// Stores samples as user wave w (96-127) without sending them, marked not sent (its thumbnail is
// the caller's). Nothing for another w.
void StoreUnsent(int w, const Bytes& samples);
// The synthesizer holds wave w as it is stored (received from it, or a bank transmit that left):
// no longer not sent.
void SynthesizerHolds(int w);
// A dump of `wave` as wave w has left for the synthesizer: the mark goes when it marks that very
// drawing (drawing stored since stays marked).
void Left(int w, const Bytes& wave);
// The stored wave w is drawing the synthesizer has not got. A wave stored since from elsewhere (a
// file, a preset bank) is no longer that drawing, unless it brought that very drawing back.
bool NotSent(int w);
// Wave w was marked not sent holding `wave` when the working set was written: the mark stands
// again (while the wave holds just that), as StoreUnsent left it; nothing is stored or drawn.
void Remark(int w, const Bytes& wave);

// Every user wave with drawing the synthesizer has not got, on the canvas or stored, in order.
std::vector<int> UnsentWaves();
// The user waves stored with drawing the synthesizer has not got (the marks the working set
// keeps; drawing on the canvas alone is not stored), in order.
std::vector<int> MarkedWaves();
// "RAM-05" for wave 100, "ROM-05" for wave 4; the number of "RAM-05" (-1 for any other text).
std::string WaveName(int w);
int WaveNumber(const std::string& name);

// The canvas's drawing of a user wave is stored in its wave, marked not sent, with its thumbnail
// drawn anew, and the canvas holds no drawing any more; returns that wave, -1 when there was none
// (drawing on a ROM wave can be kept nowhere and is left as it is). Nothing is told: for the
// window itself, before it shows another wave.
int StoreCanvasDrawing();
// The same for the quit's saving: the window then shows the outcome. True (there is nothing it
// could fail at).
bool KeepCanvasDrawing();
// The canvas's drawing is let go: the window shows the wave the oscillator plays.
void LetCanvasDrawingGo();

// Where waves from outside the Wave Shape window's own edits come from.
enum class Source {
    Synthesizer,  // a wave dump the synthesizer sent (asked for by Get, by a receive, or unasked)
    Loaded,       // a file, the preset bank, the factory presets
};
struct Incoming {
    int wave = -1;  // 96-127; others are passed over
    Bytes data;     // 256 bytes
};

// The one door through which waves from outside replace user waves: a wave dump, a receive's, a
// wave bank file, the preset bank, an all-data file or the factory presets. A wave that holds no
// unsent drawing (stored and marked not sent, or on the canvas), or gets just what it holds, is
// replaced at once: stored, no longer marked (but for a load of the very drawing it is marked
// with, which gives the synthesizer nothing), its thumbnail drawn anew (and, for a dump that
// came outside a receive, shown on the canvas when the canvas shows that wave). Those that hold
// unsent drawing are held back and named in one question, answered later (nothing waits for
// it): "RAM-03 and RAM-05 have arrived from the synthesizer. Show them instead of your unsent
// drawing?", or for a load "<from> holds RAM-05. Load it instead of your unsent drawing?" (from:
// "The file \"bank.rwb\""). OK replaces them (drawing on the canvas goes, and the canvas shows
// the wave its oscillator plays); any other answer keeps the drawing and lets what came go. The
// dump of the wave Get asked for replaces drawing without a question. With later, the question
// waits for AskAboutHeld: a receive asks once, for the set it brought.
void Replace(const std::vector<Incoming>& waves, Source source, const std::string& from = "", bool later = false);
// Asks about the waves held for later.
void AskAboutHeld();
// Lets go of the waves held for later without asking: the drawing stays (a receive that stopped
// before its end, found when the next one starts).
void ForgetHeld();
// Wave w (0-127, -1 none) was asked for (Get) by the request handed over under `ticket`: its dump
// replaces even unsent drawing, while that request may be answered (ReceiveChain::MayBeAnswered:
// one that never reached the synthesizer asked for nothing, and a dump of its wave is unasked, as
// any other). Drawing made before the dump arrives is newer than it: the request is then
// forgotten.
void Requested(int w, Receipts::Ticket ticket);
// The dump of wave w arrived: true when it was the one asked for (the request is then done).
bool TakeRequest(int w);

// Nothing held, nothing marked (tests' reset).
void Clear();
inline const bool resetJoinedWaveStore = TestReset::Join(TestReset::Phase::State, [] { Clear(); });

}  // namespace WaveStore
