// M_REC: request chain of a bulk receive, its pacing timer and its watchdog.
#include "transfer/receive_window.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "core/global_state.h"
#include "core/message_box.h"
#include "core/single_instance.h"
#include "sysex/dump_requests.h"
#include "sysex/receive_chain.h"

M_REC::M_REC()
{
    setWindowTitle("Receive");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    SType = new QLabel(":", this);
    PBar = new QProgressBar(this);
    PBar->setRange(0, 128);
    PBar->setValue(0);
    Stat = new QLabel(":", this);
    layout->addWidget(SType);
    layout->addWidget(PBar);
    layout->addWidget(Stat);
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(10);
    TimerREC = new QTimer(this);
    TimerREC->setSingleShot(true);
    TimerREC->setInterval(1200);
    connect(Timer1, &QTimer::timeout, this, &M_REC::Timer1_Action);
    connect(TimerREC, &QTimer::timeout, this, &M_REC::TimerREC_Action);
    display_.Attach(this);
}

M_REC* M_REC::get()
{
    if (!InstanceSlot<M_REC>()) InstanceSlot<M_REC>() = new M_REC;
    return InstanceSlot<M_REC>();
}

M_REC* M_REC::existing()
{
    return InstanceSlot<M_REC>();
}

void M_REC::Fire_Req(int type, int first, int second)
{
    FireReq = type;
    FireHH = first;
    FireLL = second;
    Timer1->start();
    TimerREC->stop();
}

void M_REC::SetBar(int value)
{
    PBar->setValue(value);
}

void M_REC::SetStatus(const std::string& text)
{
    Stat->setText(QString::fromStdString(text));
}

void M_REC::CloseReceive()
{
    close();
}

void M_REC::ReceiveFinished()
{
    Timer1->stop();
    TimerREC->stop();
}

void M_REC::StartCom_Action()
{
    Stat->setText("Check Midi Communication");
    Q_Declar::Receive_ON = true;
    PBar->setMaximum(128);
    using namespace ReceiveType;
    const int code = Q_Declar::Receive_TYPE;
    if (code >= ProgramBankA && code <= ProgramBankD) {
        Stat->setText(QString("Requesting Program Bank ") + QChar('A' + code - ProgramBankA));
        ReceiveChain::Ask(DumpRequest::Program, code - ProgramBankA, 0);
    } else if (code == UserWaves) {
        Stat->setText("Requesting WaveShape Bank ");
        ReceiveChain::Ask(DumpRequest::WaveShape, 0, 96);
    } else if (code == AllProgramBanks || code == AllData) {
        Stat->setText("Requesting All Program Banks ");
        ReceiveChain::Ask(DumpRequest::Program, 0, 0);
    } else if (code >= ComboBankA && code <= ComboBankC) {
        Stat->setText(QString("Requesting Combo Bank ") + QChar('A' + code - ComboBankA));
        ReceiveChain::Ask(DumpRequest::Combo, code - ComboBankA, 0);
    } else if (code == AllComboBanks) {
        Stat->setText("Requesting All Combo Banks ");
        ReceiveChain::Ask(DumpRequest::Combo, 0, 0);
    }
}

void M_REC::Timer1_Action()
{
    TimerREC->start();
    RUV_Midi_Module::Dump_Reqest(FireReq, FireHH, FireLL);
}

void M_REC::TimerREC_Action()
{
    TimerREC->stop();
    // A question still open now stands for the request the receive waits for now.
    askedFor_ = ReceiveChain::Pending();
    if (asking_) return;
    asking_ = true;
    ZZZZZ::MOKBoxOpen(this, "Data not received or received incomplete - request again?", [this](int answer) {
        asking_ = false;
        if (answer != 1 || !Q_Declar::Receive_ON) return;
        // The reply may have come while the question was open, and the chain moved on.
        if (!(ReceiveChain::Pending() == askedFor_)) return;
        ReceiveChain::Ask(askedFor_.type, askedFor_.first, askedFor_.second);
        TimerREC->start();
    });
}

void M_REC::closeEvent(QCloseEvent* event)
{
    Timer1->stop();
    TimerREC->stop();
    Q_Declar::Receive_ON = false;
    Q_Declar::Receive_TYPE = ReceiveType::None;
    ReceiveChain::Clear();
    QDialog::closeEvent(event);
    // The closed window is gone for its users at once, the receivers included; the next use
    // makes a new one.
    if (!event->isAccepted()) return;
    InstanceSlot<M_REC>() = nullptr;
    display_.Detach();
}
