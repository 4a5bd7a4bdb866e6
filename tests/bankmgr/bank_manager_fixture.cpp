// Bank manager tests: fixture and helpers.
#include "bank_manager_fixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QMouseEvent>
#include <memory>

#include "bankmgr/rename_window.h"
#include "bankmgr/transfer_status_window.h"
#include "controls/control_drawing.h"
#include "core/bank_manager_state.h"
#include "core/global_state.h"
#include "core/program_library.h"
#include "midi/input_targets.h"
#include "transfer/receive_window.h"
#include "transfer/transmit_window.h"

// Events from the window system are "spontaneous": only those move the focus on a press. The
// application lets this function deliver a synthesized event the same way.
bool qt_sendSpontaneousEvent(QObject* receiver, QEvent* event)
{
    return QCoreApplication::sendSpontaneousEvent(receiver, event);
}

namespace {

void CloseWindows()
{
    if (auto* w = MBANK::existing()) delete w;
    if (auto* w = renwin::existing()) delete w;
    if (auto* w = MsgTr::existing()) delete w;
    if (auto* w = M_REC::existing()) delete w;
    if (auto* w = M_TRN::existing()) delete w;
    QApplication::processEvents();
}

}  // namespace

void BankManagerTest::SetUp()
{
    FilesTest::SetUp();
    CloseWindows();
    Records::FillMemory();
    Q_Declar::ROVOVEZ_TYPE = 10;
    Q_Declar::QHEAD = MakeBytes({0xF0, 0x01, 0x20, 0x01});
    Dude_Lib_Module::CatLabelsSet = false;
    New_Declarations::ResetDrag();
    for (auto& kid : New_Declarations::TopKids) kid.reset();
    New_Declarations::TopKidsCount = 0;
    MidiInputTargets::Installed() = {};
    savedReach = BankManagerReach::Installed();
    ControlDraw::ForceDarkMode(false);
    sent = std::make_unique<SentLog>();
    box = std::make_unique<ScriptedMessageBox>();
}

void BankManagerTest::TearDown()
{
    CloseWindows();
    BankManagerReach::Installed() = savedReach;
    MidiInputTargets::Installed() = {};
    ControlDraw::ForceDarkMode(std::nullopt);
    box.reset();
    sent.reset();
    FilesTest::TearDown();
}

MBANK* BankManagerTest::Window()
{
    return MBANK::get();
}

void BankManagerTest::LibAdd(int cat, const std::string& name, int seed)
{
    Rovovez_Program p;
    p.SetData(Records::Program(seed));
    p.Name = Records::Name(name);
    ASSERT_EQ(Dude_Lib_Module::AddPresetToLibLg(p, cat), Dude_Lib_Module::AddResult::Added);
}

std::vector<std::string> BankManagerTest::LibNames(int cat)
{
    std::vector<std::string> names;
    for (int i = 0; i < Dude_Lib_Module::LIB_SIZE[cat]; ++i) {
        std::string n = Dude_Lib_Module::LIB_PRG[cat][i]->Name;
        n.erase(n.find_last_not_of(' ') + 1);
        names.push_back(n);
    }
    return names;
}

std::vector<std::string> BankManagerTest::Column(const MBankList* list, int col)
{
    std::vector<std::string> cells;
    for (int r = 0; r < list->rowCount(); ++r) {
        std::string c = list->Cell(r, col);
        c.erase(c.find_last_not_of(' ') + 1);
        cells.push_back(c);
    }
    return cells;
}

void BankManagerTest::Select(MBankList* list, const std::vector<int>& rows)
{
    QItemSelection selection;
    for (int r : rows) selection.select(list->model()->index(r, 0), list->model()->index(r, 0));
    list->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QWidget* DropTarget(MBankList* list)
{
    return list->viewport();
}

namespace {
bool DropAt(QWidget* target, QPoint at, QMimeData* item)
{
    std::unique_ptr<QMimeData> owned(item);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, item, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, item, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}
}  // namespace

bool BankManagerTest::Drop(QWidget* target, QMimeData* item)
{
    return DropAt(target, QPoint(target->width() / 2, std::min(target->height() / 2, 10)), item);
}

bool BankManagerTest::DropOnRow(MBankList* list, int row, QMimeData* item)
{
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    return DropAt(list->viewport(), list->visualRect(index).center(), item);
}

QMimeData* BankManagerTest::ForeignItem(const std::string& text)
{
    auto* item = new QMimeData;
    item->setText(QString::fromStdString(text));
    return item;
}

int BankManagerTest::SentCount(int command) const
{
    int n = 0;
    for (const Bytes& m : sent->messages) n += m.size() > 5 && U8(m, 4) == command ? 1 : 0;
    return n;
}

std::vector<std::string> BankManagerTest::SentSlots() const
{
    std::vector<std::string> found;
    for (const Bytes& m : sent->messages) {
        if (m.size() < 8) continue;
        const int command = static_cast<uint8_t>(m[4]);
        if (command != 0x02 && command != 0x11) continue;
        char text[32];
        std::snprintf(text, sizeof text, "%02X %d %d", command, static_cast<uint8_t>(m[5]), static_cast<uint8_t>(m[6]));
        found.push_back(text);
    }
    return found;
}

void BankManagerTest::SystemMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held, Qt::NoModifier);
    qt_sendSpontaneousEvent(target, &e);
}

void BankManagerTest::Activate(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    for (int i = 0; i < 50 && !window->isActiveWindow(); ++i) QApplication::processEvents();
    ASSERT_TRUE(window->isActiveWindow());
}
