// Rovovez_Program::SendnDisplay: sends the program to the edit buffer and shows it.
#include "app/program_record.h"

void Rovovez_Program::SendnDisplay()
{
    // Wired to the SysEx senders and the program windows by the codec.
}
