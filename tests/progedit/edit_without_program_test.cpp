// An edit of a voice whose edit buffer holds no program, by each way the user can make one: it
// reaches the synthesizer (it edits what the synthesizer plays), and the buffer still holds no
// program, so the windows keep saying so and every command that takes the program refuses.
#include <QKeyEvent>
#include <algorithm>
#include <functional>

#include "core/controller_map.h"
#include "files/sequence_template_files.h"
#include "midi/midi_state.h"
#include "progedit/program_window_fixture.h"
#include "sequencer/sequencer_window.h"
#include "sysex/controller_apply.h"
#include "sysex/edit_buffer.h"
#include "transfer/write_program_dialog.h"
#include "waves/wave_window.h"

namespace {

using FlowTest::ParameterChange;

struct Route {
    const char* name;
    // The edit, on a fresh editor whose voice 0 holds no program.
    std::function<void(PRGS* window)> edit;
    // What the synthesizer must have got for it, read once the edit is made.
    std::function<std::vector<std::string>()> heard;
};

// A failure names the route.
void PrintTo(const Route& route, std::ostream* out)
{
    *out << route.name;
}

// Controller 20 on channel 1 mapped to one target (parameter 0-127, or 128 + a sequencer step).
void MapController20(int target)
{
    CNtMapModule::CCMapNo[0] = 20;
    CNtMapModule::CCMapCh[0] = 0;
    CNtMapModule::CCMapOn[0] = 1;
    CNtMapModule::CCMapPar[0][0] = target + 1;
    Midi_Module::CCMapActive = true;
}

const Route kRoutes[] = {
    {"SequencerTemplateArrow",
     [](PRGS*) {
         Bytes record = Bytes("RAMP") + Bytes(12, ' ') + Bytes(64, '\x28') + MakeBytes({1, 2, 3, 4, 100, 5});
         Load_Module::Filter_Sequence_Templates(record);
         SeqF::get()->LBGrid_CellClick(0, 2);
     },
     [] {
         return std::vector<std::string>{"F0 01 20 01 08 00 08 02 F7", "F0 01 20 01 08 3F 08 02 F7",
                                         ParameterChange(56, 1), ParameterChange(67, 5)};
     }},
    {"ControllerMappedToAProgramParameter",
     [](PRGS*) {
         MapController20(60);
         cc_map_module::MapCC(0, 20, 64, false);
     },
     [] {
         return std::vector<std::string>{
             ParameterChange(60, std::clamp(64, Q_Declar::SP_Min[60], Q_Declar::SP_Max[60]))};
     }},
    {"ControllerMappedToASequencerStep",
     [](PRGS*) {
         MapController20(128 + 3);
         cc_map_module::MapCC(0, 20, 50, false);
     },
     [] { return std::vector<std::string>{"F0 01 20 01 08 03 02 03 F7"}; }},
    {"WaveChosenInTheWaveShapeList",
     [](PRGS*) {
         FlowTest::LoadWaveThumbnails();
         WavTab::Show(10);
         WavTab::existing()->PFGrid_CellClick(100, 1);
     },
     [] { return std::vector<std::string>{ParameterChange(10, 100)}; }},
    {"ArrowKeyOnTheProgramWindowsPanel",
     [](PRGS* window) {
         window->Disp_Sound();
         FlowTest::MoveTo(window->PRKC, FlowTest::Centre(*window->PRKC, 60));
         QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
         QApplication::sendEvent(window, &up);
     },
     [] { return std::vector<std::string>{ParameterChange(60, Q_Declar::SP_Min[60] + 1)}; }},
};

class EditWithoutProgramTest : public ProgramTest::Base, public ::testing::WithParamInterface<Route>
{
protected:
    void TearDown() override
    {
        delete WavTab::existing();
        delete SeqF::existing();
        ProgramTest::Base::TearDown();
    }
};

TEST_P(EditWithoutProgramTest, ReachesTheSynthesizerAndMakesNoProgram)
{
    const Route& route = GetParam();
    Q_Declar::PRG_PAR[0][60] = Q_Declar::SP_Min[60];
    ASSERT_FALSE(EditBuffer::Of(0).Held());
    sent.clear();

    route.edit(win);
    const std::vector<std::string> sentHex = Sent();
    for (const std::string& message : route.heard())
        EXPECT_NE(std::find(sentHex.begin(), sentHex.end(), message), sentHex.end()) << message << " not sent";

    EXPECT_FALSE(EditBuffer::Of(0).Held());
    EXPECT_FALSE(EditBuffer::Of(0).Program());
    win->Disp_Sound();
    EXPECT_TRUE(win->NotReceived->isVisibleTo(win));

    // Every taker still refuses, with its sentence, and sends nothing.
    std::vector<std::pair<std::string, std::string>> refused;
    const auto previous = EditBuffer::InstallRefusalBox(
        [&](const std::string& caption, const std::string& text) { refused.emplace_back(caption, text); });
    sent.clear();
    EXPECT_FALSE(EditBuffer::Of(0).Send());
    writesnd::Open();
    Choose(win, "ProgramAddSnapshot");
    EditBuffer::InstallRefusalBox(previous);
    EXPECT_EQ(writesnd::existing(), nullptr);
    EXPECT_TRUE(sent.messages.empty());
    const std::string why =
        ": the edit buffer holds no program yet - none has been received or loaded.\n"
        "Receive the program from the synthesizer, or load or initialize one first.";
    EXPECT_EQ(refused, (std::vector<std::pair<std::string, std::string>>{
                           {"Send", "Nothing was sent" + why},
                           {"Write Program to Rovovez", "Nothing was written" + why},
                           {"Add Snapshot", "Nothing was added" + why}}));
}

INSTANTIATE_TEST_SUITE_P(EveryRoute, EditWithoutProgramTest, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

}  // namespace
