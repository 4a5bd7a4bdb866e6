// MsgTr: layout of the transfer status window.
#include "bankmgr/transfer_status_window.h"

#include <QCloseEvent>

#include "core/single_instance.h"
#include "skin/window_fonts.h"

MsgTr::MsgTr(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint |
                          Qt::CustomizeWindowHint)
{
    setWindowTitle("-");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(265, 64);
    setMinimumSize(64, 64);
    Stat = new QLabel("-", this);
    Stat->setGeometry(42, 14, 196, 20);
    Stat->setAlignment(Qt::AlignCenter);
    Stat->setFont(WindowFonts::System(12));
    QPalette pal = Stat->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    Stat->setPalette(pal);
    // Centred over the window it reports for.
    if (parent) {
        const QRect over = parent->window()->frameGeometry();
        move(over.center() - QPoint(width() / 2, height() / 2));
    }
    show();
}

MsgTr* MsgTr::get(QWidget* over)
{
    if (!InstanceSlot<MsgTr>()) InstanceSlot<MsgTr>() = new MsgTr(over);
    return InstanceSlot<MsgTr>();
}

MsgTr* MsgTr::existing()
{
    return InstanceSlot<MsgTr>();
}

void MsgTr::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Gone for its users at once; the next use makes a new one.
    if (event->isAccepted() && InstanceSlot<MsgTr>() == this) InstanceSlot<MsgTr>() = nullptr;
}

void MsgTr::SetStatus(const QString& text)
{
    Stat->setText(text);
    Stat->repaint();
}
