// QSnapShots: the snapshot list of program copies.
#pragma once
#include <vector>

#include "core/global_state.h"
#include "core/test_reset.h"

namespace QSnapShots {

inline std::vector<Q_Declar::ProgramRef> SnapPrg;  // entries 0 .. SnapPrgCount - 1
inline int SnapPrgCount = 0;

// Appends a copy of the program to the list.
void AddSnapShot(const Rovovez_Program& program);
// Empties the list.
void ClearSnapShots();

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedSnapshots = TestReset::Join(TestReset::Phase::State, [] { ClearSnapShots(); });

}  // namespace QSnapShots
