// renwin: layout of the rename dialog and what OK stores and sends for each kind of entry.
#include "bankmgr/rename_window.h"

#include <QCloseEvent>

#include "controls/synth_name_field.h"
#include "core/global_state.h"
#include "core/phantom_banks.h"
#include "core/program_library.h"
#include "core/single_instance.h"
#include "core/slot_label.h"
#include "core/snapshots.h"
#include "skin/window_fonts.h"
#include "sysex/name_messages.h"
#include "sysex/slot_writes.h"

namespace {

constexpr const char* kRenameCaption = "Rename";

QString Latin1(const Bytes& b)
{
    return QString::fromLatin1(b.data(), static_cast<qsizetype>(b.size()));
}

QString Trimmed(const Bytes& name)
{
    return Latin1(name).trimmed();
}

std::string SlotPrompt(int bank, int slot)
{
    const std::string label = BankLists::SlotLabel(bank, slot);  // "B007"
    return "Bank " + label.substr(0, 1) + ": " + label.substr(1);
}

}  // namespace

namespace RenameFollowUps {
Entries& Installed()
{
    static Entries entries;
    return entries;
}
}  // namespace RenameFollowUps

renwin::renwin()
{
    setWindowTitle("Rename ");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(291, 88);
    setAttribute(Qt::WA_DeleteOnClose);

    PushButton1 = new QPushButton("Cancel", this);
    PushButton1->setGeometry(72, 55, 69, 20);
    PushButton1->setFont(WindowFonts::System(11));
    PushButton1->setAutoDefault(false);
    PushButton2 = new QPushButton("OK", this);
    PushButton2->setGeometry(153, 55, 69, 20);
    PushButton2->setFont(WindowFonts::System(11));
    PushButton2->setDefault(true);
    SText = new QLabel(this);
    SText->setGeometry(42, 3, 209, 20);
    SText->setFont(WindowFonts::System(12));
    EText = new QLineEdit(this);
    EText->setGeometry(42, 20, 209, 23);
    EText->setFont(WindowFonts::System(12));
    SynthNames::TakeOnlyPrintable(EText);
    connect(PushButton1, &QPushButton::clicked, this, &renwin::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &renwin::PushButton2_Action);
}

renwin* renwin::get()
{
    if (!InstanceSlot<renwin>()) InstanceSlot<renwin>() = new renwin;
    return InstanceSlot<renwin>();
}

renwin* renwin::existing()
{
    return InstanceSlot<renwin>();
}

void renwin::Set_Rename(const std::string& kind, int bank, int slot, const std::string& prompt, const Bytes& name,
                        QWidget* owner)
{
    Typex = kind;
    BankX = bank;
    ProgX = slot;
    EText->setText(Trimmed(name));
    SText->setText(QString::fromStdString(prompt));
    if (owner && parentWidget() != owner->window()) {
        setParent(owner->window(), windowFlags());
    }
    setWindowModality(Qt::WindowModal);
    open();
    EText->setFocus();
}

void renwin::PushButton2_Action()
{
    const Bytes fitted = RUV_Midi_Module::Format_Name(SynthNames::Printable(EText->text()));
    const int bank = BankX, slot = ProgX;
    if (Typex == "PB" && bank >= 0 && bank <= 3 && slot >= 0 && slot <= 127) {
        // Writes the name into the synthesizer; once it got it, the editor's slot and the bank
        // lists take it.
        SlotWrites::ProgramName(fitted, bank, slot, kRenameCaption);
    } else if (Typex == "CB" && bank >= 0 && bank <= 2 && slot >= 0 && slot <= 127) {
        // The same for a combo: its slot keeps its name until the synthesizer got the new one.
        if (const auto& combo = Q_Declar::RVZ_COMB[bank][slot]) {
            Rovovez_Combis renamed = *combo;
            renamed.Name = fitted;
            SlotWrites::Combo(renamed, bank, slot, kRenameCaption);
        }
    } else if (Typex == "PH" && bank >= 0 && bank <= 99 && slot >= 0 && slot <= 127) {
        if (auto& program = Phantom_Module::PHANP[bank][slot]) {
            program->Name = fitted;
            if (RenameFollowUps::Installed().PhantomRenamed) RenameFollowUps::Installed().PhantomRenamed(bank, slot);
        }
    } else if (Typex == "SN" && slot >= 0 && slot < QSnapShots::SnapPrgCount &&
               slot < static_cast<int>(QSnapShots::SnapPrg.size())) {
        if (auto& program = QSnapShots::SnapPrg[slot]) {
            program->Name = fitted;
            if (RenameFollowUps::Installed().SnapshotRenamed) RenameFollowUps::Installed().SnapshotRenamed(slot);
        }
    } else if (Typex == "LL") {
        Dude_Lib_Module::Libra_SetName(slot, bank, fitted);
    }
    close();
}

void renwin::done(int result)
{
    // A closed dialog is gone for its users at once; the next use makes a new one.
    if (InstanceSlot<renwin>() == this) InstanceSlot<renwin>() = nullptr;
    QDialog::done(result);
}

void renwin::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (event->isAccepted() && InstanceSlot<renwin>() == this) InstanceSlot<renwin>() = nullptr;
}

void renwin::PushButton1_Action()
{
    close();
}

void renwin::RenameProgramSlot(int bank, int slot, QWidget* owner)
{
    if (bank < 0 || bank > 3 || slot < 0 || slot > 127) return;
    const auto& program = Q_Declar::RVZ_PROG[bank][slot];
    get()->Set_Rename("PB", bank, slot, SlotPrompt(bank, slot), program ? program->Name : Bytes(), owner);
}

void renwin::RenameComboSlot(int bank, int slot, QWidget* owner)
{
    if (bank < 0 || bank > 2 || slot < 0 || slot > 127) return;
    const auto& combo = Q_Declar::RVZ_COMB[bank][slot];
    get()->Set_Rename("CB", bank, slot, SlotPrompt(bank, slot), combo ? combo->Name : Bytes(), owner);
}
