// ZZZZZ parameter-change senders: one program parameter (01) or sequencer step (08) to the synthesizer.
#pragma once

namespace ZZZZZ {
// In combo mode the voice-select message goes first; the change is then shown on the status line.
// Neither looks at the echo guard: keeping quiet under it is the caller's duty.
void SendProgPar(int voice, int number, int value);
void SendSeqPar(int voice, int step, int value);
}  // namespace ZZZZZ
