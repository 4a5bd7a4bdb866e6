// What the dispatcher learns from a handler about the message it just handled.
#pragma once

namespace SysexReceiveState {
// A handler refused the message because it names a slot, step or voice that does not exist.
void Reject();
// True once after Reject(); clears the mark.
bool TakeReject();
}  // namespace SysexReceiveState
