// The command checker: random sequences of user commands on both editions against the simulated
// synthesizer, every step held to the rules users rely on.
//
// In the test run: each fixed seed for its own number of steps, and a fresh seed on each edition
// for 60, which the log prints (RV_FUZZ_STEPS, when given, is the number of steps of every run).
// By hand (each run starts a JACK server of its own):
//   RV_FUZZ_SEED=1234 RV_FUZZ_EDITION=11 RV_FUZZ_STEPS=200 bin/test_commands --gtest_filter=*NewSeed*
//   RV_FUZZ_REPLAY='mode.combo; combo.write 0 3 0 1' RV_FUZZ_EDITION=11 bin/test_commands --gtest_filter=*Replay*
//   RV_FUZZ_SEARCH=50 RV_FUZZ_SEED=1 bin/test_commands --gtest_filter=*Search*   (seeds 1-50, a line each)
// A failing run prints its seed and edition, the rule broken, the steps, and the sequence shrunk to
// the shortest that still breaks that rule at that command (RV_FUZZ_SHRINK=0 skips shrinking;
// RV_FUZZ_SHRINK_RUNS and RV_FUZZ_SHRINK_SECONDS bound it).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdio>
#include <random>

#include "commands/fuzz_fixture.h"

namespace Commands {
namespace {

// The fixed seeds of the test run, each on one edition for a number of steps: the same sequences
// on every run, beside the fresh seeds (the faults they were chosen for are kept as sequences in
// kept_sequences_test.cpp).
struct Seed {
    int modelCode;
    std::uint32_t seed;
    int steps;
};
class FixedSeeds : public CommandFuzz, public ::testing::WithParamInterface<Seed>
{
};

TEST_P(FixedSeeds, KeepEveryRule)
{
    RunAndReport(GetParam().modelCode, GetParam().seed, EnvInt("RV_FUZZ_STEPS", GetParam().steps));
}

INSTANTIATE_TEST_SUITE_P(Commands, FixedSeeds, ::testing::Values(Seed{10, 3, 30}, Seed{11, 3, 50}, Seed{11, 5, 30}),
                         [](const ::testing::TestParamInfo<Seed>& info) {
                             return "Edition" + std::to_string(info.param.modelCode) + "Seed" +
                                    std::to_string(info.param.seed);
                         });

// A seed of this run's own on each edition (RV_FUZZ_SEED chooses it, RV_FUZZ_EDITION one edition),
// 60 steps long (RV_FUZZ_NEW_STEPS; the test run's is shorter, to keep its time).
TEST_F(CommandFuzz, NewSeed)
{
    const int only = EnvInt("RV_FUZZ_EDITION", 0);
    for (int modelCode : {10, 11}) {
        if (only && only != modelCode) continue;
        const std::uint32_t seed =
            static_cast<std::uint32_t>(EnvInt("RV_FUZZ_SEED", static_cast<int>(std::random_device{}() & 0x7FFFFFFF)));
        std::printf("new seed this run: RV_FUZZ_SEED=%u RV_FUZZ_EDITION=%d\n", seed, modelCode);
        std::fflush(stdout);
        RunAndReport(modelCode, seed, EnvInt("RV_FUZZ_STEPS", EnvInt("RV_FUZZ_NEW_STEPS", 60)));
    }
}

// A sequence given as text (RV_FUZZ_REPLAY), on RV_FUZZ_EDITION (10).
TEST_F(CommandFuzz, Replay)
{
    const QByteArray text = qgetenv("RV_FUZZ_REPLAY");
    if (text.isEmpty()) GTEST_SKIP() << "no RV_FUZZ_REPLAY given";
    ReplayAndReport(EnvInt("RV_FUZZ_EDITION", 10), text.toStdString());
}

// Seeds RV_FUZZ_SEED on, RV_FUZZ_SEARCH of them, each on both editions (or RV_FUZZ_EDITION): every
// step that broke a rule, the run going on past it (RV_FUZZ_GO_ON=0: the first alone, as the test
// run sees it), no shrinking. For finding seeds, not run in the suite.
TEST_F(CommandFuzz, Search)
{
    const int count = EnvInt("RV_FUZZ_SEARCH", 0);
    if (count <= 0) GTEST_SKIP() << "RV_FUZZ_SEARCH not given";
    const int first = EnvInt("RV_FUZZ_SEED", 1);
    const int steps = EnvInt("RV_FUZZ_STEPS", 60);
    const int only = EnvInt("RV_FUZZ_EDITION", 0);
    for (int seed = first; seed < first + count; ++seed)
        for (int modelCode : {10, 11}) {
            if (only && only != modelCode) continue;
            RunOptions options = OptionsFromEnvironment();
            options.goOn = EnvInt("RV_FUZZ_GO_ON", 1) != 0;
            const Outcome o = RunSeed(modelCode, static_cast<std::uint32_t>(seed), steps, options);
            std::printf("seed %d edition %d: %zu steps, %s\n", seed, modelCode,
                        o.findings.empty() ? o.steps.size() : o.findings.back().step,
                        o.findings.empty() ? "every rule kept" : "broke rules:");
            for (const Finding& f : o.findings) {
                std::printf("  step %zu broke %s\n", f.step, f.signature.c_str());
                for (const Violation& v : f.broken) std::printf("    [%s] %s\n", v.rule.c_str(), v.text.c_str());
            }
            if (!o.findings.empty()) std::printf("  steps: %s\n", Text(o.all).c_str());
            std::fflush(stdout);
        }
}

}  // namespace
}  // namespace Commands
