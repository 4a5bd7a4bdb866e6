// QSnapShots: the list itself; the Snapshots window adds its rows when it exists.
#include "core/snapshots.h"

#include <memory>

#include "core/user_notice.h"

namespace QSnapShots {

void AddSnapShot(const Rovovez_Program& program)
{
    if (static_cast<int>(SnapPrg.size()) <= SnapPrgCount) SnapPrg.resize(SnapPrgCount + 1);
    auto entry = std::make_shared<Rovovez_Program>();
    entry->CopyFrom(program);
    SnapPrg[SnapPrgCount] = entry;
    ++SnapPrgCount;
    UserNotice::Beep();
}

void ClearSnapShots()
{
    SnapPrg.clear();
    SnapPrgCount = 0;
}

}  // namespace QSnapShots
