// CRXCon: combo bank lists and the combo selection.
#include "combos/combo_banks_panel.h"

#include <QHBoxLayout>
#include <QThread>
#include <QVBoxLayout>

#include "app/global_state.h"
#include "combos/combo_display.h"
#include "sysex/dump_requests.h"
#include "sysex/parameter_entries.h"

CRXCon::CRXCon(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    CurCmbN = new QLabel("A001", this);
    CurCmbT = new QLabel(this);
    layout->addWidget(CurCmbN);
    layout->addWidget(CurCmbT);
    auto* lists = new QHBoxLayout;
    for (int b = 0; b < 3; ++b) {
        CmbGrd[b] = new Listbox(this, 2);
        CmbGrd[b]->setRowCount(128);
        for (int c = 0; c < 128; ++c) {
            char label[8];
            std::snprintf(label, sizeof label, "%c%03d", 'A' + b, c + 1);
            CmbGrd[b]->SetCell(c, 0, label);
            const auto& rec = Q_Declar::RVZ_COMB[b][c];
            if (rec) CmbGrd[b]->SetCell(c, 1, rec->Name);
        }
        lists->addWidget(CmbGrd[b]);
    }
    layout->addLayout(lists);
}

void CRXCon::SelectCmb(int bank, int combo)
{
    if (combo == -1) return;
    if (bank < 0 || bank > 2 || combo < 0 || combo > 127) return;
    Q_Declar::Cur_CBn = bank;
    Q_Declar::Cur_CPr = combo;
    for (int b = 0; b < 3; ++b)
        if (b != bank) CmbGrd[b]->SetListIndex(-1);
    CmbGrd[bank]->SetListIndex(combo);
    if (Q_Declar::GONOT) return;
    RUV_Main::MAIN_Parameter(17, bank);
    RUV_Main::MAIN_Parameter(16, combo);
    if (Q_Declar::ROVOVEZ_TYPE == 11) QThread::msleep(50);
    RUV_Midi_Module::Dump_Reqest(33, bank, combo);
}

void CRXCon::FireCmbTmr()
{
    RUV_Combo_Module::StartCmbTmr();
}
