// Cost of the paced output queue per message: written at once by an idle queue, queued behind a
// pause, and sent as a step of a transfer.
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

}  // namespace
