// Cost of the paced output queue per message: written at once by an idle queue, queued behind a
// pause, sent as a step of a transfer, and a receive's request run ahead and stopped.
#include <benchmark/benchmark.h>

#include "midi/output_queue.h"

namespace {

// A port that hands nothing on: only the queue's own work is measured.
class NullPort : public OutputPort
{
public:
    void Write(const Bytes& message) override { written += message.size(); }
    void Close() override {}
    std::size_t written = 0;
};

const Bytes kChange = MakeBytes({0xF0, 0x01, 0x20, 0x01, 0x01, 0x05, 0x04, 0x01, 0xF7});

// The common case: nothing waits, the message is written inside the call.
void BM_QueueIdleWrite(benchmark::State& state)
{
    auto& queue = OutputQueue::get();
    queue.Clear();
    auto port = std::make_shared<NullPort>();
    for (auto _ : state) queue.Write(port, kChange);
    benchmark::DoNotOptimize(port->written);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueIdleWrite);

// Handed in while a pause runs: the message waits in the queue (emptied every 1,000).
void BM_QueueWriteBehindAPause(benchmark::State& state)
{
    auto& queue = OutputQueue::get();
    queue.Clear();
    auto port = std::make_shared<NullPort>();
    queue.Pause(60000);
    int n = 0;
    for (auto _ : state) {
        queue.Write(port, kChange);
        if (++n % 1000 == 0) {
            state.PauseTiming();
            queue.Clear();
            queue.Pause(60000);
            state.ResumeTiming();
        }
    }
    queue.Clear();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueWriteBehindAPause);

// A transfer of 1,000 messages without pauses: queued as steps and sent one by one with progress.
void BM_QueueTransferStep(benchmark::State& state)
{
    auto& queue = OutputQueue::get();
    queue.Clear();
    auto port = std::make_shared<NullPort>();
    std::size_t progressed = 0;
    for (auto _ : state) {
        std::vector<OutputQueue::Step> steps(1000, {0, [&] { queue.Write(port, kChange); }});
        queue.Transfer(std::move(steps), [&](std::size_t sent, std::size_t) { progressed = sent; });
    }
    benchmark::DoNotOptimize(progressed);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_QueueTransferStep);

// A receive's request as it goes to a JACK port: the stop of the request before (nothing left to
// take back: it has left), then a one-step transfer that runs ahead of its pause and hands its
// message over at once. Argument 1: the port holds each message until the next one comes and can
// take it back, as a JACK port does (the queue keeps what each step handed over); 0: it hands
// each on at once (nothing kept).
class HoldingPort : public NullPort
{
public:
    explicit HoldingPort(bool holds) : holds_(holds) {}
    void Write(const Bytes& message) override
    {
        NullPort::Write(message);
        ++handed_;
    }
    bool KeepsTime() const override { return true; }
    std::uint64_t LastHanded() const override { return holds_ ? handed_ : 0; }
    bool Holds(std::uint64_t n) const override { return n == handed_; }
    bool TakeBack(std::uint64_t) override { return false; }

private:
    bool holds_;
    std::uint64_t handed_ = 0;
};

void BM_QueueRequestRunAheadAndItsStop(benchmark::State& state)
{
    auto& queue = OutputQueue::get();
    queue.Clear();
    auto port = std::make_shared<HoldingPort>(state.range(0) != 0);
    int previous = 0;
    for (auto _ : state) {
        queue.Cancel(previous);
        previous = queue.Transfer({{30, [&] { queue.Write(port, kChange); }, OutputQueue::Clock::now(), true}});
    }
    queue.Clear();
    benchmark::DoNotOptimize(port->written);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueRequestRunAheadAndItsStop)->Arg(0)->Arg(1);

}  // namespace
