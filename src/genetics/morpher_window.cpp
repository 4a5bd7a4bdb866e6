// Morpher: the Morpher window's layout, opening sequence, morph computation and step sending.
#include "genetics/morpher_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>

#include "controls/window_front.h"
#include "core/controller_map.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "files/library_commands.h"
#include "skin/window_fonts.h"
#include "sysex/edit_buffer.h"
#include "sysex/program_functions.h"

namespace {

QString Trimmed(const Bytes& text)
{
    return QString::fromLatin1(text.data(), static_cast<int>(text.size())).trimmed();
}

}  // namespace

Morpher::Morpher()
{
    setWindowTitle("Morpher");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    CreateControls();
    setFixedSize(kWidth, 280);
}

Morpher* Morpher::get()
{
    // Visible as it is made; later calls only return it.
    const bool made = !InstanceSlot<Morpher>();
    Morpher* w = OpenedInstance<Morpher>([] { return new Morpher; });
    if (made) w->show();
    return w;
}

Morpher* Morpher::existing()
{
    return InstanceSlot<Morpher>();
}

void Morpher::Show()
{
    Morpher* w = get();
    WindowFront::Show(w);
    // Activation may come later or not at all (the window was in front already).
    w->Event_Activate();
}

void Morpher::CreateControls()
{
    auto combo = [this](int left, int top, int width, int height) {
        auto* c = new QComboBox(this);
        c->setGeometry(left, top, width, height);
        c->setFont(WindowFonts::System(12));
        return c;
    };
    auto label = [this](const QString& text, int left, int top, int width, int height, int size) {
        auto* l = new QLabel(text, this);
        l->setGeometry(left, top, width, height);
        l->setFont(WindowFonts::System(size));
        return l;
    };
    auto button = [this](const QString& text, int left, int top, int width, int height) {
        auto* b = new QPushButton(text, this);
        b->setGeometry(left, top, width, height);
        b->setFont(WindowFonts::System(11));
        return b;
    };
    CntNo = combo(386, 157, 109, 19);
    ChNo = combo(502, 156, 74, 20);
    PrGrid = combo(405, 54, 191, 19);
    Label1[1] = label("Program:", 346, 57, 58, 14, 12);
    Label1[0] = label("Bank:", 347, 30, 32, 14, 12);
    PerLab = label("0 %", 275, 28, 41, 18, 12);
    MorphLabel = label("Morph", 10, 0, 497, 15, 11);

    struct Box {
        int index;
        const char* caption;
        int left, top, width, height;
    };
    static const Box boxes[] = {
        {0, "Preserve base Sequencer", 15, 131, 180, 20},
        {6, "Preserve Freq/Tune", 15, 153, 180, 20},
        {1, "Preserve base Mod Sources", 15, 175, 180, 20},
        {2, "Preserve base Mod Destinations", 15, 197, 220, 20},
        {3, "Preserve base Analog Oscillators", 15, 219, 228, 20},
        {4, "Preserve base controls", 15, 241, 211, 20},
        {5, "Morph Analog Oscillators Only", 275, 134, 200, 20},
        {7, "Use Controller", 275, 155, 107, 25},
    };
    for (const Box& b : boxes) {
        auto* box = new QCheckBox(b.caption, this);
        box->setGeometry(b.left, b.top, b.width, b.height);
        box->setFont(WindowFonts::System(12));
        // A box follows its stored flag: only a click (taken on the press) changes it.
        box->setFocusPolicy(Qt::NoFocus);
        box->installEventFilter(this);
        Q_A[b.index] = box;
    }
    static const char* const banks[4] = {"A", "B", "C", "D"};
    static const int bankLefts[4] = {404, 444, 485, 525};
    for (int b = 0; b < 4; ++b) {
        BankX[b] = button(banks[b], bankLefts[b], 27, 34, 20);
        connect(BankX[b], &QPushButton::clicked, this, [this, b] { BankX_Click(b); });
    }
    Command2[2] = button("Hide", 519, 244, 69, 20);
    Command2[3] = button("Get", 10, 27, 40, 20);
    Command2[0] = button("Close", 537, 81, 60, 21);
    Command2[1] = button("More", 471, 81, 60, 21);
    Command2[4] = button("Add to Lib", 347, 81, 116, 21);
    Command2[0]->setDefault(true);
    // "Close" is the default button: Return answers it. Typed keys play nothing here.
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, [this] { Command2_Click(0); });
    for (int n = 0; n < 5; ++n) connect(Command2[n], &QPushButton::clicked, this, [this, n] { Command2_Click(n); });
    CB1 = new QCheckBox("Live Scroll", this);
    CB1->setGeometry(50, 59, 80, 20);
    CB1->setFont(WindowFonts::System(12));
    qSv = new QScrollBar(Qt::Horizontal, this);
    qSv->setGeometry(60, 27, 197, 21);
    qSv->setRange(0, 100);
    qSv->setSingleStep(1);
    qSv->setPageStep(20);
    qSv->setTracking(true);
    qSv->setFocusPolicy(Qt::StrongFocus);

    connect(CntNo, &QComboBox::currentIndexChanged, this, [this] { CntNo_Click(); });
    connect(ChNo, &QComboBox::currentIndexChanged, this, [this] { ChNo_Click(); });
    connect(PrGrid, &QComboBox::currentIndexChanged, this, [this] { PrGrid_Change(); });
    connect(qSv, &QScrollBar::valueChanged, this, [this] { qSv_Change(); });
}

int Morpher::CompactHeight() const
{
    return Command2[0]->y() + Command2[0]->height() + 10;
}

int Morpher::FullHeight() const
{
    return Command2[2]->y() + Command2[2]->height() + 10;
}

void Morpher::SetHeight(int height)
{
    setFixedSize(kWidth, height);
}

// ---- Window events

void Morpher::Event_Open()
{
    CheckVal[1] = true;
    {
        const QSignalBlocker blockControllers(CntNo), blockChannels(ChNo);
        for (int n = 0; n < 128; ++n) CntNo->addItem(QString::fromStdString(CNtMapModule::CCCol[n]));
        for (int n = 1; n <= 16; ++n) ChNo->addItem(QString("Chn. %1").arg(n));
        CntNo->setCurrentIndex(-1);
        ChNo->setCurrentIndex(-1);
    }
    {
        Q_Declar::EchoGuard guard;  // bank A is listed; the target is taken without a morph
        BankX_Click(0);
    }
    Command2_Click(2);
    TakeBase(false);
    Q_A_Click(0);
    if (MorpherModule::Morph_Cnt == 0) MorpherModule::Morph_Cnt = 30;
    CntNo->setCurrentIndex(MorpherModule::Morph_Cnt);
    ChNo->setCurrentIndex(MorpherModule::Morph_CHn);
    ShowBoxes();
}

void Morpher::Event_Activate()
{
    ShowMorphLabel();
    ShowBoxes();
}

void Morpher::ShowMorphLabel()
{
    const Bytes base = MorpherModule::MRH ? MorpherModule::MRH->Name : Bytes();
    MorphLabel->setText(Trimmed(base) + " to -> " + PrGrid->currentText().trimmed());
}

void Morpher::ShowBoxes()
{
    for (int i = 0; i < 8; ++i) Q_A[i]->setChecked(CheckVal[MorpherModule::UseCurMph[i] == 1 ? 1 : 0]);
}

void Morpher::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Event_Activate();
}

void Morpher::closeEvent(QCloseEvent* event)
{
    // Closing only hides, at the compact height; the window goes when the application deletes
    // its windows at quit.
    SetHeight(CompactHeight());
    hide();
    event->ignore();
}

bool Morpher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        for (int k = 0; k < 8; ++k)
            if (watched == Q_A[k]) {
                if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    Q_A_Click(k);
                    ShowBoxes();
                }
                return true;
            }
    }
    if (event->type() == QEvent::MouseButtonRelease)
        for (QCheckBox* box : Q_A)
            if (watched == box) return true;  // the press did the work
    return QWidget::eventFilter(watched, event);
}

// ---- Morph computation

void Morpher::MorphFun(int mode)
{
    if (mode != 1) return;
    if (MphBn < 0 || MphBn > 3 || MphPr < 0 || MphPr > 127) return;
    const auto& target = Q_Declar::RVZ_PROG[MphBn][MphPr];
    if (!target || !target->OK()) {
        // An empty slot is no target: no steps, so the slider sends nothing.
        MorpherModule::Morphers = {};
        return;
    }
    if (!MorpherModule::MRH) return;
    const auto steps = MorpherModule::MorphSteps(*MorpherModule::MRH, *target, ExcFPar);
    for (int i = 0; i < MorpherModule::kSteps; ++i) MorpherModule::Morphers[i] = steps[i];
}

void Morpher::SetFilt()
{
    const ProgramGenetics::Mask m = MorpherModule::PreserveMask(MorpherModule::UseCurMph);
    for (int p = 0; p < 192; ++p) ExcFPar[p] = m[p];
    if (MorpherModule::UseCurMph[5] == 1)
        for (int k = 1; k <= 4; ++k) Q_A[k]->setChecked(CheckVal[0]);
}

void Morpher::Q_A_Click(int index)
{
    if (index < 0 || index > 7) return;
    int& flag = MorpherModule::UseCurMph[index];
    flag = flag == 0 ? 1 : 0;
    if (index >= 1 && index <= 4) {
        MorpherModule::UseCurMph[5] = 0;
        Q_A[5]->setChecked(CheckVal[0]);
        SetFilt();
        MorphFun(1);
    } else if (index == 7) {
        Q_A[7]->setChecked(CheckVal[flag == 1 ? 1 : 0]);
    } else {
        SetFilt();
        MorphFun(1);
    }
}

void Morpher::qSv_Change()
{
    const int v = qSv->value();
    if (v == SlidTag) return;
    PerLab->setText(QString("%1 %").arg(v));
    // Without steps (an empty target) nothing is sent, and the step last sent stays the last.
    if (v < 0 || v >= MorpherModule::kSteps || !MorpherModule::Morphers[v]) return;
    const Rovovez_Program step = *MorpherModule::Morphers[v];
    if (CB1->isChecked())
        Program_Functions::Program_Edit_Display(step, false);
    else
        EditBuffer::Current().Put(step.Data, step.Name);
    SlidTag = v;
}

void Morpher::PrGrid_Change()
{
    if (PrGrid->currentIndex() < 0 || Q_Declar::GONOT) return;
    MphPr = PrGrid->currentIndex();
    ShowMorphLabel();
    MorphFun(1);
    qSv->setValue(100);  // raises the change when it moves
    qSv_Change();
}

void Morpher::BankX_Click(int bank)
{
    if (bank < 0 || bank > 3) return;
    {
        const QSignalBlocker block(PrGrid);
        PrGrid->clear();
        for (int n = 0; n < 128; ++n) {
            // An empty slot is listed without a name and stays empty.
            const auto& slot = Q_Declar::RVZ_PROG[bank][n];
            const Bytes name = slot ? slot->Name : Bytes();
            PrGrid->addItem(QString("%1%2  %3")
                                .arg(QChar('A' + bank))
                                .arg(n + 1, 3, 10, QChar('0'))
                                .arg(QString::fromLatin1(name.data(), static_cast<int>(name.size()))));
        }
        PrGrid->setCurrentIndex(-1);
    }
    MphBn = bank;
    if (Q_Declar::GONOT) {
        const QSignalBlocker block(PrGrid);
        PrGrid->setCurrentIndex(0);
        MphPr = 0;
    } else {
        PrGrid->setCurrentIndex(0);
    }
}

void Morpher::Command2_Click(int index)
{
    switch (index) {
        case 0:
            SetHeight(CompactHeight());
            hide();
            break;
        case 1:
            SetHeight(height() == FullHeight() ? CompactHeight() : FullHeight());
            break;
        case 2:
            SetHeight(CompactHeight());
            break;
        case 3:
            TakeBase(true);
            break;
        case 4:
            Dude_Lib_Module::Libra_AddCurrent("Add to Lib");
            break;
        default:
            break;
    }
}

void Morpher::TakeBase(bool told)
{
    EditBuffer& buffer = EditBuffer::Current();
    const auto base = told ? buffer.Take("Get", "taken") : buffer.Program();
    if (!base) return;
    MorpherModule::MRH = std::make_shared<Rovovez_Program>(*base);
    ShowMorphLabel();
    MorphFun(1);
}

void Morpher::ChNo_Click()
{
    if (ChNo->currentIndex() != -1) MorpherModule::Morph_CHn = ChNo->currentIndex();
}

void Morpher::CntNo_Click()
{
    if (CntNo->currentIndex() != -1) MorpherModule::Morph_Cnt = CntNo->currentIndex();
}
