#pragma once
// Integrated loudness of a clip, measured as broadcast meters do: each channel K-weighted (a
// high shelf for the head, then a low cut), mean square over 400 ms blocks every 100 ms, blocks
// under -70 LUFS dropped, then blocks more than 10 LU under the mean of the rest. A clip shorter
// than one block is measured as one block.
#include <optional>

#include "engine/audio/WavReader.h"

namespace validator {

struct LoudnessMeasure {
  std::optional<double> integratedLufs;  // none for silence
  double peakDbfs = -1e9;                // the largest sample, -1e9 for silence
  bool fullScale = false;                // a sample at the largest value 16 bits can hold
};

LoudnessMeasure MeasureLoudness(const engine::WavData& wav);

}  // namespace validator
