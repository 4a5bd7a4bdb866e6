// RUV_Combo_Module: combo mode, voice selection, combo parameters and combo dumps.
#pragma once
#include "core/bytes.h"

namespace RUV_Combo_Module {
// Stores combo parameter 0-15 of voice 0-3 and, unless the echo guard is set, sends it.
// A voice, parameter or value that does not exist is refused. An edit makes no combo: a combo
// edit buffer that holds none still holds none (ComboEditBuffer).
void CMB_Parameter(int voice, int parameter, int value);
// Sends F0 01 20 01 2A (voice x 16 + parameter) lo hi F7 and shows it on the status line.
void SendCombPar(int voice, int parameter, int value);
// 0 program mode, 1 combo mode; unless the echo guard is set the synthesizer follows (30/31).
void Change_MODE(int mode);
// Makes voice 0-3 current; unless the echo guard is set the synthesizer follows (51). While the
// combo edit buffer holds a combo, the program-banks panel shows the program it gives the voice.
void Change_CHANNEL(int voice);
// Makes voice 0-3 current for an edit made in a window of that voice (its panel, the zoom window
// it filled); unless the echo guard is set the synthesizer follows (51), so that the edit reaches
// that voice. The current slot and the program-banks panel stay: an edit chooses no program, as
// the window's activation chooses none.
void SelectVoiceToEdit(int voice);
// The synthesizer selects voice 0-3 (51) before a command on that voice's edit buffer, whatever
// the echo guard holds, and the voice becomes the current one. The current slot and the
// program-banks panel stay: what the command puts in the voice (a paste, a file, a program sent)
// need not be the program the combo gives it.
void SelectVoice(int voice);
// SelectVoice before the voice's edit buffer is asked for. The answer names no slot and is named by
// the current slot's name: the slot the combo gives a voice that was not current becomes current,
// as the combo editor's voice choice makes it.
void SelectVoiceToReceive(int voice);
// Makes voice 0-3 the current voice, telling the synthesizer nothing (Change_CHANNEL and the
// activation of a program edit window both come here). When the voice changes, the sequencer
// wrap and the Sequencer windows follow the new voice's edit buffer.
void SetCurrentVoice(int voice);
// Combo dump (100 bytes) or combo edit-buffer dump (98 bytes) received.
void Combi_Dump(const Bytes& message);
// Shows a combo slot's name in the combo-banks panel.
void ShowComboName(int bank, int number, const Bytes& name);
}  // namespace RUV_Combo_Module
