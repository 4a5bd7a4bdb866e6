// The reject mark a handler leaves for the dispatcher.
#include "sysex/sysex_receive_state.h"

namespace SysexReceiveState {
namespace {
bool rejected = false;
}

void Reject()
{
    rejected = true;
}

bool TakeReject()
{
    const bool r = rejected;
    rejected = false;
    return r;
}

}  // namespace SysexReceiveState
