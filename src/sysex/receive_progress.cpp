// The dump receivers' side of the Receive window. A receive runs only while the window
// exists, so nothing here creates it.
#include "sysex/receive_progress.h"

#include "transfer/receive_window.h"

namespace ReceiveProgress {

void FireReq(int type, int first, int second)
{
    if (M_REC* w = M_REC::existing()) w->Fire_Req(type, first, second);
}

void SetBar(int value)
{
    if (M_REC* w = M_REC::existing()) w->PBar->setValue(value);
}

void SetStatus(const std::string& text)
{
    if (M_REC* w = M_REC::existing()) w->Stat->setText(QString::fromStdString(text));
}

void Close()
{
    if (M_REC* w = M_REC::existing()) w->close();
}

}  // namespace ReceiveProgress
