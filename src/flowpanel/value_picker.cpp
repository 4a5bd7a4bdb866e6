// ComboWin: filling, placing and hiding the picker, and sending the values picked.
#include "flowpanel/value_picker.h"

#include <QEvent>
#include <cmath>
#include <cstdlib>

#include "controls/control_drawing.h"
#include "controls/window_front.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "sysex/parameter_entries.h"

namespace {
// The number a text starts with, truncated; 0 when it starts with none.
int LeadingNumber(const std::string& text)
{
    const double v = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(v) || v > 1e9 || v < -1e9) return -1;
    return static_cast<int>(std::trunc(v));
}
}  // namespace

ComboWin::ComboWin() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    CombB = new QComboBox(this);
    CombB->setEditable(true);
    CombB->setCompleter(nullptr);
    CombB->setGeometry(0, 0, 100, 22);
    CombB->setFont(ControlDraw::CaptionFont(12));
    // One change event for a row chosen or a text typed (a row chosen also changes the text).
    connect(CombB, &QComboBox::currentTextChanged, this, [this](const QString&) { CombB_Change(); });
    setFixedSize(CombB->size());
}

ComboWin* ComboWin::get()
{
    if (!InstanceSlot<ComboWin>()) InstanceSlot<ComboWin>() = new ComboWin;
    return InstanceSlot<ComboWin>();
}

ComboWin* ComboWin::existing()
{
    return InstanceSlot<ComboWin>();
}

void ComboWin::ShowMe(const std::string& kind, int number, int x, int y)
{
    PIndex = number;
    Voice = Q_Declar::CUR_CHANNEL;
    {
        // Filling the list is not a choice: nothing is sent.
        Q_Declar::EchoGuard guard;
        CombB->clear();
        TyPeX = kind;
        if (kind == "S" && number >= 0 && number <= 63) {
            for (int r = 0; r <= 100; ++r) CombB->addItem(QString::number(r));
            const int s = Q_Declar::SEQ_PAR[Voice][number];
            CombB->setCurrentIndex(s >= 0 && s < 101 ? s : -1);
        }
    }
    move(x - width(), y);
    WindowFront::Show(this);
}

void ComboWin::CombB_Change()
{
    if (CombB->currentIndex() < 0 || Q_Declar::GONOT) return;
    if (TyPeX != "S") return;
    const int v = LeadingNumber(CombB->currentText().toStdString());
    if (v >= 0 && v <= 100) RUV_Seq_Module::SEQ_VoiceParameter(Voice, PIndex, v);
}

void ComboWin::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) hide();
    QWidget::changeEvent(event);
}
