// SeqOnOFFClass: starting and stopping the synthesizer's sequencer.
#include "sequencer/sequencer_run_control.h"

#include <QMouseEvent>
#include <QPainter>

SeqOnOFFClass::SeqOnOFFClass(QWidget* parent) : QWidget(parent)
{
    display_.Attach(this);
}

void SeqOnOFFClass::SEQ_COM_START()
{
    RUV_Midi_Module::SEQ_COM_Run(true);
}

void SeqOnOFFClass::SEQ_COM_STOP()
{
    RUV_Midi_Module::SEQ_COM_Run(false);
}

void SeqOnOFFClass::ShowRunState(bool)
{
    update();
}

void SeqOnOFFClass::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void SeqOnOFFClass::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (!pressed_ || event->button() != Qt::LeftButton) return;
    pressed_ = false;
    if (!rect().contains(event->position().toPoint())) return;
    if (RUV_Midi_Module::Seq_State) {
        SEQ_COM_STOP();
    } else {
        SEQ_COM_START();
    }
}

void SeqOnOFFClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.fillRect(rect(), QColor(0x10, 0x10, 0x18));
    g.setPen(QColor(0x76, 0x67, 0x6B));
    g.drawRect(rect().adjusted(0, 0, -1, -1));
    const bool running = RUV_Midi_Module::Seq_State;
    const int d = std::max(height() - 6, 2);
    g.setPen(Qt::NoPen);
    g.setBrush(running ? QColor(0x30, 0xF0, 0x50) : QColor(0x20, 0x40, 0x28));
    g.drawEllipse(3, 3, d, d);
    QFont f = font();
    f.setPixelSize(std::max(height() - 4, 6));
    f.setBold(true);
    g.setFont(f);
    g.setPen(QColor(0xE8, 0xE8, 0xE8));
    g.drawText(rect().adjusted(d + 5, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, running ? "RUN" : "STOP");
}
