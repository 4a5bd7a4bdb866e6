// New_Declarations: the drag buffer and drag items, default category names, bank list display.
#include "core/bank_manager_state.h"

#include <QCoreApplication>
#include <QMimeData>
#include <memory>

#include "core/display_registry.h"
#include "core/program_library.h"

namespace New_Declarations {
namespace {

// Numbers the drags, so that an item can be matched with the drag that filled the buffer.
qint64 dragSerial = 0;

QByteArray Stamp(qint64 serial)
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ' ' + QByteArray::number(serial);
}

}  // namespace

bool DragProgram(const Rovovez_Program& program)
{
    if (!program.OK() || drag_prg_count < 0 || drag_prg_count >= kDragCapacity) return false;
    auto copy = std::make_shared<Rovovez_Program>();
    copy->CopyFrom(program);
    drag_prg[drag_prg_count] = std::move(copy);
    ++drag_prg_count;
    return true;
}

QMimeData* NewDragItem(const std::string& tag)
{
    auto* item = new QMimeData;
    item->setText(QString::fromStdString(tag));
    item->setData(kDragMimeType, Stamp(++dragSerial));
    return item;
}

std::string DragTag(const QMimeData* item)
{
    if (!item || !item->hasFormat(kDragMimeType) || dragSerial == 0) return {};
    if (item->data(kDragMimeType) != Stamp(dragSerial)) return {};
    return item->text().toStdString();
}

void ResetDrag()
{
    for (auto& entry : drag_prg) entry.reset();
    drag_prg_count = 0;
    ++dragSerial;
}

void InitCat()
{
    static const char* const names[16] = {
        "- Not Assigned -", "Piano", "Organs", "Lead",       "Bells",      "Strings",    "Pads",       "Bass",
        "Sound Track",      "Wind",  "Brass",  "Percussion", "Sound FX 1", "Sound FX 2", "Sound FX 3", "Sound FX 4"};
    for (int c = 0; c < 32; ++c) Dude_Lib_Module::CatLabel[c] = c < 16 ? names[c] : "- - - - - ";
    Dude_Lib_Module::CatLabelsSet = true;
}

void Bank_DisplayAll(int bank)
{
    if (bank < 0 || bank > 3) return;
    Displays<BankView>::Each([bank](BankView& v) { v.ShowBank(bank); });
}

void Bank_RefreshNames(int bank)
{
    if (bank < 0 || bank > 3) return;
    Displays<BankView>::Each([bank](BankView& v) { v.RefreshNames(bank); });
}

}  // namespace New_Declarations
