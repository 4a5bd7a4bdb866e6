// Rovovez_Program::SendnDisplay: makes a stored program the current voice's program, sent and shown.
#include "core/program_record.h"
#include "sysex/edit_buffer.h"
#include "sysex/program_display.h"

void Rovovez_Program::SendnDisplay()
{
    EditBuffer& buffer = EditBuffer::Current();
    buffer.Put(Data, Name);
    ProgramDisplay::ProgramWindowShowProgram(buffer.Voice(), Name);
}
