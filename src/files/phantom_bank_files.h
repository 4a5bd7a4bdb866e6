// Phantom bank files and commands: the list file "rovophan.ini", showing and switching banks with
// the save question, reading a bank file into a phantom bank, writing a bank, loading a bank of
// the synthesizer into one, queuing one for the synthesizer, and the slot commands of the grid.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "core/phantom_banks.h"

namespace Phantom_Module {

// The longest path a list-file line may name, and the longest list file: 100 such lines, each with
// a CR LF line end. A longer list file is not read.
inline constexpr std::size_t kLongestPath = 4096;
inline constexpr std::uint64_t kLargestListFile = 100 * (kLongestPath + 2);

// "R" reads the list file (each line binds the bank of its position; a line that is not an
// absolute path of a file name binds nothing; lines after the 100th are ignored; a file that is
// there but cannot be read, or is longer than kLargestListFile, is told to the user and binds
// nothing); "W" writes the paths of the bound banks, one a line, closing up the unbound ones.
void ReadWritePHAN(const std::string& mode);
std::string ListFilePath();

// Makes bank 0-99 current and shows it; leaving a changed bank asks whether to save it first
// (Cancel, or a save that failed, keeps the bank that was shown).
void ChangePhanBank(int bank);
// Shows the bank afresh from its file (or empty, when it has none). A file longer than any bank
// file is refused unread, told as a file of a length no bank file has; the bank stays as it was.
void Display_Phantom(int bank);

// Reads a program bank file image (raw 24,576 or SysEx 32,256 bytes, each also with one leading
// byte) into the current phantom bank and binds it to path. bank only names the programs a SysEx
// file holds without their name messages. A file that gives no program changes nothing. A slot
// whose program and name are those of the initial program is empty: a bank file holds the
// initial program in every slot its bank left empty, and those slots stay empty (nothing is sent
// for them).
void Load_PhaN_Bank_File(const Bytes& data, int bank, const std::string& path);
// Default name of a program read without its name message: "SYSEX ", the bank's letter A-Z
// (banks 1-26; from bank 27 on its number), "-" and the slot 001-128.
Bytes PhantomDefaultName(int bank, int slot);

// Every empty slot of the current bank gets the initial program; the bank is then changed.
void InstertInitialPrograms();
// The 32,256-byte SysEx bank file of phantom bank 0-99, with the initial program in the slots
// the bank leaves empty, or "" after "Nothing to save." when the bank holds no program. Neither
// the bank nor the transmit queue is changed.
Bytes Save_Phantom_Bank(int bank);
// "Save As": asks for a file and writes the current bank there; a written file becomes the
// bank's file and the bank is no longer changed. True when written.
bool SaveCurrentBankAs();
// Writes the bank to the file it is bound to and tells the user the outcome (a write that
// succeeded only when confirm); true when written (or when there was nothing to write). The bank
// is then no longer changed.
bool SaveBankToItsFile(int bank, bool confirm = true);

// Unsaved work of the window: the bank the grid shows, while it holds changes no file keeps
// (the changes of a bank that is not shown are gone anyway: a bank is read afresh from its file
// whenever it is shown).
bool ShownBankChanged();
// The shown bank as the user knows it: "phantom bank 3 (MY BANK)", or "phantom bank 3" without a file.
std::string ShownBankCaption();
// Saves the shown bank: to its file when it has one, else through "Save As". True when written.
// Without confirm a write to its file that succeeded is not announced (the quit's saving).
bool SaveShownBank(bool confirm = true);
// The shown bank's changes are let go: nothing asks to save them any more.
void DiscardShownBank();
// The window has closed: no bank is shown, and none holds unsaved work of the window.
void LeaveShownBank();

// The 128 programs of synthesizer bank 0-3 (the editor's copy) into the current phantom bank,
// then kept in a file the user chooses; without a file the bank is put back as it was.
void LoadFromBankToPhantom(int synthBank, int bank);
// Queues every program of phantom bank 0-99 for synthesizer bank 0-3 (slot numbers kept, empty
// slots left out) and sets the transfer code; the Transmit window sends the queue.
void DumpPhantomBank(int synthBank, int bank);

// The genetics window's "Top Offspring" into the current bank from the current slot on (those
// beyond slot 127 are not placed). False, after "Nothing to paste!", when there are none.
bool LoadTopOffspring();

// The program clipboard from the current slot on (entries beyond slot 127 dropped).
void PasteIntoCurrentSlot();
// The clipboard afterwards holds copies of these slots of the current bank, in the order given
// (names fitted to 16 bytes); nothing happens when the current slot is empty.
void CopySlots(const std::vector<int>& chosen);
// The current slot gets the initial program.
void InitializeCurrentSlot();

}  // namespace Phantom_Module
