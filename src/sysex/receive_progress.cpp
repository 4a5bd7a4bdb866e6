// The dump receivers' side of the Receive window, passed to the registered window.
#include "sysex/receive_progress.h"

#include "core/display_registry.h"
#include "midi/input_arrival.h"
#include "sysex/receive_chain.h"
#include "sysex/transfer_state.h"

namespace ReceiveProgress {

void FireReq(int type, int first, int second)
{
    ReceiveChain::Expect(type, first, second);
    const auto repliedAt = InputArrival::Current();
    Displays<View>::Each([&](View& w) { w.Fire_Req(type, first, second, repliedAt); });
}

void AskNow(int type, int first, int second)
{
    ReceiveChain::Expect(type, first, second);
    Displays<View>::Each([&](View& w) { w.AskNow(type, first, second); });
}

void SetBar(int value)
{
    Displays<View>::Each([&](View& w) { w.SetBar(value); });
}

void SetStatus(const std::string& text)
{
    Displays<View>::Each([&](View& w) { w.SetStatus(text); });
}

void Close()
{
    Displays<View>::Each([](View& w) { w.CloseReceive(); });
    TransferState::Idle();
}

}  // namespace ReceiveProgress
