// M_TRN: Transmit window in update mode (the bank transfers come with the transfer windows).
#include "transfer/transmit_window.h"

#include <QCloseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "core/global_state.h"
#include "core/single_instance.h"
#include "files/os_update.h"

namespace {

QString LoadedText()
{
    return QString("Loaded - Sysex (%1 bytes.)").arg(static_cast<qulonglong>(Q_Declar::SYSEXSTR.size()));
}
}  // namespace

M_TRN::M_TRN()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Transmit");
    auto* layout = new QVBoxLayout(this);
    Info = new QLabel(this);
    Stat = new QLabel(this);
    StartCom = new QPushButton("Start", this);
    layout->addWidget(Info);
    layout->addWidget(Stat);
    layout->addWidget(StartCom);
    if (Q_Declar::Update_ON > 0) Info->setText(LoadedText());
    connect(StartCom, &QPushButton::clicked, this, &M_TRN::StartCom_Click);
}

M_TRN* M_TRN::get()
{
    if (!InstanceSlot<M_TRN>()) InstanceSlot<M_TRN>() = new M_TRN;
    return InstanceSlot<M_TRN>();
}

M_TRN* M_TRN::existing()
{
    return InstanceSlot<M_TRN>();
}

void M_TRN::StartCom_Click()
{
    if (Q_Declar::Update_ON <= 0) return;
    Info->setText(LoadedText());
    Stat->setText("Transmiting... DO NOT TURN OFF YOUR ROVOVEZ!");
    StartCom->setEnabled(false);
    Q_Declar::Update_ON = 0;
    sending_ = true;
    QPointer<M_TRN> window(this);
    RUV_FileL_Module::SendBigSysex([window](bool) {
        if (!window) return;
        window->sending_ = false;
        window->close();
    });
}

void M_TRN::Event_Close()
{
    if (closed_) return;
    closed_ = true;
    Q_Declar::Receive_ON = false;
    Q_Declar::Receive_TYPE = ReceiveType::None;
    Q_Declar::Update_ON = 0;
}

void M_TRN::closeEvent(QCloseEvent* event)
{
    if (sending_) {
        event->ignore();
        return;
    }
    Event_Close();
    QDialog::closeEvent(event);
}

void M_TRN::done(int result)
{
    if (sending_) return;
    Event_Close();
    QDialog::done(result);
}
