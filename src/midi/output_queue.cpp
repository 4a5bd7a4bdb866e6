// OutputQueue: messages, pauses and port closes in order, paced by two precise timers.
#include "midi/output_queue.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <algorithm>

#include "core/test_reset.h"
#include "midi/jack_midi.h"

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
}

void OutputQueue::Write(std::shared_ptr<OutputPort> port, const Bytes& message)
{
    if (!port || message.empty()) return;
    if (inAction_) {
        // Sent by a step as the queue reaches it: it leaves now, in the step's place.
        port->Write(message);
        port->lastWrite = Clock::now();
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
        notBefore_ = std::max(notBefore_, Clock::now() + length);
        return;
    }
    Item item;
    item.kind = Item::Wait;
    item.wait = length;
    Push(std::move(item));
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
    transfers_[id] = {0, steps.size(), std::move(progress), std::move(done)};
    auto pause = [&](int ms, Clock::time_point from) {
        if (ms <= 0) return;
        Item wait;
        wait.kind = Item::Wait;
        wait.wait = std::chrono::milliseconds(ms);
        wait.from = from;
        wait.transfer = id;
        items_.push_back(std::move(wait));
    };
    for (auto& step : steps) {
        pause(step.pauseBeforeMs, step.pauseFrom);
        Item send;
        send.kind = Item::Action;
        send.transfer = id;
        send.action = [this, id, fn = std::move(step.send)] {
            if (fn) fn();
            auto it = transfers_.find(id);
            if (it == transfers_.end()) return;
            ++it->second.sent;
            if (it->second.progress) it->second.progress(it->second.sent, it->second.total);
        };
        items_.push_back(std::move(send));
    }
    pause(pauseAfterLastMs, {});
    Item finish;
    finish.kind = Item::Action;
    finish.transfer = id;
    finish.action = [this, id] { Finish(id, true); };
    items_.push_back(std::move(finish));
    Pump();
    return id;
}

void OutputQueue::Cancel(int transfer)
{
    if (transfers_.find(transfer) == transfers_.end()) return;
    items_.erase(
        std::remove_if(items_.begin(), items_.end(), [transfer](const Item& i) { return i.transfer == transfer; }),
        items_.end());
    Finish(transfer, false);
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
    notBefore_ = {};
    pumpTimer_.stop();
    for (int id : open) Finish(id, false);
    auto closing = std::move(closing_);
    closing_.clear();
    closeTimer_.stop();
    for (auto& c : closing) c.port->Close();
}

void OutputQueue::Push(Item item)
{
    items_.push_back(std::move(item));
    Pump();
}

void OutputQueue::Pump()
{
    if (pumping_) return;
    pumping_ = true;
    while (!items_.empty()) {
        const auto now = Clock::now();
        if (notBefore_ > now) {
            pumpWakes_ = Arm(pumpTimer_, notBefore_);
            break;
        }
        Item item = std::move(items_.front());
        items_.pop_front();
        switch (item.kind) {
            case Item::Message:
                item.port->Write(item.message);
                item.port->lastWrite = Clock::now();
                break;
            case Item::Wait:
                notBefore_ = std::max(notBefore_, (item.from == Clock::time_point{} ? now : item.from) + item.wait);
                break;
            case Item::Action:
                inAction_ = true;
                item.action();
                inAction_ = false;
                break;
        }
    }
    pumping_ = false;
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
