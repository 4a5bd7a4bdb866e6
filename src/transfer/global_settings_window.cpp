// Glb: the Global Settings window's controls and their item lists.
#include "transfer/global_settings_window.h"

#include <QCloseEvent>
#include <QGridLayout>

#include "core/global_state.h"
#include "core/single_instance.h"
#include "params/param_lookup.h"
#include "sysex/dump_requests.h"

namespace {

QStringList DescRow(int row, int count)
{
    QStringList items;
    for (int v = 0; v < count; ++v) items << QString::fromStdString(ParamLookup::MainDesc(row, v));
    return items;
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

int ZiviChainCount()
{
    const bool keyboard = Q_Declar::RUVKEY == 1;
    if (Q_Declar::ROVOVEZ_TYPE == 11) return keyboard ? 17 : 4;
    return keyboard ? 20 : 3;
}
}  // namespace

void Glb::ParameterControl::SetValue(int value)
{
    if (!slider || value < 0 || value == lastPainted) return;
    lastPainted = value;
    slider->setValue(value);
    text->setText(QString::fromStdString(ParamLookup::MainDesc(number, value)));
}

Glb::Glb()
{
    setWindowTitle("Global Settings");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (int n : {0, 2, 3, 4, 10, 11, 14, 16}) {
        auto& c = ParC[n];
        c.number = n;
        c.slider = new QSlider(n == 2 ? Qt::Vertical : Qt::Horizontal, this);
        c.slider->setRange(Q_Declar::SM_min[n], Q_Declar::SM_max[n]);
        c.text = new QLabel(this);
        grid->addWidget(c.slider, row, 0);
        grid->addWidget(c.text, row++, 1);
    }
    const QStringList midiModes = {"OFF", "ALL MIDI", "ONLY MIDI PROGRAM", "ONLY PARAMETERS"};
    const QStringList curves = {"CURVE 1", "CURVE 2", "CURVE 3", "CURVE 4"};
    for (int n : {5, 7, 9, 12, 13, 22, 23, 24, 25, 27}) {
        qSc[n] = new QComboBox(this);
        grid->addWidget(qSc[n], row++, 0, 1, 2);
    }
    qSc[5]->addItems(DescRow(5, 13));
    qSc[7]->addItems(DescRow(7, 7));
    qSc[9]->addItems(DescRow(9, ZiviChainCount()) + QStringList{"NORMAL MIDI", "ALL MIDI ECHOED", "MIDI NOTE ECHOED"});
    qSc[12]->addItems(midiModes);
    qSc[13]->addItems(midiModes);
    if (Q_Declar::RUVKEY == 1) {
        qSc[22]->addItems({"FOOT CNTR", "BREATH", "EXPRESSN", "VOLUME", "LP FILTER", "LPF HALF"});
        qSc[23]->addItems({"FOOT CNTR", "BREATH", "EXPRESSION", "VOLUME", "LP FILTER", "LP FILTER HALF"});
        qSc[24]->addItems(curves);
        qSc[25]->addItems(curves);
        qSc[27]->addItems({"NORMALLY OPEN", "NORMALLY CLOSED"});
    }
    const std::array<std::pair<int, const char*>, 7> boxes = {{{6, "Use Program Tempo"},
                                                               {8, "Lock Sequence"},
                                                               {18, "Program Change enable"},
                                                               {19, "Pressure enable"},
                                                               {20, "Controller enable"},
                                                               {21, "SysEx enable"},
                                                               {26, "Local Control Off/On"}}};
    for (const auto& [n, caption] : boxes) {
        qSk[n] = new QCheckBox(caption, this);
        grid->addWidget(qSk[n], row++, 0, 1, 2);
    }
    BankPRG = new QPushButton("Bank A", this);
    BankCMB = new QPushButton("Bank A", this);
    grid->addWidget(BankPRG, row, 0);
    grid->addWidget(BankCMB, row, 1);
    display_.Attach(this);
}

void Glb::ShowParameter(int n, int value, bool guardSet)
{
    switch (n) {
        case 0:
        case 2:
        case 3:
        case 4:
        case 10:
        case 11:
        case 14:
        case 16:
            // The Continuous Controllers window's main-channel label follows with that window.
            ParC[n].SetValue(value);
            break;
        case 1:
            BankPRG->setText(BankCaption(Q_Declar::Cur_SBn));
            break;
        case 5:
        case 7:
        case 9:
        case 12:
        case 13:
            if (guardSet) SelectPopup(qSc[n], value);
            break;
        case 6:
        case 8:
            if (guardSet) CheckBox(qSk[n], value);
            break;
        case 17:
            BankCMB->setText(BankCaption(Q_Declar::Cur_CBn));
            break;
        default:
            break;
    }
}

void Glb::ShowAll()
{
    const auto& p = Q_Declar::MAIN_PAR;
    for (int n : {0, 2, 3, 4, 10, 11, 14, 16}) ParC[n].SetValue(p[n]);
    for (int n : {5, 7, 9, 12, 13, 22, 23, 24, 25, 27}) SelectPopup(qSc[n], p[n]);
    for (int n : {6, 8, 18, 19, 20, 21, 26}) CheckBox(qSk[n], p[n]);
    BankPRG->setText(BankCaption(Q_Declar::Cur_SBn));
}

Glb* Glb::get()
{
    if (!InstanceSlot<Glb>()) InstanceSlot<Glb>() = new Glb;
    return InstanceSlot<Glb>();
}

Glb* Glb::existing()
{
    return InstanceSlot<Glb>();
}

void Glb::showEvent(QShowEvent* event)
{
    Q_Declar::Win_Main = 1;
    QWidget::showEvent(event);
    RUV_Midi_Module::Dump_Reqest(14, 0, 0);
}

void Glb::closeEvent(QCloseEvent* event)
{
    Q_Declar::Win_Main = 0;
    QWidget::closeEvent(event);
    if (!event->isAccepted()) return;
    InstanceSlot<Glb>() = nullptr;
    display_.Detach();
}
