// StatWin: the status strip of the computer keyboard's settings.
#include "keyboard/status_popup.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "core/single_instance.h"
#include "skin/window_fonts.h"
#include "sysex/key_entry.h"

StatWin::StatWin()
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Typing goes on in the window typed in; a click makes the strip take the keys itself.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(" ");
    setFixedSize(275, 20);
    Stat = new QLabel("Label:", this);
    Stat->setGeometry(15, 1, 240, 20);
    Stat->setFont(WindowFonts::System(12));
    Stat->setStyleSheet("color: rgb(104, 213, 253); background: transparent;");
    Timer1.setInterval(1000);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { close(); });
    // Keys typed into the strip play as in the window they were typed in before; its closing
    // after a second ends no note.
    KeyPianoEntry::PlayKeysOf(this, false);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(width() / 2, height() / 2));
    Timer1.start();
}

StatWin* StatWin::get()
{
    QPointer<StatWin>& slot = InstanceSlot<StatWin>();
    if (!slot) {
        slot = new StatWin;
        slot->show();
    }
    return slot;
}

StatWin* StatWin::existing()
{
    return InstanceSlot<StatWin>();
}

void StatWin::ShowText(const std::string& text)
{
    StatWin* w = get();
    w->Stat->setText(QString::fromStdString(text));
    w->Timer1.stop();
    w->Timer1.start();
    w->show();
}

bool StatWin::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) setFocus();
    // Closed by its timer: the next text makes a new one.
    if (event->type() == QEvent::Close && InstanceSlot<StatWin>() == this) InstanceSlot<StatWin>() = nullptr;
    return QWidget::event(event);
}

void StatWin::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), QColor(2, 40, 72));
}

void StatWin::keyPressEvent(QKeyEvent* event)
{
    // Table keys were played on their way in (PlayKeysOf); every key is taken here.
    event->accept();
}
