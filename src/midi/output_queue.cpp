// OutputQueue: messages, pauses and port closes in order, paced by two precise timers.
#include "midi/output_queue.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>

#if defined(__linux__)
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#endif

#include "core/test_reset.h"
#include "midi/jack/jack_midi.h"

namespace {
// The timers count whole milliseconds: they are set for the whole ones left (never rounded up),
// and the rest, less than one, is waited out by the event loop's next rounds.
std::chrono::milliseconds WholeMsUntil(OutputQueue::Clock::time_point now, OutputQueue::Clock::time_point at)
{
    return std::max(std::chrono::floor<std::chrono::milliseconds>(at - now), std::chrono::milliseconds(0));
}
}  // namespace

OutputQueue& OutputQueue::get()
{
    static OutputQueue* queue = new OutputQueue;
    return *queue;
}

OutputQueue::OutputQueue()
{
    for (QTimer* timer : {&pumpTimer_, &closeTimer_}) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&pumpTimer_, &QTimer::timeout, this, [this] { Pump(); });
    connect(&closeTimer_, &QTimer::timeout, this, [this] { CloseDue(); });
#if defined(__linux__)
    // The steady clock is CLOCK_MONOTONIC here, so its time points arm the timer as they stand.
    preciseTimer_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (preciseTimer_ >= 0) {
        preciseWake_ = new QSocketNotifier(preciseTimer_, QSocketNotifier::Read, this);
        connect(preciseWake_, &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            while (::read(preciseTimer_, &expirations, sizeof expirations) < 0 && errno == EINTR) {
            }
            preciseArmed_ = false;
            Pump();
        });
    }
#endif
}

void OutputQueue::Write(std::shared_ptr<OutputPort> port, const Bytes& message, Receipts::Ticket ticket)
{
    if (!port || message.empty()) {
        Receipts::Lost(ticket);
        return;
    }
    if (inAction_) {
        // Sent by a step as the queue reaches it: it leaves now, in the step's place; sent by a
        // step that runs ahead, it leaves at the step's time.
        if (aheadTo_ == Clock::time_point{} || port->KeepsTime()) {
            Hand(*port, message, ticket, aheadTo_);
            Keep(running_, port);
        } else {
            Item item;
            item.kind = Item::Message;
            item.port = std::move(port);
            item.message = message;
            item.queued = Clock::now();
            item.transfer = running_;
            item.ticket = ticket;
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(aheadWaiting_++), std::move(item));
        }
        return;
    }
    Item item;
    item.kind = Item::Message;
    item.port = std::move(port);
    item.message = message;
    item.ticket = ticket;
    Push(std::move(item));
}

void OutputQueue::Pause(int ms)
{
    Pause(std::chrono::microseconds(std::chrono::milliseconds(ms)));
}

void OutputQueue::Pause(std::chrono::microseconds length)
{
    if (length <= length.zero()) return;
    if (inAction_) {
        notBefore_ = std::max(notBefore_, std::max(Clock::now(), aheadTo_) + length);
        return;
    }
    Item item;
    item.kind = Item::Wait;
    item.wait = length;
    Push(std::move(item));
}

void OutputQueue::PauseAfterWire(Receipts::Ticket message, std::chrono::microseconds wire,
                                 std::chrono::microseconds after)
{
    Item item;
    item.kind = Item::WireWait;
    item.wait = std::max(wire, wire.zero());
    item.after = std::max(after, after.zero());
    item.ticket = message;
    if (inAction_) {
        // Before whatever follows the step (what a step running ahead left waiting comes first).
        item.queued = Clock::now();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(aheadWaiting_++), std::move(item));
        return;
    }
    Push(std::move(item));
}

void OutputQueue::Hand(OutputPort& port, const Bytes& message, Receipts::Ticket ticket, Clock::time_point at)
{
    // A port that keeps time is told when the message is due: it never leaves before, and its
    // receipt never says it left before.
    if (at == Clock::time_point{} && port.KeepsTime()) at = due_;
    port.lastWrite = std::max(Clock::now(), at);
    port.Send(message, at, ticket);
}

void OutputQueue::Drop(const Item& item)
{
    if (item.kind == Item::Message) Receipts::Lost(item.ticket);
}

void OutputQueue::Keep(int transfer, const std::shared_ptr<OutputPort>& port)
{
    if (!transfer) return;
    const std::uint64_t handed = port->LastHanded();
    if (!handed) return;
    // What has left since is forgotten: the list holds what may still be taken back.
    std::erase_if(handovers_, [](const Handover& h) { return h.port.expired() || !h.at->Holds(h.handed); });
    handovers_.push_back({transfer, port, port.get(), handed, !port->CopiesForOthers()});
}

bool OutputQueue::AfterWire(const Item& wait, Clock::time_point& next)
{
    if (!wait.ticket) return true;  // nothing was handed over
    const std::optional<Receipts::Receipt> receipt = Receipts::Of(wait.ticket);
    if (receipt && receipt->fate == Receipts::Fate::Waiting) return false;
    // A message lost took no time on the cable (a forgotten one is taken for lost).
    if (!receipt || receipt->fate == Receipts::Fate::Lost) return true;
    // Due once the cable has carried the message and rested `after`. The cable starts on it when
    // it went on the wire, as its receipt says (or when it is done with the one before, if that is
    // later): what follows never comes sooner than that, however late it went (a stalled main
    // thread, a port that held it), and a message late by some time moves what follows by its
    // own lateness, once; the pauses after it are neither lengthened nor shortened to make up
    // for it.
    const auto end = std::max(receipt->at, cableFree_) + wait.wait;
    cableFree_ = end;
    next = std::max(next, end + wait.after);
    return true;
}

void OutputQueue::CloseWhenDrained(std::shared_ptr<OutputPort> port, int settleMs)
{
    if (!port) return;
    Item item;
    item.kind = Item::Action;
    item.action = [this, port, settleMs] {
        closing_.push_back({port, std::max(Clock::now(), port->lastWrite + std::chrono::milliseconds(settleMs))});
        CloseDue();
    };
    // A close waits for the messages before it, never for a pause after them.
    if (inAction_) return item.action();
    // Not pumped from here: the port is being replaced by its owner, and a step due now would
    // send in the middle of that. The queue goes on from the event loop.
    items_.push_back(std::move(item));
    if (!pumping_ && !pumpTimer_.isActive()) pumpTimer_.start(0);
}

bool OutputQueue::Holds(const OutputPort* port) const
{
    return std::any_of(items_.begin(), items_.end(), [port](const Item& i) { return i.port.get() == port; });
}

int OutputQueue::Transfer(std::vector<Step> steps, Progress progress, Done done, int pauseAfterLastMs)
{
    const int id = nextTransfer_++;
    // Nothing is reported sent before it leaves: a transfer that tells its progress or its end
    // runs every step at its time.
    const bool mayRunAhead = !progress && !done;
    transfers_[id] = {0, steps.size(), std::move(progress), std::move(done)};
    auto pause = [&](int ms, Clock::time_point from, bool ahead) {
        if (ms <= 0) return;
        Item wait;
        wait.kind = Item::Wait;
        wait.wait = std::chrono::milliseconds(ms);
        wait.from = from;
        wait.transfer = id;
        wait.ahead = ahead;
        items_.push_back(std::move(wait));
    };
    const bool allAhead =
        mayRunAhead && !steps.empty() && std::all_of(steps.begin(), steps.end(), [](const Step& s) { return s.ahead; });
    for (auto& step : steps) {
        pause(step.pauseBeforeMs, step.pauseFrom, step.ahead && mayRunAhead);
        Item send;
        send.kind = Item::Action;
        send.transfer = id;
        send.ahead = step.ahead && mayRunAhead;
        send.queued = Clock::now();
        // The step's own function, as it is (not wrapped in another that would take an allocation
        // of its own for each request of a receive): the queue counts it sent once it has run.
        send.action = std::move(step.send);
        send.step = true;
        items_.push_back(std::move(send));
    }
    pause(pauseAfterLastMs, {}, false);
    Item finish;
    finish.kind = Item::Action;
    finish.queued = Clock::now();
    finish.transfer = id;
    // The end of a transfer whose steps all ran ahead (it reports nothing) comes with the last of
    // them, unless a pause follows it.
    finish.ahead = allAhead && pauseAfterLastMs <= 0;
    finish.action = [this, id] { Finish(id, true); };
    items_.push_back(std::move(finish));
    Pump();
    return id;
}

std::size_t OutputQueue::Cancel(int transfer)
{
    if (!transfer) return 0;
    std::size_t takenBack = 0;
    std::erase_if(handovers_, [&](const Handover& h) {
        if (h.transfer != transfer) return false;
        if (!h.port.expired() && h.at->TakeBack(h.handed) && h.counts) ++takenBack;
        return true;
    });
    // A step that ran ahead may have left a message behind for a port that does not keep time.
    std::erase_if(items_, [transfer](const Item& i) {
        if (i.transfer != transfer) return false;
        Drop(i);
        return true;
    });
    Finish(transfer, false);
    return takenBack;
}

std::size_t OutputQueue::Held(int transfer) const
{
    if (!transfer) return 0;
    std::size_t held = 0;
    for (const Handover& h : handovers_)
        if (h.transfer == transfer && h.counts && !h.port.expired() && h.at->Holds(h.handed)) ++held;
    return held;
}

void OutputQueue::StepRan(int transfer)
{
    auto it = transfers_.find(transfer);
    if (it == transfers_.end()) return;
    ++it->second.sent;
    if (it->second.progress) it->second.progress(it->second.sent, it->second.total);
}

void OutputQueue::Finish(int transfer, bool completed)
{
    auto it = transfers_.find(transfer);
    if (it == transfers_.end()) return;
    Done done = std::move(it->second.done);
    transfers_.erase(it);
    if (done) done(completed);
}

bool OutputQueue::Idle() const
{
    return items_.empty() && closing_.empty() && notBefore_ <= Clock::now();
}

bool OutputQueue::WaitUntilIdle(int maxMs)
{
    QElapsedTimer waited;
    waited.start();
    // The ports closed meanwhile finish closing on the link thread (with JACK), within the time.
    const auto settled = [&] { return JackMidi::Settle(std::max<int>(0, maxMs - static_cast<int>(waited.elapsed()))); };
    if (Idle()) return settled();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    connect(&poll, &QTimer::timeout, &loop, [&] {
        if (Idle() || waited.elapsed() > maxMs) loop.quit();
    });
    poll.start();
    loop.exec();
    return Idle() && settled();
}

void OutputQueue::Clear()
{
    std::vector<int> open;
    for (const auto& [id, state] : transfers_) open.push_back(id);
    for (const Item& item : std::exchange(items_, {})) Drop(item);
    handovers_.clear();
    notBefore_ = {};
    due_ = cableFree_ = {};
    awaiting_ = 0;
    pumpTimer_.stop();
    WakeAt(Clock::time_point::max());
    for (int id : open) Finish(id, false);
    auto closing = std::move(closing_);
    closing_.clear();
    closeTimer_.stop();
    for (auto& c : closing) c.port->Close();
}

void OutputQueue::Push(Item item)
{
    item.queued = Clock::now();
    items_.push_back(std::move(item));
    Pump();
}

void OutputQueue::Pump()
{
    if (pumping_) return;
    pumping_ = true;
    while (!items_.empty()) {
        // A pause after a message waits for its receipt: the queue goes on once it is in.
        if (items_.front().kind == Item::WireWait) {
            const Receipts::Ticket message = items_.front().ticket;
            if (!AfterWire(items_.front(), notBefore_)) {
                if (awaiting_ != message) {
                    awaiting_ = message;
                    Receipts::WhenSettled(message, [this, message](const Receipts::Receipt&) {
                        if (awaiting_ != message) return;
                        awaiting_ = 0;
                        Pump();
                    });
                }
                break;
            }
            awaiting_ = 0;
            items_.pop_front();
            continue;
        }
        const auto now = Clock::now();
        const bool ahead = items_.front().ahead;
        if (notBefore_ > now && !(ahead && notBefore_ - now <= kAhead)) {
            pumpWakes_ = WakeAt(ahead ? notBefore_ - kAhead : notBefore_);
            break;
        }
        Item item = std::move(items_.front());
        items_.pop_front();
        due_ = std::max(notBefore_, item.queued);
        aheadTo_ = notBefore_ > now ? notBefore_ : Clock::time_point{};
        aheadWaiting_ = 0;
        switch (item.kind) {
            case Item::Message:
                Hand(*item.port, item.message, item.ticket);
                Keep(item.transfer, item.port);
                break;
            case Item::Wait:
                notBefore_ = std::max(
                    notBefore_, (item.from == Clock::time_point{} ? std::max(now, aheadTo_) : item.from) + item.wait);
                break;
            case Item::WireWait:
                break;  // (taken above)
            case Item::Action:
                inAction_ = true;
                running_ = item.transfer;
                if (item.action) item.action();
                running_ = 0;
                inAction_ = false;
                if (item.step) StepRan(item.transfer);
                break;
        }
        aheadTo_ = {};
    }
    pumping_ = false;
}

OutputQueue::Clock::time_point OutputQueue::WakeAt(Clock::time_point at)
{
#if defined(__linux__)
    if (preciseTimer_ >= 0) {
        itimerspec when{};
        if (at != Clock::time_point::max()) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
            // Zero would disarm it: a time already gone is the clock's first nanosecond.
            when.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
            when.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
            if (when.it_value.tv_sec == 0 && when.it_value.tv_nsec == 0) when.it_value.tv_nsec = 1;
        }
        if (::timerfd_settime(preciseTimer_, TFD_TIMER_ABSTIME, &when, nullptr) == 0) {
            preciseArmed_ = at != Clock::time_point::max();
            return at;
        }
    }
#endif
    if (at == Clock::time_point::max()) return at;
    return Arm(pumpTimer_, at);
}

OutputQueue::Clock::time_point OutputQueue::Arm(QTimer& timer, Clock::time_point at)
{
    const auto now = Clock::now();
    const auto whole = WholeMsUntil(now, at);
    timer.start(whole);
    return now + whole;
}

void OutputQueue::CloseDue()
{
    const auto now = Clock::now();
    std::vector<std::shared_ptr<OutputPort>> due;
    for (auto it = closing_.begin(); it != closing_.end();) {
        if (it->at <= now) {
            due.push_back(std::move(it->port));
            it = closing_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& port : due) port->Close();
    if (closing_.empty()) return;
    const auto next = std::min_element(closing_.begin(), closing_.end(),
                                       [](const Closing& a, const Closing& b) { return a.at < b.at; });
    Arm(closeTimer_, next->at);
}

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::Output, [] { OutputQueue::get().Clear(); });
}  // namespace
