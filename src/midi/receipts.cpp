// Receipts: the fates of the messages handed over, and who waits for them.
#include "midi/receipts.h"

#include <map>
#include <utility>
#include <vector>

#include "core/test_reset.h"
#include "midi/jack/jack_midi.h"
#include "midi/midi_link.h"

namespace Receipts {
namespace {

struct Entry {
    Receipt receipt;
    std::vector<std::function<void(const Receipt&)>> waiting;
};

struct Registry {
    Ticket last = 0;
    // Every ticket still waiting, and the latest settled ones (kKept), by ticket.
    std::map<Ticket, Entry> entries;
    std::size_t settled = 0;  // of the entries
    std::size_t awaited = 0;  // entries waiting with someone waiting for them
    std::uint64_t lost = 0;
};

Registry& R()
{
    static Registry registry;
    return registry;
}

// The JACK layer wakes the main thread for receipts while someone waits for one.
void TellJack()
{
    JackMidi::WakeForReceipts(R().awaited != 0);
}

// The oldest settled entries go once more than kKept are kept.
void Forget()
{
    Registry& r = R();
    for (auto it = r.entries.begin(); r.settled > kKept && it != r.entries.end();) {
        if (it->second.receipt.fate == Fate::Waiting) {
            ++it;
            continue;
        }
        it = r.entries.erase(it);
        --r.settled;
    }
}

void Settle(Ticket ticket, Receipt receipt)
{
    Registry& r = R();
    const auto it = r.entries.find(ticket);
    if (it == r.entries.end() || it->second.receipt.fate != Fate::Waiting) return;
    it->second.receipt = receipt;
    ++r.settled;
    if (receipt.fate == Fate::Lost) {
        ++r.lost;
        ++MidiLink::LostCounter();
    }
    auto waiting = std::exchange(it->second.waiting, {});
    if (!waiting.empty()) {
        --r.awaited;
        if (r.awaited == 0) TellJack();
    }
    Forget();
    // The entry may be forgotten by now; the waiting are told what it was.
    for (auto& fn : waiting) fn(receipt);
}

// The JACK layer's word on a message it was handed (on the main thread).
void FromJack(std::uint64_t ticket, bool left, Clock::time_point at)
{
    if (left)
        Left(ticket, at);
    else
        Lost(ticket);
}

}  // namespace

Ticket Issue()
{
    static const bool hooked = (JackMidi::SetReceiptHandler(&FromJack), true);
    (void)hooked;
    Registry& r = R();
    const Ticket ticket = ++r.last;
    r.entries.emplace(ticket, Entry{});
    return ticket;
}

Ticket LastIssued()
{
    return R().last;
}

void Left(Ticket ticket, Clock::time_point at)
{
    Settle(ticket, {Fate::Left, at});
}

void Lost(Ticket ticket)
{
    Settle(ticket, {Fate::Lost, {}});
}

std::optional<Receipt> Of(Ticket ticket)
{
    const auto it = R().entries.find(ticket);
    if (it == R().entries.end()) return std::nullopt;
    return it->second.receipt;
}

void WhenSettled(Ticket ticket, std::function<void(const Receipt&)> fn)
{
    if (!fn) return;
    Registry& r = R();
    const auto it = r.entries.find(ticket);
    if (it == r.entries.end()) return fn(Receipt{Fate::Lost, {}});
    if (it->second.receipt.fate != Fate::Waiting) return fn(it->second.receipt);
    if (it->second.waiting.empty() && ++r.awaited == 1) TellJack();
    it->second.waiting.push_back(std::move(fn));
}

std::size_t Awaited()
{
    return R().awaited;
}

std::uint64_t LostCount()
{
    return R().lost;
}

}  // namespace Receipts

namespace {
// Whatever a test left waiting is nobody's any more: no one is told. Tickets keep counting up,
// so that one of an earlier test never names a message of a later one.
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] {
    Receipts::R().entries.clear();
    Receipts::R().settled = 0;
    Receipts::R().awaited = 0;
    Receipts::R().lost = 0;
    JackMidi::WakeForReceipts(false);
});
}  // namespace
