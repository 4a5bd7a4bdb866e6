// What the command checker's tests share: the suite's JACK server and a fixture that runs a seed
// or a sequence and reports what it broke.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdio>
#include <string>

#include "commands/driver.h"
#include "commands/sequence.h"
#include "midi/private_jack_server.h"
#include "midi/sim_synth.h"

namespace Commands {

// A JACK server of the suite's own, with a small period (every hop waits up to one).
class CommandServer : public ::testing::Environment
{
public:
    void SetUp() override
    {
        up = server_.Start(QString("rvcmd-%1").arg(QCoreApplication::applicationPid()), 256);
        Driver::Server() = &server_;
    }
    void TearDown() override
    {
        Driver::Server() = nullptr;
        server_.Stop();
    }
    static inline bool up = false;

private:
    JackServer server_;
};
inline const auto* commandServer = ::testing::AddGlobalTestEnvironment(new CommandServer);

inline int EnvInt(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

class CommandFuzz : public ::testing::Test
{
protected:
    void SetUp() override { RV_SKIP_OR_FAIL_WITHOUT_JACK(CommandServer::up && SimSynth::JackAvailable()); }

    // Runs a seed, the run going on past each rule broken (the model then follows the editor),
    // so that one seed finds every fault it reaches. Each rule broken fails the test with what is
    // needed to see it again: the seed, the step, what was seen, the steps, and (for the first
    // RV_FUZZ_SHRINK_MAX, 3) the steps shrunk to the shortest that still break it, within
    // RV_FUZZ_SHRINK_RUNS replays (400) and RV_FUZZ_SHRINK_SECONDS (900).
    static void RunAndReport(int modelCode, std::uint32_t seed, int steps)
    {
        RunOptions options = OptionsFromEnvironment();
        options.goOn = true;
        const Outcome o = RunSeed(modelCode, seed, steps, options);
        if (o.findings.empty()) {
            std::printf("seed %u, edition %d: %zu steps, every rule kept\n", seed, modelCode,
                        o.started ? o.all.size() : 0);
            if (!o.started) ADD_FAILURE() << o.Report();
            return;
        }
        std::string text = "seed " + std::to_string(seed) + ", edition " + std::to_string(modelCode) + ", " +
                           std::to_string(o.all.size()) + " steps: " + Text(o.all) + "\n";
        int shrunkSoFar = 0;
        for (const Finding& f : Distinct(o.findings)) {
            text += "step " + std::to_string(f.step) + " broke " + f.signature + "\n";
            for (const Violation& v : f.broken) text += "  [" + v.rule + "] " + v.text + "\n";
            if (EnvInt("RV_FUZZ_SHRINK", 1) == 0 || shrunkSoFar++ >= EnvInt("RV_FUZZ_SHRINK_MAX", 3)) continue;
            const std::vector<Step> failing(o.all.begin(), o.all.begin() + static_cast<std::ptrdiff_t>(f.step));
            const std::vector<Step> shrunk = Shrink(modelCode, failing, f.signature, EnvInt("RV_FUZZ_SHRINK_RUNS", 400),
                                                    EnvInt("RV_FUZZ_SHRINK_SECONDS", 900));
            text += "  shrunk to " + std::to_string(shrunk.size()) +
                    " steps: RV_FUZZ_EDITION=" + std::to_string(modelCode) + " RV_FUZZ_REPLAY='" + Text(shrunk) + "'\n";
        }
        ADD_FAILURE() << text;
    }

    // Replays a sequence given as text; every step must keep every rule.
    static void ReplayAndReport(int modelCode, const std::string& text)
    {
        std::vector<Step> steps;
        std::string error;
        ASSERT_TRUE(Parse(text, steps, &error)) << error;
        const Outcome o = Replay(modelCode, steps);
        EXPECT_TRUE(o.broken.empty()) << "edition " << modelCode << ", step " << o.steps.size() << " of \"" << text
                                      << "\" broke " << o.Signature() << "\n"
                                      << o.Report();
    }
};

}  // namespace Commands
