// IdentityRequest: one identity request for every ask made together, paced, and never during a transfer.
#include "midi/identity_request.h"

#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>

#include "core/global_state.h"
#include "core/test_reset.h"
#include "midi/jack/jack_midi.h"
#include "midi/midi_link.h"
#include "midi/midi_send.h"

namespace IdentityRequest {
namespace {

// How soon a request held back by a transfer or by held sends looks again.
constexpr int kLookAgainMs = 250;

struct State {
    bool wanted = false;  // an ask no request has served yet
    // Each hand-over is armed behind the link thread's work; only the latest armed one leaves.
    unsigned armed = 0;
    bool handedOver = false;
    QElapsedTimer since;  // since the last request was handed over
    std::uint64_t count = 0;
    int repeatMs = 0;  // 0: kRepeatMs
    QTimer* due = nullptr;
};

State& S()
{
    static State state;
    return state;
}

void Schedule();

QTimer& Due()
{
    State& s = S();
    if (!s.due) {
        s.due = new QTimer;
        s.due->setSingleShot(true);
        QObject::connect(s.due, &QTimer::timeout, [] { Schedule(); });
    }
    return *s.due;
}

// Why the request cannot leave now, as the time to look again; 0 when it can.
int HeldForMs()
{
    const State& s = S();
    // An answer would come between a transfer's request and its answer; a request held with the
    // sends would leave long after it was asked, and the connection asks anew anyway. Nor does it
    // overtake what the start-up left waiting for the synthesizer's output.
    if (Q_Declar::Receive_ON || MidiLink::SendsWait() || Midi_Module::HoldsSends()) return kLookAgainMs;
    if (s.handedOver && s.since.elapsed() < kSpacingMs) return static_cast<int>(kSpacingMs - s.since.elapsed());
    return 0;
}

void Leave(unsigned armed)
{
    State& s = S();
    if (armed != s.armed || !s.wanted) return;
    if (HeldForMs() > 0) return Schedule();
    s.wanted = false;
    s.handedOver = true;
    s.since.start();
    ++s.count;
    Midi_Module::Send_sysex(true, MakeBytes({0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7}));
}

void Schedule()
{
    State& s = S();
    if (!s.wanted) return;
    if (const int wait = HeldForMs(); wait > 0) {
        Due().start(wait);
        return;
    }
    // Behind whatever the link thread was asked to do so far: the ports chosen are connected by
    // the time it leaves. An ask made meanwhile arms a later one in its place.
    const unsigned armed = ++s.armed;
    JackMidi::WhenLinked([armed] { Leave(armed); });
}

}  // namespace

void Ask()
{
    S().wanted = true;
    // Once the event loop runs: the asks made together (a window shown and its ports chosen, the
    // start-up and its back end) are one. What held the request back is looked at anew.
    Due().start(0);
}

void AskAgainIfDue()
{
    const State& s = S();
    if (s.wanted || Q_Declar::Receive_ON) return;
    if (s.handedOver && s.since.elapsed() < RepeatMs()) return;
    Ask();
}

void Cancel()
{
    State& s = S();
    s.wanted = false;
    ++s.armed;
    if (s.due) s.due->stop();
}

bool Waiting()
{
    return S().wanted;
}

std::uint64_t HandedOver()
{
    return S().count;
}

long long SinceLastMs()
{
    const State& s = S();
    return s.handedOver ? s.since.elapsed() : -1;
}

void SetRepeatMsForTests(int ms)
{
    S().repeatMs = std::max(ms, 0);
}

int RepeatMs()
{
    const int ms = S().repeatMs;
    return ms > 0 ? ms : kRepeatMs;
}

}  // namespace IdentityRequest

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    IdentityRequest::Cancel();
    IdentityRequest::State& s = IdentityRequest::S();
    s.handedOver = false;
    s.count = 0;
    s.repeatMs = 0;
});
}  // namespace
