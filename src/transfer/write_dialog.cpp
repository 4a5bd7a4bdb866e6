// WriteDialog: building the shared controls, refilling the slot list, the keys the dialogs take.
#include "transfer/write_dialog.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>

#include "controls/escape_key.h"
#include "transfer/fit_captions.h"

WriteDialog::WriteDialog(const char* title, int bankCount, const Layout& layout)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setModal(true);
    // No close button: OK and Cancel are the only ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    resize(layout.size);

    auto place = [](QWidget* w, const Place& p) { w->setGeometry(p.x, p.y, p.w, p.h); };
    oks = new QPushButton("OK", this);
    place(oks, layout.oks);
    oks->setFont(layout.buttonFont);
    oks->setDefault(true);
    scl = new QPushButton("Cancel", this);
    place(scl, layout.scl);
    scl->setFont(layout.buttonFont);
    scl->setAutoDefault(false);
    Combo2 = new QComboBox(this);
    place(Combo2, layout.menu);
    Combo2->setFont(layout.labelFont);
    Combo2->setToolTip("Select destination sound bank");
    sper = new QLineEdit(this);
    place(sper, layout.name);
    sper->setFont(layout.nameFont);
    sper->setToolTip("Enter new patch name here");
    sper->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette field = sper->palette();
    field.setColor(QPalette::Base, Qt::white);
    field.setColor(QPalette::Text, Qt::black);
    sper->setPalette(field);
    Label3 = new QLabel("New Name:", this);
    place(Label3, layout.newName);
    Label3->setFont(layout.labelFont);
    Label1 = new QLabel("Destination:", this);
    place(Label1, layout.destination);
    Label1->setFont(layout.labelFont);
    BankCombo = new List_BoxClass(this, 1);
    place(BankCombo, layout.list);
    BankCombo->Open();
    BankCombo->setFont(layout.listFont);
    if (layout.rowHeight > 0) BankCombo->verticalHeader()->setDefaultSectionSize(layout.rowHeight);
    BankCombo->horizontalHeader()->setStretchLastSection(true);
    BankCombo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    BankCombo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    BankCombo->setAttribute(Qt::WA_MacShowFocusRect, false);

    for (int b = 0; b < bankCount; ++b) Combo2->addItem(QString("BANK ") + QChar('A' + b));
    // No destination until the first activation chooses the current bank.
    Combo2->setCurrentIndex(-1);
    connect(Combo2, &QComboBox::currentIndexChanged, this, &WriteDialog::Combo2_Change);
    connect(oks, &QPushButton::clicked, this, [this] { oks_Action(); });
    connect(scl, &QPushButton::clicked, this, &WriteDialog::scl_Action);
    // Escape cancels, as Cancel does.
    EscapeKey::Presses(this, scl);
    FitCaptions::Apply(this);
}

void WriteDialog::scl_Action()
{
    close();
}

void WriteDialog::Combo2_Change()
{
    const int bank = Combo2->currentIndex();
    BankCombo->DeleteAllRows();
    if (bank < 0) return;
    // The rows mirror the main window's list, whatever the records hold.
    for (int slot = 0; slot < 128; ++slot) BankCombo->AddRow(ListedRow(bank, slot));
    SelectSlot(CurrentSlot());
}

void WriteDialog::SelectSlot(int slot)
{
    BankCombo->SetListIndex(slot);
    if (slot < 0 || slot >= BankCombo->rowCount()) return;
    // The rows just added are laid out first: before that the list cannot scroll to them.
    BankCombo->doItemsLayout();
    BankCombo->scrollTo(BankCombo->model()->index(slot, 0), QAbstractItemView::PositionAtCenter);
}

Bytes WriteDialog::TypedName() const
{
    const QByteArray text = sper->text().toLatin1();
    return Bytes(text.constData(), static_cast<std::size_t>(text.size()));
}

bool WriteDialog::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Event_Activate();
    return QDialog::event(e);
}

void WriteDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WriteDialog::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted()) ForgetInstance();
}
