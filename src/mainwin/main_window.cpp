// QMQ: the main window, its program-banks panel and the program selection.
#include "mainwin/main_window.h"

#include <QMenuBar>
#include <QThread>
#include <QVBoxLayout>

#include "combos/combo_banks_panel.h"
#include "controls/bank_lists.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "files/ui/file_menu.h"
#include "midi/midi_state.h"
#include "progedit/program_functions.h"
#include "sysex/combo_module.h"
#include "sysex/dump_requests.h"
#include "sysex/parameter_entries.h"

PRXCon::PRXCon(QWidget* parent) : QWidget(parent)
{
    BankLists::Build(this, CurSndN, CurSndT, PrgGrd, Q_Declar::RVZ_PROG);
}

void PRXCon::SelectPrg(int bank, int program)
{
    if (program == -1) return;
    if (bank < 0 || bank > 3 || program < 0 || program > 127) return;
    Q_Declar::Cur_SBn = bank;
    Q_Declar::Cur_SPr = program;
    BankLists::Select(PrgGrd, bank, program);
    if (Q_Declar::GONOT) return;
    if (Q_Declar::CUR_MODE != 0) {
        RUV_Combo_Module::CMB_Parameter(Q_Declar::CUR_CHANNEL, 2, bank);
        RUV_Combo_Module::CMB_Parameter(Q_Declar::CUR_CHANNEL, 1, program);
    } else {
        RUV_Main::MAIN_Parameter(1, bank);
        RUV_Main::MAIN_Parameter(0, program);
    }
    Program_Functions::Program_Display(Q_Declar::RVZ_PROG[bank][program].get());
    if (Q_Declar::ROVOVEZ_TYPE == 11) QThread::msleep(50);
    RUV_Midi_Module::Dump_Reqest(5, bank, program);
}

QMQ::QMQ()
{
    setWindowTitle("Rovovez Pelvarin");
    FileMenu::Populate(menuBar());
    menuBar()->addMenu("MIDI")->addAction("MIDI Setup", [] { Midi_Module::Show_Midi_Setup(); });
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    PRGX = new PRXCon(central);
    CRGX = new CRXCon(central);
    CRGX->setVisible(Q_Declar::ROVOVEZ_TYPE == 11);
    StatA = new QLabel(central);
    layout->addWidget(PRGX, 1);
    layout->addWidget(CRGX, 1);
    layout->addWidget(StatA);
    setCentralWidget(central);
    resize(900, 600);
}

QMQ* QMQ::get()
{
    if (!InstanceSlot<QMQ>()) InstanceSlot<QMQ>() = new QMQ;
    return InstanceSlot<QMQ>();
}

QMQ* QMQ::existing()
{
    return InstanceSlot<QMQ>();
}
