// MIDI note names by note number: sharps only, octave -2 at note 0.
#include "core/global_state.h"
#include "params/param_tables.h"

namespace QLoadStr {

void LoadStrings()
{
    static const char* const letters[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    // The table runs past note 127 (to 130) because some readers step beyond the MIDI range.
    for (int n = 0; n < static_cast<int>(Q_Declar::KeyListCol.size()); ++n)
        Q_Declar::KeyListCol[n] = letters[n % 12] + std::to_string(n / 12 - 2);
}

}  // namespace QLoadStr
