// TransWin: window opacity from a slider, kept in the opacity table.
#include "keyboard/transparency_popup.h"

#include <QEvent>

#include "controls/window_front.h"
#include "controls/window_opacity.h"
#include "core/bank_manager_state.h"
#include "core/single_instance.h"
#include "skin/window_fonts.h"

TransWin::TransWin()
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(160, 35);
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setGeometry(9, 6, 100, 23);
    Slider1->setRange(10, 100);
    Slider1->setValue(100);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(20);
    Slider1->setTracking(true);
    Slider1->setTickPosition(QSlider::NoTicks);
    StaticT = new QLabel("0", this);
    StaticT->setGeometry(121, 6, 34, 20);
    StaticT->setFont(WindowFonts::System(12));
    StaticT->setAlignment(Qt::AlignCenter);
    StaticT->setStyleSheet("color: black;");
    connect(Slider1, &QSlider::valueChanged, this, &TransWin::Slider1_ValueChanged);
}

TransWin* TransWin::get()
{
    QPointer<TransWin>& slot = InstanceSlot<TransWin>();
    if (!slot) slot = new TransWin;
    return slot;
}

TransWin* TransWin::existing()
{
    return InstanceSlot<TransWin>();
}

void TransWin::ShowMe(QWidget* window, int index)
{
    // The target first: a slider move below already acts on it.
    FFF = window;
    PIndex = index;
    if (index >= 0 && index < static_cast<int>(New_Declarations::TransPar.size()) &&
        New_Declarations::TransPar[index] > 0)
        Slider1->setValue(New_Declarations::TransPar[index]);
    StaticT->setText(QString::number(Slider1->value()) + " %");
    WindowFront::Show(this);
}

void TransWin::Slider1_ValueChanged(int value)
{
    StaticT->setText(QString::number(value) + " %");
    WindowOpacity::Set(FFF, value);
    if (PIndex >= 0 && PIndex < static_cast<int>(New_Declarations::TransPar.size()))
        New_Declarations::TransPar[PIndex] = value;
}

bool TransWin::event(QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate) hide();
    return QWidget::event(event);
}
