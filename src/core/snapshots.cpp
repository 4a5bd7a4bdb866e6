// QSnapShots: the list itself; the Snapshots window adds its rows once it has opened.
#include "core/snapshots.h"

#include <memory>

#include "core/display_registry.h"
#include "core/user_notice.h"

namespace QSnapShots {

void AddSnapShot(const Rovovez_Program& program)
{
    SnapPrg.resize(SnapPrgCount + 1);
    auto entry = std::make_shared<Rovovez_Program>();
    entry->CopyFrom(program);
    SnapPrg[SnapPrgCount] = entry;
    const int index = SnapPrgCount;
    ++SnapPrgCount;
    Changed = true;
    if (Q_Declar::Win_Open_SN == 1) Displays<View>::Each([index](View& view) { view.SnapshotAdded(index); });
    UserNotice::Beep();
}

void ClearSnapShots()
{
    SnapPrg.clear();
    SnapPrgCount = 0;
    Changed = false;
}

bool SetName(int index, const Bytes& name)
{
    if (!HoldsProgram(index)) return false;
    SnapPrg[index]->Name = name;
    Changed = true;
    return true;
}

bool HoldsProgram(int index)
{
    return index >= 0 && index < SnapPrgCount && index < static_cast<int>(SnapPrg.size()) && SnapPrg[index] &&
           SnapPrg[index]->OK();
}

}  // namespace QSnapShots
