// The parameter entries: the one road by which program, sequencer and global
// parameters change in the editor (shown, and sent unless the echo guard is set).
// A number that names no parameter, or a value outside the parameter's range, is
// refused and shown on the status line: nothing is stored or sent for it.
#pragma once

namespace RUV_Prog_Module {
// Parameter 0-127 of the current voice's edit buffer (EditBuffer::SetParameter).
void PRG_Parameter(int parameter, int value);
}  // namespace RUV_Prog_Module
namespace RUV_Seq_Module {
void SEQ_Parameter(int step, int value);
// The same for voice 0-3, current or not (values put back where they came from); the
// Sequencer windows, which show the current voice, show it only when it is the current one.
void SEQ_VoiceParameter(int voice, int step, int value);
}  // namespace RUV_Seq_Module
namespace RUV_Main {
void MAIN_Parameter(int parameter, int value);
}
