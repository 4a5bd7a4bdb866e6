// CEditCon: the combo editor panel's controls, its display of the combo edit buffer, the grid's
// voice and parameter choice, the sliders, zones, LEDs and value pop-up, and its menu commands.
#include "combos/combo_editor_panel.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "combos/rename_dialog.h"
#include "controls/not_received_cover.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "progedit/slot_commands.h"
#include "skin/panel_skin.h"
#include "skin/skin_pictures.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/combo_module.h"
#include "transfer/write_combo_dialog.h"

namespace {

constexpr std::array<int, 33> kHeadingSteps = {0,  16, 28, 126, 0,  28, 0,  42, 0,  56, 0,  26, 0,  26, 0,  60, 0,
                                               68, 0,  84, 0,   30, 0,  26, 0,  38, 0,  38, 0,  37, 0,  37, 0};
struct Heading {
    const char* text;
    int index;
    int extra;
};
constexpr Heading kHeadings[] = {{"Bn", 0, 0},         {"Prg", 1, 0},          {"Instrument Name", 2, 5},
                                 {"Chn", 4, 0},        {"Zivi", 6, 0},         {"M-Mode", 8, 0},
                                 {"Vol", 10, 0},       {"Seq", 12, 0},         {"Tempo", 14, 0},
                                 {"Clock-Div", 16, 0}, {"Trigger Sel", 18, 5}, {"Tran", 20, 0},
                                 {"Det", 22, 0},       {"Key-L", 24, 0},       {"Key-H", 26, 0},
                                 {"Vel-L", 28, 0},     {"Vel-H", 30, 0}};

std::string Text(int parameter, int value)
{
    if (parameter < 0 || parameter > 15 || value < 0 || value > 256) return {};
    return Q_Declar::CmbParDesS[parameter][value];
}

QLabel* MakeLabel(QWidget* parent, const char* text, QRect at, int size, bool bold, Qt::Alignment align,
                  const char* colour)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(at);
    QFont font = label->font();
    font.setPixelSize(size);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignVCenter);
    label->setStyleSheet(QString("color: %1; background: transparent;").arg(colour));
    return label;
}

}  // namespace

// ---- LEDs and headings ----

SyncLed::SyncLed(QWidget* parent, int index) : QWidget(parent), Index(index)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void SyncLed::paintEvent(QPaintEvent*)
{
    static const char* const pictures[3] = {"IledR01.bmp", "IledR11.bmp", "IledR21.bmp"};
    QPainter p(this);
    p.drawImage(0, 0, SkinPictures::Get(pictures[State]));
}

void SyncLed::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit Pressed(Index);
}

void SyncLed::mouseReleaseEvent(QMouseEvent* event)
{
    // Released anywhere: the press on the LED decides.
    event->accept();
    emit Released(Index);
}

HeadingStrip::HeadingStrip(QWidget* parent, const std::array<int, 41>& positions)
    : QWidget(parent), positions_(positions)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void HeadingStrip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (const Heading& h : kHeadings) p.drawText(positions_[h.index] + h.extra, 10, h.text);
}

// ---- Panel ----

CEditCon::CEditCon(QWidget* parent) : QWidget(parent)
{
    setObjectName("CBEdit");
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::NoFocus);
    StaticText1 = MakeLabel(this, "Keyboard Zones", {79, 227, 130, 14}, 12, true, Qt::AlignLeft, "#FFFFFF");
    StaticText4 = MakeLabel(this, "Velocity Zones", {663, 168, 124, 14}, 12, true, Qt::AlignHCenter, "#FFFFFF");
    CurCmbN = MakeLabel(this, "A001", {15, 11, 52, 16}, 14, true, Qt::AlignRight, "#CDEDFC");
    StaticText3 = MakeLabel(this, "Program Edit Sync", {534, 141, 110, 14}, 11, false, Qt::AlignHCenter, "#FFFFFF");
    StaticText5 = MakeLabel(this, "Sequencer Edit Sync", {534, 175, 110, 14}, 11, false, Qt::AlignHCenter, "#FFFFFF");
    for (int i = 0; i < 8; ++i) {
        QSI[i] = new SyncLed(this, i);
        QSI[i]->setGeometry(538 + 28 * (i % 4), i < 4 ? 161 : 195, 20, 11);
        connect(QSI[i], &SyncLed::Pressed, this, &CEditCon::QSI_MouseDown);
        connect(QSI[i], &SyncLed::Released, this, &CEditCon::QSI_MouseUp);
    }
    KeyZ = new KeyZoneClass(this);
    KeyZ->setGeometry(26, 243, 600, 100);
    KeyZ->ChannelCount = 4;
    KeyZ->kValue = 0;
    connect(KeyZ, &KeyZoneClass::ValueChangedL, this, &CEditCon::KeyZ_ValueChangedL);
    connect(KeyZ, &KeyZoneClass::ValueChangedR, this, &CEditCon::KeyZ_ValueChangedR);
    VelZ = new VelZoneClass(this);
    VelZ->setGeometry(661, 185, 100, 169);
    VelZ->ChannelCount = 4;
    VelZ->dValue = 0;
    connect(VelZ, &VelZoneClass::ValueChangedB, this, &CEditCon::VelZ_ValueChangedB);
    connect(VelZ, &VelZoneClass::ValueChangedT, this, &CEditCon::VelZ_ValueChangedT);
    // Opened now: their rows start at their full ranges before anything is shown.
    KeyZ->Open();
    VelZ->Open();
    InsIm = new QLabel(this);
    InsIm->setPixmap(QPixmap::fromImage(SkinPictures::Get("BlueArr.png")));
    InsIm->setGeometry(15, 57, 8, 10);
    for (int v = 0; v < 4; ++v) {
        qSv[v] = new HSlider(this);
        qSv[v]->Index = v;
        qSv[v]->setGeometry(311, 140 + 22 * v, 184, 20);
        qSv[v]->setMin(0);
        qSv[v]->setMax(4);
        qSv[v]->setValue(0);
        connect(qSv[v], &HSlider::Change, this, [this](int index, int value) { qSv_Change(index, value); });
        qSpc[v] = new LabelValueClass(this);
        qSpc[v]->Index = v;
        qSpc[v]->setGeometry(210, 141 + 22 * v, 100, 18);
        qSpc[v]->BackColor = Qt::black;
        qSpc[v]->ForeColor = Qt::white;
        qSpc[v]->Centered = true;
        connect(qSpc[v], &LabelValueClass::Click, this, [this](int index) { qSpc_Click(index); });
    }
    Canvas1 = new HeadingStrip(this, LW);
    Canvas1->setGeometry(0, 36, 814, 15);
    ParLabel = new LabelValueClass(this);
    ParLabel->setGeometry(265, 11, 453, 18);
    ParLabel->BackColor = QColor(0x00, 0x80, 0xC0);
    ParLabel->ForeColor = QColor(0xFF, 0xFF, 0x00);
    CBGrid = new GridClass(this);
    CBGrid->setGeometry(26, 51, 790, 80);
    CBGrid->Rows = 4;
    CBGrid->Cols = 33;
    CBGrid->RowHeight = 20;
    CBGrid->BackColor = Qt::black;
    CBGrid->ForeColor = Qt::white;
    CBGrid->BackSelColor = QColor(0x6B, 0x6B, 0x6B);
    CBGrid->ForeSelColor = Qt::white;
    connect(CBGrid, &GridClass::Click, this, &CEditCon::CBGrid_Click);
    for (int v = 0; v < 4; ++v) {
        qSd[v] = new LabelValueClass(this);
        qSd[v]->Index = v;
        qSd[v]->setGeometry(90, 141 + 22 * v, 119, 18);
        qSd[v]->BackColor = Qt::black;
        qSd[v]->ForeColor = QColor(0xE4, 0xB1, 0x47);
        qSd[v]->Centered = true;
    }
    CurCmbT = new LabelNClass(this);
    CurCmbT->setGeometry(78, 8, 184, 25);
    CurCmbT->TextColor = QColor(0x00, 0xFF, 0xFF);
    CurCmbT->FontSize = 16;
    CurCmbT->Bold = true;
    connect(CurCmbT, &LabelNClass::Click, this, [this](int) { CurCmbT_Click(); });

    // The grid's columns.
    const std::pair<int, int> widths[] = {{0, 16},  {1, 16},  {2, 28},  {3, 126}, {5, 28},  {7, 42},
                                          {9, 56},  {11, 26}, {13, 26}, {15, 60}, {17, 68}, {19, 84},
                                          {21, 30}, {23, 26}, {25, 38}, {27, 38}, {29, 37}, {31, 37}};
    for (const auto& [column, width] : widths) CBGrid->ColWidth[column] = width;
    for (int r = 0; r < 4; ++r) CBGrid->Cell[r][0] = std::to_string(r + 1) + ".";
    CBGrid->Initialize();

    // Covers the whole panel: zeros of a combo edit buffer never filled are nobody's values, and
    // a click on the notice edits nothing underneath.
    NotReceived = NotReceivedCover::Over(this);
    // The combo banks need not be on screen beside the panel (a narrow screen shows it alone):
    // the notice says how to bring them up.
    NotReceived->setText(QString::fromStdString(
        ComboEditBuffer::NotReceived() +
        ": the combo the synthesizer plays is not known.\n\nChoose one in the Combo Banks to receive it\n(the "
        "Combo button of the tool bar shows them),\nor paste or initialize one from the Edit menu."));
    Event_Open();
    display_.Attach(this);
    names_.Attach(this);
}

void CEditCon::Event_Open()
{
    background_ = GraphicsMod::f_PunchSkinB(width(), height());
    LW[0] = CBGrid->x() + 20;
    for (int k = 1; k <= 32; ++k) LW[k] = LW[k - 1] + kHeadingSteps[k];
}

void CEditCon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!background_.isNull())
        p.drawImage(0, 0, background_);
    else
        p.fillRect(rect(), QColor(0x0B, 0x13, 0x1A));
}

void CEditCon::QSI_MouseDown(int index)
{
    QSI[index]->State = 2;
    QSI[index]->update();
}

void CEditCon::QSI_MouseUp(int index)
{
    int& flag = Q_Declar::syncedit[index];
    flag = flag == 0 ? 1 : 0;
    QSI[index]->State = flag;
    QSI[index]->update();
}

void CEditCon::KeyZ_ValueChangedL(int voice)
{
    if (voice >= 0 && voice < 4) RUV_Combo_Module::CMB_Parameter(voice, 12, KeyZ->ValueL[voice]);
}

void CEditCon::KeyZ_ValueChangedR(int voice)
{
    if (voice >= 0 && voice < 4) RUV_Combo_Module::CMB_Parameter(voice, 13, KeyZ->ValueR[voice]);
}

void CEditCon::VelZ_ValueChangedB(int voice)
{
    if (voice >= 0 && voice < 4) RUV_Combo_Module::CMB_Parameter(voice, 14, VelZ->ValueB[voice]);
}

void CEditCon::VelZ_ValueChangedT(int voice)
{
    if (voice >= 0 && voice < 4) RUV_Combo_Module::CMB_Parameter(voice, 15, VelZ->ValueT[voice]);
}

void CEditCon::qSv_Change(int voice, int value)
{
    if (Q_Declar::GONOT || voice < 0 || voice > 3) return;
    RUV_Combo_Module::CMB_Parameter(voice, Q_Declar::EditCParNo, value);
}

void CEditCon::CBGrid_Click(int row, int column)
{
    if (row < 0 || column < 0 || row > 3) return;
    {
        Q_Declar::EchoGuard guard;
        if (row != Q_Declar::CUR_CHANNEL) RUV_Combo_Module::Change_CHANNEL(row);
        for (int p = 0; p < 16; ++p)
            if (Q_Declar::CmbMap[p] == column) Init_Sliders(p);
    }
}

void CEditCon::Init_Sliders(int parameter)
{
    if (parameter < 0 || parameter > 15) return;
    Q_Declar::EditCParNo = parameter;
    const int low = Q_Declar::CB_Min[parameter], high = Q_Declar::CB_Max[parameter];
    for (int i = 0; i < 4; ++i) {
        qSd[i]->setCaption(Q_Declar::CmbLabL[parameter] + " " + std::to_string(i + 1) + " ");
        qSv[i]->setMin(low);
        qSv[i]->setMax(high);
        const int value = Q_Declar::CMB_PAR[i][parameter];
        if (value >= low && value <= high) qSv[i]->setValue(value);
        qSpc[i]->setCaption(Text(parameter, value));
    }
}

void CEditCon::qSpc_Click(int voice)
{
    const int p = Q_Declar::EditCParNo;
    if (p == 1 || p == 2 || voice < 0 || voice > 3) return;
    CombiWin* popUp = CombiWin::get();
    {
        Q_Declar::EchoGuard guard;
        popUp->CombB->clear();
        for (int k = Q_Declar::CB_Min[p]; k <= Q_Declar::CB_Max[p]; ++k)
            popUp->CombB->addItem(QString::fromStdString(Q_Declar::CmbParDes[p][k]));
        const int row = Q_Declar::CMB_PAR[voice][p] - Q_Declar::CB_Min[p];
        // A stored value outside the range selects nothing.
        popUp->CombB->setCurrentIndex(row >= 0 && row < popUp->CombB->count() ? row : -1);
        const QPoint at = qSpc[voice]->mapToGlobal(QPoint(-10, 0));
        Show_Combo(voice, at.x(), at.y(), true);
    }
}

void CEditCon::Show_Combo(int voice, int x, int y, bool show)
{
    if (!show) return;
    CombiWin* popUp = CombiWin::get();
    popUp->move(x, y);
    popUp->CombTag = voice;
    popUp->show();
    popUp->CombB->setFocus();
}

void CEditCon::CurCmbT_Click()
{
    renEV::get()->Set_Rename("CB", CurCmbT->Caption(), this);
}

bool CEditCon::_EditCopyCombo_Action()
{
    ModPop::ComboListMenu(ModPop::ComboCommand::CopyEditBuffer, 0, 0);
    return false;
}

bool CEditCon::_EditPasteCombo_Action()
{
    ModPop::ComboListMenu(ModPop::ComboCommand::PasteIntoEditBuffer, 0, 0);
    return false;
}

bool CEditCon::_EditInitialCombo_Action()
{
    ModPop::ComboListMenu(ModPop::ComboCommand::InitializeEditBuffer, 0, 0);
    return false;
}

bool CEditCon::_EditWriteCombo_Action()
{
    if (Q_Declar::CUR_MODE == EditorMode::Combo) WriteCmb::Open();
    return false;
}

void CEditCon::AddMenuHandlers(MenuRouter& router)
{
    router.Register(this, MenuRouter::Owner::Editor, "EditCopyCombo", [this] { _EditCopyCombo_Action(); });
    router.Register(this, MenuRouter::Owner::Editor, "EditPasteCombo", [this] { _EditPasteCombo_Action(); });
    router.Register(this, MenuRouter::Owner::Editor, "EditInitialCombo", [this] { _EditInitialCombo_Action(); });
    router.Register(this, MenuRouter::Owner::Editor, "EditWriteCombo", [this] { _EditWriteCombo_Action(); });
}

// ---- What the codec shows ----

void CEditCon::ShowRow(int voice)
{
    for (int p = 0; p < 16; ++p) ShowComboParameter(voice, p);
}

void CEditCon::ShowComboParameter(int voice, int parameter)
{
    if (voice < 0 || voice > 3 || parameter < 0 || parameter > 15) return;
    const int value = Q_Declar::CMB_PAR[voice][parameter];
    if (parameter == 1 || parameter == 2) {
        const int bank = Q_Declar::CMB_PAR[voice][2], program = Q_Declar::CMB_PAR[voice][1];
        CBGrid->SetCell(voice, 2, std::to_string(1000 + program + 1).substr(1), false);
        CBGrid->SetCell(voice, 1, std::string(1, static_cast<char>('A' + std::clamp(bank, 0, 25))), false);
        Bytes name;
        if (bank >= 0 && bank <= 3 && program >= 0 && program <= 127 && Q_Declar::RVZ_PROG[bank][program])
            name = Q_Declar::RVZ_PROG[bank][program]->Name;
        CBGrid->SetCell(voice, 3, name, false);
    } else {
        CBGrid->SetCell(voice, Q_Declar::CmbMap[parameter], Text(parameter, value), false);
        ParLabel->setCaption("Chn: " + std::to_string(voice + 1) + " - " + Q_Declar::CmbLabL[parameter] + " -> " +
                             (value >= 0 && value <= 256 ? Q_Declar::CmbParDes[parameter][value] : std::string()));
    }
    {
        // Showing a value is no change of the user's: the zones report nothing back.
        const QSignalBlocker keys(KeyZ), velocities(VelZ);
        if (parameter == 12) KeyZ->SetValueL(voice, value);
        if (parameter == 13) KeyZ->SetValueR(voice, value);
        if (parameter == 14) VelZ->SetValueB(voice, value);
        if (parameter == 15) VelZ->SetValueT(voice, value);
    }
    if (parameter == Q_Declar::EditCParNo) {
        qSpc[voice]->setCaption(Text(parameter, value));
        if (Q_Declar::GONOT) qSv[voice]->setValue(value);
    }
    CBGrid->PaintMe(true);
}

void CEditCon::SetBankListName(int bank, int number, const Bytes& name16)
{
    bool shown = false;
    for (int v = 0; v < 4; ++v) {
        if (Q_Declar::CMB_PAR[v][2] != bank || Q_Declar::CMB_PAR[v][1] != number) continue;
        CBGrid->SetCell(v, 3, name16, false);
        shown = true;
    }
    if (shown) CBGrid->PaintMe(true);
}

void CEditCon::Display_Combo()
{
    // Drawn under the guard: what the controls report while they are set is not sent back.
    Q_Declar::EchoGuard guard;
    for (int v = 0; v < 4; ++v) {
        ShowRow(v);
        qSpc[v]->setCaption(Text(Q_Declar::EditCParNo, Q_Declar::CMB_PAR[v][Q_Declar::EditCParNo]));
        qSv[v]->setValue(Q_Declar::CMB_PAR[v][Q_Declar::EditCParNo]);
    }
    CBGrid->PaintMe(true);
}

void CEditCon::ShowEditedName(const Bytes& name)
{
    CurCmbT->setCaption(name);
}

void CEditCon::ShowEditedSlot(const std::string& slot)
{
    CurCmbN->setText(QString::fromStdString(slot));
}

void CEditCon::ShowVoice(int voice)
{
    InsIm->move(15, CBGrid->y() + voice * CBGrid->RowHeight + 6);
}

void CEditCon::ShowHeld()
{
    NotReceived->setVisible(!ComboEditBuffer::Held());
    NotReceived->raise();
}

// ---- Value pop-up ----

CombiWin* CombiWin::get()
{
    if (!InstanceSlot<CombiWin>()) InstanceSlot<CombiWin>() = new CombiWin;
    return InstanceSlot<CombiWin>();
}

CombiWin* CombiWin::existing()
{
    return InstanceSlot<CombiWin>();
}

CombiWin::CombiWin() : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint)
{
    resize(132, 22);
    CombB = new QComboBox(this);
    CombB->setGeometry(0, 0, 132, 22);
    connect(CombB, &QComboBox::currentIndexChanged, this, &CombiWin::CombB_Change);
}

void CombiWin::CombB_Change(int row)
{
    if (row < 0 || Q_Declar::GONOT) return;
    const int p = Q_Declar::EditCParNo;
    RUV_Combo_Module::CMB_Parameter(CombTag, p, row + Q_Declar::CB_Min[p]);
}

void CombiWin::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) hide();
}
