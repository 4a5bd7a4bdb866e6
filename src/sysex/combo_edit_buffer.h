// ComboEditBuffer: the combo edit buffer of the four-voice model: whether it holds a combo, the
// combo, what goes into it and what takes it.
#pragma once
#include <optional>
#include <string>

#include "core/bytes.h"
#include "core/combo_record.h"

// The values stand in Q_Declar::CMB_PAR (rows 0-3 the voices' 16 parameters, row 4 the name's
// characters), where the combo editor reads them, and the combo's name is the one the combo
// editor shows (ComboDisplay::EditedName). None holds a combo at start-up: its zeros are nobody's
// combo, and nothing takes them for one. Only a whole combo makes it hold one: received from the
// synthesizer (its edit buffer, or a combo slot chosen and answered), or loaded, pasted or
// initialised (each sent to the synthesizer's combo edit buffer, and taken in as it went). An edit
// never does: it still goes to the synthesizer and leaves the buffer as it was.
namespace ComboEditBuffer {

bool Held();
// 80 bytes become the combo edit buffer (4 voices of 16 parameters, then the name), redrawn
// shortly after; the buffer holds a combo from then on. The synthesizer has given each voice the
// program the combo names, which the editor has not received: no voice's edit buffer holds what
// the synthesizer plays any more. Anything but 80 bytes changes nothing.
void Load(const Bytes& data);

// Its combo: the 80 bytes with the name the combo editor shows; none while it holds no combo.
std::optional<Rovovez_Combis> Combo();
// The same, for a command that takes the combo: a buffer that holds none is refused, and the
// user is told why (Refusal) under the command's caption, as a voice's edit buffer tells it.
std::optional<Rovovez_Combis> Take(const std::string& caption, const std::string& done);

// What the combo editor says while the buffer holds no combo: "No combo received yet".
std::string NotReceived();
// Why a command that takes the combo (done: "written", "copied", ...) did nothing:
// "Nothing was written: the combo edit buffer holds no combo yet - ...".
std::string Refusal(const std::string& done);

}  // namespace ComboEditBuffer
