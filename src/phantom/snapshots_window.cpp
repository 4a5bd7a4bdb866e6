// SNAP: the Snapshots window's list, buttons, context menu and File pop-up.
#include "phantom/snapshots_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPointer>

#include "bankmgr/rename_window.h"
#include "controls/control_drawing.h"
#include "controls/escape_key.h"
#include "controls/window_front.h"
#include "core/single_instance.h"
#include "files/file_dispatcher.h"
#include "files/file_types.h"
#include "files/text_lines.h"
#include "midi/midi_send.h"
#include "midi/midi_state.h"
#include "midi/receipts.h"
#include "sysex/key_entry.h"
#include "sysex/name_messages.h"
#include "sysex/program_clipboard.h"
#include "sysex/program_functions.h"

namespace {
bool quitting = false;

QString Qs(const Bytes& b)
{
    return QString::fromLatin1(b.data(), static_cast<int>(b.size()));
}
}  // namespace

SNAP* SNAP::get()
{
    return OpenedInstance<SNAP>([] { return new SNAP; });
}

SNAP* SNAP::existing()
{
    return InstanceSlot<SNAP>();
}

void SNAP::ShowWindow()
{
    WindowFront::Show(get());
}

SNAP::SNAP()
{
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { quitting = true; });
    setWindowTitle("Snapshots");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    auto* content = new QWidget(this);
    setCentralWidget(content);
    setMinimumSize(387, 312);
    setMaximumSize(387, 32000);
    resize(387, 389);
    setFocusPolicy(Qt::StrongFocus);
    KeyPianoEntry::PlayKeysOf(this);
    EscapeKey::Closes(this, [this] { close(); });

    SnGrid = new SendList(content, {"No.", "Program", "Category", "Send"}, 3);
    SnGrid->setGeometry(8, 27, 371, 355);
    SnGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SnGrid->setColumnWidth(0, 38);
    SnGrid->setColumnWidth(1, 160);
    SnGrid->setColumnWidth(3, 55);
    SnGrid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    SnGrid->setShowGrid(false);
    SnGrid->SendRowsEnd = [] { return QSnapShots::SnapPrgCount; };
    auto button = [content](const char* text, int x, int y, int w, int h) {
        auto* b = new QPushButton(text, content);
        b->setGeometry(x, y, w, h);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    PushEdit = button("Edit", 256, 3, 56, 20);
    PushSend = button("Send", 322, 3, 56, 20);
    PushSend->setDefault(true);
    Stat = new QLabel("-", content);
    Stat->setGeometry(80, 1, 172, 20);
    Stat->setStyleSheet("color: #FFFFFF;");
    TimerStat = new QTimer(this);
    TimerStat->setSingleShot(true);
    TimerStat->setInterval(1000);
    PushFile = button("File", 8, 1, 56, 20);

    connect(TimerStat, &QTimer::timeout, this, [this] { Stat->clear(); });
    connect(PushEdit, &QPushButton::clicked, this, &SNAP::PushEdit_Action);
    connect(PushSend, &QPushButton::clicked, this, &SNAP::SendOne);
    connect(PushFile, &QPushButton::clicked, this, [this] {
        QMenu menu;
        connect(menu.addAction("Save Programs"), &QAction::triggered, this, [this] { PushFile_Command(1); });
        connect(menu.addAction("Load Programs"), &QAction::triggered, this, [this] { PushFile_Command(2); });
        menu.addSeparator();
        connect(menu.addAction("Clear the list"), &QAction::triggered, this, [this] { PushFile_Command(3); });
        menu.exec(QCursor::pos());
    });
    SnGrid->CellClick = [this](int r, int c, bool ctx) { return SnGrid_CellClick(r, c, ctx); };
    SnGrid->ContextMenu = [this](const QPoint& at) {
        const auto items = SnGrid_MenuItems();
        if (items.empty()) return;
        QMenu menu;
        for (const auto& [tag, text] : items)
            connect(menu.addAction(text), &QAction::triggered, this,
                    [this, tag = tag] { SnGrid_ContextualMenuAction(tag); });
        menu.exec(at);
    };
    connect(SnGrid, &QTableWidget::itemSelectionChanged, this, &SNAP::SnGrid_Change);
    connect(SnGrid, &QTableWidget::itemDoubleClicked, this, [this] { SnGrid_DoubleClick(); });
    connect(SnGrid, &QTableWidget::cellChanged, this, &SNAP::SnGrid_CellTextChange);
    connect(SnGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { SnGrid_LostFocus(); });
    RenameFollowUps::Installed().SnapshotRenamed = [this](int position) {
        QSnapShots::Changed = true;  // the rename dialog wrote the new name
        SnapList(position);
    };
}

SNAP::~SNAP()
{
    // An editor still open closes as the list goes: nothing of this window may answer it then.
    SnGrid->itemDelegate()->disconnect(this);
    SnGrid->disconnect(this);
    RenameFollowUps::Installed().SnapshotRenamed = nullptr;
}

void SNAP::Event_Open()
{
    CurSnap = -1;
    Q_Declar::Win_Open_SN = 1;
    SnGrid->setRowCount(0);
    for (int i = 0; i < QSnapShots::SnapPrgCount; ++i) {
        SnGrid->AddRow("");
        SnapList(i);
    }
    display_.Attach(this);
    show();
}

void SNAP::SnapList(int n)
{
    if (n < 0 || n >= SnGrid->rowCount()) return;
    const QSignalBlocker quiet(SnGrid);
    SnGrid->SetCell(n, 0, std::to_string(n + 1));
    const auto& entry = n < static_cast<int>(QSnapShots::SnapPrg.size()) ? QSnapShots::SnapPrg[n] : nullptr;
    SnGrid->SetCell(n, 1, entry ? entry->Name : Bytes());
}

void SNAP::SnapshotAdded(int index)
{
    while (SnGrid->rowCount() <= index) SnGrid->AddRow("");
    SnapList(index);
}

int SNAP::RowNumber(int row) const
{
    return std::atoi(SnGrid->Cell(row, 0).c_str()) - 1;
}

bool SNAP::SnGrid_CellClick(int row, int column, bool contextual)
{
    if (Q_Declar::GONOT || row < 0) return false;
    CurSnap = RowNumber(row);
    if (contextual) return true;
    if (!QSnapShots::HoldsProgram(CurSnap)) return false;
    if (column == 3) {
        Q_Declar::EchoGuard guard;
        SendSnapshot(CurSnap);
    }
    Midi_Module::Set_Silence();
    return false;
}

void SNAP::SnGrid_Change()
{
    const int row = SnGrid->ListIndex();
    if (row >= 0) CurSnap = RowNumber(row);
}

void SNAP::SnGrid_DoubleClick()
{
    const int row = SnGrid->ListIndex();
    if (row < 0) return;
    CurSnap = RowNumber(row);
    if (!QSnapShots::HoldsProgram(CurSnap)) return;
    lastrow = row;
    editingRow_ = row;
    SnGrid->EditCell(row, 1);
}

void SNAP::SnGrid_CellTextChange(int row, int column)
{
    if (column != 1 || row != editingRow_) return;
    RenameOne(SnGrid->Cell(row, 1));
}

void SNAP::RenameOne(const std::string& text)
{
    const int row = SnGrid->ListIndex();
    if (row < 0) return;
    const int index = RowNumber(row);
    QSnapShots::SetName(index, RUV_Midi_Module::Format_Name(text));
}

void SNAP::SnGrid_LostFocus()
{
    if (SnGrid->rowCount() > 0) SnGrid->PlainCell(lastrow, 1);
    editingRow_ = -1;
}

std::vector<std::pair<int, QString>> SNAP::SnGrid_MenuItems() const
{
    if (CurSnap < 0 || CurSnap >= QSnapShots::SnapPrgCount) return {};
    const bool holds = QSnapShots::HoldsProgram(CurSnap);
    const QString label = holds ? QString::fromStdString(TextLines::ThreeDigits(CurSnap + 1)) + " " +
                                      Qs(QSnapShots::SnapPrg[CurSnap]->Name)
                                : QString();
    const QString paste = Qs(ProgramClipboard::PasteCaption());
    return {{1, holds ? "Copy " + label : "Copy"}, {2, paste}, {3, holds ? "Rename " + label : "Rename"}};
}

void SNAP::SnGrid_ContextualMenuAction(int tag)
{
    if (tag == 1) mnuCopyNamed();
    if (tag == 2) mnuPaste();
    if (tag == 3) mnuRename();
}

void SNAP::mnuCopy()
{
    if (!QSnapShots::HoldsProgram(CurSnap)) return;
    ProgramClipboard::Clear();
    for (int row = 0; row < SnGrid->rowCount(); ++row)
        if (SnGrid->item(row, 0) && SnGrid->item(row, 0)->isSelected()) ProgramClipboard::CopySnapshot(RowNumber(row));
}

void SNAP::mnuCopyNamed()
{
    if (!QSnapShots::HoldsProgram(CurSnap)) return;
    ProgramClipboard::Clear();
    ProgramClipboard::CopySnapshot(CurSnap);
}

void SNAP::mnuPaste()
{
    if (!ProgramClipboard::Entry(0)) return;
    // Copies first: what is appended cannot change the clipboard while it is read.
    for (const Rovovez_Program& program : ProgramClipboard::Snapshot()) QSnapShots::AddSnapShot(program);
}

void SNAP::mnuRename()
{
    if (!QSnapShots::HoldsProgram(CurSnap)) return;
    renwin::get()->Set_Rename("SN", 0, CurSnap, "", QSnapShots::SnapPrg[CurSnap]->Name, this);
}

void SNAP::PushEdit_Action()
{
    const int row = SnGrid->ListIndex();
    if (row < 0) return;
    const int index = RowNumber(row);
    if (!QSnapShots::HoldsProgram(index)) return;
    Program_Functions::Program_Edit_Display(*QSnapShots::SnapPrg[index], true);
    hide();
}

void SNAP::SendOne()
{
    const int row = SnGrid->ListIndex();
    if (CurSnap < 0 || row < 0) return;
    CurSnap = RowNumber(row);
    if (!QSnapShots::HoldsProgram(CurSnap)) return;
    SendSnapshot(CurSnap);
}

void SNAP::SendSnapshot(int index)
{
    // "Sent:" once the synthesizer's port took the dump (its receipt), else why it did not.
    const Bytes name = QSnapShots::SnapPrg[index]->Name;
    Stat->clear();
    TimerStat->stop();
    QPointer<SNAP> window(this);
    Receipts::WhenSettled(QSnapShots::SnapPrg[index]->SendnDisplay(), [window, name](const Receipts::Receipt& receipt) {
        if (!window) return;
        if (receipt.fate == Receipts::Fate::Left) {
            window->Stat->setText("Sent: " + Qs(name));
            window->TimerStat->start();
            return;
        }
        window->Stat->setText(Qs(name) + " not sent: " + Qs(Midi_Module::LossReason()));
    });
}

void SNAP::PushFile_Command(int tag)
{
    if (tag == 1) Files_Module::F_SAVE(FileKind::SnapshotsSave, "", 0, {});
    if (tag == 2) Files_Module::F_LOAD(FileKind::SnapshotsLoad, "", 0, 0);
    if (tag == 3) {
        QSnapShots::ClearSnapShots();
        SnGrid->setRowCount(0);
    }
}

void SNAP::ResizeMe()
{
    SnGrid->resize(centralWidget()->width() - 2 * SnGrid->x(), centralWidget()->height() - SnGrid->y() - 14);
}

void SNAP::closeEvent(QCloseEvent* event)
{
    if (quitting) {
        event->accept();
        return;
    }
    hide();
    event->ignore();
}

void SNAP::paintEvent(QPaintEvent*)
{
    if (ControlDraw::IsDarkMode()) return;
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}

void SNAP::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    ResizeMe();
}
