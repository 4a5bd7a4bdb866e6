// MBANK: drags and drops, the arrow and button commands, the menu commands and renaming.
#include <QMimeData>
#include <algorithm>

#include "bankmgr/bank_manager_menu.h"
#include "bankmgr/bank_manager_window.h"
#include "bankmgr/rename_window.h"
#include "bankmgr/transfer_status_window.h"
#include "controls/window_front.h"
#include "core/global_state.h"
#include "core/message_box.h"
#include "files/file_dispatcher.h"
#include "files/library_commands.h"
#include "files/ui/os_update_prompts.h"
#include "sysex/bank_queue.h"
#include "sysex/initial_data.h"
#include "sysex/program_clipboard.h"
#include "sysex/program_functions.h"
#include "sysex/slot_writes.h"
#include "transfer/transfer_openers.h"

using namespace Dude_Lib_Module;
using New_Declarations::drag_prg;
using New_Declarations::drag_prg_count;

namespace {

// Under which a write into the synthesizer's bank is refused, or its loss told.
constexpr const char* kWriteCaption = "Rovovez Bank Manager";

std::string SlotLabelOf(const MBankList* list, int row)
{
    return list->Cell(row, 0);
}

bool IsProgramTag(const std::string& tag)
{
    return tag == New_Declarations::kBankPreset || tag == New_Declarations::kTopOffspring ||
           tag == New_Declarations::kTheKid;
}

// The drag buffer's programs as the drop reads them.
std::vector<const Rovovez_Program*> BufferPrograms()
{
    std::vector<const Rovovez_Program*> programs;
    for (int k = 0; k < drag_prg_count && k < New_Declarations::kDragCapacity; ++k)
        programs.push_back(drag_prg[k].get());
    return programs;
}

QString TwoDigits(int n)
{
    return QString::number(n).rightJustified(2, '0');
}

}  // namespace

// ---- Library helpers ----

std::vector<int> MBANK::SelectedLibraryPositions() const
{
    std::vector<int> positions;
    for (int row : LbGrid->SelectedRows()) positions.push_back(std::atoi(LbGrid->Cell(row, 2).c_str()));
    return positions;
}

void MBANK::AppendToCategory(const std::vector<const Rovovez_Program*>& programs, int cat)
{
    const int full = AddAllSilently(programs, cat);
    if (cat == Cur_Cat)
        Libra_DisplayCat(cat);
    else
        ShowCount(cat);
    TellCategoryFull(cat, full);
}

void MBANK::MoveSelectedLibraryPrograms(int target)
{
    const int from = Cur_Cat;
    if (target == from || target < 0 || target > 31) return;
    // Copied in list order; only the programs that went in leave the category they came from.
    std::vector<int> moved;
    int full = 0;
    for (int p : SelectedLibraryPositions()) {
        const Rovovez_Program* program = LibraryProgram(p);
        if (!program) continue;
        const AddResult result = AddPresetToLibLg(*program, target);
        if (result == AddResult::Added) moved.push_back(p);
        if (result == AddResult::Full) ++full;
    }
    std::sort(moved.rbegin(), moved.rend());
    for (int p : moved) Libra_DeleteItemS(p, from);
    ShowCount(target);
    Libra_DisplayCat(from);
    TellCategoryFull(target, full);
}

void MBANK::WriteLibrarySelectionToBank(int bank, int first, bool withStatus)
{
    int slot = first;
    for (int p : SelectedLibraryPositions()) {
        if (slot > 127) break;
        const Rovovez_Program* program = LibraryProgram(p);
        if (!program) continue;
        // Through the drag buffer's first entry, as a one-program drag would carry it. Refused
        // (the synthesizer's ports cannot carry it, and the user is told), none of them goes.
        drag_prg_count = 0;
        Q_Declar::BULL = New_Declarations::DragProgram(*program);
        if (Q_Declar::BULL && !RUV_Prog_Module::Write_Program_To_Slot(*drag_prg[0], bank, slot, kWriteCaption)) break;
        if (withStatus) MsgTr::get(this)->SetStatus("Transmitting... " + QString::number(slot));
        ++slot;
    }
}

// ---- Drags and drops ----

QMimeData* MBANK::PrGrid_DragRow(int)
{
    const int bank = shownBank_;
    drag_prg_count = 0;
    bool lastTaken = false;
    for (int row : PrGrid->SelectedRows()) {
        const int slot = std::atoi(PrGrid->Cell(row, 2).c_str());
        const auto& program = Q_Declar::RVZ_PROG[bank][std::clamp(slot, 0, 127)];
        lastTaken = program && New_Declarations::DragProgram(*program);
        Q_Declar::BULL = lastTaken;
    }
    // Slots without a program are left out, but the drag goes ahead only when the last
    // selected slot held one.
    if (!lastTaken) return nullptr;
    return New_Declarations::NewDragItem(New_Declarations::kBankPreset);
}

QMimeData* MBANK::LbGrid_DragRow(int row)
{
    drag_prg_count = 0;
    const int p = std::atoi(LbGrid->Cell(row, 2).c_str());
    const Rovovez_Program* program = LibraryProgram(p);
    Q_Declar::BULL = program && New_Declarations::DragProgram(*program);
    if (!Q_Declar::BULL) return nullptr;
    DragPosition = p;
    return New_Declarations::NewDragItem(New_Declarations::kLibPanel);
}

void MBANK::CatN_DropObject(int index, const QMimeData* item)
{
    const std::string tag = New_Declarations::DragTag(item);
    if (!drag_prg[0] || index < 0 || index > 31) return;
    if (IsProgramTag(tag)) {
        AppendToCategory(BufferPrograms(), index);
        drag_prg_count = 0;
    } else if (tag == New_Declarations::kLibPanel) {
        if (index == Cur_Cat || LbGrid->SelCount() == 0) return;
        MoveSelectedLibraryPrograms(index);
        drag_prg_count = 0;
    }
}

void MBANK::LbGrid_DropObject(const QMimeData* item)
{
    const std::string tag = New_Declarations::DragTag(item);
    if (!drag_prg[0] || !IsProgramTag(tag)) return;
    AppendToCategory(BufferPrograms(), Cur_Cat);
}

void MBANK::PrGrid_DropObject(const QMimeData* item, int row)
{
    const std::string tag = New_Declarations::DragTag(item);
    // The bank shown and the slot of the row the program was dropped on (the highlighted row only
    // for a drop below the last row), fixed before the question: the user points with the drop,
    // and a row highlighted earlier, by the press that dragged it to the library, is not overwritten.
    const int bank = shownBank_;
    const int s = row >= 0 ? std::atoi(PrGrid->Cell(row, 2).c_str()) : Cur_InBank;
    if (!drag_prg[0] || s < 0 || s > 127) return;
    if (tag == New_Declarations::kTopOffspring || tag == New_Declarations::kTheKid) {
        RUV_Prog_Module::Write_Program_To_Slot(*drag_prg[0], bank, s, kWriteCaption);
        return;
    }
    if (tag != New_Declarations::kLibPanel) return;
    const int n = LbGrid->SelCount();
    if (n == 0) return;
    if (n == 1) {
        RUV_Prog_Module::Write_Program_To_Slot(*drag_prg[0], bank, s, kWriteCaption);
        return;
    }
    // Nothing is asked while nothing could be written.
    if (SlotWrites::Refused(kWriteCaption)) return;
    const int last = std::min(s + n, 128);
    ZZZZZ::MqBOX(
        ("Write/Replace Programs: \n" + TwoDigits(s + 1) + " to " + TwoDigits(last) + "\n in the Bank?").toStdString());
    // Only OK writes: the programs there stay with any other answer.
    if (ZZZZZ::OKselect != 1) return;
    MsgTr::get(this)->SetStatus("Transmitting...");
    WriteLibrarySelectionToBank(bank, s, true);
    if (MsgTr* status = MsgTr::existing()) status->close();
}

// ---- Arrows and buttons ----

void MBANK::ArrowToLib_Action()
{
    const int bank = FindOutBank();
    const std::vector<int> rows = PrGrid->SelectedRows();
    if (rows.empty()) return;
    std::vector<const Rovovez_Program*> programs;
    for (int r : rows) programs.push_back(Q_Declar::RVZ_PROG[bank][std::clamp(r, 0, 127)].get());
    AppendToCategory(programs, Cur_Cat);
}

void MBANK::ArrowToBank_Action()
{
    const int bank = FindOutBank();
    const int first = PrGrid->FirstSelected();
    if (first < 0 || LbGrid->SelCount() == 0) return;
    // Nothing is asked while nothing could be written.
    if (SlotWrites::Refused(kWriteCaption)) return;
    const int n = LbGrid->SelCount();
    std::string question = "Write/Replace Programs: " + SlotLabelOf(PrGrid, first);
    if (n > 1) question += "..." + SlotLabelOf(PrGrid, std::min(first + n, 128) - 1);
    ZZZZZ::MOKBox(question + " in the Bank?");
    // Only OK writes: the programs there stay with any other answer.
    if (ZZZZZ::OKselect != 1) return;
    WriteLibrarySelectionToBank(bank, first, false);
}

void MBANK::SSCommand1_Action()
{
    if (PrGrid->FirstSelected() < 0) return;
    const int target = Cur_MoveTo;
    if (target == Cur_Cat || LbGrid->SelCount() == 0) return;
    MoveSelectedLibraryPrograms(target);
}

void MBANK::ButB_Action(int index)
{
    switch (index) {
        case 0:
            Libra_AddCurrent("Add Current Program");
            break;
        case 1:
            Files_Module::F_LOAD(FileKind::ProgramBank, "", shownBank_, 0);
            break;
        case 2:
            Files_Module::F_SAVE(FileKind::ProgramBank, "", shownBank_, "");
            break;
        case 3:
            ReceiveShownBank();
            break;
        case 4:
            TransmitShownBank();
            break;
        case 5:
            Files_Module::F_LOAD(FileKind::Library, "", 0, 0);
            break;
        case 6:
            Files_Module::F_SAVE(FileKind::Library, "", 0, "");
            break;
        case 7:
            Libra_NewLibrary();
            break;
        default:
            break;
    }
}

void MBANK::PushB1_Action()
{
    if (NoGo) return;
    const int bank = shownBank_, slot = Cur_InBank;
    if (slot < 0 || slot > 127 || !Q_Declar::RVZ_PROG[bank][slot]) return;
    Program_Functions::Program_Edit_Display(*Q_Declar::RVZ_PROG[bank][slot], true);
}

void MBANK::PushB2_Action()
{
    const int row = LbGrid->FirstSelected();
    if (row < 0) return;
    if (const Rovovez_Program* program = LibraryProgram(std::atoi(LbGrid->Cell(row, 2).c_str())))
        Program_Functions::Program_Edit_Display(*program, true);
}

void MBANK::ReceiveShownBank()
{
    TransferWindows::OpenReceive(ReceiveType::ProgramBankA + shownBank_);
}

void MBANK::TransmitShownBank()
{
    TransferWindows::OpenTransmit(ReceiveType::ProgramBankA + shownBank_);
}

// ---- Renaming ----

void MBANK::RenameB()
{
    if (PrGrid->ListCount() == 0 || PrGrid->FirstSelected() < 0) return;
    const int bank = shownBank_, slot = Cur_InBank;
    if (slot < 0 || slot > 127) return;
    const auto& program = Q_Declar::RVZ_PROG[bank][slot];
    renwin::get()->Set_Rename("PB", bank, slot, "", program ? program->Name : Bytes(), this);
}

void MBANK::RenameL()
{
    const int row = LbGrid->FirstSelected();
    if (LbGrid->ListCount() == 0 || row < 0) return;
    const int position = std::atoi(LbGrid->Cell(row, 2).c_str());
    const Rovovez_Program* program = LibraryProgram(position);
    if (!program) return;
    // The dialog learns the entry: its category as the bank, its position as the slot.
    renwin::get()->Set_Rename("LL", Cur_Cat, position, "", program->Name, this);
}

// ---- Menu commands ----

void MBANK::AddHandler(const std::string& codeName, std::function<bool()> handler, std::function<bool()> available)
{
    handlers_[codeName] = {std::move(handler), std::move(available)};
}

bool MBANK::HasMenuHandler(const std::string& codeName) const
{
    const auto found = handlers_.find(codeName);
    return found != handlers_.end() && (!found->second.available || found->second.available());
}

bool MBANK::RunMenuCommand(const std::string& codeName)
{
    if (!HasMenuHandler(codeName)) return false;
    return handlers_.at(codeName).run();
}

void MBANK::UpdateMenuEnabling()
{
    MenuBank* menu = Menu();
    if (!menu) return;
    for (const std::string& code : menu->CommandNames())
        if (QAction* item = menu->Item(code)) item->setEnabled(HasMenuHandler(code));
}

void MBANK::AddMenuHandlers()
{
    AddHandler("mnuCopy", [this] {
        ProgramClipboard::Clear();
        for (int row : PrGrid->SelectedRows()) ProgramClipboard::CopyBankProgram(shownBank_, row);
        return true;
    });
    AddHandler("mnuPaste", [this] { return PasteIntoBank(); });
    AddHandler("mnuRen", [this] {
        if (PrGrid->ListCount() == 0 || PrGrid->FirstSelected() < 0) return false;
        renwin::RenameProgramSlot(shownBank_, Cur_InBank, this);
        return true;
    });
    AddHandler("EditEditProgramFromBank", [this] {
        PushB1_Action();
        return true;
    });
    AddHandler("BankNewBank", [this] { return NewBank(); });
    AddHandler("mnuLUD", [this] {
        Files_Module::F_LOAD(FileKind::ProgramBank, "", shownBank_, 0);
        return true;
    });
    AddHandler("mnuSUD", [this] {
        Files_Module::F_SAVE(FileKind::ProgramBank, "", shownBank_, "");
        return true;
    });
    AddHandler("CloseMenu", [this] {
        close();
        return true;
    });
    AddHandler("mnuLCopy", [this] {
        mnuLCopyAction();
        return true;
    });
    AddHandler("mnuLPaste", [this] {
        std::vector<Rovovez_Program> entries = ProgramClipboard::Snapshot();
        std::vector<const Rovovez_Program*> programs;
        for (const Rovovez_Program& entry : entries) programs.push_back(&entry);
        if (!programs.empty()) AppendToCategory(programs, Cur_Cat);
        return true;
    });
    AddHandler("mnuLCut", [this] {
        mnuLCopyAction();
        mnuLDelAction();
        return true;
    });
    AddHandler("mnuLDel", [this] {
        mnuLDelAction();
        return true;
    });
    AddHandler("EditEditProgramFromLib", [this] {
        PushB2_Action();
        return true;
    });
    AddHandler("mnuLRen", [this] {
        RenameL();
        return true;
    });
    AddHandler("mnuNEWL", [] {
        Libra_NewLibrary();
        return true;
    });
    AddHandler("mnuRenCat", [this] {
        CatN_DblClick(Cur_Cat);
        return true;
    });
    AddHandler("EditClearCategory", [this] {
        if (LbGrid->ListCount() == 0) return false;
        Libra_ClearCat(Cur_Cat);
        return true;
    });
    AddHandler("mnuLibLoad", [] {
        Files_Module::F_LOAD(FileKind::Library, "", 0, 0);
        return true;
    });
    AddHandler("mnuLibSave", [] {
        Files_Module::F_SAVE(FileKind::Library, "", 0, "");
        return true;
    });
    AddHandler("mnuLFUB", [this] {
        LibraryFromUserBank();
        return true;
    });
    AddHandler("mnuAFT", [this] {
        New_Declarations::CopyFromTopToLib();
        WindowFront::Show(this);
        return true;
    });
    AddHandler("mnuRC", [this] {
        ReceiveShownBank();
        return true;
    });
    AddHandler("mnuTR", [this] {
        TransmitShownBank();
        return true;
    });
    // The same update as the main window's.
    AddHandler("mnuUOS", [] {
        RUV_FileL_Module::OSUPDATER();
        return true;
    });
    using BankManagerReach::Installed;
    AddHandler(
        "OptionsGenetics", [] { return Installed().ShowGenetics ? (Installed().ShowGenetics(), true) : false; },
        [] { return static_cast<bool>(Installed().ShowGenetics); });
    AddHandler(
        "OptionsPiano", [] { return Installed().ShowVPiano ? (Installed().ShowVPiano(), true) : false; },
        [] { return static_cast<bool>(Installed().ShowVPiano); });
    AddHandler(
        "FileAbout", [] { return Installed().ShowAbout ? (Installed().ShowAbout(), true) : false; },
        [] { return static_cast<bool>(Installed().ShowAbout); });

    MenuBank* menu = Menu();
    for (const std::string& code : menu->CommandNames())
        if (QAction* item = menu->Item(code))
            connect(item, &QAction::triggered, this, [this, code] { RunMenuCommand(code); });
}

bool MBANK::PasteIntoBank()
{
    // Where the question points, whatever moves while it is open.
    const int bank = shownBank_;
    const int first = PrGrid->FirstSelected();
    const int n = ProgramClipboard::Count();
    if (first < 0 || n <= 0) return false;
    // Nothing is asked while nothing could be written.
    if (SlotWrites::Refused(kWriteCaption)) return true;
    std::string question;
    if (n == 1)
        question = "Send selected program to Rovovez and replace " + SlotLabelOf(PrGrid, first) + " ?";
    else
        question = "Send selected programs to Rovovez and replace " + SlotLabelOf(PrGrid, first) + "..." +
                   SlotLabelOf(PrGrid, std::min(first + n - 1, 127)) + " ?";
    ZZZZZ::MOKBox(question);
    // Only OK writes: the programs there stay with any other answer.
    if (ZZZZZ::OKselect != 1) return true;
    ProgramClipboard::PasteIntoBank(bank, first);
    return true;
}

bool MBANK::NewBank()
{
    // The bank the question is about: the one shown when it was asked.
    const int bank = shownBank_;
    ZZZZZ::MOKBox("Would you like to save changes to the Rovovez Bank?");
    if (ZZZZZ::OKselect == 0) return false;
    // Saving first means the bank is kept somewhere: a save that did not happen keeps it here.
    if (ZZZZZ::OKselect == 1 && !Files_Module::F_SAVE(FileKind::ProgramBank, "", bank, "")) return false;
    RUV_Initial_Module::initial_PRG_bank(bank, true);
    ShowBank(bank);
    return true;
}

void MBANK::LibraryFromUserBank()
{
    const int bank = shownBank_;
    std::vector<const Rovovez_Program*> programs;
    for (int slot = 0; slot < 128; ++slot) programs.push_back(Q_Declar::RVZ_PROG[bank][slot].get());
    LbGrid->hide();
    AppendToCategory(programs, Cur_Cat);
    LbGrid->show();
}

void MBANK::mnuLCopyAction()
{
    if (LbGrid->ListCount() == 0 || LbGrid->SelCount() == 0) return;
    ProgramClipboard::Clear();
    for (int p : SelectedLibraryPositions()) ProgramClipboard::CopyLibraryProgram(Cur_Cat, p);
}

void MBANK::mnuLDelAction()
{
    if (LbGrid->ListCount() == 0 || LbGrid->SelCount() == 0) return;
    std::vector<int> positions = SelectedLibraryPositions();
    std::sort(positions.rbegin(), positions.rend());
    for (int p : positions) Libra_DeleteItemS(p, Cur_Cat);
    Libra_DisplayCat(Cur_Cat);
}
