// writesnd: the one way into "Write Program to Rovovez", and its refusal of an edit buffer
// that holds nothing to write.
#include <algorithm>

#include "controls/window_front.h"
#include "core/global_state.h"
#include "sysex/edit_buffer.h"
#include "transfer/write_program_dialog.h"

void writesnd::Open()
{
    OpenForVoice(Q_Declar::CUR_CHANNEL);
}

void writesnd::OpenForVoice(int voice)
{
    voice = std::clamp(voice, 0, 3);
    if (!EditBuffer::Of(voice).Take("Write Program to Rovovez", "written")) return;
    writesnd* w = get();
    w->voice_ = voice;
    WindowFront::Show(w);
}
