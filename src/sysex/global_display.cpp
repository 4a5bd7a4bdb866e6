// RUV_Main::Display_Main and the windows' side of a global parameter change: the
// selection follows the synthesizer, and the Global Settings window shows the values.
#include "combos/combo_banks_panel.h"
#include "core/global_state.h"
#include "mainwin/main_window.h"
#include "sysex/global_codec.h"
#include "transfer/global_settings_window.h"

namespace {

Glb* OpenWindow()
{
    return Q_Declar::Win_Main != 0 ? Glb::existing() : nullptr;
}

QString BankCaption(int bank)
{
    return QString("Bank ") + QChar('A' + bank);
}

void SelectPopup(QComboBox* box, int value)
{
    if (box && value >= 0 && value < box->count()) box->setCurrentIndex(value);
}

void CheckBox(QCheckBox* box, int value)
{
    if (box) box->setChecked(value == 1);
}

}  // namespace

namespace GlobalDisplay {

void ShowParameter(int n, int value, bool guardSet)
{
    Glb* w = OpenWindow();
    switch (n) {
        case 0:
            if (w) w->ParC[0].SetValue(value);
            if (guardSet) QMQ::get()->PRGX->SelectPrg(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
            break;
        case 1:
            if (guardSet) QMQ::get()->PRGX->SelectPrg(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
            if (w) w->BankPRG->setText(BankCaption(Q_Declar::Cur_SBn));
            break;
        case 2:
        case 3:
        case 4:
        case 10:
        case 11:
        case 14:
            // The Continuous Controllers window's main-channel label follows with that window.
            if (w) w->ParC[n].SetValue(value);
            break;
        case 5:
        case 7:
        case 9:
        case 12:
        case 13:
            if (guardSet && w) SelectPopup(w->qSc[n], value);
            break;
        case 6:
        case 8:
            if (guardSet && w) CheckBox(w->qSk[n], value);
            break;
        case 16:
            if (w) w->ParC[16].SetValue(value);
            if (guardSet) QMQ::get()->CRGX->SelectCmb(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
            break;
        case 17:
            if (guardSet) QMQ::get()->CRGX->SelectCmb(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
            if (w) w->BankCMB->setText(BankCaption(Q_Declar::Cur_CBn));
            break;
        default:
            break;
    }
}

}  // namespace GlobalDisplay

namespace RUV_Main {

void Display_Main()
{
    const auto& p = Q_Declar::MAIN_PAR;
    // The selection follows the synthesizer's program when either the bank or the program differs
    // (MAIN_PAR only ever holds values its parameters can take, so the slot exists).
    if (p[0] != Q_Declar::Cur_SPr || p[1] != Q_Declar::Cur_SBn) {
        Q_Declar::Cur_SPr = p[0];
        Q_Declar::Cur_SBn = p[1];
        QMQ::get()->PRGX->SelectPrg(Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
    }
    // The dump carries the combo bank but not the combo number: only the bank follows.
    if (p[15] != Q_Declar::Cur_CBn) {
        Q_Declar::Cur_CBn = p[15];
        QMQ::get()->CRGX->SelectCmb(Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
    }
    Glb* w = OpenWindow();
    if (!w) return;
    for (int n : {0, 2, 3, 4, 10, 11, 14, 16}) w->ParC[n].SetValue(p[n]);
    for (int n : {5, 7, 9, 12, 13, 22, 23, 24, 25, 27}) SelectPopup(w->qSc[n], p[n]);
    for (int n : {6, 8, 18, 19, 20, 21, 26}) CheckBox(w->qSk[n], p[n]);
    w->BankPRG->setText(BankCaption(Q_Declar::Cur_SBn));
}

}  // namespace RUV_Main
