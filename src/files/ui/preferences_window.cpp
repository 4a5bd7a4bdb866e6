// PrefWin: combo boxes bound to Pref_Module::Pref_Control; the file is written when the window closes.
#include "files/ui/preferences_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLineEdit>

#include "controls/escape_key.h"
#include "core/single_instance.h"
#include "files/preferences_file.h"
#include "skin/window_fonts.h"

PrefWin::PrefWin()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Preferences");
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(492, 311);
    setFont(WindowFonts::System(12));

    TabPanel1 = new QTabWidget(this);
    TabPanel1->setGeometry(20, 8, 452, 269);
    TabPanel1->addTab(new QWidget, "Editor Controls");

    auto label = [this](int index, int x, int y, const char* text) {
        ST[index] = new QLabel(text, this);
        ST[index]->setGeometry(x, y, 201, 20);
        ST[index]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    auto combo = [this](int index, int x, int y, const char* row0, const char* row1) {
        ECcom[index] = new QComboBox(this);
        ECcom[index]->setGeometry(x, y, 202, 20);
        ECcom[index]->setEditable(true);
        ECcom[index]->setInsertPolicy(QComboBox::NoInsert);
        ECcom[index]->addItems({row0, row1});
        ECcom[index]->setCurrentIndex(0);
        // A row longer than the box shows from its start, not scrolled to its end.
        QComboBox* box = ECcom[index];
        auto showStart = [box] { box->lineEdit()->setCursorPosition(0); };
        showStart();
        connect(box, &QComboBox::currentIndexChanged, this, showStart);
        connect(ECcom[index], &QComboBox::currentIndexChanged, this, [this, index] { ECcom_Change(index); });
    };
    label(4, 43, 73, "Mouse wheel value adjustment:");
    combo(0, 256, 73, "Scroll Down to Increase values", "Scroll Up to Increase values");
    label(5, 43, 105, "Knob value adjustments");
    combo(1, 256, 105, "Circular motion", "Linear - vertical motion");
    // The sequencer control lies beyond the window's right edge.
    label(12, 546, 8, "Sequencer Contol");
    combo(2, 545, 32, "Use Midi song START/STOP commands", "Use SYSEX commands");
    for (int i : {4, 5}) ST[i]->raise();
    for (int i : {0, 1}) ECcom[i]->raise();

    PushButton1 = new QPushButton("OK", this);
    PushButton1->setGeometry(361, 284, 80, 22);
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &PrefWin::PushButton1_Action);
    EscapeKey::Presses(this, PushButton1);
}

PrefWin* PrefWin::get()
{
    if (!InstanceSlot<PrefWin>()) InstanceSlot<PrefWin>() = new PrefWin;
    return InstanceSlot<PrefWin>();
}

PrefWin* PrefWin::existing()
{
    return InstanceSlot<PrefWin>();
}

void PrefWin::ECcom_Change(int member)
{
    if (member < 0 || member > 2) return;
    const int row = ECcom[member]->currentIndex();
    if (row < 0) return;
    Pref_Module::Pref_Control[member] = member == 0 ? (row == 0 ? 1 : -1) : row;
}

void PrefWin::PushButton1_Action()
{
    close();
}

void PrefWin::Event_Activate()
{
    ECcom[0]->setCurrentIndex(Pref_Module::Pref_Control[0] == 1 ? 0 : 1);
    for (int member : {1, 2}) {
        const int row = Pref_Module::Pref_Control[member];
        if (row >= 0 && row < ECcom[member]->count()) ECcom[member]->setCurrentIndex(row);
    }
}

bool PrefWin::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Event_Activate();
    return QWidget::event(e);
}

void PrefWin::closeEvent(QCloseEvent* e)
{
    Event_Close();
    QWidget::closeEvent(e);
}

void PrefWin::Event_Close()
{
    Pref_Module::ReadWritePref("W");
}
