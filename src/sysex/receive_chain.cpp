// The request a bulk receive waits for.
#include "sysex/receive_chain.h"

#include "sysex/dump_requests.h"

namespace ReceiveChain {
namespace {
Request pending;
}

void Ask(int type, int first, int second)
{
    Expect(type, first, second);
    RUV_Midi_Module::Dump_Reqest(type, first, second);
}

void Expect(int type, int first, int second)
{
    pending = {type, first, second};
}

Request Pending()
{
    return pending;
}

bool IsAwaited(int type, int first, int second)
{
    return pending.type != 0 && pending == Request{type, first, second};
}

void Clear()
{
    pending = {};
}

}  // namespace ReceiveChain
