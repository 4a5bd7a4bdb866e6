// Key_Piano_Module: notes played from the on-screen and computer keyboards.
#pragma once
#include <array>

namespace Key_Piano_Module {
inline int MIDIVolume = 0;  // velocity of played notes; 100 from start-up
inline int octave = 0;      // lowest computer-keyboard note; 48 from start-up
inline int MIDI_CH = 0;
inline int VPiano_Win = 0;
inline std::array<int, 257> notes{};  // 1 while the note of that character's key sounds
}  // namespace Key_Piano_Module
