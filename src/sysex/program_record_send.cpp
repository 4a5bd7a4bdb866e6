// Rovovez_Program::SendnDisplay: makes a stored program the current voice's program, sent and shown.
#include "core/global_state.h"
#include "core/program_record.h"
#include "sysex/object_senders.h"
#include "sysex/program_display.h"

void Rovovez_Program::SendnDisplay()
{
    const int v = Q_Declar::CUR_CHANNEL;
    ZZZZZ::Send_Edit_Program(Data, Name);
    ProgramDisplay::ProgramWindowShowProgram(v, Name);
}
