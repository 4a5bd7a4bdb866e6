// QSnapShots: the snapshot list of program copies.
#pragma once
#include <vector>

#include "core/global_state.h"

namespace QSnapShots {

inline std::vector<Q_Declar::ProgramRef> SnapPrg;  // entries 0 .. SnapPrgCount - 1
inline int SnapPrgCount = 0;

// Appends a copy of the program to the list.
void AddSnapShot(const Rovovez_Program& program);
// Empties the list.
void ClearSnapShots();

}  // namespace QSnapShots
