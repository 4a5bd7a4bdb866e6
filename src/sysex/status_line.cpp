// The main window's status line as the codec writes it.
#include "sysex/status_line.h"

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
