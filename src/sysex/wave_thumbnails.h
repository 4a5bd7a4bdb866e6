// Wave thumbnails: the 42 x 18 pictures of wave shapes shown in lists and where a shape is chosen.
#pragma once
#include <QImage>

#include "core/bytes.h"
#include "sysex/wave_samples.h"

namespace RUV_Wave_Module {

// The thumbnail of 128 offset-binary samples: a green line on black, three samples per pixel;
// samples 124-127 fall past the right edge and are not drawn.
QImage Thumbnail(const SampleRow& samples);

// Redraws Q_Declar::WSPIC(n) (n 0-127, others are ignored) from Q_Declar::RVZ_WAV(n) and shows
// it; Q_Declar::Sample holds wave n afterwards.
void LittleWave(int n);
// Redraws the thumbnails of the user shapes 96-127; Q_Declar::Sample is kept.
void LittleWavesRam();
// Redraws all 128 thumbnails (start-up); Q_Declar::Sample is kept.
void LittleWavesAll();
// Draws any wave shape into a new picture in Q_Declar::WSTEMP; Q_Declar::Sample is not used.
// An earlier picture taken from WSTEMP stays as it was.
void WaveShapePic(const Bytes& wave);

}  // namespace RUV_Wave_Module
