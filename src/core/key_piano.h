// Key_Piano_Module: notes played from the on-screen and computer keyboards.
#pragma once
#include <array>

#include "core/test_reset.h"

namespace Key_Piano_Module {
inline int MIDIVolume = 0;  // velocity of played notes; 100 from start-up
inline int octave = 0;      // lowest computer-keyboard note; 48 from start-up
inline int MIDI_CH = 0;
inline int VPiano_Win = 0;
inline std::array<int, 257> notes{};  // 1 while the note of that character's key sounds

// Back to the start of the run for the tests' reset (core/test_reset.h).
inline const bool resetJoinedPiano = TestReset::Join(TestReset::Phase::State, [] {
    MIDIVolume = octave = MIDI_CH = VPiano_Win = 0;
    notes.fill(0);
});
}  // namespace Key_Piano_Module
