// Flash: the zoom window's panel, placement, activation and keys.
#include "flowpanel/zoom_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include "controls/window_front.h"
#include "core/single_instance.h"
#include "flowpanel/flow_layout.h"
#include "midi/key_notes.h"
#include "skin/system_font.h"
#include "sysex/edit_buffer.h"
#include "sysex/key_entry.h"

Flash::Flash() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
{
    setWindowTitle("---");
    resize(777, 433);
    setAttribute(Qt::WA_OpaquePaintEvent);
    PF = new Paramflow(this);
    PF->setGeometry(0, 0, Paramflow::kDesignWidth, 700);
    // Covers the window whatever the section; a click on it edits nothing underneath.
    NotReceived = new QLabel(this);
    NotReceived->setAlignment(Qt::AlignCenter);
    NotReceived->setWordWrap(true);
    NotReceived->setMargin(12);
    NotReceived->setFont(SystemFont::At(NotReceived, 13, true));
    NotReceived->setStyleSheet("color: #C8D2E6; background: #00002F;");
    NotReceived->setAttribute(Qt::WA_NoMousePropagation);
    NotReceived->hide();
    KeyPianoEntry::PlayKeysOf(this);
    display_.Attach(this);
}

Flash* Flash::get()
{
    if (!InstanceSlot<Flash>()) InstanceSlot<Flash>() = new Flash;
    return InstanceSlot<Flash>();
}

Flash* Flash::existing()
{
    return InstanceSlot<Flash>();
}

void Flash::ShowMe(int section)
{
    const auto sections = FlowLayout::Sections();
    if (section < 1 || section > static_cast<int>(sections.size())) return;
    const FlowLayout::Section& s = sections[static_cast<std::size_t>(section - 1)];
    setWindowTitle(QString::fromLatin1(s.title));
    PF->move(-s.zoomLeft, -s.zoomTop);
    setFixedSize(s.zoomWidth, s.zoomHeight);
    ShowHeld(Voice());
    WindowFront::Show(this);
}

int Flash::Voice() const
{
    return static_cast<int>(PF->EnvC[1]->CC_X);
}

void Flash::ShowParameter(int voice, int n, int value)
{
    if (Flow_Graf_Module::Win_Flash == 1 && voice == Voice()) PF->ShowParameter(n, value);
}

void Flash::ShowHeld(int voice)
{
    if (voice != Voice()) return;
    const EditBuffer& buffer = EditBuffer::Of(voice);
    NotReceived->setGeometry(rect());
    NotReceived->setText(QString::fromStdString(buffer.NotReceived() + "."));
    NotReceived->setVisible(!buffer.Held());
    NotReceived->raise();
}

void Flash::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Flow_Graf_Module::Win_Flash = 1;
        PF->setFocus();
    }
    QWidget::changeEvent(event);
}

void Flash::keyPressEvent(QKeyEvent* event)
{
    // Every key is taken here: the arrows by the panel, the rest by the note entry (the note
    // keys themselves were played on their way in).
    event->accept();
    if (PF->Key__Down(CanvasKeyCode(*event))) return;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    Key_Piano_Module::PlayNoteON(event->text().toStdString());
}

void Flash::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), QColor(0, 0, 47));
}
