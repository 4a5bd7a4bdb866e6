// QSnapShots: the snapshot list of program copies, and what the Snapshots window is told to draw.
#pragma once
#include <vector>

#include "core/global_state.h"
#include "core/test_reset.h"

namespace QSnapShots {

inline std::vector<Q_Declar::ProgramRef> SnapPrg;  // entries 0 .. SnapPrgCount - 1
inline int SnapPrgCount = 0;
// The list holds snapshots or names that no snapshot file keeps: set by adding and renaming,
// cleared once the list was written to a file or emptied.
inline bool Changed = false;

// The Snapshots window's list, once that window has opened (Q_Declar::Win_Open_SN).
class View
{
public:
    virtual void SnapshotAdded(int index) = 0;  // a row added at the end for snapshot index
    static void Joined(View&) {}

protected:
    ~View() = default;
};

// Appends a copy of the program to the list (and its row to the open window); beeps.
void AddSnapShot(const Rovovez_Program& program);
// Empties the list.
void ClearSnapShots();
// The snapshot at index (holding a program) is named name; false for any other index.
bool SetName(int index, const Bytes& name);
// True for an index inside the list whose snapshot holds a whole program.
bool HoldsProgram(int index);

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedSnapshots = TestReset::Join(TestReset::Phase::State, [] { ClearSnapShots(); });

}  // namespace QSnapShots
