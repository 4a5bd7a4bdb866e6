// The reject mark a handler leaves for the dispatcher.
#include "sysex/sysex_receive_state.h"

#include "core/test_reset.h"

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

namespace {
const bool resetJoined = TestReset::Join(TestReset::Phase::State, [] { SysexReceiveState::TakeReject(); });
}  // namespace
