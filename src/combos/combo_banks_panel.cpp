// CRXCon: combo bank lists, the combo selection, the slot context menu and the panel's look.
#include "combos/combo_banks_panel.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

#include "combos/rename_dialog.h"
#include "controls/painted_list_box.h"
#include "core/global_state.h"
#include "core/slot_label.h"
#include "midi/input_targets.h"
#include "midi/midi_send.h"
#include "progedit/slot_commands.h"
#include "sysex/dump_requests.h"
#include "sysex/parameter_entries.h"

namespace {

// A combo list whose presses go to the panel: the list never selects a row by itself.
class ComboList : public List_BoxClass
{
public:
    ComboList(QWidget* parent, int bank, CRXCon* panel) : List_BoxClass(parent, 2), bank_(bank), panel_(panel) {}

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QModelIndex at = indexAt(event->position().toPoint());
        event->accept();
        if (!at.isValid()) return;
        const bool contextual = event->button() == Qt::RightButton ||
                                (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
        panel_->CmbGrd_CellClick(bank_, at.row(), contextual);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    int bank_;
    CRXCon* panel_;
};

}  // namespace

CRXCon::CRXCon(QWidget* parent) : QWidget(parent)
{
    resize(625, 374);
    setFocusPolicy(Qt::NoFocus);
    for (int b = 0; b < 3; ++b) {
        auto* list = new ComboList(this, b, this);
        list->setGeometry(10 + 205 * b, 35, 200, 326);
        list->horizontalHeader()->setVisible(false);
        list->setColumnWidth(0, 40);  // the slot label whole at the list font
        list->horizontalHeader()->setStretchLastSection(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setTextElideMode(Qt::ElideNone);
        list->hide();
        list->setRowCount(128);
        for (int r = 0; r < 128; ++r) {
            list->SetCell(r, 0, BankLists::SlotLabel(b, r));
            if (const auto& record = Q_Declar::RVZ_COMB[b][r]) list->SetCell(r, 1, record->Name);
        }
        list->Open();
        list->show();
        CmbGrd[b] = list;
    }
    Prglab = new QLabel("Combo Banks:", this);
    Prglab->setGeometry(8, 11, 130, 20);
    CurCmbN = new QLabel("A001", this);
    CurCmbN->setGeometry(126, 11, 52, 16);
    CurCmbN->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The colours that read on the panel's dark ground, whatever the MIDI layer.
    Prglab->setStyleSheet("color: #E6B54F; font-size: 14px; font-weight: bold;");
    CurCmbN->setStyleSheet("color: #24B5FB; font-size: 14px; font-weight: bold;");
    CurCmbT = new QLabel(this);
    CurCmbT->setGeometry(190, 7, 184, 25);
    CurCmbT->setStyleSheet(
        "color: #00FFFF; background: #000000; font-size: 16px; font-weight: bold; padding-left: 4px;");
    CurCmbT->installEventFilter(this);
    auto* edit = new ButtonClass(this);
    edit->setGeometry(386, 8, 126, 20);
    edit->bCaption = "EDIT COMBO ";
    edit->RC = 50;
    edit->GC = 100;
    edit->BC = 150;
    edit->TextColor = Qt::white;
    edit->FontSize = 12;
    edit->Bold = true;
    connect(edit, &ButtonClass::Click, this, [this](int) { PRBEDITPC_Click(); });
    PRBEDITPC = edit;
    ResizeMe();
    auto& targets = MidiInputTargets::Installed();
    if (!targets.SelectCmb) {
        targets.SelectCmb = [this](int bank, int combo) { SelectCmb(bank, combo); };
        installedTarget_ = true;
    }
    display_.Attach(this);
}

CRXCon::~CRXCon()
{
    // The entry installed here goes with the panel.
    if (installedTarget_) MidiInputTargets::Installed().SelectCmb = nullptr;
}

void CRXCon::SetBankListName(int bank, int number, const Bytes& name16)
{
    CmbGrd[bank]->SetCell(number, 1, name16);
}

bool CRXCon::ListedRow(int bank, int number, std::string& label, std::string& name) const
{
    return bank >= 0 && bank <= 2 && CmbGrd[static_cast<std::size_t>(bank)]->LabelAndName(number, label, name);
}

void CRXCon::ShowSelection(int bank, int combo)
{
    for (int b = 0; b < 3; ++b)
        if (b != bank) CmbGrd[b]->SetListIndex(-1);
    CmbGrd[bank]->SetListIndex(combo);
}

void CRXCon::ShowEditedCombo(const std::string& slot, const Bytes& name)
{
    CurCmbN->setText(QString::fromStdString(ModPop::Trimmed(slot)));
    CurCmbT->setText(QString::fromLatin1(name.c_str()));
}

void CRXCon::SelectCmb(int bank, int combo)
{
    if (combo == -1) return;
    if (bank < 0 || bank > 2 || combo < 0 || combo > 127) return;
    ComboDisplay::ShowSelection(bank, combo);
    if (Q_Declar::GONOT) return;
    RUV_Main::MAIN_Parameter(17, bank);
    RUV_Main::MAIN_Parameter(16, combo);
    if (Q_Declar::ROVOVEZ_TYPE == ModelCode::DadiRazazev)
        Midi_Module::PauseBeforeNext(DumpRequest::kPauseAfterSelectionMs);
    RUV_Midi_Module::Dump_Reqest(DumpRequest::Combo, bank, combo);
}

void CRXCon::CmbGrd_CellClick(int bank, int row, bool contextual)
{
    if (bank < 0 || bank > 2 || row < 0 || row > 127) return;
    menuBn = bank;
    menuPr = row;
    if (!contextual) {
        SelectCmb(bank, row);
        return;
    }
    const auto& record = Q_Declar::RVZ_COMB[bank][row];
    ModPop::SetQMQCMenuC(record ? record->Name : Bytes(), bank, row);
}

void CRXCon::Pop_action(ModPop::SlotAction action)
{
    ModPop::ComboSlotAction(action, menuBn, menuPr);
}

void CRXCon::CurCmbT_Click()
{
    renEV::get()->Set_Rename("CB", CurCmbT->text().toLatin1().toStdString(), this);
}

void CRXCon::PRBEDITPC_Click()
{
    ModPop::ComboListMenu(ModPop::ComboCommand::OpenEditor, Q_Declar::Cur_CBn, Q_Declar::Cur_CPr);
}

void CRXCon::ResizeMe()
{
    const int h = height() - CmbGrd[0]->y();
    for (Listbox* list : CmbGrd) list->resize(list->width(), std::max(0, h));
}

void CRXCon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x0B, 0x13, 0x1A));
}

void CRXCon::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeMe();
}

bool CRXCon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == CurCmbT && event->type() == QEvent::MouseButtonRelease) {
        CurCmbT_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
