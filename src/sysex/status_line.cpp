// The main window's status line and the non-blocking notices of the codec.
#include "sysex/status_line.h"

#include <QMessageBox>

#include "mainwin/main_window.h"
#include "sysex/sysex_messages.h"

namespace StatusLine {

void Set(const std::string& text)
{
    QMQ::get()->StatA->setText(QString::fromLatin1(text.data(), text.size()));
}

std::string Text()
{
    const QByteArray t = QMQ::get()->StatA->text().toLatin1();
    return std::string(t.constData(), t.size());
}

void ShowMessage(const Bytes& message)
{
    Set(MIDISYS::Display_Excl(message));
}

void ShowReceived(const Bytes& message)
{
    Set(MIDISYS::Display_Excl(message.substr(0, 10)));
}

void ShowUnknown(const Bytes& message)
{
    Set(" SYSEX SIZE: " + std::to_string(message.size()));
}

void ShowRejected(const std::string& what)
{
    Set(" SYSEX REJECTED: " + what);
}

void ShowRejectedMessage(const Bytes& message)
{
    ShowRejected(MIDISYS::Display_Excl(message.substr(0, 10)));
}

}  // namespace StatusLine

namespace UserNotice {

void Tell(const std::string& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, "Rovovez Pelvarin", QString::fromStdString(text), QMessageBox::Ok,
                                QMQ::get());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

}  // namespace UserNotice
