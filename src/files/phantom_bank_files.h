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
// absolute path, or names nothing that is there, binds nothing and is told once as "Cannot locate
// file"; a path that is there but is a folder, a pipe or a file that cannot be read stays bound and
// is told with what is wrong; lines after the 100th are ignored; a list file that is there but
// cannot be read, or is longer than kLargestListFile, is told to the user and binds nothing); "W"
// writes the paths of the bound banks, one a line, closing up the unbound ones. The bindings are
// the store's: the list is read once a run (the first time the window opens) and written whenever
// a binding changes (a save as, a load into a bank, a bank removed or found missing) and at quit.
void ReadWritePHAN(const std::string& mode);
std::string ListFilePath();
// Reads the list file unless it was read in this run already.
void ReadListOnce();
// The quit's writing of the list file: whole when it was read in this run; before that only the
// lines of the banks whose changes came back at the start with their file (the store holds no other
// binding the file does not hold). True when written or nothing was to be written, else false with
// the reason in *error. Tells the user nothing.
bool WriteListAtQuit(std::string* error = nullptr);

// Makes bank 0-99 current and shows it; leaving a changed bank asks whether to save it first
// (Cancel, or a save that failed, keeps the bank that was shown).
void ChangePhanBank(int bank);
// Shows the bank: a bank holding changes no file keeps as the store holds it; any other afresh
// from its file (or empty, when it has none). A file that is not there unbinds the bank ("Cannot
// locate file"); one that is there but cannot be read (a folder, a pipe, no permission), or is
// longer than any bank file, is told with what is wrong, and the bank keeps its file and slots.
void Display_Phantom(int bank);

// Reads a program bank file image (raw 24,576 or SysEx 32,256 bytes, each also with one leading
// byte) into the current phantom bank and binds it to path. bank only names the programs a SysEx
// file holds without their name messages. A file that gives no program changes nothing. A slot
// the file holds as left empty (IsEmptySlotRecord) is empty; in a file written before empty slots
// were so marked (no slot of it is), a slot holding the initial program under its own name is
// empty too, as those files held it in every slot their bank left empty.
void Load_PhaN_Bank_File(const Bytes& data, int bank, const std::string& path);
// "Load Rovovez Bank": the program bank file the user chose (its path and data) into the current
// bank, bank, as Load_PhaN_Bank_File reads it, once the bank readers took its length. A bank that
// holds changes no file keeps is asked about first, naming it and the file, in a box nothing waits
// for: OK loads the file over the changes, any other answer keeps them and loads nothing.
void LoadBankFile(int bank, const Bytes& data, const std::string& path);
// The name a bank file gives each slot its bank left empty, with the initial program's data: a
// name the editor never gives a program (it ends in NUL bytes, which no typed or fitted name
// holds, and which leave "INITIAL PRG" on any other reader's screen).
Bytes EmptySlotName();
// True for what a bank file holds in a slot its bank left empty.
bool IsEmptySlotRecord(const Rovovez_Program& read);
// Default name of a program read without its name message: "SYSEX ", the bank's letter A-Z
// (banks 1-26; from bank 27 on its number), "-" and the slot 001-128.
Bytes PhantomDefaultName(int bank, int slot);

// Every empty slot of the current bank gets the initial program; the bank is then changed.
void InstertInitialPrograms();
// The 32,256-byte SysEx bank file of phantom bank 0-99, with the initial program under
// EmptySlotName() in the slots the bank leaves empty, or "" after "Nothing to save." when the bank
// holds no program. Neither the bank nor the transmit queue is changed.
Bytes Save_Phantom_Bank(int bank);
// "Save As": asks for a file and writes the current bank there; a written file becomes the
// bank's file (the list file is written) and the bank is no longer changed. True when written.
// The dialog names the bank and offers its file (one named after the bank when it has none).
bool SaveCurrentBankAs();
// Writes the bank to the file it is bound to and tells the user the outcome (a write that
// succeeded only when confirm); true when written (or when there was nothing to write). The bank
// is then no longer changed.
bool SaveBankToItsFile(int bank, bool confirm = true);

// Unsaved work of the store: the banks, shown or not, that hold changes no file keeps (and at
// least one program), in bank order. A bank keeps its changes when the window closes or hides,
// and shows them when it is shown again.
std::vector<int> ChangedBanks();
// The bank as the user knows it: "phantom bank 3 (MY BANK)", or "phantom bank 3" without a file.
std::string BankCaption(int bank);
// Saves the bank: to its file when it has one, else through "Save As". True when written.
// Without confirm a write to its file that succeeded is not announced (the quit's saving).
bool SaveBank(int bank, bool confirm = true);
// The bank's changes are let go: nothing asks to save them any more, and the bank is read afresh
// from its file when it is shown next.
void DiscardBank(int bank);
// The window has closed: no bank is shown (the banks keep what they hold).
void LeaveShownBank();
// "Remove Bank": the bank emptied and unbound (ClearPhantomBank); the list file follows. A bank
// that holds changes no file keeps is asked about first, as LoadBankFile asks.
void RemoveBank(int bank);

// The 128 programs of synthesizer bank 0-3 (the editor's copy) into the current phantom bank,
// then kept in a file the user chooses; without a file the bank is put back as it was. A bank
// that holds changes no file keeps is asked about first, as LoadBankFile asks.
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
