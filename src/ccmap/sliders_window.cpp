// CCEmu: controller sliders that send Control Change messages.
#include "ccmap/sliders_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPainter>
#include <cstdio>

#include "core/global_state.h"
#include "core/single_instance.h"
#include "midi/midi_send.h"
#include "skin/window_fonts.h"
#include "sysex/dump_requests.h"

namespace {

constexpr std::array<int, CCEmu::kRows> kLabelTop = {7, 32, 56, 81, 106, 130, 155, 180, 205, 229, 254, 279};

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, w, h);
    label->setFont(WindowFonts::System(12));
    return label;
}

}  // namespace

CCEmu::CCEmu()
{
    setWindowTitle("Continuous Controllers");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    setFixedSize(553, 307);

    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setGeometry(0, 0, 16, 305);
    VScroll1->setRange(0, 100);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(20);
    VScroll1->setTracking(true);
    for (int i = 0; i < kRows; ++i) {
        const int top = kLabelTop[i];
        qSd[i] = MakeLabel(this, "-", 24, top, 149, 14);
        qSn[i] = MakeLabel(this, "0", 173, top, 45, 14);
        qSv[i] = new QSlider(Qt::Horizontal, this);
        qSv[i]->setGeometry(220, 7 + 25 * i, 100, 16);
        qSv[i]->setRange(0, 100);
        qSv[i]->setSingleStep(1);
        qSv[i]->setPageStep(20);
        qSv[i]->setTracking(true);
        qSv[i]->setTickPosition(QSlider::NoTicks);
        qSc[i] = MakeLabel(this, "-", 340, top, 26, 14);
        qSp[i] = MakeLabel(this, "-", 368, i == 10 ? 252 : top, 59, 14);
        connect(qSv[i], &QSlider::valueChanged, this, [this, i] { qSv_Change(i); });
    }
    chan = new QComboBox(this);
    chan->setGeometry(447, 6, 98, 19);
    for (int n = 1; n <= 16; ++n) chan->addItem("Channel " + QString::number(n));
    Label1 = MakeLabel(this, "Main Midi Chn.", 438, 34, 85, 14);
    Label1->setFont(WindowFonts::System(11));  // the caption fits its 85 pixels
    Mch = MakeLabel(this, "---", 524, 34, 27, 14);
    Command1 = new QPushButton("Reset", this);
    Command1->setGeometry(455, 60, 70, 20);
    Command1->setFont(WindowFonts::System(11));
    Command1->setToolTip("Reset Sliders");

    connect(Command1, &QPushButton::clicked, this, &CCEmu::Command1_Action);
    connect(chan, &QComboBox::currentIndexChanged, this, &CCEmu::chan_Click);
    connect(VScroll1, &QScrollBar::valueChanged, this, &CCEmu::VScroll1_Change);
    // Open until the application ends, hidden or not.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [] { CNtMapModule::CCEmuOn = 0; });
    display_.Attach(this);
}

CCEmu::~CCEmu()
{
    CNtMapModule::CCEmuOn = 0;
}

CCEmu* CCEmu::get()
{
    QPointer<CCEmu>& slot = InstanceSlot<CCEmu>();
    if (!slot) {
        slot = new CCEmu;
        slot->Event_Open();
    }
    return slot;
}

CCEmu* CCEmu::existing()
{
    return InstanceSlot<CCEmu>();
}

void CCEmu::Event_Open()
{
    CNtMapModule::CCEmuOn = 1;
    for (int r = 0; r < cc_map_module::kFixedCount; ++r)
        CCS[r] = {cc_map_module::kFixedControllers[r].controller, cc_map_module::kFixedControllers[r].parameter, 0};
    VScroll1->setMaximum(cc_map_module::kFixedCount - kRows);
    VScroll1_Change();
    chan->setCurrentIndex(ChnI);
    RUV_Midi_Module::Dump_Reqest(DumpRequest::Globals, Q_Declar::Cur_SBn, Q_Declar::Cur_SPr);
}

void CCEmu::VScroll1_Change()
{
    TopI = VScroll1->value();
    filling_ = true;
    for (int i = 0; i < kRows; ++i) {
        const Row& row = CCS[TopI + i];
        char number[16];  // room for any int
        std::snprintf(number, sizeof number, "%02d", TopI + i + 1);
        qSd[i]->setText(QString(number) + ". " + QString::fromStdString(Q_Declar::SndLab[row.parameter]));
        qSn[i]->setText("CC# " + QString::number(row.controller));
        qSv[i]->setValue(row.value);
        qSc[i]->setText(QString::number(qSv[i]->value()));
    }
    filling_ = false;
}

void CCEmu::qSv_Change(int index)
{
    // The window's own filling of its sliders sends nothing.
    if (filling_ || index < 0 || index >= kRows) return;
    Row& row = CCS[TopI + index];
    const int value = qSv[index]->value();
    Midi_Module::Send_CC(true, 0xB0 + ChnI, row.controller, value);
    qSc[index]->setText(QString::number(value));
    row.value = value;
}

void CCEmu::chan_Click()
{
    const int index = chan->currentIndex();
    if (index >= 0 && index <= 15) ChnI = index;
}

void CCEmu::Command1_Action()
{
    for (Row& row : CCS) row.value = 0;
    VScroll1_Change();
}

void CCEmu::ShowMainChannel(int channel)
{
    Mch->setText(channel == 0 ? QString("All") : QString::number(channel));
}

bool CCEmu::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) CNtMapModule::CCEmuOn = 1;
    return QWidget::event(event);
}

void CCEmu::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(0, 0, width(), height(), QColor(0xB3, 0xB3, 0xB3));
}

void CCEmu::closeEvent(QCloseEvent* event)
{
    // Closing only hides the window: values, scroll position and channel stay.
    event->ignore();
    hide();
}
