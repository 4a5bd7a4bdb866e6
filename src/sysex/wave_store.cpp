// WaveStore: the canvas's wave and drawing, and the user waves' "not sent" marks.
#include "sysex/wave_store.h"

#include <array>
#include <cstdio>
#include <deque>
#include <map>

#include "core/global_state.h"
#include "core/message_box.h"
#include "sysex/receive_chain.h"
#include "sysex/wave_display.h"
#include "sysex/wave_samples.h"
#include "sysex/wave_thumbnails.h"

namespace WaveStore {
namespace {

// Waves held back from replacing unsent drawing, with the words of their question.
struct Question {
    Source source = Source::Synthesizer;
    std::string from;
    std::map<int, Bytes> waves;
};

struct State {
    int canvasWave = -1;
    bool canvasDrawn = false;
    // The drawing each user wave was marked with; the mark holds while the wave still is it.
    std::array<Bytes, 128> unsent;
    int requested = -1;            // the wave Get asked for, until its dump arrives
    Receipts::Ticket request = 0;  // the request that Get handed over, and when
    ReceiveChain::Clock::time_point handed;
    // The questions to ask in turn; the first is open while asking.
    std::deque<Question> questions;
    bool asking = false;
    Question later;  // held until AskAboutHeld
};

State& Held()
{
    static State state;
    return state;
}

bool UserWave(int w)
{
    return w >= kFirstUserWave && w <= 127;
}

}  // namespace

void CanvasHolds(int w, bool drawn)
{
    Held().canvasWave = w >= 0 && w <= 127 ? w : -1;
    Held().canvasDrawn = drawn;
    // Drawing made after a Get is newer than its answer, which then counts as unasked.
    if (drawn) Held().requested = -1;
}

int CanvasWave()
{
    return Held().canvasWave;
}

bool CanvasDrawn()
{
    return Held().canvasDrawn;
}

int CanvasUserDrawing()
{
    return Held().canvasDrawn && UserWave(Held().canvasWave) ? Held().canvasWave : -1;
}

void StoreUnsent(int w, const Bytes& samples)
{
    if (!UserWave(w)) return;
    Q_Declar::RVZ_WAV[w] = samples;
    Held().unsent[w] = samples;
    WaveDisplay::ShowMarks();
}

void SynthesizerHolds(int w)
{
    if (w < 0 || w > 127 || Held().unsent[w].empty()) return;
    Held().unsent[w].clear();
    WaveDisplay::ShowMarks();
}

void Left(int w, const Bytes& wave)
{
    if (UserWave(w) && !wave.empty() && Held().unsent[w] == wave) SynthesizerHolds(w);
}

bool NotSent(int w)
{
    return UserWave(w) && !Held().unsent[w].empty() && Held().unsent[w] == Q_Declar::RVZ_WAV[w];
}

void Remark(int w, const Bytes& wave)
{
    if (UserWave(w) && wave.size() == 256) Held().unsent[w] = wave;
}

std::vector<int> UnsentWaves()
{
    std::vector<int> waves;
    for (int w = kFirstUserWave; w <= 127; ++w)
        if (NotSent(w) || w == CanvasUserDrawing()) waves.push_back(w);
    return waves;
}

std::vector<int> MarkedWaves()
{
    std::vector<int> waves;
    for (int w = kFirstUserWave; w <= 127; ++w)
        if (NotSent(w)) waves.push_back(w);
    return waves;
}

std::string WaveName(int w)
{
    char name[16];
    std::snprintf(name, sizeof name, w < kFirstUserWave ? "ROM-%02d" : "RAM-%02d",
                  w < kFirstUserWave ? w + 1 : w - kFirstUserWave + 1);
    return name;
}

int WaveNumber(const std::string& name)
{
    for (int w = kFirstUserWave; w <= 127; ++w)
        if (name == WaveName(w)) return w;
    return -1;
}

int StoreCanvasDrawing()
{
    const int w = CanvasUserDrawing();
    if (w < 0) return -1;
    Held().canvasDrawn = false;
    const Bytes drawn = RUV_Wave_Module::Get_Samples();
    Q_Declar::WSPIC[w] = RUV_Wave_Module::Thumbnail(RUV_Wave_Module::Decode(drawn));
    WaveDisplay::ShowThumbnail(w);
    StoreUnsent(w, drawn);
    return w;
}

bool KeepCanvasDrawing()
{
    const int w = StoreCanvasDrawing();
    if (w >= 0) WaveDisplay::ShowCanvasKept(w);
    return true;
}

void LetCanvasDrawingGo()
{
    if (!Held().canvasDrawn) return;
    Held().canvasDrawn = false;
    WaveDisplay::ShowCanvasKept(-1);
}

namespace {

// Wave w takes data: stored, no longer marked, its thumbnail drawn anew. Drawing on the canvas for
// it goes (it was asked about, or asked for), and the canvas shows what its oscillator plays; a
// canvas that shows drawing stored in w shows what replaced it. A file or preset bank that brings
// the very drawing w is marked with gives the synthesizer nothing: the mark stays.
void Put(int w, const Bytes& data, Source source)
{
    State& held = Held();
    const bool wasMarked = NotSent(w);
    Q_Declar::RVZ_WAV[w] = data;
    if (source == Source::Synthesizer || held.unsent[w] != data) held.unsent[w].clear();
    Q_Declar::WSPIC[w] = RUV_Wave_Module::Thumbnail(RUV_Wave_Module::Decode(data));
    WaveDisplay::ShowThumbnail(w);
    if (w == CanvasUserDrawing()) {
        held.canvasDrawn = false;
        WaveDisplay::ShowCanvasKept(-1);
    } else if (!Q_Declar::Receive_ON && (source == Source::Synthesizer || wasMarked)) {
        // Received on its own (asked for, or sent unasked): the canvas shows it when it shows
        // that wave. Within a receive, and from a file, it does not (but for drawing it replaced).
        WaveDisplay::ShowReceivedWave(w);
    }
    WaveDisplay::ShowMarks();
}

// Whether data would replace drawing of wave w the synthesizer has not got.
bool ReplacesDrawing(int w, const Bytes& data)
{
    if (NotSent(w) && Held().unsent[w] != data) return true;
    return w == CanvasUserDrawing() && RUV_Wave_Module::Get_Samples() != data;
}

// The waves as the question names them, short enough for the editor's box: three or more in a
// row as "RAM-01 to RAM-09", and past three such parts the first two and how many others.
std::string Names(const std::map<int, Bytes>& waves)
{
    struct Part {
        int first, last;
    };
    std::vector<Part> parts;
    for (const auto& [w, data] : waves) {
        if (!parts.empty() && parts.back().last == w - 1)
            parts.back().last = w;
        else
            parts.push_back({w, w});
    }
    struct Named {
        std::string name;
        int count;
    };
    std::vector<Named> named;
    for (const Part& p : parts) {
        if (p.last - p.first >= 2) {
            named.push_back({WaveName(p.first) + " to " + WaveName(p.last), p.last - p.first + 1});
        } else {
            for (int w = p.first; w <= p.last; ++w) named.push_back({WaveName(w), 1});
        }
    }
    if (named.size() > 3) {
        int others = 0;
        for (std::size_t i = 2; i < named.size(); ++i) others += named[i].count;
        named.resize(2);
        named.push_back({std::to_string(others) + " other waves", others});
    }
    std::string text;
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (i > 0) text += i + 1 == named.size() ? " and " : ", ";
        text += named[i].name;
    }
    return text;
}

std::string QuestionText(const Question& q)
{
    const bool one = q.waves.size() == 1;
    if (q.source == Source::Loaded)
        return q.from + " holds " + Names(q.waves) + ". Load " + (one ? "it" : "them") +
               " instead of your unsent drawing?";
    return Names(q.waves) + (one ? " has" : " have") + " arrived from the synthesizer. Show " + (one ? "it" : "them") +
           " instead of your unsent drawing?";
}

void AskNext();

void Answered(int button)
{
    State& held = Held();
    held.asking = false;
    if (held.questions.empty()) return;
    const Question q = std::move(held.questions.front());
    held.questions.pop_front();
    if (button == 1)
        for (const auto& [w, data] : q.waves) Put(w, data, q.source);
    AskNext();
}

void AskNext()
{
    State& held = Held();
    while (!held.asking && !held.questions.empty()) {
        if (held.questions.front().waves.empty()) {
            held.questions.pop_front();
            continue;
        }
        held.asking = true;
        ZZZZZ::MOKBoxOpen(nullptr, QuestionText(held.questions.front()), &Answered);
    }
}

// Holds the waves of q back for a question: a wave already held waits with its newest data, in
// the question that names it when that one is open, else in this one.
void Hold(Question q)
{
    State& held = Held();
    for (std::size_t i = 0; i < held.questions.size(); ++i) {
        auto& waves = held.questions[i].waves;
        for (auto it = q.waves.begin(); it != q.waves.end();) {
            const auto there = waves.find(it->first);
            if (there == waves.end()) {
                ++it;
            } else if (i == 0 && held.asking) {
                there->second = it->second;
                it = q.waves.erase(it);
            } else {
                waves.erase(there);
                ++it;
            }
        }
    }
    if (q.waves.empty()) return;
    if (!held.questions.empty() && !(held.asking && held.questions.size() == 1) &&
        held.questions.back().source == q.source && held.questions.back().from == q.from) {
        for (auto& [w, data] : q.waves) held.questions.back().waves[w] = std::move(data);
    } else {
        held.questions.push_back(std::move(q));
    }
}

}  // namespace

void Replace(const std::vector<Incoming>& waves, Source source, const std::string& from, bool later)
{
    State& held = Held();
    Question q{source, from, {}};
    for (const Incoming& in : waves) {
        if (!UserWave(in.wave)) continue;
        const bool asked = source == Source::Synthesizer && TakeRequest(in.wave);
        if (asked || !ReplacesDrawing(in.wave, in.data)) {
            // What came since replaces what an open or waiting question holds for that wave.
            for (auto& waiting : held.questions) waiting.waves.erase(in.wave);
            held.later.waves.erase(in.wave);
            Put(in.wave, in.data, source);
        } else {
            q.waves[in.wave] = in.data;
        }
    }
    if (later) {
        held.later.source = q.source;
        held.later.from = q.from;
        for (auto& [w, data] : q.waves) held.later.waves[w] = std::move(data);
        return;
    }
    Hold(std::move(q));
    AskNext();
}

void AskAboutHeld()
{
    State& held = Held();
    Question q = std::move(held.later);
    held.later = Question{};
    Hold(std::move(q));
    AskNext();
}

void ForgetHeld()
{
    Held().later = Question{};
}

void Requested(int w, Receipts::Ticket ticket)
{
    Held().requested = w >= 0 && w <= 127 ? w : -1;
    Held().request = ticket;
    Held().handed = ReceiveChain::Now();
}

bool TakeRequest(int w)
{
    if (w < 0 || w != Held().requested) return false;
    Held().requested = -1;
    return ReceiveChain::MayBeAnswered(Held().request, Held().handed);
}

void Clear()
{
    Held() = State{};
}

}  // namespace WaveStore
