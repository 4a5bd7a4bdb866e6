// The tests' way of giving a voice's edit buffer a program: the values a test put in place are
// taken as the program the buffer holds, as they stand (in the editor only a whole program
// coming in through EditBuffer::LoadValues does that, and it fits each value to its range).
#pragma once
#include "sysex/edit_buffer.h"

struct EditBufferTesting {
    static void Hold(int voice) { EditBuffer::Of(voice).Hold(); }
};
