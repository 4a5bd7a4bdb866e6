// New_Declarations: state the bank manager shares with other windows: window transparencies, the
// program drag buffer and its drag items, the Top Offspring store, the default category names
// and the bank list display.
#pragma once
#include <array>
#include <string>

#include "core/global_state.h"

class QMimeData;

#include "core/test_reset.h"

namespace New_Declarations {

// Window transparency in percent by window index; 7 Sequencer, 8 Global
// Settings, 9 on-screen keyboard. 1-99 are applied, 0 and 100 or more are not.
inline std::array<int, 51> TransPar{};

// The drag buffer: the programs of the drag under way, copies of their sources. Every drag
// source empties it (drag_prg_count = 0), adds its programs with DragProgram and then makes its
// drag item with NewDragItem. Entries at and beyond the count are left over from earlier drags.
inline constexpr int kDragCapacity = 10001;
inline std::array<Q_Declar::ProgramRef, kDragCapacity> drag_prg;
inline int drag_prg_count = 0;
// Appends a copy of a complete program (192 bytes) to the buffer; false (buffer unchanged) for
// anything else or a full buffer.
bool DragProgram(const Rovovez_Program& program);

// The sources a drag item names.
inline const std::string kBankPreset = "Bank Preset";      // rows of the bank manager's bank list
inline const std::string kLibPanel = "Lib Panel";          // a row of the bank manager's library list
inline const std::string kTopOffspring = "Top Offspring";  // the genetics window's Top Offspring list
inline const std::string kTheKid = "The Kid";              // the genetics window's offspring list
// The editor's own MIME type for program drags: other applications' items never carry it.
inline const char* const kDragMimeType = "application/x-rovovez-pelvarin-program-drag";
// The drag item of the drag that was just filled, tagged with its source.
QMimeData* NewDragItem(const std::string& tag);
// The tag of a dropped item when it is the item of this editor's latest drag; "" for anything
// else (another application's item, another copy of the editor, a drag that is over).
std::string DragTag(const QMimeData* item);
// Forgets the buffer and the latest drag (tests).
void ResetDrag();

// The Program Genetics window's Top Offspring programs, 0 .. TopKidsCount - 1, appended by that window.
inline std::array<Q_Declar::ProgramRef, 20001> TopKids;
inline int TopKidsCount = 0;

// Sets the 32 library category names to their defaults.
void InitCat();

// What shows a program bank in the bank manager's bank list.
class BankView
{
public:
    // Fills the list with bank (0-3) and names that bank in the captions; the bank shown is
    // from then on the one the window's commands act on.
    virtual void ShowBank(int bank) = 0;
    // The names of bank were replaced: the list shows them when it shows that bank.
    virtual void RefreshNames(int bank) = 0;
    static void Joined(BankView&) {}

protected:
    ~BankView() = default;
};

// Shows bank (0-3) in the bank manager, when it exists.
void Bank_DisplayAll(int bank);
// Rewrites the names of bank in the bank manager's list, when it shows that bank.
void Bank_RefreshNames(int bank);

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedBankManager = TestReset::Join(TestReset::Phase::State, [] { TransPar = {}; });

}  // namespace New_Declarations
