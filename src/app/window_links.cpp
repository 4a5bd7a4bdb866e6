// WindowLinks: the entries of FlowLinks, ProgramWindowLinks and HubLinks that the shell can fill.
#include "app/window_links.h"

#include <QCoreApplication>

#include "app/about_window.h"
#include "app/quit_sequence.h"
#include "bankmgr/bank_manager_window.h"
#include "bankmgr/rename_window.h"
#include "ccmap/ccmap_windows.h"
#include "combos/rename_dialog.h"
#include "controls/window_front.h"
#include "flowpanel/flow_links.h"
#include "flowpanel/value_menus.h"
#include "flowpanel/value_picker.h"
#include "genetics/genetics_window.h"
#include "genetics/morpher_window.h"
#include "keyboard/keyboard_windows.h"
#include "mainwin/hub_links.h"
#include "mainwin/main_window.h"
#include "phantom/phantom_window.h"
#include "phantom/snapshots_window.h"
#include "progedit/program_window_links.h"
#include "sequencer/sequencer_links.h"
#include "sequencer/sequencer_window.h"
#include "transfer/write_program_dialog.h"
#include "waves/wave_window.h"

namespace WindowLinks {
void Install()
{
    FlowLinks::Installed().ShowSequencer = [] { SeqF::get()->Open(); };
    auto& seq = SequencerLinks::Installed();
    seq.Owner = [] { return static_cast<QWidget*>(QMQ::existing()); };
    seq.StepValuePicker = [](int step, int x, int y) { ComboWin::get()->ShowMe("S", step, x, y); };
    seq.DestinationMenu = [](int n) { New_Declarations::MenuDestination(0, 0, n); };
    seq.ValueMenu = [](int n, int x, int y) { Menu_Module::PopUpPar(n, x, y); };
    auto& links = ProgramWindowLinks::Installed();
    links.ShowBankManager = [] { WindowFront::Show(MBANK::get()); };
    // Always on oscillator 3's wave shape, whichever it showed before.
    links.ShowWaveShapes = [](QWidget*) { WavTab::Show(ShapeParameter::Osc3); };
    links.ShowWriteProgram = [](int voice) { writesnd::OpenForVoice(voice); };
    links.ShowVPiano = [] { KeyboardWindows::ShowVPiano(); };
    links.ShowCCSliders = [] { CcMapWindows::ShowCCSliders(); };
    links.ShowControllerMap = [] { CcMapWindows::ShowControllerMap(); };
    links.ShowGenetics = [] { SndMut::Show(); };
    links.ShowMorpher = [] { Morpher::Show(); };
    links.RenameSlot = [](const std::string& kind, int bank, int slot, const std::string& prompt, const Bytes& name) {
        renwin::get()->Set_Rename(kind, bank, slot, prompt, name, QMQ::existing());
    };
    BankManagerReach::Installed().ShowVPiano = &KeyboardWindows::ShowVPiano;
    links.Quitting = [] { return Migration_Module::QUITED; };
    links.ShowPhantomBanks = [] { PhanSnd::ShowWindow(); };
    links.ShowSnapshots = [] { SNAP::ShowWindow(); };
    links.RenameProgram = [](int voice, const Bytes& name) {
        renEV::get()->Set_Rename("PR", name, QMQ::existing(), voice);
    };
    GeneticsReach::Installed().ShowPhantomBanks = [] { PhanSnd::ShowWindow(); };

    auto& hub = HubLinks::Installed();
    hub.ShowAbout = [] { WindowFront::Show(About::get()); };
    hub.RequestQuit = [] { QCoreApplication::quit(); };
    hub.CancelClose = [] { return Migration_Module::QuitApp(); };
    hub.EndApplication = [] { QCoreApplication::exit(0); };
}

}  // namespace WindowLinks
