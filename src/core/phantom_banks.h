// Phantom_Module: up to 100 extra program banks kept as files, beside the synthesizer's banks.
#pragma once
#include <array>
#include <string>

#include "core/global_state.h"
#include "core/test_reset.h"

namespace Phantom_Module {

// Banks 0-99 by slots 0-127; a slot is empty while its record holds no whole program.
inline Q_Declar::Grid<Q_Declar::ProgramRef, 100, 128> PHANP;
inline std::array<bool, 101> PhantomBankChg{};  // the bank holds changes not in its file
inline int PhantomBank = 0;                     // the current phantom bank
inline std::string PhantomPath;                 // file of the shown bank
inline std::array<std::string, 100> BankPaths;  // the file each bank is bound to

// Reading and writing a phantom bank's file: files/phantom_bank_files.h.
// Binds phantom bank 0-99 to a file.
void LogPhantomPath(const std::string& path, int bank);

// Empties every phantom bank and its binding.
void ClearAll();

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedPhantom = TestReset::Join(TestReset::Phase::State, [] { ClearAll(); });

}  // namespace Phantom_Module
