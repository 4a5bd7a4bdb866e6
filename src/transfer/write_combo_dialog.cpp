// WriteCmb: the combo write and its presets.
#include "transfer/write_combo_dialog.h"

#include <memory>

#include "controls/window_front.h"
#include "core/global_state.h"
#include "core/single_instance.h"
#include "core/slot_label.h"
#include "skin/window_fonts.h"
#include "sysex/combo_display.h"
#include "sysex/combo_edit_buffer.h"
#include "sysex/name_messages.h"
#include "sysex/slot_writes.h"

namespace {

QFont Helvetica(int pixels)
{
    QFont font("Helvetica");
    font.setPixelSize(pixels);
    return font;
}

WriteDialog::Layout ComboLayout()
{
    WriteDialog::Layout l;
    l.size = QSize(447, 102);
    l.oks = {354, 77, 86, 20};
    l.scl = {354, 44, 85, 21};
    l.menu = {79, 6, 89, 22};
    l.name = {9, 57, 159, 22};
    l.newName = {10, 38, 152, 16};
    l.destination = {10, 11, 69, 15};
    l.list = {180, 6, 165, 94};
    l.buttonFont = WindowFonts::System(11);
    l.nameFont = Helvetica(14);
    l.labelFont = Helvetica(11);
    l.listFont = WindowFonts::System(12);
    l.rowHeight = 0;
    return l;
}

constexpr const char* kCaption = "Write Combo to Rovovez";

}  // namespace

WriteCmb::WriteCmb() : WriteDialog(kCaption, 3, ComboLayout())
{
    setFixedSize(447, 102);
    Combo2->setFont(Helvetica(12));
}

WriteCmb* WriteCmb::get()
{
    if (!InstanceSlot<WriteCmb>()) InstanceSlot<WriteCmb>() = new WriteCmb;
    return InstanceSlot<WriteCmb>();
}

WriteCmb* WriteCmb::existing()
{
    return InstanceSlot<WriteCmb>();
}

void WriteCmb::ForgetInstance()
{
    if (InstanceSlot<WriteCmb>() == this) InstanceSlot<WriteCmb>() = nullptr;
}

void WriteCmb::Open()
{
    if (!ComboEditBuffer::Take(kCaption, "written")) return;
    WindowFront::Show(get());
}

std::string WriteCmb::ListedRow(int bank, int slot) const
{
    return ComboDisplay::ListedRow(bank, slot);
}

int WriteCmb::CurrentSlot() const
{
    return Q_Declar::Cur_CPr;
}

void WriteCmb::Event_Activate()
{
    const Bytes& name = ComboDisplay::EditedName();
    sper->setText(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
    Combo2->setCurrentIndex(Q_Declar::Cur_CBn);
    SelectSlot(Q_Declar::Cur_CPr);
}

void WriteCmb::oks_Action()
{
    Q_Declar::NameStr = RUV_Midi_Module::Format_Name(TypedName());
    const int bank = Combo2->currentIndex();
    const int slot = BankCombo->ListIndex();
    if (bank < 0 || bank > 2 || slot < 0 || slot > 127) return;
    const Bytes name = Q_Declar::NameStr;
    const auto combo = ComboEditBuffer::Take(kCaption, "written");
    if (!combo) {
        close();
        return;
    }

    // The combo as it is to stand in the slot; the editor's slot takes it once the synthesizer
    // got it (refused, with the reason, while its ports cannot carry it). Then the editor's slot
    // label shows the slot written to, beside the new name, and it becomes the current combo
    // (highlight and commands follow the labels), as long as the edit buffer still holds what was
    // written.
    Rovovez_Combis written;
    written.SetData(combo->Data);
    written.Name = name;
    const Bytes data = combo->Data.substr(0, 64);
    SlotWrites::Combo(written, bank, slot, kCaption, [bank, slot, name, data] {
        const auto held = ComboEditBuffer::Combo();
        if (!held || held->Data.substr(0, 64) != data) return;
        ComboDisplay::ShowEditedSlot(BankLists::SlotLabel(bank, slot) + " ");
        ComboDisplay::ShowEditedName(name);
        ComboDisplay::ShowSelection(bank, slot);
    });
    close();
}
