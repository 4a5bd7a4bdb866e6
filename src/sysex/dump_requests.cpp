// Dump requests: building, sending and showing each request.
#include "sysex/dump_requests.h"

#include "core/global_state.h"
#include "midi/midi_send.h"
#include "sysex/program_display.h"
#include "sysex/receive_chain.h"
#include "sysex/status_line.h"
#include "sysex/sysex_messages.h"

namespace RUV_Midi_Module {

Receipts::Ticket Dump_Reqest(int type, int first, int second)
{
    const Bytes request = RUV_SysexMessage::Request(type, first, second);
    Receipts::Ticket ticket = 0;
    // An unlisted type builds nothing, and nothing goes out for it.
    if (!request.empty()) {
        // Noted as asked while its receipt does not say it was lost, whenever it is lost.
        ticket = Midi_Module::Send_sysex(true, request);
        ReceiveChain::Handed(type, first, second, ticket);
    }
    MIDISYS::Data_reqest(type, first, second);
    StatusLine::ShowMessage(request);
    return ticket;
}

}  // namespace RUV_Midi_Module

namespace MIDISYS {

void Data_reqest(int type, int first, int second)
{
    if (type != 0) return;
    if (first < 0 || first > 3 || second < 0 || second > 127) return;
    ProgramDisplay::ShowSelection(first, second);
}

}  // namespace MIDISYS
