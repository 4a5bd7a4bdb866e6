// Sequences of commands: drawn from a seed, run, written as text and read back, and shrunk to the
// shortest that still breaks the same rule.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/commands.h"

namespace Commands {

struct Step {
    std::string command;
    Args args;
};

// "prog.write 0 3 1 1; combo.mode; wave.send": each step its command's name and arguments.
std::string Text(const std::vector<Step>& steps);
// The steps of such a text; false (with the reason) for a name no command has.
bool Parse(const std::string& text, std::vector<Step>& steps, std::string* error = nullptr);

// A step that broke rules, in a run that went on past it.
struct Finding {
    std::size_t step;  // 1 for the first step
    std::string signature;
    std::vector<Violation> broken;
};

// How a run treats broken rules: it stops at the first (the test run), or notes each and goes on
// with the model taken from the editor (a search for every fault a seed reaches). A step that
// breaks a rule named in `ignored` ("unsent-mark", or "unsent-mark@wave.send") counts as kept,
// whatever else it broke: a search that sees past faults known already.
struct RunOptions {
    bool goOn = false;
    std::vector<std::string> ignored;
};
// RV_FUZZ_IGNORE: rules or signatures separated by commas.
RunOptions OptionsFromEnvironment();

struct Outcome {
    std::vector<Step> steps;        // the steps run, the failing one last
    std::vector<Violation> broken;  // what the failing step broke; empty when every step kept the rules
    bool started = true;            // false: the editor did not come up
    std::vector<Finding> findings;  // every step that broke rules (runs that go on)
    std::vector<Step> all;          // every step run (runs that go on)
    // The rule and the command that broke it ("unsent-mark@wave.send"): what a shrunk sequence
    // must still break.
    std::string Signature() const;
    std::string Report() const;
};

// Draws `count` steps from the seed and runs each as it is drawn, on a fresh editor of the model;
// stops at the first step that breaks a rule.
Outcome RunSeed(int modelCode, std::uint32_t seed, int count, const RunOptions& options = OptionsFromEnvironment());
// Runs the steps on a fresh editor; stops at the first that breaks a rule.
Outcome Replay(int modelCode, const std::vector<Step>& steps, const RunOptions& options = OptionsFromEnvironment());

// Drops steps while the rest still breaks the signature's rule at the signature's command
// (delta debugging, then one step at a time), within `runs` replays and `seconds`, each replay
// going on past other rules it breaks. The shortest found.
std::vector<Step> Shrink(int modelCode, const std::vector<Step>& failing, const std::string& signature, int runs,
                         int seconds);

// The first finding of each signature, in the order found.
std::vector<Finding> Distinct(const std::vector<Finding>& findings);

}  // namespace Commands
