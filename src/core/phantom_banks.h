// Phantom_Module: 100 extra program banks kept as files beside the synthesizer's banks, the state
// of the phantom window's bank list and program grid, and what the window is told to draw.
#pragma once
#include <array>
#include <string>

#include "core/global_state.h"
#include "core/test_reset.h"

namespace Phantom_Module {

// Banks 0-99 by slots 0-127; a slot is empty while its record holds no whole program.
inline Q_Declar::Grid<Q_Declar::ProgramRef, 100, 128> PHANP;
inline std::array<bool, 101> PhantomBankChg{};  // the bank holds changes not in its file (kept,
                                                // shown or not, until saved or let go)
inline int PhantomBank = 0;                     // the current phantom bank (the bank list's choice)
inline int mPhantomBank = -1;                   // the bank the grid shows; -1 before the first
inline std::string PhantomPath;                 // file the shown bank was read from
inline int PhantomProg = 0;                     // the current slot of the program grid
inline std::array<std::string, 100> BankPaths;  // the file each bank is bound to ("" none)
inline bool ListRead = false;                   // the list file's bindings were read in this run
// The bank's changes were brought back at the start with the file they were bound to then: the
// list file's line for it is not taken (it may name a file the bank was saved to after those
// changes were kept, which holds other programs than the bank now does).
inline std::array<bool, 100> BindingBroughtBack{};
// The bank's slots hold what its file holds (read, written or emptied in this run), besides its
// changes: a bank given programs before its file was ever read is not.
inline std::array<bool, 100> BankRead{};

// The program grid's rows: the "Program" and "Send" cells of each slot of the shown bank.
inline std::array<Bytes, 128> RowName;
inline std::array<bool, 128> RowSend{};

// The phantom window's lists, drawn from the state above.
class View
{
public:
    virtual void ShowBankRow(int bank) = 0;     // "File" and "Path" of the bank from BankPaths
    virtual void ShowProgramRow(int slot) = 0;  // from RowName and RowSend
    virtual void SelectBankRow(int bank) = 0;   // the bank list's selection, without a bank change
    static void Joined(View&) {}

protected:
    ~View() = default;
};

bool SlotHoldsProgram(int bank, int slot);
// Binds phantom bank 0-99 to a file ("" unbinds it) and shows it in the bank list.
void LogPhantomPath(const std::string& path, int bank);
// Shows name in the slot's "Program" cell and marks its "Send" cell.
void PhanAddToList(int slot, const Bytes& name);
// Shows name in the slot's "Program" cell only (what the loaders write).
void PhanShowName(int slot, const Bytes& name);
// Every slot of the bank emptied, its rows emptied, its flag cleared and its file unbound (the
// file itself is not touched).
void ClearPhantomBank(int bank);
// Puts a copy of a whole program into (bank 0-99, slot 0-127) and marks the bank changed; the
// grid shows it when the bank is the one shown. False (nothing changed) for anything else.
// The entry for windows that hand programs to the phantom banks (genetics offspring).
bool PutProgram(int bank, int slot, const Rovovez_Program& program);
// A dropped program: into the current slot of the shown bank; then, when the next slot is
// empty, the current slot moves on to it. False when nothing was placed.
bool DropProgram(const Rovovez_Program& program);

// Empties every phantom bank, binding, flag and row (start of a run, tests).
void ClearAll();

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedPhantom = TestReset::Join(TestReset::Phase::State, [] { ClearAll(); });

}  // namespace Phantom_Module
