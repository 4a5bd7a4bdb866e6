// Rovovez_Program::SendnDisplay: makes a stored program the current voice's program, sent and shown.
#include "core/program_record.h"
#include "sysex/edit_buffer.h"
#include "sysex/program_display.h"

std::uint64_t Rovovez_Program::SendnDisplay()
{
    EditBuffer& buffer = EditBuffer::Current();
    const Receipts::Ticket ticket = buffer.Put(Data, Name);
    ProgramDisplay::ProgramWindowShowProgram(buffer.Voice(), Name);
    return ticket;
}
