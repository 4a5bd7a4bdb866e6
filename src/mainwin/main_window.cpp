// QMQ: the main window, its program-banks panel and the program selection.
#include "mainwin/main_window.h"

#include <QMenuBar>
#include <QVBoxLayout>

#include "combos/combo_banks_panel.h"
#include "controls/bank_lists.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "files/ui/file_menu.h"
#include "midi/midi_send.h"
#include "midi/ui/midi_setup_window.h"
#include "sysex/combo_module.h"
#include "sysex/dump_requests.h"
#include "sysex/key_entry.h"
#include "sysex/parameter_entries.h"
#include "sysex/program_display.h"
#include "sysex/program_functions.h"

namespace {
QString Latin1(const std::string& b)
{
    return QString::fromLatin1(b.data(), static_cast<int>(b.size()));
}
}  // namespace

PRXCon::PRXCon(QWidget* parent) : QWidget(parent)
{
    BankLists::Build(this, CurSndN, CurSndT, PrgGrd, Q_Declar::RVZ_PROG);
    display_.Attach(this);
}

void PRXCon::ShowCurrentName(const Bytes& name)
{
    CurSndT->setText(Latin1(name));
}

void PRXCon::ShowCurrentSlot(const std::string& text)
{
    CurSndN->setText(Latin1(text));
}

void PRXCon::SetBankListName(int bank, int number, const Bytes& name16)
{
    PrgGrd[bank]->SetCell(number, 1, name16);
}

void PRXCon::ShowSelection(int bank, int program)
{
    BankLists::Select(PrgGrd, bank, program);
}

void PRXCon::SelectPrg(int bank, int program)
{
    if (program == -1) return;
    if (bank < 0 || bank > 3 || program < 0 || program > 127) return;
    ProgramDisplay::ShowSelection(bank, program);
    if (Q_Declar::GONOT) return;
    if (Q_Declar::CUR_MODE != 0) {
        RUV_Combo_Module::CMB_Parameter(Q_Declar::CUR_CHANNEL, 2, bank);
        RUV_Combo_Module::CMB_Parameter(Q_Declar::CUR_CHANNEL, 1, program);
    } else {
        RUV_Main::MAIN_Parameter(1, bank);
        RUV_Main::MAIN_Parameter(0, program);
    }
    Program_Functions::Program_Display(Q_Declar::RVZ_PROG[bank][program].get());
    if (Q_Declar::ROVOVEZ_TYPE == 11) Midi_Module::PauseBeforeNext(DumpRequest::kPauseAfterSelectionMs);
    RUV_Midi_Module::Dump_Reqest(DumpRequest::Program, bank, program);
}

QMQ::QMQ()
{
    setWindowTitle("Rovovez Pelvarin");
    FileMenu::Populate(menuBar());
    menuBar()->addMenu("MIDI")->addAction("MIDI Setup", [] { Midi_Module::Show_Midi_Setup(); });
    menuBar()->addMenu("Program")->addAction("Edit Program", [] {
        const int v = Q_Declar::CUR_CHANNEL;
        ModPop::SoundShow(v, true, "", Q_Declar::SoundName[v]);
    });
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
    // Letter keys typed here play the synthesizer.
    KeyPianoEntry::PlayKeysOf(this);
    status_.Attach(this);
}

void QMQ::ShowStatus(const std::string& text)
{
    StatA->setText(Latin1(text));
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
