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

void OutputQueue::Write(std::shared_ptr<OutputPort> port, const Bytes& message)
{
    if (!port || message.empty()) return;
    if (inAction_) {
        // Sent by a step as the queue reaches it: it leaves now, in the step's place; sent by a
        // step that runs ahead, it leaves at the step's time.
        if (aheadTo_ == Clock::time_point{}) {
            port->Write(message);
            Handed(*port);
            Keep(running_, port);
        } else if (port->KeepsTime()) {
            port->WriteAt(message, aheadTo_);
            Handed(*port, aheadTo_);
            Keep(running_, port);
        } else {
            Item item;
            item.kind = Item::Message;
            item.port = std::move(port);
            item.message = message;
            item.queued = Clock::now();
            item.transfer = running_;
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(aheadWaiting_++), std::move(item));
        }
        return;
    }
    Item item;
    item.kind = Item::Message;
    item.port = std::move(port);
    item.message = message;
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

void OutputQueue::PauseAfterWire(std::chrono::microseconds wire, std::chrono::microseconds after)
{
    wire = std::max(wire, wire.zero());
    after = std::max(after, after.zero());
    if (inAction_) {
        notBefore_ = std::max(notBefore_, AfterWire(wire, after, itemsRun_));
        return;
    }
    Item item;
    item.kind = Item::WireWait;
    item.wait = wire;
    item.after = after;
    Push(std::move(item));
}

void OutputQueue::Handed(OutputPort& port, Clock::time_point at)
{
    const auto now = std::max(Clock::now(), at);
    port.lastWrite = now;
    handedDue_ = due_;
    onCable_ = std::max(now, cableFree_);
    handedIn_ = itemsRun_;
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

OutputQueue::Clock::time_point OutputQueue::AfterWire(Clock::duration wire, Clock::duration after,
                                                      std::uint64_t message)
{
    if (handedIn_ != message) {
        handedDue_ = due_;
        onCable_ = std::max(Clock::now(), cableFree_);
    }
    const auto end = onCable_ + wire;
    cableFree_ = std::max(cableFree_, end);
    // Due once the cable has carried the message and rested `after`. The cable starts on a message
    // when it is handed over (or when it is done with the one before, if that is later), so what
    // follows never comes sooner after the handover than that, however late the handover was (a
    // stalled main thread): a late handover moves what follows by its own lateness, once, and the
    // pauses after it are neither lengthened nor shortened to make up for it. Nor is the next
    // message due before this one was due plus the same (a step that ran ahead of its time).
    return std::max(handedDue_ + wire + after, end + after);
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
    const bool allAhead = mayRunAhead && !steps.empty() &&
                          std::all_of(steps.begin(), steps.end(), [](const Step& s) { return s.ahead; });
    for (auto& step : steps) {
        pause(step.pauseBeforeMs, step.pauseFrom, step.ahead && mayRunAhead);
        Item send;
        send.kind = Item::Action;
        send.transfer = id;
        send.ahead = step.ahead && mayRunAhead;
        send.queued = Clock::now();
        send.action = [this, id, fn = std::move(step.send)] {
            if (fn) fn();
            auto it = transfers_.find(id);
            if (it == transfers_.end()) return;
            ++it->second.sent;
            if (it->second.progress) it->second.progress(it->second.sent, it->second.total);
        };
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
    std::erase_if(items_, [transfer](const Item& i) { return i.transfer == transfer; });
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
    items_.clear();
    handovers_.clear();
    notBefore_ = {};
    due_ = handedDue_ = onCable_ = cableFree_ = {};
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
        const auto now = Clock::now();
        const bool ahead = items_.front().ahead;
        if (notBefore_ > now && !(ahead && notBefore_ - now <= kAhead)) {
            pumpWakes_ = WakeAt(ahead ? notBefore_ - kAhead : notBefore_);
            break;
        }
        Item item = std::move(items_.front());
        items_.pop_front();
        ++itemsRun_;
        due_ = std::max(notBefore_, item.queued);
        aheadTo_ = notBefore_ > now ? notBefore_ : Clock::time_point{};
        aheadWaiting_ = 0;
        switch (item.kind) {
            case Item::Message:
                item.port->Write(item.message);
                Handed(*item.port);
                Keep(item.transfer, item.port);
                break;
            case Item::Wait:
                notBefore_ = std::max(notBefore_,
                                      (item.from == Clock::time_point{} ? std::max(now, aheadTo_) : item.from) + item.wait);
                break;
            case Item::WireWait:
                notBefore_ = std::max(notBefore_, AfterWire(item.wait, item.after, itemsRun_ - 1));
                break;
            case Item::Action:
                inAction_ = true;
                running_ = item.transfer;
                item.action();
                running_ = 0;
                inAction_ = false;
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
