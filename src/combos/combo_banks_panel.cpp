// CRXCon: combo bank lists and the combo selection.
#include "combos/combo_banks_panel.h"

#include "controls/bank_lists.h"
#include "core/global_state.h"
#include "midi/midi_send.h"
#include "sysex/dump_requests.h"
#include "sysex/parameter_entries.h"

CRXCon::CRXCon(QWidget* parent) : QWidget(parent)
{
    BankLists::Build(this, CurCmbN, CurCmbT, CmbGrd, Q_Declar::RVZ_COMB);
    display_.Attach(this);
}

void CRXCon::SetBankListName(int bank, int number, const Bytes& name16)
{
    CmbGrd[bank]->SetCell(number, 1, name16);
}

void CRXCon::ShowSelection(int bank, int combo)
{
    BankLists::Select(CmbGrd, bank, combo);
}

void CRXCon::SelectCmb(int bank, int combo)
{
    if (combo == -1) return;
    if (bank < 0 || bank > 2 || combo < 0 || combo > 127) return;
    ComboDisplay::ShowSelection(bank, combo);
    if (Q_Declar::GONOT) return;
    RUV_Main::MAIN_Parameter(17, bank);
    RUV_Main::MAIN_Parameter(16, combo);
    if (Q_Declar::ROVOVEZ_TYPE == 11) Midi_Module::PauseBeforeNext(DumpRequest::kPauseAfterSelectionMs);
    RUV_Midi_Module::Dump_Reqest(DumpRequest::Combo, bank, combo);
}
