// The request a bulk receive waits for, and the requests not answered yet.
#include "sysex/receive_chain.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <optional>

#include "core/global_state.h"
#include "core/test_reset.h"
#include "midi/input_arrival.h"
#include "midi/output_queue.h"
#include "sysex/dump_requests.h"
#include "sysex/sysex_messages.h"
#include "sysex/transfer_state.h"

namespace ReceiveChain {
namespace {

Request pending;

struct Asked {
    Request request;
    bool byReceive = false;
    Clock::time_point handed;
    Receipts::Ticket ticket = 0;
};
// Oldest first; a request asked again is noted once more, each ask awaiting an answer of its own
// (see LeftOver). The synthesizer answers every request it hears at once, so only the last few are
// ever waiting; a synthesizer that answers nothing at all would let them pile up, and the oldest
// of them go.
std::deque<Asked> asked;
constexpr std::size_t kNoted = 16;
bool sendingForReceive = false;
Clock::duration passedForTests{};

// The synthesizer begins an answer as soon as it has taken a request in, and the Receive window's
// watchdog asks the user once 1.2 s have passed without one. Twice that leaves room for a
// synthesizer busy with its panel and for a machine or JACK server so loaded that the answer is
// taken in late; an answer later than that is not coming.
constexpr std::chrono::milliseconds kSynthesizerMargin{2400};
// The longest answer to a request that names a slot: a wave shape's dump.
constexpr std::size_t kLongestAnswer = RUV_SysexMessage::kWaveDumpLength;
constexpr std::size_t kRequestLength = 8;

// Those that can no longer be answered go.
void DropUnanswerable()
{
    std::erase_if(asked, [](const Asked& a) { return !MayBeAnswered(a.ticket, a.handed); });
}

// The request as noted: only those whose answers say what they answer (their slot) are told apart.
std::optional<Request> Noted(int type, int first, int second)
{
    using namespace DumpRequest;
    if (type != Program && type != ProgramName && type != WaveShape && type != Combo) return std::nullopt;
    return Request{type, type == WaveShape ? 0 : first, second};
}

}  // namespace

void Ask(int type, int first, int second)
{
    Expect(type, first, second);
    Send(type, first, second);
}

void Send(int type, int first, int second)
{
    sendingForReceive = true;
    RUV_Midi_Module::Dump_Reqest(type, first, second);
    sendingForReceive = false;
}

void Expect(int type, int first, int second)
{
    pending = {type, first, second};
}

Request Pending()
{
    return pending;
}

bool IsAwaited(int type, int first, int second)
{
    return pending.type != 0 && pending == Request{type, first, second};
}

void Clear()
{
    pending = {};
}

void Handed(int type, int first, int second, Receipts::Ticket ticket)
{
    const std::optional<Request> request = Noted(type, first, second);
    if (!request) return;
    DropUnanswerable();
    // Asked again, the repeat is noted beside the request it repeats, which stands for it again
    // should the repeat never leave.
    if (!MayBeAnswered(ticket, Now())) return;
    asked.push_back({*request, sendingForReceive, Now(), ticket});
    if (asked.size() > kNoted) asked.pop_front();
}

bool LeftOver(int type, int first, int second)
{
    DropUnanswerable();
    const Request request{type, first, second};
    const auto same = [&](const Asked& a) { return a.request == request; };
    // The synthesizer answers each request it heard, in the order heard: this answer is the oldest
    // noted's, and those noted before it went unanswered. A request asked again whose first answer
    // was only late is answered twice: its repeat stays noted for the second answer, until that
    // comes or can no longer come.
    const auto oldest = std::find_if(asked.begin(), asked.end(), same);
    if (oldest == asked.end()) return false;
    // Who asked is the newest ask's to say: asked again by the editor itself, the answer is wanted,
    // whichever of the asks it answers.
    const bool byReceive = std::find_if(asked.rbegin(), asked.rend(), same)->byReceive;
    asked.erase(asked.begin(), std::next(oldest));
    return byReceive && !Q_Declar::Receive_ON;
}

Clock::duration AnswerBound()
{
    return TransferState::WireTime(kRequestLength + kLongestAnswer) + OutputQueue::kAhead + kSynthesizerMargin;
}

bool AnswerMayStillCome(Clock::time_point left)
{
    // Counted to when the message being handled arrived on the MIDI input's thread (outside one,
    // now): a main thread that comes to an answer late (a loaded machine, ports being closed
    // meanwhile) does not make it late, nor the answer to a stopped receive's request unasked.
    return InputArrival::Current() + passedForTests - left <= AnswerBound();
}

bool MayBeAnswered(Receipts::Ticket ticket, Clock::time_point handed)
{
    // Its receipt is looked at when it matters rather than waited for: a request leaving at its
    // time never wakes the editor for its receipt.
    const std::optional<Receipts::Receipt> receipt = Receipts::Of(ticket);
    if (ticket == 0 || (receipt && receipt->fate == Receipts::Fate::Lost)) return false;
    return AnswerMayStillCome(handed);
}

Clock::time_point Now()
{
    return Clock::now() + passedForTests;
}

void PassTimeForTests(Clock::duration time)
{
    passedForTests += time;
}

}  // namespace ReceiveChain

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    ReceiveChain::pending = {};
    ReceiveChain::asked.clear();
    ReceiveChain::passedForTests = {};
});
}  // namespace
