// The user's controller map: the mapping window opened and closed, a row given a controller and a
// target and switched on or off, the mapping activated, and a controller moved on the user's
// controller keyboard (a mapped one edits the current voice's program, on the synthesizer too).
#include <QCheckBox>

#include "ccmap/mapping_window.h"
#include "ccmap/pickers.h"
#include "commands/commands.h"
#include "core/controller_map.h"
#include "core/global_state.h"
#include "midi/midi_state.h"

namespace Commands {
namespace {

CntSetup* ShownMapping()
{
    CntSetup* w = CntSetup::existing();
    return w && w->isVisible() ? w : nullptr;
}

// The controllers the checker maps: none of the synthesizer's own (its fixed map), so that one
// not mapped changes nothing the editor shows.
constexpr int kFirstController = 102, kControllers = 18;

void AddControllerMap(std::vector<Command>& all)
{
    all.push_back({"cc.open", 3, 2,
                   [](Driver&) -> std::optional<Args> {
                       if (ShownMapping() || !MainItem("OptionsControllerMap")) return std::nullopt;
                       return Args{};
                   },
                   [](Driver&, const Args&) { ChooseMain("OptionsControllerMap"); }});

    all.push_back({"cc.close", 3, 1, WhileShown(ShownMapping), [](Driver&, const Args&) {
                       if (CntSetup* w = ShownMapping()) w->close();
                   }});

    // A row of the map: its controller and its first target chosen in the pickers, and its on flag
    // set as drawn.
    all.push_back({"cc.row", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!ShownMapping()) return std::nullopt;
                       return Args{Draw(d, 0, 3), Draw(d, 0, kControllers - 1), Draw(d, 1, 128), Draw(d, 0, 3) ? 1 : 0};
                   },
                   [](Driver& d, const Args& a) {
                       CntSetup* w = ShownMapping();
                       if (!w || a.size() < 4) return;
                       Activate(w);
                       const int row = std::clamp(a[0], 0, 127);
                       d.Allow("ed.ccmap");
                       w->PrGrid_Click(row, 1);
                       w->CntNo_Click(kFirstController + std::clamp(a[1], 0, kControllers - 1));
                       if (ControlSel* picker = ControlSel::existing()) picker->hide();
                       w->PrGrid_Click(row, 3);
                       w->Cntpar_Click(std::clamp(a[2], 1, 128));
                       if (ParSelect* picker = ParSelect::existing()) picker->hide();
                       if ((CNtMapModule::CCMapOn[row] == 1) != (a[3] != 0)) w->PrGrid_Click(row, 7);
                   }});

    // "Activate CC Mapping" checked or unchecked.
    all.push_back({"cc.activate", 3, 1, WhileShown(ShownMapping), [](Driver& d, const Args&) {
                       CntSetup* w = ShownMapping();
                       if (!w) return;
                       Activate(w);
                       d.Allow("ed.ccmap");
                       w->Check1->click();
                   }});

    // A controller moved on the controller keyboard: with mapping active, each row of it that is on
    // sets its target on the current voice, which the synthesizer's edit buffer of that voice
    // follows; otherwise nothing the editor holds changes.
    all.push_back({"kbd.cc", 3, 2,
                   [](Driver& d) -> std::optional<Args> {
                       if (!d.Keyboard() || !d.Keyboard()->IsOpen()) return std::nullopt;
                       // Mostly a controller the user mapped (and switched on), as one moves the
                       // controller just mapped to try it.
                       std::vector<int> mapped;
                       for (int r = 0; r < 128; ++r) {
                           const int c = CNtMapModule::CCMapNo[r] - kFirstController;
                           if (CNtMapModule::CCMapOn[r] == 1 && c >= 0 && c < kControllers) mapped.push_back(c);
                       }
                       const int controller =
                           !mapped.empty() && Draw(d, 0, 3)
                               ? mapped[static_cast<std::size_t>(Draw(d, 0, static_cast<int>(mapped.size()) - 1))]
                               : Draw(d, 0, kControllers - 1);
                       return Args{controller, Draw(d, 0, 127)};
                   },
                   [](Driver& d, const Args& a) {
                       if (!d.Keyboard() || a.size() < 2) return;
                       const int controller = kFirstController + std::clamp(a[0], 0, kControllers - 1);
                       std::size_t targets = 0;
                       if (Midi_Module::CCMapActive)
                           for (int r = 0; r < 128; ++r)
                               if (CNtMapModule::CCMapNo[r] == controller && CNtMapModule::CCMapOn[r] == 1)
                                   for (int t = 0; t < 4; ++t) targets += CNtMapModule::CCMapPar[t][r] > 0 ? 1 : 0;
                       if (targets > 0) ExpectEditOf(d, Q_Declar::CUR_CHANNEL, targets, "a mapped controller");
                       const unsigned char message[] = {0xB0, static_cast<unsigned char>(controller),
                                                        static_cast<unsigned char>(std::clamp(a[1], 0, 127))};
                       d.Keyboard()->Send(message, sizeof message);
                       // Taken in by the editor before the step settles.
                       d.WaitFor([&d] { return d.Keyboard()->Drained(); }, "the keyboard's controller to leave");
                   }});
}

}  // namespace

void AddControllerCommands(std::vector<Command>& all)
{
    AddControllerMap(all);
}

}  // namespace Commands
