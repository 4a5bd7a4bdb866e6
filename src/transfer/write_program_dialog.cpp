// writesnd: the program write, its presets, typed notes and the resize rule.
#include "transfer/write_program_dialog.h"

#include <QKeyEvent>
#include <QResizeEvent>

#include "controls/canvas_control.h"
#include "controls/window_front.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "core/slot_label.h"
#include "midi/key_notes.h"
#include "skin/window_fonts.h"
#include "sysex/edit_buffer.h"
#include "sysex/key_entry.h"
#include "sysex/name_messages.h"
#include "sysex/program_clipboard.h"
#include "sysex/program_display.h"

namespace {

constexpr int kListTop = 68;
constexpr const char* kCaption = "Write Program to Rovovez";

QFont Named(const char* family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

WriteDialog::Layout ProgramLayout()
{
    WriteDialog::Layout l;
    l.size = QSize(400, 275);
    l.oks = {296, 225, 86, 22};
    l.scl = {297, 192, 85, 22};
    l.menu = {10, 32, 85, 24};
    l.name = {107, 32, 159, 24};
    l.newName = {114, 10, 121, 20};
    l.destination = {10, 10, 67, 20};
    l.list = {10, kListTop, 256, 179};
    l.buttonFont = Named("Arial", 12);
    l.nameFont = Named("Helvetica", 14, true);
    l.labelFont = Named("Helvetica", 12);
    l.listFont = Named("Helvetica", 12);
    l.rowHeight = 18;
    return l;
}

}  // namespace

writesnd::writesnd() : WriteDialog("Write Program to Rovovez", 4, ProgramLayout())
{
    setMinimumSize(400, 64);
    setMaximumSize(500, 32000);
    WindowFront::OpensCentred(this);
    setFocusPolicy(Qt::StrongFocus);
}

writesnd* writesnd::get()
{
    if (!InstanceSlot<writesnd>()) InstanceSlot<writesnd>() = new writesnd;
    return InstanceSlot<writesnd>();
}

writesnd* writesnd::existing()
{
    return InstanceSlot<writesnd>();
}

void writesnd::ForgetInstance()
{
    if (InstanceSlot<writesnd>() == this) InstanceSlot<writesnd>() = nullptr;
}

std::string writesnd::ListedRow(int bank, int slot) const
{
    return ProgramDisplay::ListedRow(bank, slot);
}

int writesnd::CurrentSlot() const
{
    return Q_Declar::Cur_SPr;
}

void writesnd::Event_Activate()
{
    // The dialog writes the voice its opener named, wherever the current voice goes meanwhile.
    const Bytes& name = Q_Declar::SoundName[voice_];
    sper->setText(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
    Combo2->setCurrentIndex(Q_Declar::Cur_SBn);
    // Typed keys play notes until the user moves into the name field or the list.
    setFocus(Qt::ActiveWindowFocusReason);
}

void writesnd::oks_Action()
{
    Q_Declar::NameStr = RUV_Midi_Module::Format_Name(TypedName());
    const int bank = Combo2->currentIndex();
    const int slot = BankCombo->ListIndex();
    if (bank < 0 || bank > 3 || slot < 0 || slot > 127) return;
    const Bytes name = Q_Declar::NameStr;
    const int voice = voice_;

    // A combo chosen meanwhile may have taken the voice's program back.
    auto record = EditBuffer::Of(voice).Take(kCaption, "written");
    if (!record) {
        close();
        return;
    }
    record->Name = name;
    // Once the synthesizer got the program and its name (refused, with the reason, while its ports
    // cannot carry them): the labels that pair a slot with the name show the slot written to, and
    // it becomes the current program (highlight and commands follow the labels), as long as the
    // voice still holds what was written.
    const Bytes data = record->Data;
    RUV_Prog_Module::Write_Program_To_Slot(*record, bank, slot, kCaption, [voice, bank, slot, name, data] {
        const auto held = EditBuffer::Of(voice).Program();
        if (!held || held->Data != data) return;
        const std::string written = BankLists::SlotLabel(bank, slot) + "  ";
        ProgramDisplay::NameVoice(voice, written, name);
        ProgramDisplay::ShowSelection(bank, slot);
    });
    close();
}

void writesnd::keyPressEvent(QKeyEvent* event)
{
    const QWidget* focus = focusWidget();
    const bool noControl = !focus || focus == this;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (noControl && !enter && event->key() != Qt::Key_Escape) {
        Key_Piano_Module::PlayNoteON(event->text().toStdString());
        event->accept();
        return;
    }
    WriteDialog::keyPressEvent(event);
}

void writesnd::resizeEvent(QResizeEvent* event)
{
    WriteDialog::resizeEvent(event);
    const int h = event->size().height();
    if (h - kListTop - 20 <= 20) return;
    BankCombo->setGeometry(BankCombo->x(), kListTop, BankCombo->width(), h - kListTop - 20);
    scl->move(scl->x(), h - 80);
    oks->move(oks->x(), h - 46);
}
