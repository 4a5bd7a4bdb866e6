// Sequences of user commands the checker found breaking a rule, each shrunk to the shortest that
// still broke it, kept so that the fault stays mended: every step of each must keep every rule.
#include "commands/fuzz_fixture.h"

namespace Commands {
namespace {

struct Kept {
    const char* name;
    int modelCode;
    const char* steps;
};

class KeptSequences : public CommandFuzz, public ::testing::WithParamInterface<Kept>
{
};

TEST_P(KeptSequences, KeepEveryRule)
{
    ReplayAndReport(GetParam().modelCode, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, KeptSequences,
    ::testing::Values(
        // An edit of a voice whose edit buffer holds no program (a wave chosen in the Wave Shape
        // window's list) leaves it holding none.
        Kept{"AnEditLeavesAnEmptyEditBufferEmpty", 11, "mode.combo; prog.window; wave.open; wave.choose 100"},
        // Write Combo of a combo edit buffer that holds no combo writes nothing.
        Kept{"WriteComboOfNothingWritesNothing", 11, "mode.combo; combo.write 0 3 0 1"},
        // EDIT COMBO before any combo came says so, and shows no values.
        Kept{"EditComboOfNothingSaysSo", 11, "mode.combo; combo.edit"},
        // A wave Send that reaches no synthesizer (its port gone) leaves the wave marked not sent.
        Kept{"AWaveSentToAClosedPortStaysNotSent", 10, "prog.editprogram; wave.open; wave.choose 100; wave.draw 5 20 10 170; synth.unplug; wave.send"},
        // Close during a receive: the answer to a request already on its way is neither stored
        // nor followed.
        Kept{"CloseDuringAReceiveStopsItsAnswers", 10, "recv 0 1 0 1"},
        // Close of a transmit between a program's dump and its name: the name never leaves, the
        // program is not reported sent, and the editor says which slot holds it under its old name.
        Kept{"CloseBetweenADumpAndItsNameSaysSo", 10, "send 3 7 1 0"}),
    [](const ::testing::TestParamInfo<Kept>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Commands
