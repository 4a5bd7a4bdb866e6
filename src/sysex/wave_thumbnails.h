// Wave thumbnails: the 42 x 18 pictures of the 128 wave shapes shown where an oscillator's shape is chosen.
#pragma once
#include <QImage>

#include "core/bytes.h"

namespace WaveThumbnails {
// Green waveform on black, drawn from Q_Declar::Sample(0..123) as the sample
// loader left them.
QImage DrawFromSamples();
// Redraws Q_Declar::WSPIC(first..last) from Q_Declar::RVZ_WAV (numbers outside
// 0-127 are skipped); afterwards Sample holds the last shape drawn.
void DrawRange(int first, int last);
// Redraws Q_Declar::WSPIC(0..127) from Q_Declar::RVZ_WAV; afterwards Sample
// holds wave shape 127.
void DrawAll();
}  // namespace WaveThumbnails
