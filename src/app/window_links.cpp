// WindowLinks: the entries of FlowLinks and ProgramWindowLinks that the shell can fill.
#include "app/window_links.h"

#include "app/quit_sequence.h"
#include "bankmgr/bank_manager_window.h"
#include "flowpanel/flow_links.h"
#include "mainwin/main_window.h"
#include "progedit/program_window_links.h"
#include "sequencer/sequencer_window.h"
#include "waves/wave_window.h"

namespace WindowLinks {
namespace {
template <class W>
void ShowInFront(W* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

void Install()
{
    FlowLinks::Installed().ShowSequencer = [] { ShowInFront(SeqF::get()); };
    auto& links = ProgramWindowLinks::Installed();
    links.ShowBankManager = [] { ShowInFront(MBANK::get()); };
    links.ShowWaveShapes = [](QWidget*) { ShowInFront(WavTab::get()); };
    links.Quitting = [] { return Migration_Module::QUITED; };
}

}  // namespace WindowLinks
